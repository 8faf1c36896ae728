// 2D colliders: circle, box and capsule shapes on a game object, placed by its transform (the
// world position, the z rotation and the lossy scale) and an offset. A collider takes part in
// the contact step while it is active and enabled and its attached body (on its object or the
// nearest ancestor) is simulated; at least one collider of a pair needs a body.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"

namespace engine {

class IContactReceiver2D;
class Rigidbody2D;

namespace detail {
class ContactWorld2D;
}

class Collider2D : public Behaviour {
public:
    ~Collider2D() override;

    // In the object's local units, before scale and rotation.
    Vector2 Offset() const { return m_offset; }
    void SetOffset(Vector2 offset)
    {
        m_offset = offset;
        ShapeChanged();
    }

    // A trigger reports trigger contacts; a pair of two non-triggers reports collision contacts.
    bool IsTrigger() const { return m_isTrigger; }
    void SetIsTrigger(bool isTrigger)
    {
        m_isTrigger = isTrigger;
        ShapeChanged();
    }

    // The body on this object or the nearest ancestor (active or not), or null.
    Rigidbody2D* AttachedRigidbody() const;

    // The world-space shape and its axis-aligned bounds (z 0), from the transform as it is now.
    WorldShape2D WorldShape() const;
    Bounds GetBounds() const;
    // The point of the collider nearest to a world position (the position itself when it lies
    // inside).
    Vector2 ClosestPoint(Vector2 position) const;
    bool OverlapPoint(Vector2 point) const;

    EShape2D ShapeType() const { return m_shapeType; }

protected:
    explicit Collider2D(EShape2D type, Vector2 dims);

    void SetDims(Vector2 dims)
    {
        m_dims = dims;
        ShapeChanged();
    }
    void SetHorizontal(bool horizontal)
    {
        m_horizontal = horizontal;
        ShapeChanged();
    }

    // The shape's own sizes: the radius (x) of a circle, the full size of a box or a capsule.
    Vector2 m_dims;
    bool m_horizontal = false; // capsule direction

private:
    friend class detail::ContactWorld2D;

    // The world shape of a collider of these sizes placed by transform t.
    static WorldShape2D ShapeOf(const Transform* t, EShape2D type, Vector2 offset, Vector2 dims, bool horizontal);

    // The contact world keeps a copy of what its step reads of the collider, side by side with
    // the other colliders' (see ContactWorld2D::Record); these keep it current.
    void ShapeChanged();
    void OnEnable() override;
    void OnDisable() override;

    struct ReceiverCache {
        // The component stamp of the object the list was taken from (0: none); stamps are never
        // shared between objects, so it names the object and the state of its component list.
        std::uint64_t stamp = 0;
        // The first receiver is kept beside the list: most objects have one, and delivering to
        // it then reads nothing but the collider.
        std::pair<Component*, IContactReceiver2D*> first{};
        std::vector<std::pair<Component*, IContactReceiver2D*>> receivers;
    };

    Vector2 m_offset;
    const Transform* m_transform = nullptr; // the object's, cached (it never changes)
    EShape2D m_shapeType;
    bool m_isTrigger = false;

    // Kept by the contact world: the place of the collider's record (which holds the cached body
    // lookup) and the receivers found on the collider's and the body's objects.
    std::uint32_t m_worldIndex = 0;
    ReceiverCache m_ownReceivers;
    ReceiverCache m_bodyReceivers;
};

class CircleCollider2D final : public Collider2D {
public:
    CircleCollider2D() : Collider2D(EShape2D::CIRCLE, {0.5f, 0.0f}) {}
    // Local units; scaled by the larger of the x and y scales.
    float Radius() const { return m_dims.x; }
    void SetRadius(float radius) { SetDims(Vector2(radius < 0.0f ? 0.0f : radius, m_dims.y)); }
};

class BoxCollider2D final : public Collider2D {
public:
    BoxCollider2D() : Collider2D(EShape2D::BOX, {1.0f, 1.0f}) {}
    // Full width and height in local units.
    Vector2 Size() const { return m_dims; }
    void SetSize(Vector2 size) { SetDims(Vector2(size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y)); }
};

enum class ECapsuleDirection2D : std::uint8_t { VERTICAL, HORIZONTAL };

class CapsuleCollider2D final : public Collider2D {
public:
    CapsuleCollider2D() : Collider2D(EShape2D::CAPSULE, {0.5f, 1.0f}) {}
    // Full width and height in local units; the rounded ends lie along Direction, and the radius
    // is half the smaller of the two scaled sides.
    Vector2 Size() const { return m_dims; }
    void SetSize(Vector2 size) { SetDims(Vector2(size.x < 0 ? 0 : size.x, size.y < 0 ? 0 : size.y)); }
    ECapsuleDirection2D Direction() const
    {
        return m_horizontal ? ECapsuleDirection2D::HORIZONTAL : ECapsuleDirection2D::VERTICAL;
    }
    void SetDirection(ECapsuleDirection2D direction) { SetHorizontal(direction == ECapsuleDirection2D::HORIZONTAL); }
};

} // namespace engine
