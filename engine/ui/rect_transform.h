// RectTransform: the rectangle of a UI object, placed relative to its parent's rectangle by anchors
// (0..1 points of the parent rectangle), a pivot (0..1 point of its own rectangle), an anchored
// position and a size delta, in the parent's local units (pixels on an overlay canvas at scale 1).
//
// It is a companion component next to the object's Transform: the Transform keeps the local
// position (x and y follow the anchored position), rotation and scale, so every Transform call and
// transform tween keeps working, and `GetComponent<RectTransform>()` finds the rectangle. The two
// are kept in step lazily: a write to the local position through the Transform is read back as a
// new anchored position, and a change of the parent's rectangle moves the local position so the
// anchored position stays (children follow their anchors). The UI refreshes every rectangle of
// every canvas at the input stage and before present; any read here refreshes this object and its
// ancestors first.
#pragma once

#include <array>

#include "engine/core/component.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

class Camera;

enum class ERectAxis { HORIZONTAL = 0, VERTICAL = 1 };
enum class ERectEdge { LEFT, RIGHT, TOP, BOTTOM };

class RectTransform final : public Component {
public:
    RectTransform();

    // The object's RectTransform, added when it has none (nullptr for nullptr).
    static RectTransform* Of(GameObject* object);

    Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor);
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor);
    void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);
    // The pivot's position relative to the anchor reference point (the anchors' point of the
    // parent rectangle, interpolated by the pivot when the anchors are apart).
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // The size beyond the anchors' span of the parent rectangle (the size itself when the anchors meet).
    Vector2 SizeDelta() const;
    void SetSizeDelta(Vector2 sizeDelta);
    // Sets the size along one axis while keeping the anchors.
    void SetSizeWithCurrentAnchors(ERectAxis axis, float size);
    // Anchors the rectangle to one parent edge at inset from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(ERectEdge edge, float inset, float size);

    // The rectangle in its own local space (the pivot at the origin).
    ::engine::Rect Rect() const;
    Vector2 Size() const { return Rect().Size(); }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> WorldCorners() const;
    std::array<Vector3, 4> LocalCorners() const;

    // Shorthands for the Transform.
    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 position);
    Vector3 LocalScale() const;
    void SetLocalScale(Vector3 scale);
    // Rotation about the z axis, in degrees.
    float LocalRotationZ() const;
    void SetLocalRotationZ(float degrees);
    // Transform::SetParent; with worldPositionStays false the local placement (anchors, anchored
    // position, size delta) is kept under the new parent.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // The parent's RectTransform, or nullptr.
    RectTransform* ParentRect() const;
    // Brings the local position in step with the anchored position (see the header comment).
    void Refresh() const;

private:
    Vector2 AnchorReference() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    mutable Vector2 m_anchoredPosition;
    mutable Vector2 m_written; // the local x, y this component last wrote or read back
    mutable bool m_synced = false;
};

// Conversions between screen points and rectangles. eventCamera is the camera of a camera-space
// canvas, nullptr for an overlay canvas (whose world units are screen pixels).
namespace RectTransformUtility {

// The world point of a screen point on the rectangle's plane; false when the plane is edge-on.
bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera,
                                        Vector3& worldPoint);
bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera,
                                        Vector2& localPoint);
bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* eventCamera);
Vector2 WorldToScreenPoint(const Camera* camera, Vector3 worldPoint);

} // namespace RectTransformUtility

} // namespace engine
