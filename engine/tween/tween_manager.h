// Owns and steps every tween. One manager is stepped by the runtime each frame (Default()); tests may
// make their own and step them by hand. Stepping allocates nothing: tweens are created (and their
// callbacks stored) up front, and dead tweens are reclaimed at the end of a step.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <type_traits>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

// The value types a tween can animate.
template <typename T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, double> || std::same_as<T, std::int64_t> || std::same_as<T, Vector2> ||
    std::same_as<T, Vector3> || std::same_as<T, Vector4> || std::same_as<T, Color> || std::same_as<T, Quaternion>;

template <typename T> using TweenGetter = std::function<T()>;
template <typename T> using TweenSetter = std::function<void(T)>;

// Random numbers in [min, max] for shakes.
using TweenRandomSource = std::function<float(float min, float max)>;

class TweenManager {
public:
    TweenManager();
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The manager the game uses. The first call registers its step in the frame's ANIMATION phase
    // (after routines): scaled tweens move by Time::DeltaTime(), unscaled ones by
    // Time::UnscaledDeltaTime().
    static TweenManager& Default();

    // Tweens the value read by getter to endValue over duration seconds (default ease). The start
    // value is read when the tween starts (after its delay). Quaternions turn the short way.
    template <TweenValue T>
    Tween To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter, T endValue,
             float duration);

    // Shakes a vector around the value it has when the shake starts and ends on that value.
    // strength: the largest offset per axis; vibrato: shakes per second; randomness: 0..180 degrees of
    // deviation from turning straight back; fadeOut: the offsets shrink to zero over the duration.
    // The ease is linear unless set.
    Tween Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, Vector3 strength,
                int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    Sequence CreateSequence();

    // Advances every playing tween: scaled tweens by scaledDelta, unscaled ones by unscaledDelta
    // (seconds), each times its own time scale. Tweens created during the step first move next step.
    // An exception escaping a tween's callback (or getter/setter) is logged and ends that tween.
    void Step(float scaledDelta, float unscaledDelta);

    // Returns the number of tweens affected. Tweens inside sequences are driven by their sequence and
    // are not matched on their own.
    int KillAll(bool complete = false);
    int KillTarget(const void* target, bool complete = false);
    int RewindTarget(const void* target, bool includeDelay = true);

    // Live tweens (including those inside sequences and paused ones).
    int ActiveCount() const;

    void SetRandomSource(TweenRandomSource source) { m_random = std::move(source); }
    void SetRandomSeed(std::uint32_t seed) { m_engine.seed(seed); }

private:
    friend class Tween;
    friend class Sequence;

    struct Slot {
        std::unique_ptr<tween_detail::TweenBase> tween;
        std::uint32_t generation = 1;
    };

    std::uint32_t Add(std::unique_ptr<tween_detail::TweenBase> tween);
    Tween MakeHandle(std::uint32_t slot) { return {this, slot, m_slots[slot].generation}; }
    tween_detail::TweenBase* Resolve(std::uint32_t slot, std::uint32_t generation) const;
    float Random(float min, float max);

    // Operations behind the handles.
    void KillTween(tween_detail::TweenBase& tween, bool complete);
    void CompleteTween(tween_detail::TweenBase& tween);
    void RewindTween(tween_detail::TweenBase& tween, bool includeDelay);
    void StepTween(tween_detail::TweenBase& tween, double delta);
    // Jumps to the end; false when there was nothing to finish.
    bool Finish(tween_detail::TweenBase& tween);
    void FireComplete(tween_detail::TweenBase& tween);
    // Makes the tween (and what it drives) dead at once; its memory goes at the next reclaim.
    void MarkDead(tween_detail::TweenBase& tween);
    void Reclaim();
    template <typename Fn> int ForTopLevel(const void* target, bool anyTarget, Fn&& fn);

    std::vector<Slot> m_slots;
    std::vector<std::uint32_t> m_live; // slots in creation order
    std::vector<std::uint32_t> m_free;
    bool m_stepping = false;
    bool m_hasDead = false;
    TweenRandomSource m_random;
    std::mt19937 m_engine{0x6b6f7276u};
};

} // namespace engine
