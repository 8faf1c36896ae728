// Keyed curves over time: cubic Hermite segments between keys with their own in/out tangents,
// held at the first and last key's value outside the keyed range.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;  // slope arriving at the key (value units per time unit)
    float outTangent = 0.0f; // slope leaving the key; an infinite slope holds the value (a step)

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_) :
          time(time_),
          value(value_),
          inTangent(inTangent_),
          outTangent(outTangent_)
    {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are sorted by time; of keys with the same time only the first is kept.
    explicit AnimationCurve(std::vector<Keyframe> keys) { SetKeys(std::move(keys)); }

    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for an empty curve.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& Keys() const { return m_keys; }
    void SetKeys(std::vector<Keyframe> keys);
    int Length() const { return static_cast<int>(m_keys.size()); }
    const Keyframe& operator[](int index) const { return m_keys[static_cast<std::size_t>(index)]; }
    // Index of the new key, or -1 when a key already sits at that time.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    // Replaces the key at index (re-sorting); returns its new index, or -1 for a bad index or a clash.
    int MoveKey(int index, Keyframe key);
    void RemoveKey(int index);

private:
    std::vector<Keyframe> m_keys;
};

} // namespace engine
