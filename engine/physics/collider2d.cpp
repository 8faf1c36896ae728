#include "engine/physics/collider2d.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/contact_world2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine {

Collider2D::Collider2D(EShape2D type) : m_shapeType(type) { detail::ContactWorld2D::Get().Register(this); }

Collider2D::~Collider2D() { detail::ContactWorld2D::Get().Unregister(this); }

Rigidbody2D* Collider2D::AttachedRigidbody() const
{
    const std::uint64_t version = detail::ContactWorld2D::Get().BodyVersion();
    const Transform* parent = GetTransform()->Parent();
    if (version != m_bodyVersion || parent != m_bodyParent || (m_body && m_body->IsDestroyed())) {
        m_body = GetGameObject()->GetComponentInParent<Rigidbody2D>(true);
        if (m_body && m_body->IsDestroyed())
            m_body = nullptr;
        m_bodyVersion = version;
        m_bodyParent = parent;
    }
    return m_body;
}

WorldShape2D Collider2D::WorldShape() const
{
    const Transform* t = GetTransform();
    const Vector3 position = t->Position();
    const Quaternion rotation = t->Rotation();
    const Vector3 scale = t->LossyScale();
    Vector2 axisX = Vector2(rotation * Vector3::Right()).Normalized();
    if (axisX.SqrMagnitude() == 0.0f)
        axisX = Vector2(1.0f, 0.0f);
    const Vector2 axisY(-axisX.y, axisX.x);
    const Vector2 local(m_offset.x * scale.x, m_offset.y * scale.y);
    const Vector2 center = Vector2(position) + axisX * local.x + axisY * local.y;
    return MakeShape(center, axisX, Vector2(std::fabs(scale.x), std::fabs(scale.y)));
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

WorldShape2D CircleCollider2D::MakeShape(Vector2 center, Vector2 axisX, Vector2 scale) const
{
    (void)axisX;
    return WorldShape2D::Circle(center, m_radius * std::max(scale.x, scale.y));
}

WorldShape2D BoxCollider2D::MakeShape(Vector2 center, Vector2 axisX, Vector2 scale) const
{
    return WorldShape2D::Box(center, Vector2(m_size.x * scale.x * 0.5f, m_size.y * scale.y * 0.5f), axisX);
}

WorldShape2D CapsuleCollider2D::MakeShape(Vector2 center, Vector2 axisX, Vector2 scale) const
{
    const float w = m_size.x * scale.x, h = m_size.y * scale.y;
    const float radius = 0.5f * std::min(w, h);
    const Vector2 axisY(-axisX.y, axisX.x);
    const Vector2 along = m_direction == ECapsuleDirection2D::VERTICAL ? axisY : axisX;
    const float halfCore = std::max(0.0f, 0.5f * (m_direction == ECapsuleDirection2D::VERTICAL ? h : w) - radius);
    return WorldShape2D::Capsule(center - along * halfCore, center + along * halfCore, radius);
}

} // namespace engine
