/*
 * Plays a timeline of child tweens and callbacks as one tween. Placing elements stretches the
 * duration; Render then turns elapsed time into moves of a playhead within one loop, and
 * RenderSpan passes each move on to the elements. The playhead waits at -1 before the start, so
 * that the first move also crosses elements at time 0.
 */
#include "engine/tween/tween_internal.h"

namespace engine::tween_detail {
namespace {
// More loops than this passed in one step are skipped rather than played through.
constexpr int kMaxLoopsPerRender = 64;
} // namespace

// A sequence that is itself placed takes nothing more: its parent has already counted its length,
// so later growth would run past the parent's end.
bool SequenceTween::CanTake(const TweenBase* child) const
{
    return !started && !inSequence && !killed && child != nullptr && child != this && !child->started &&
        !child->inSequence && !child->killed;
}

void SequenceTween::Place(double at, TweenBase* child)
{
    // Kept without the child's delay, so a Join ignores that delay. Placed at 1.0 with delay 0.5
    // and length 2.0, the child sits at 1.5 and ends at 3.5, while a Join goes to 1.0.
    m_lastStart = at;
    child->inSequence = true;
    if (child->loops < 0)
        child->loops = 1; // an endless element would never let the sequence end
    at += child->delay;
    child->delay = 0.0;
    child->delayDone = true;
    m_elements.push_back({at, child, {}});
    duration = std::max(duration, at + child->FullDuration());
}

void SequenceTween::PlaceCallback(double at, std::function<void()> callback)
{
    m_lastStart = at;
    m_elements.push_back({at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceTween::Extend(double seconds)
{
    m_lastStart = duration;
    duration += seconds;
}

void SequenceTween::ForEachChild(const std::function<void(TweenBase&)>& fn)
{
    for (auto& e : m_elements) {
        if (e.tween != nullptr)
            fn(*e.tween);
    }
}

void SequenceTween::Render(double at, bool fire)
{
    const double d = duration;
    if (d <= 0.0) {
        if (m_position < 0.0) {
            RenderSpan(-1.0, 0.0, fire);
            m_position = 0.0;
        }
        return;
    }
    const int target = LoopIndex(at);
    if (target < m_loop)
        RenderStart();
    if (target - m_loop > kMaxLoopsPerRender) {
        // Stands at the end of the loop before the target, so callbacks in the skipped loops do
        // not fire.
        m_loop = target - 1;
        m_position = (loopType == ELoopType::YOYO && (m_loop % 2) == 1) ? 0.0 : d;
    }
    while (m_loop < target) {
        const bool backward = loopType == ELoopType::YOYO && (m_loop % 2) == 1;
        RenderSpan(m_position, backward ? 0.0 : d, fire);
        if (killed)
            return;
        ++m_loop;
        if (loopType == ELoopType::RESTART) {
            // Rewinds the children silently; going back to -1 and not 0 lets a callback at time 0
            // fire in every loop.
            RenderSpan(d, -1.0, false);
            m_position = -1.0;
        } else {
            m_position = backward ? 0.0 : d;
        }
    }
    const double position = LoopPosition(at);
    RenderSpan(m_position, position, fire);
    m_position = position;
    m_lastElapsed = at;
}

void SequenceTween::RenderStart()
{
    RenderSpan(duration, -1.0, false);
    m_position = -1.0;
    m_loop = 0;
    m_lastElapsed = 0.0;
}

void SequenceTween::RenderSpan(double from, double to, bool fire)
{
    const bool forward = to >= from;
    const std::size_t n = m_elements.size();
    for (std::size_t k = 0; k < n && !killed; ++k) {
        Element& e = m_elements[forward ? k : n - 1 - k];
        if (e.tween != nullptr) {
            RenderChild(*e.tween, to - e.at, fire);
        } else if (fire && e.callback) {
            // The span leaves out its starting point, so a yoyo turning exactly at a callback's
            // time fires it once, not twice.
            const bool crossed = forward ? (from < e.at && e.at <= to) : (to <= e.at && e.at < from);
            if (crossed)
                e.callback();
        }
    }
}

void SequenceTween::RenderChild(TweenBase& child, double local, bool fire)
{
    if (child.killed)
        return;
    const double full = child.FullDuration();
    double clamped = 0.0;
    if (local < 0.0) {
        if (!child.started)
            return;
    } else {
        if (!child.started) {
            // Start values are read only when the playhead reaches the child, so it continues from
            // what earlier elements left.
            child.started = true;
            child.Startup();
        }
        clamped = local < full ? local : full;
    }
    // A child resting at its end is not rendered again and leaves the property to others: with
    // length 2, local times 3.0 and 3.1 both clamp to 2.0.
    if (clamped == child.sequencePosition)
        return;
    const double previous = child.sequencePosition;
    child.sequencePosition = clamped;
    child.elapsed = clamped;
    child.completed = clamped >= full;
    child.Render(clamped, fire);
    if (child.onUpdate)
        child.onUpdate();
    if (fire && clamped >= full && previous < full && child.onComplete)
        child.onComplete();
}

} // namespace engine::tween_detail
