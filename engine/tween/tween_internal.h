// Internal to engine/tween: the tween records behind the handles.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/math/vector.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween.h"

namespace engine::tween_detail {

class TweenBase {
public:
    virtual ~TweenBase() = default;

    // Records are made and dropped by the hundred in a busy frame (a bar eases on every hit), so
    // they come from free lists of their own instead of the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
    // Records handed out and not yet dropped.
    static std::size_t LiveRecords();

    // One loop's length in seconds.
    double Duration() const { return duration; }
    // Reads the start values; runs once, when the tween first starts.
    virtual void Startup() = 0;
    // Shows the state elapsed seconds after the delay (across loops); fire runs timeline callbacks.
    virtual void Render(double elapsed, bool fire) = 0;
    // Shows the start values again (only called once started).
    virtual void RenderStart() { Render(0.0, false); }
    virtual bool IsSequence() const { return false; }
    // Visits the tweens this one drives (the elements of a sequence).
    virtual void ForEachChild(const std::function<void(TweenBase&)>&) {}

    double FullDuration() const
    {
        if (Duration() <= 0.0)
            return 0.0;
        return loops < 0 ? std::numeric_limits<double>::infinity() : Duration() * loops;
    }
    // The loop that elapsed falls in; a time on a loop boundary belongs to the loop it ends.
    int LoopIndex(double elapsed) const;
    // Normalised time 0..1 within the loop, reversed on the backward loops of a yoyo.
    float LoopTime(double elapsed) const;
    // The same in seconds within the loop (kept in double for timelines).
    double LoopPosition(double elapsed) const;
    double LoopTimeExact(double elapsed) const; // LoopTime in double; needs a positive duration
    // Advances by delta seconds; true when the tween completed in this advance.
    bool Advance(double delta);

    // Settings.
    double duration = 0.0;
    double delay = 0.0;
    float timeScale = 1.0f;
    int loops = 1;
    ELoopType loopType = ELoopType::RESTART;
    EEase ease = kDefaultEase;
    bool unscaled = false;
    bool snapping = false;
    bool autoKill = true;
    const void* target = nullptr;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    std::uint32_t onCompleteSets = 0; // counts the settings of onComplete
    std::function<bool()> link;

    // State.
    std::uint32_t slot = 0;
    bool playing = true;
    bool started = false;
    bool delayDone = false;
    bool completed = false;
    bool killed = false;
    bool inSequence = false;
    double delayElapsed = 0.0;
    double elapsed = 0.0;
    double sequencePosition = -1.0; // last position its sequence rendered it at (-1: never)
};

template <typename T> class ValueTween final : public TweenBase {
public:
    ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, double seconds) :
          m_getter(std::move(getter)),
          m_setter(std::move(setter)),
          m_end(end)
    {
        duration = seconds;
    }

    void Startup() override { m_start = m_getter(); }
    void Render(double at, bool) override;

private:
    std::function<T()> m_getter;
    std::function<void(T)> m_setter;
    T m_start{};
    T m_end{};
};

class ShakeTween final : public TweenBase {
public:
    using RandomFn = std::function<float(float, float)>;
    ShakeTween(std::function<Vector3()> getter, std::function<void(Vector3)> setter, double seconds, Vector3 strength,
               int vibrato, float randomness, bool fadeOut, RandomFn random);

    void Startup() override;
    void Render(double at, bool) override;

private:
    std::function<Vector3()> m_getter;
    std::function<void(Vector3)> m_setter;
    Vector3 m_strength;
    float m_randomness;
    bool m_fadeOut;
    RandomFn m_random;
    Vector3 m_start;
    std::vector<Vector3> m_offsets; // offset at each shake point; first and last are zero
};

class SequenceTween final : public TweenBase {
public:
    struct Element {
        double at = 0.0;
        TweenBase* tween = nullptr; // owned by the manager; dies with the sequence
        std::function<void()> callback;
    };

    SequenceTween() { ease = EEase::LINEAR; }

    void Startup() override {}
    void Render(double at, bool fire) override;
    void RenderStart() override;
    bool IsSequence() const override { return true; }
    void ForEachChild(const std::function<void(TweenBase&)>& fn) override;

    // False when the sequence can no longer take elements or the tween cannot join one.
    bool CanTake(const TweenBase* child) const;
    void Place(double at, TweenBase* child);
    void PlaceCallback(double at, std::function<void()> callback);
    void Extend(double seconds);
    double End() const { return duration; }
    double LastStart() const { return m_lastStart; }

private:
    // Renders the timeline moving from position from to position to within one loop.
    void RenderSpan(double from, double to, bool fire);
    void RenderChild(TweenBase& child, double local, bool fire);

    std::vector<Element> m_elements;
    double m_lastStart = 0.0;
    // Playback state.
    double m_position = -1.0; // within the current loop (-1: before the start)
    int m_loop = 0;
    double m_lastElapsed = 0.0;
};

} // namespace engine::tween_detail
