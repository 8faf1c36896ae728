/*
 * Scrolls a content rectangle behind a view rectangle by drag, wheel, inertia and normalised
 * position. Both rectangles are reduced to bounds in the view's local space, and CalculateOffset
 * tells how far the content must shift to cover the view again. Input handlers move the content at
 * once; LateUpdate then springs it back or lets it glide, samples the drag velocity and emits the
 * change event. The bounds are cached members, so UpdateBounds has to run before anything that
 * reads them.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"
#include "engine/ui/event_data.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Below this many pixels an offset from the ends counts as none.
constexpr float kOffsetEpsilon = 0.001f;
// Normalised moves smaller than this many pixels are ignored.
constexpr float kPositionEpsilon = 0.01f;

} // namespace

void ScrollRect::SetContent(RectTransform* content)
{
    m_content = content;
    // Makes the next LateUpdate skip the velocity sample, which would otherwise measure a jump
    // from the old content's position, and emit the change event even if nothing else differs.
    m_hasPrevData = false;
}

RectTransform* ScrollRect::ViewRect() const
{
    // The object's own rectangle serves as the view when there is no viewport.
    if (RectTransform* viewport = m_viewport.Get())
        return viewport;
    return GetComponent<RectTransform>();
}

ScrollRect::Bounds ScrollRect::ComputeViewBounds() const
{
    const RectTransform* view = ViewRect();
    if (!view)
        return {};
    const ::engine::Rect r = view->Rect();
    return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ComputeContentBounds() const
{
    const RectTransform* content = m_content.Get();
    const RectTransform* view = ViewRect();
    if (!content || !view)
        return {};
    // Going through world space brings the content's scale and rotation into the view's units; a
    // rotated content is represented by the upright box around its corners.
    const Transform* viewTransform = view->GetTransform();
    Vector2 min{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 max{-std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    for (const Vector3& corner : content->WorldCorners()) {
        const Vector3 local = viewTransform->InverseTransformPoint(corner);
        min = Vector2::Min(min, {local.x, local.y});
        max = Vector2::Max(max, {local.x, local.y});
    }
    // Content smaller than the view is treated as view-sized, placed by the content's pivot, so it
    // rests where its pivot says instead of bouncing between the ends.
    const Bounds view_ = ComputeViewBounds();
    const Vector2 pivot = content->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        // A view 300 high with content 100 high and pivot y 1 has an excess of 200, all of it
        // added below, so the content rests at the top. With pivot 0.5 it would be centred.
        const float excess = (view_.max[axis] - view_.min[axis]) - (max[axis] - min[axis]);
        if (excess > 0.0f) {
            min[axis] -= excess * pivot[axis];
            max[axis] += excess * (1.0f - pivot[axis]);
        }
    }
    return {min, max};
}

Rect ScrollRect::ContentBounds() const
{
    const Bounds b = ComputeContentBounds();
    return Rect::MinMaxRect(b.min.x, b.min.y, b.max.x, b.max.y);
}

Rect ScrollRect::ViewBounds() const
{
    const Bounds b = ComputeViewBounds();
    return Rect::MinMaxRect(b.min.x, b.min.y, b.max.x, b.max.y);
}

void ScrollRect::UpdateBounds()
{
    m_viewBounds = ComputeViewBounds();
    m_contentBounds = ComputeContentBounds();
}

// The correction to add after moving the content by delta so that no gap shows at an end; zero on
// an axis that does not scroll. Works on the cached bounds.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const
{
    Vector2 offset;
    if (m_movementType == EScrollMovementType::UNRESTRICTED)
        return offset;
    Vector2 min = m_contentBounds.min + delta;
    Vector2 max = m_contentBounds.max + delta;
    if (m_horizontal) {
        // With a view of 0 to 300 and content of 0 to 500, a delta of 20 puts the left edge at 20,
        // so minOffset is -20 and the content is pulled back by 20. The left end is tested first
        // here and the top first below, which decides the case where both show a gap.
        const float maxOffset = m_viewBounds.max.x - max.x;
        const float minOffset = m_viewBounds.min.x - min.x;
        if (minOffset < -kOffsetEpsilon)
            offset.x = minOffset;
        else if (maxOffset > kOffsetEpsilon)
            offset.x = maxOffset;
    }
    if (m_vertical) {
        const float maxOffset = m_viewBounds.max.y - max.y;
        const float minOffset = m_viewBounds.min.y - min.y;
        if (maxOffset > kOffsetEpsilon)
            offset.y = maxOffset;
        else if (minOffset < -kOffsetEpsilon)
            offset.y = minOffset;
    }
    return offset;
}

// Converts a distance past the end into a damped one with the same sign that approaches, but never
// exceeds, the view size. In a view of 275, a pull of 100 gives (1 - 1 / 1.2) * 275, about 45.8.
// An empty view returns 0 rather than dividing by zero.
float ScrollRect::RubberDelta(float overStretching, float viewSize)
{
    if (viewSize <= 0.0f)
        return 0.0f;
    return (1.0f - 1.0f / (std::fabs(overStretching) * 0.55f / viewSize + 1.0f)) * viewSize *
        Mathf::Sign(overStretching);
}

float ScrollRect::HorizontalNormalizedPosition() const
{
    const Bounds view = ComputeViewBounds();
    const Bounds content = ComputeContentBounds();
    // The length that does not fit the view. With 200 hidden and the content starting 50 left of
    // the view, the position is 0.25; content pulled past an end gives a value outside 0 to 1.
    const float hidden = content.Size().x - view.Size().x;
    // Nothing to scroll, so a division would be by zero or close to it; the answer is just which
    // side the content lies on.
    if (hidden <= 0.0f || Mathf::Approximately(content.Size().x, view.Size().x))
        return view.min.x > content.min.x ? 1.0f : 0.0f;
    return (view.min.x - content.min.x) / hidden;
}

float ScrollRect::VerticalNormalizedPosition() const
{
    const Bounds view = ComputeViewBounds();
    const Bounds content = ComputeContentBounds();
    const float hidden = content.Size().y - view.Size().y;
    if (hidden <= 0.0f || Mathf::Approximately(content.Size().y, view.Size().y))
        return view.min.y > content.min.y ? 1.0f : 0.0f;
    return (view.min.y - content.min.y) / hidden;
}

void ScrollRect::SetNormalizedPosition(Vector2 value)
{
    SetNormalizedPosition(value.x, 0);
    SetNormalizedPosition(value.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis)
{
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float hidden = m_contentBounds.Size()[axis] - m_viewBounds.Size()[axis];
    // Inverse of the getters: value 0.25 with 200 hidden wants the content's start 50 before the
    // view's. If it is now 20 before, the local position changes by -30. The value is not clamped.
    const float contentMin = m_viewBounds.min[axis] - value * hidden;
    Vector3 local = content->LocalPosition();
    const float newLocal = local[axis] + contentMin - m_contentBounds.min[axis];
    if (std::fabs(local[axis] - newLocal) > kPositionEpsilon) {
        local[axis] = newLocal;
        content->SetLocalPosition(local);
        // Stops a running glide on this axis, which would otherwise carry the content away from
        // the requested position.
        m_velocity[axis] = 0.0f;
        UpdateBounds();
    }
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position)
{
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    // An axis that does not scroll keeps its current value, whatever the caller computed for it.
    const Vector2 current = content->AnchoredPosition();
    if (!m_horizontal)
        position.x = current.x;
    if (!m_vertical)
        position.y = current.y;
    if (position.x != current.x || position.y != current.y) {
        content->SetAnchoredPosition(position);
        UpdateBounds();
    }
}

bool ScrollRect::LocalCursor(const PointerEventData& eventData, Vector2& local) const
{
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(ViewRect(), eventData.position,
                                                                    eventData.PressEventCamera(), local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT)
        return;
    // Halts a glide as soon as the content is pressed. Content beyond an end still springs back
    // until a drag begins.
    m_velocity = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT || !IsActiveAndEnabled() || !m_content)
        return;
    UpdateBounds();
    // If the cursor cannot be projected onto the view, no drag starts and OnDrag ignores the
    // events that follow.
    if (!LocalCursor(eventData, m_pointerStartLocalCursor))
        return;
    // The cursor and content positions are taken as a pair; OnDrag measures from both.
    m_contentStartPosition = m_content->AnchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData)
{
    if (!m_dragging || eventData.button != EPointerButton::LEFT || !IsActiveAndEnabled() || !m_content)
        return;
    Vector2 localCursor;
    if (!LocalCursor(eventData, localCursor))
        return;
    UpdateBounds();
    // Computed from the start of the drag instead of adding up steps, so rounding does not build
    // up and the resistance below is applied once to the full distance.
    Vector2 position = m_contentStartPosition + (localCursor - m_pointerStartLocalCursor);
    const Vector2 offset = CalculateOffset(position - m_content->AnchoredPosition());
    // Puts the content exactly at the end it passed. Clamped movement stays there; unrestricted
    // movement has a zero offset.
    position += offset;
    if (m_movementType == EScrollMovementType::ELASTIC) {
        // Past the ends the content follows the finger against a growing resistance.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f)
                position[axis] -= RubberDelta(offset[axis], m_viewBounds.Size()[axis]);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData)
{
    if (eventData.button != EPointerButton::LEFT)
        return;
    // The velocity is kept, and LateUpdate turns it into the glide after release.
    m_dragging = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData)
{
    if (!IsActiveAndEnabled() || !m_content)
        return;
    UpdateBounds();
    Vector2 delta = eventData.scrollDelta;
    delta.y *= -1.0f; // wheel up moves the content down
    if (m_vertical && !m_horizontal) {
        // With one scrolling axis the stronger wheel direction drives it: a delta of (3, 1) on a
        // vertical list scrolls by 3.
        if (std::fabs(delta.x) > std::fabs(delta.y))
            delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (m_horizontal && !m_vertical) {
        if (std::fabs(delta.y) > std::fabs(delta.x))
            delta.x = delta.y;
        delta.y = 0.0f;
    }
    if (eventData.scrollDelta != Vector2::Zero())
        m_scrolling = true;
    Vector2 position = m_content->AnchoredPosition() + delta * m_scrollSensitivity;
    // Only clamped movement is corrected here; elastic content may pass the end and is brought
    // back by LateUpdate.
    if (m_movementType == EScrollMovementType::CLAMPED)
        position += CalculateOffset(position - m_content->AnchoredPosition());
    SetContentAnchoredPosition(position);
    UpdateBounds();
}

void ScrollRect::OnPointerMove(PointerEventData& eventData) { (void)eventData; }

// The content may have moved while disabled, and that must not count as drag velocity.
void ScrollRect::OnEnable() { m_hasPrevData = false; }

void ScrollRect::OnDisable()
{
    // Drag events after enabling again are ignored until a new drag begins.
    m_dragging = false;
    m_scrolling = false;
    m_velocity = Vector2::Zero();
}

void ScrollRect::LateUpdate()
{
    RectTransform* content = m_content.Get();
    if (!content)
        return;
    UpdateBounds();
    const float deltaTime = Time::UnscaledDeltaTime();
    // A zero delta asks how far the content is out of place now.
    const Vector2 offset = CalculateOffset(Vector2::Zero());
    if (deltaTime > 0.0f && !m_dragging && (offset != Vector2::Zero() || m_velocity != Vector2::Zero())) {
        Vector2 position = content->AnchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == EScrollMovementType::ELASTIC && offset[axis] != 0.0f) {
                float speed = m_velocity[axis];
                const float smoothTime = m_scrolling ? m_elasticity * 3.0f : m_elasticity;
                // The spring starts from the current velocity, so a fling that crosses the end
                // slows down smoothly before returning.
                position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, smoothTime,
                                                   std::numeric_limits<float>::infinity(), deltaTime);
                if (std::fabs(speed) < 1.0f)
                    speed = 0.0f;
                m_velocity[axis] = speed;
            } else if (m_inertia) {
                // Raising the rate to the elapsed time makes the decay independent of the frame
                // rate: at a rate of 0.25, half a second halves the velocity, and two such steps
                // equal one of a full second.
                m_velocity[axis] *= std::pow(m_decelerationRate, deltaTime);
                // Decay alone would never reach zero, so slow movement is cut off and the glide
                // ends.
                if (std::fabs(m_velocity[axis]) < 1.0f)
                    m_velocity[axis] = 0.0f;
                position[axis] += m_velocity[axis] * deltaTime;
            } else {
                m_velocity[axis] = 0.0f;
            }
        }
        if (m_movementType == EScrollMovementType::CLAMPED) {
            const Vector2 clampOffset = CalculateOffset(position - content->AnchoredPosition());
            position += clampOffset;
        }
        SetContentAnchoredPosition(position);
    }
    if (m_dragging && m_inertia && deltaTime > 0.0f && m_hasPrevData) {
        // Needs the position of the previous frame, so it must run before UpdatePrevData. The
        // blend evens out single jumps: at 0.02 s the weight is 0.2, and a velocity of 0 moves to
        // 100 when the sample is 500.
        const Vector2 newVelocity = (content->AnchoredPosition() - m_prevPosition) / deltaTime;
        m_velocity = Vector2::Lerp(m_velocity, newVelocity, deltaTime * 10.0f);
    }
    // Bounds are compared as well, so resizing the view or content also notifies listeners.
    if (!m_hasPrevData || m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
        content->AnchoredPosition() != m_prevPosition) {
        // Stored before emitting, so a listener that moves the content causes another event on the
        // next frame.
        UpdatePrevData();
        m_onValueChanged.Emit(NormalizedPosition());
    }
    // The slower spring lasts for one LateUpdate after a wheel event.
    m_scrolling = false;
}

// Stores the cached bounds as they stand, so they must already match the content's position.
void ScrollRect::UpdatePrevData()
{
    m_prevPosition = m_content ? m_content->AnchoredPosition() : Vector2::Zero();
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_hasPrevData = true;
}

} // namespace engine
