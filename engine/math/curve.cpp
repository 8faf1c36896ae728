/*
 * Builds, edits and samples a curve through keyframes. SetKeys and AddKey keep the keys sorted by
 * time with no two at the same time, and MoveKey and RemoveKey preserve that. Evaluate relies on
 * this order for its binary search and on the distinct times for dividing by a segment's length.
 */
#include "engine/math/curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    // Equal times would make the slope divide by zero, so one key with the start value is returned
    // and valueEnd is dropped.
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    const float slope = (valueEnd - valueStart) / (timeEnd - timeStart);
    // With both inner tangents equal to the slope, the cubic in Evaluate reduces to a straight
    // line. The outer tangents can be 0 because Evaluate holds the end values outside the keys.
    return AnimationCurve({Keyframe(timeStart, valueStart, 0.0f, slope), Keyframe(timeEnd, valueEnd, slope, 0.0f)});
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd)
{
    if (timeStart == timeEnd)
        return AnimationCurve({Keyframe(timeStart, valueStart)});
    // No tangents are passed, so the shape of the ease rests on what Keyframe's two-argument
    // constructor sets.
    return AnimationCurve({Keyframe(timeStart, valueStart), Keyframe(timeEnd, valueEnd)});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value)
{
    return AnimationCurve({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys)
{
    // The stable sort keeps keys of equal time in the order given, and unique then keeps the first
    // of them. Times 1 (a), 0, 1 (b) end up as 0, 1 (a).
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keys.erase(
        std::unique(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time == b.time; }),
        keys.end());
    m_keys = std::move(keys);
}

// Returns the new key's index, or -1 when its time is already taken, leaving the curve unchanged.
// Keys after the insertion point shift up by one, so indices held from before may be stale.
int AnimationCurve::AddKey(Keyframe key)
{
    auto at =
        std::lower_bound(m_keys.begin(), m_keys.end(), key.time, [](const Keyframe& k, float t) { return k.time < t; });
    if (at != m_keys.end() && at->time == key.time)
        return -1;
    at = m_keys.insert(at, key);
    return static_cast<int>(at - m_keys.begin());
}

// The old key is removed first, so a key can be replaced at its own time without clashing with
// itself. The result may be a new index: with times 0, 1, 2, moving key 0 to 1.5 returns 1.
int AnimationCurve::MoveKey(int index, Keyframe key)
{
    if (index < 0 || index >= Length())
        return -1;
    // A copy, since RemoveKey erases the element and the old key may have to be put back.
    const Keyframe old = m_keys[static_cast<std::size_t>(index)];
    RemoveKey(index);
    const int placed = AddKey(key);
    if (placed < 0)
        AddKey(old); // clash: leave the curve as it was
    return placed;
}

void AnimationCurve::RemoveKey(int index)
{
    if (index < 0 || index >= Length())
        return;
    m_keys.erase(m_keys.begin() + index);
}

float AnimationCurve::Evaluate(float time) const
{
    if (m_keys.empty())
        return 0.0f;
    // Outside the keys the end values hold. A numeric time that gets past both checks lies
    // strictly between the first and last key, so the search below finds a key that has another
    // before it.
    if (time <= m_keys.front().time)
        return m_keys.front().value;
    if (time >= m_keys.back().time)
        return m_keys.back().value;
    auto next =
        std::upper_bound(m_keys.begin(), m_keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    // An infinite tangent on either side turns the segment into a step that holds k0's value until
    // k1. It also keeps infinity out of the sum below, where it could produce NaN.
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent))
        return k0.value;
    const float dt = k1.time - k0.time;
    const float s = (time - k0.time) / dt;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // Cubic Hermite basis; the tangents are slopes, so they scale with the segment length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // For keys (0, 0) and (2, 10) with inner tangents of 5, time 0.5 gives s = 0.25. The value
    // terms add 1.5625 and the tangent terms 0.9375, which makes 2.5, the point on the straight
    // line.
    return h00 * k0.value + h10 * dt * k0.outTangent + h01 * k1.value + h11 * dt * k1.inTangent;
}

} // namespace engine
