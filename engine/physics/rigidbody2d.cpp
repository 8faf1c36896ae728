/*
 * Tells the contact world when bodies come, go or switch their simulated flag, and turns forces
 * into velocity changes.
 */
#include "engine/physics/rigidbody2d.h"

#include <algorithm>

#include "engine/physics/contact_world2d.h"
#include "engine/runtime/time.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { detail::ContactWorld2D::Get().BodiesChanged(); }

Rigidbody2D::~Rigidbody2D() { detail::ContactWorld2D::Get().BodiesChanged(); }

void Rigidbody2D::SetSimulated(bool simulated)
{
    // Repeating the current value sends no notice to the contact world.
    if (simulated == m_simulated)
        return;
    m_simulated = simulated;
    detail::ContactWorld2D::Get().SimulationChanged();
}

Vector2 Rigidbody2D::Position() const { return GetTransform()->Position(); }

void Rigidbody2D::SetMass(float mass) { m_mass = std::max(mass, 0.0001f); }

void Rigidbody2D::AddForce(Vector2 force, EForceMode2D mode)
{
    if (m_bodyType != ERigidbodyType2D::DYNAMIC)
        return;
    const float step = mode == EForceMode2D::IMPULSE ? 1.0f : Time::FixedDeltaTime();
    // With mass 2, force 10 and a fixed step of 0.02, FORCE adds 0.1 to the velocity and IMPULSE
    // adds 5.
    m_velocity = m_velocity + force * (step / m_mass);
    WakeUp();
}

} // namespace engine
