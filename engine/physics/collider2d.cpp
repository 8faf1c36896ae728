/*
 * Places collider shapes in the world and keeps the contact world told about them. Construction
 * and destruction register and unregister the collider, and changes of shape or enabled state are
 * passed on as they happen. The queries at the end take a fresh WorldShape each time, while the
 * static ShapeOf works out a shape from a transform and plain sizes alone.
 */
#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/contact_world2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Collider2D::Collider2D(EShape2D type, Vector2 dims) :
      m_dims(dims),
      m_transform(GetGameObject()->GetTransform()),
      m_shapeType(type)
{
    // Runs after the members are initialized, so the contact world gets a collider whose sizes,
    // transform and type are set.
    detail::ContactWorld2D::Get().Register(this);
}

Collider2D::~Collider2D() { detail::ContactWorld2D::Get().Unregister(this); }

Rigidbody2D* Collider2D::AttachedRigidbody() const { return detail::ContactWorld2D::Get().BodyOf(this); }

void Collider2D::ShapeChanged() { detail::ContactWorld2D::Get().ShapeChanged(this); }
void Collider2D::OnEnable() { detail::ContactWorld2D::Get().SetLive(this, true); }
void Collider2D::OnDisable() { detail::ContactWorld2D::Get().SetLive(this, false); }

WorldShape2D Collider2D::WorldShape() const { return detail::ContactWorld2D::Get().ShapeOf(this); }

namespace {

// The shape around a world centre, with the object's x axis and absolute scale.
WorldShape2D MakeShape(EShape2D type, Vector2 dims, bool horizontal, Vector2 center, Vector2 axisX, Vector2 scale)
{
    switch (type) {
    case EShape2D::CIRCLE:
        return WorldShape2D::Circle(center, dims.x * std::max(scale.x, scale.y));
    case EShape2D::BOX:
        return WorldShape2D::Box(center, Vector2(dims.x * scale.x * 0.5f, dims.y * scale.y * 0.5f), axisX);
    case EShape2D::CAPSULE:
    default: {
        // The radius comes from the shorter scaled side and the core segment fills the rest. An
        // upright 0.5 by 1 capsule has radius 0.25 and core ends 0.25 from the centre, so it
        // reaches 0.5 each way. If the direction lies along the shorter side, the core shrinks to
        // a point and the shape is a circle of that radius.
        const float w = dims.x * scale.x, h = dims.y * scale.y;
        const float radius = 0.5f * std::min(w, h);
        const Vector2 axisY(-axisX.y, axisX.x);
        const Vector2 along = horizontal ? axisX : axisY;
        const float halfCore = std::max(0.0f, 0.5f * (horizontal ? w : h) - radius);
        return WorldShape2D::Capsule(center - along * halfCore, center + along * halfCore, radius);
    }
    }
}

} // namespace

WorldShape2D Collider2D::ShapeOf(const Transform* t, EShape2D type, Vector2 offset, Vector2 dims, bool horizontal)
{
    // Root objects (most bodies) read their local values directly.
    const bool root = t->Parent() == nullptr;
    const Vector3 position = root ? t->LocalPosition() : t->Position();
    const Quaternion q = root ? t->LocalRotation() : t->Rotation();
    const Vector3 scale = root ? t->LocalScale() : t->LossyScale();
    // The object's x axis in world space, on the xy plane: the rotated (1, 0, 0).
    Vector2 axisX(1.0f - 2.0f * (q.y * q.y + q.z * q.z), 2.0f * (q.x * q.y + q.w * q.z));
    // A turn about x or y can shorten the projected axis: 60 degrees about y gives (0.5, 0), which
    // is scaled back to (1, 0). At 90 degrees about y almost nothing is left to normalize, so the
    // world x axis stands in. Lengths already close to 1 skip the square root.
    const float len2 = axisX.SqrMagnitude();
    if (len2 < 1e-12f)
        axisX = Vector2(1.0f, 0.0f);
    else if (std::fabs(len2 - 1.0f) > 1e-6f)
        axisX = axisX / std::sqrt(len2);
    const Vector2 axisY(-axisX.y, axisX.x);
    // The offset keeps the sign of the scale while the sizes below use its absolute value. With
    // scale x of -2, an offset of 1 moves the centre to -2 along the axis, and a box of width 1
    // still gets a half width of 1.
    const Vector2 local(offset.x * scale.x, offset.y * scale.y);
    const Vector2 center = Vector2(position.x, position.y) + axisX * local.x + axisY * local.y;
    return MakeShape(type, dims, horizontal, center, axisX, Vector2(std::fabs(scale.x), std::fabs(scale.y)));
}

Bounds Collider2D::GetBounds() const
{
    const Aabb2D box = WorldShape().Bounds();
    Bounds bounds;
    bounds.SetMinMax(Vector3(box.minX, box.minY, 0.0f), Vector3(box.maxX, box.maxY, 0.0f));
    return bounds;
}

Vector2 Collider2D::ClosestPoint(Vector2 position) const { return WorldShape().ClosestPoint(position); }

bool Collider2D::OverlapPoint(Vector2 point) const { return WorldShape().Contains(point); }

} // namespace engine
