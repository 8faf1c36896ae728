// ScrollRect: a view that moves its content rectangle inside a viewport rectangle by dragging,
// the mouse wheel, inertia and code. Positions are the content's anchored position in the
// viewport's units (pixels on an overlay canvas at scale 1).
//
// Movement types: UNRESTRICTED lets the content go anywhere; ELASTIC lets a drag pull it past
// the ends against a rubber-band resistance and springs it back (over about `Elasticity` s) once
// released; CLAMPED never lets it pass the ends. With inertia the content keeps moving after a
// drag with the drag's velocity (pixels per second), multiplied by `DecelerationRate` every second,
// and stops below 1 pixel per second. Motion runs in LateUpdate on unscaled time.
//
// NormalizedPosition: x 0 = content's left edge at the viewport's left, 1 = right edge at the right;
// y 0 = bottom, 1 = top. Content smaller than the viewport reads 0 or 1. Setting it moves the
// content at once (values outside 0..1 are not clamped) and stops motion along that axis.
//
// The drag handlers are virtual: a subclass overrides them and calls through to move the content.
// Pointer moves reach the scroll view through OnPointerMove, which does nothing here; a subclass
// that wants the content to follow a drag begun elsewhere passes the event on to OnDrag.
// Disabling the view drops a drag in progress and its velocity.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/rect.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

enum class EScrollMovementType { UNRESTRICTED, ELASTIC, CLAMPED };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public IPointerMoveHandler {
public:
    RectTransform* Content() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    // The rectangle the content shows through; the scroll view's own rectangle when unset.
    RectTransform* Viewport() const { return m_viewport.Get(); }
    void SetViewport(RectTransform* viewport) { m_viewport = viewport; }
    RectTransform* ViewRect() const;

    bool Horizontal() const { return m_horizontal; }
    void SetHorizontal(bool value) { m_horizontal = value; }
    bool Vertical() const { return m_vertical; }
    void SetVertical(bool value) { m_vertical = value; }
    EScrollMovementType MovementType() const { return m_movementType; }
    void SetMovementType(EScrollMovementType type) { m_movementType = type; }
    // Seconds the elastic spring-back takes (roughly); 0.1 by default.
    float Elasticity() const { return m_elasticity; }
    void SetElasticity(float seconds) { m_elasticity = seconds; }
    bool Inertia() const { return m_inertia; }
    void SetInertia(bool value) { m_inertia = value; }
    // Fraction of the velocity left after one second of inertia (0.135 by default).
    float DecelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float rate) { m_decelerationRate = rate; }
    // Pixels per wheel step.
    float ScrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float value) { m_scrollSensitivity = value; }

    // Pixels per second.
    Vector2 Velocity() const { return m_velocity; }
    void SetVelocity(Vector2 velocity) { m_velocity = velocity; }
    void StopMovement() { m_velocity = Vector2::Zero(); }
    bool IsDragging() const { return m_dragging; }

    Vector2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(value, 0); }
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(value, 1); }

    // The content's bounds and the viewport's, in the viewport's local space (as of now).
    Rect ContentBounds() const;
    Rect ViewBounds() const;

    // Raised (with NormalizedPosition) in LateUpdate whenever the content, its size or the
    // viewport changed since the last LateUpdate (the first LateUpdate after enabling counts).
    Signal<Vector2>& OnValueChanged() { return m_onValueChanged; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void OnPointerMove(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    // Moves the content to position (axes that do not scroll keep theirs).
    virtual void SetContentAnchoredPosition(Vector2 position);
    void SetNormalizedPosition(float value, int axis);

private:
    struct Bounds {
        Vector2 min;
        Vector2 max;
        Vector2 Size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    Bounds ComputeViewBounds() const;
    Bounds ComputeContentBounds() const;
    void UpdateBounds();
    Vector2 CalculateOffset(Vector2 delta) const;
    static float RubberDelta(float overStretching, float viewSize);
    bool LocalCursor(const PointerEventData& eventData, Vector2& local) const;
    void UpdatePrevData();

    Ref<RectTransform> m_content;
    Ref<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    EScrollMovementType m_movementType = EScrollMovementType::ELASTIC;
    float m_elasticity = 0.1f;
    bool m_inertia = true;
    float m_decelerationRate = 0.135f;
    float m_scrollSensitivity = 1.0f;

    Vector2 m_velocity;
    bool m_dragging = false;
    bool m_scrolling = false;
    Vector2 m_pointerStartLocalCursor;
    Vector2 m_contentStartPosition;
    Bounds m_viewBounds;
    Bounds m_contentBounds;
    Bounds m_prevViewBounds;
    Bounds m_prevContentBounds;
    Vector2 m_prevPosition;
    bool m_hasPrevData = false;
    Signal<Vector2> m_onValueChanged;
};

} // namespace engine
