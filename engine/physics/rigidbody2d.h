// Rigidbody2D: the body that a 2D collider attaches to (on the collider's object or an ancestor).
// Units and projectiles move by writing their transforms; a body carries no joints, and nothing
// integrates its velocity into its position. It holds what the contact step needs (whether its
// colliders take part, its type, the sleep flag the game toggles together with its colliders) and
// the velocity that forces change, which effects and tests read back.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine {

// FORCE is spread over one fixed step (velocity += force × fixed delta / mass); IMPULSE changes
// the velocity at once (velocity += force / mass).
enum class EForceMode2D : std::uint8_t { FORCE, IMPULSE };

enum class ERigidbodyType2D : std::uint8_t {
    DYNAMIC,
    KINEMATIC,
    STATIC,
};

class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    ERigidbodyType2D BodyType() const { return m_bodyType; }
    void SetBodyType(ERigidbodyType2D type) { m_bodyType = type; }
    bool IsKinematic() const { return m_bodyType == ERigidbodyType2D::KINEMATIC; }
    void SetIsKinematic(bool kinematic)
    {
        m_bodyType = kinematic ? ERigidbodyType2D::KINEMATIC : ERigidbodyType2D::DYNAMIC;
    }

    // A body that is not simulated takes its colliders out of the contact step: their contacts
    // end (with exit) and no new ones begin until it is simulated again.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    // Sleep state. With transform-driven bodies there is nothing to integrate, so a sleeping
    // body's colliders still take part in contacts; the flag is what the game reads back.
    bool IsAwake() const { return m_awake; }
    bool IsSleeping() const { return !m_awake; }
    void Sleep() { m_awake = false; }
    void WakeUp() { m_awake = true; }

    // The body's world position on the xy plane (its transform's).
    Vector2 Position() const;

    // Units per second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    // Above 0; smaller values are raised to 0.0001.
    float Mass() const { return m_mass; }
    void SetMass(float mass);
    // Only dynamic bodies take forces; a force wakes the body.
    void AddForce(Vector2 force, EForceMode2D mode = EForceMode2D::FORCE);

private:
    ERigidbodyType2D m_bodyType = ERigidbodyType2D::DYNAMIC;
    bool m_simulated = true;
    bool m_awake = true;
    Vector2 m_velocity;
    float m_mass = 1.0f;
};

} // namespace engine
