// The 3D counterparts that projectiles carry: a rigid body that sleeps and wakes, colliders with
// a closest point, and the 3D contact callbacks. The battle world is 2D, so no step produces 3D
// contacts; these exist so that code written against them builds and behaves as idle.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Rigidbody final : public Component {
public:
    bool IsKinematic() const { return m_kinematic; }
    void SetIsKinematic(bool kinematic) { m_kinematic = kinematic; }
    bool IsSleeping() const { return m_sleeping; }
    void Sleep() { m_sleeping = true; }
    void WakeUp() { m_sleeping = false; }

private:
    bool m_kinematic = false;
    bool m_sleeping = false;
};

// A 3D collider of an axis-aligned box around its object (centre offset and size in local units).
class Collider : public Behaviour {
public:
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger) { m_isTrigger = isTrigger; }
    Vector3 Center() const { return m_center; }
    void SetCenter(Vector3 center) { m_center = center; }
    Vector3 Size() const { return m_size; }
    void SetSize(Vector3 size) { m_size = size; }

    Rigidbody* AttachedRigidbody() const { return GetGameObject()->GetComponentInParent<Rigidbody>(true); }
    Bounds GetBounds() const
    {
        const Transform* t = GetTransform();
        return Bounds(t->TransformPoint(m_center), Vector3::Scale(m_size, t->LossyScale()));
    }
    // The point of the collider's bounds nearest to position (the position itself inside).
    Vector3 ClosestPoint(Vector3 position) const { return GetBounds().ClosestPoint(position); }

private:
    bool m_isTrigger = false;
    Vector3 m_center;
    Vector3 m_size = Vector3::One();
};

struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point;
};

class IContactReceiver3D {
public:
    virtual ~IContactReceiver3D() = default;
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    virtual void OnCollisionEnter(const Collision& collision) { (void)collision; }
};

} // namespace engine
