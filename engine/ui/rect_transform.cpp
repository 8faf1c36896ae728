/*
 * Keeps a UI rectangle's anchor-based placement and its Transform's local position in agreement.
 * Sizes are worked out on demand from the parent chain, while the position is held twice, as an
 * anchored position and as the Transform's local x and y. Refresh reconciles the two, and setters
 * that change the placement call it before storing a new value, to take in outside moves, and
 * again after, to move the Transform. The utility functions cast a screen point as a ray onto the
 * rectangle's plane and compare it in local space.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/quaternion.h"
#include "engine/render/camera.h"

namespace engine {

RectTransform::RectTransform() = default;

RectTransform* RectTransform::Of(GameObject* object)
{
    if (!object)
        return nullptr;
    if (RectTransform* rect = object->GetComponent<RectTransform>())
        return rect;
    return object->AddComponent<RectTransform>();
}

// Gives nullptr both at a root and under a parent that has no RectTransform; in either case the
// anchors have no effect and the size delta is the whole size.
RectTransform* RectTransform::ParentRect() const
{
    const Transform* parent = GetTransform()->Parent();
    return parent ? parent->GetGameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 RectTransform::AnchorReference() const
{
    const RectTransform* parent = ParentRect();
    if (!parent)
        return Vector2::Zero();
    // The parent's rectangle has its pivot at the origin, as local positions do. With a parent 200
    // wide and pivot 0.5, x starts at -100; anchors 0 and 1 with an own pivot of 0.25 give -100 +
    // 200 * 0.25 = -50.
    const ::engine::Rect pr = parent->Rect();
    const Vector2 n{m_anchorMin.x + (m_anchorMax.x - m_anchorMin.x) * m_pivot.x,
                    m_anchorMin.y + (m_anchorMax.y - m_anchorMin.y) * m_pivot.y};
    return {pr.x + pr.width * n.x, pr.y + pr.height * n.y};
}

void RectTransform::Refresh() const
{
    // Ancestors go first, so that a conversion to world space after this call uses their current
    // positions too.
    if (const RectTransform* parent = ParentRect())
        parent->Refresh();
    Transform* t = GetTransform();
    const Vector3 local = t->LocalPosition();
    const Vector2 reference = AnchorReference();
    if (!m_synced || local.x != m_written.x || local.y != m_written.y) {
        // Moved through the Transform (or first sight): the local position is the truth.
        m_anchoredPosition = Vector2{local.x, local.y} - reference;
        m_written = {local.x, local.y};
        m_synced = true;
        return;
    }
    // Not moved from outside, so the anchored position is the truth. If a wider parent shifts the
    // reference from -50 to -100, an anchored x of 60 moves the local x from 10 to -40. The local
    // z is kept.
    const Vector2 target = reference + m_anchoredPosition;
    if (target.x != local.x || target.y != local.y)
        t->SetLocalPosition({target.x, target.y, local.z});
    // Must hold exactly what the Transform holds, or the next call would take this write for an
    // outside move.
    m_written = target;
}

void RectTransform::SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
void RectTransform::SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }

void RectTransform::SetAnchors(Vector2 anchorMin, Vector2 anchorMax)
{
    // Takes in a pending Transform move against the old anchors. Without it the second call would
    // measure that move from the new reference and change the anchored position.
    Refresh();
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    Refresh();
}

void RectTransform::SetPivot(Vector2 pivot)
{
    Refresh();
    m_pivot = pivot;
    Refresh();
}

Vector2 RectTransform::AnchoredPosition() const
{
    Refresh();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position)
{
    // Without this call, a pending outside move or a first use would make the second Refresh read
    // the Transform back and overwrite the new position.
    Refresh();
    m_anchoredPosition = position;
    Refresh();
}

Vector2 RectTransform::SizeDelta() const { return m_sizeDelta; }

void RectTransform::SetSizeDelta(Vector2 sizeDelta)
{
    Refresh();
    m_sizeDelta = sizeDelta;
    Refresh();
}

void RectTransform::SetSizeWithCurrentAnchors(ERectAxis axis, float size)
{
    const int i = static_cast<int>(axis);
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Rect().Size()[i] : 0.0f;
    Vector2 delta = m_sizeDelta;
    // Solves the size formula of Rect for the delta: with a parent size of 400, anchors 0.25 and
    // 0.75 and a wanted size of 300, the delta is 300 - 400 * 0.5 = 100.
    delta[i] = size - parentSize * (m_anchorMax[i] - m_anchorMin[i]);
    SetSizeDelta(delta);
}

void RectTransform::SetInsetAndSizeFromParentEdge(ERectEdge edge, float inset, float size)
{
    const int axis = (edge == ERectEdge::TOP || edge == ERectEdge::BOTTOM) ? 1 : 0;
    const bool end = edge == ERectEdge::TOP || edge == ERectEdge::RIGHT;
    const float anchor = end ? 1.0f : 0.0f;
    Refresh();
    Vector2 anchorMin = m_anchorMin, anchorMax = m_anchorMax;
    anchorMin[axis] = anchorMax[axis] = anchor;
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_sizeDelta[axis] = size;
    // Measured from the edge to the pivot, negative when going inward from the top or right. With
    // inset 10, size 40 and pivot 0.5 this gives 30 from the left and -30 from the top.
    m_anchoredPosition[axis] = end ? -inset - size * (1.0f - m_pivot[axis]) : inset + size * m_pivot[axis];
    Refresh();
}

::engine::Rect RectTransform::Rect() const
{
    // Recurses up the parents and reads no positions, so the result is current without a Refresh.
    const RectTransform* parent = ParentRect();
    const Vector2 parentSize = parent ? parent->Rect().Size() : Vector2::Zero();
    const Vector2 size{parentSize.x * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x,
                       parentSize.y * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y};
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::LocalCorners() const
{
    const ::engine::Rect r = Rect();
    return {Vector3{r.XMin(), r.YMin(), 0.0f}, Vector3{r.XMin(), r.YMax(), 0.0f}, Vector3{r.XMax(), r.YMax(), 0.0f},
            Vector3{r.XMax(), r.YMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const
{
    // TransformPoint reads the Transform, which may lag behind a change of the parent's rectangle
    // until refreshed.
    Refresh();
    std::array<Vector3, 4> corners = LocalCorners();
    for (Vector3& corner : corners)
        corner = GetTransform()->TransformPoint(corner);
    return corners;
}

Vector3 RectTransform::LocalPosition() const
{
    Refresh();
    return GetTransform()->LocalPosition();
}

void RectTransform::SetLocalPosition(Vector3 position)
{
    GetTransform()->SetLocalPosition(position);
    Refresh();
}

Vector3 RectTransform::LocalScale() const { return GetTransform()->LocalScale(); }
void RectTransform::SetLocalScale(Vector3 scale) { GetTransform()->SetLocalScale(scale); }

float RectTransform::LocalRotationZ() const
{
    // Angles above 180 come back as negative turns, so 350 reads as -10.
    float z = GetTransform()->LocalEulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
}

void RectTransform::SetLocalRotationZ(float degrees)
{
    Vector3 euler = GetTransform()->LocalEulerAngles();
    euler.z = degrees;
    GetTransform()->SetLocalEulerAngles(euler);
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays)
{
    // Settles the placement under the old parent first. Afterwards a local position changed by the
    // move is read back as a new anchored position, and an unchanged one is moved to fit the new
    // parent's anchors.
    Refresh();
    GetTransform()->SetParent(parent, worldPositionStays);
    Refresh();
}

namespace RectTransformUtility {

bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera,
                                        Vector3& worldPoint)
{
    if (!rect)
        return false;
    rect->Refresh();
    const Transform* t = rect->GetTransform();
    // Without a camera, world x and y are screen pixels and the ray runs straight along z.
    Vector3 origin{screenPoint.x, screenPoint.y, -1.0f};
    Vector3 direction = Vector3::Forward();
    if (eventCamera) {
        const Transform* ct = eventCamera->GetTransform();
        if (eventCamera->Orthographic()) {
            origin = eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
            direction = ct->Forward();
        } else {
            // Perspective rays spread from the camera's position through the point at depth 1,
            // whereas orthographic ones start at the point and run parallel to the camera's
            // forward axis.
            origin = ct->Position();
            direction = (eventCamera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 1.0f}) - origin).Normalized();
        }
    }
    const Vector3 normal = t->Rotation() * Vector3::Forward();
    const float denominator = Vector3::Dot(direction, normal);
    if (std::fabs(denominator) < 1e-6f)
        return false;
    // May be negative: for an overlay rectangle at z -5 the ray starts at z -1, so the distance is
    // -4 and the plane is still met.
    const float distance = Vector3::Dot(t->Position() - origin, normal) / denominator;
    worldPoint = origin + direction * distance;
    return true;
}

bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera,
                                        Vector2& localPoint)
{
    Vector3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screenPoint, eventCamera, world))
        return false;
    const Vector3 local = rect->GetTransform()->InverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera)
{
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, eventCamera, local))
        return false;
    const ::engine::Rect r = rect->Rect();
    // Both edges count as inside, so a point on the border hits.
    return local.x >= r.XMin() && local.x <= r.XMax() && local.y >= r.YMin() && local.y <= r.YMax();
}

Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint)
{
    if (!camera)
        return {worldPoint.x, worldPoint.y};
    const Vector3 screen = camera->WorldToScreenPoint(worldPoint);
    return {screen.x, screen.y};
}

} // namespace RectTransformUtility

} // namespace engine
