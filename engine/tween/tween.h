// Handles to running tweens and sequences. A handle is a small value that reads as inactive once its
// tween is killed or has completed; every call on an inactive handle does nothing. The setters return
// the handle so a tween is configured in one expression:
//     manager.To(get, set, 10.0f, 0.5f).SetEase(EEase::OUT_BACK).SetDelay(0.1f).OnComplete(done);
// Settings are meant to be made before the first step; an ease, loop or time-scale change on a running
// tween applies from the next step, a delay change only before the tween has started.
// Handles must not outlive their manager (the default manager lives for the whole program).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace engine {

class Object;
class TweenManager;
namespace tween_detail {
class TweenBase;
}

enum class ELoopType {
    RESTART, // each loop starts again from the start value
    YOYO,    // every second loop runs backwards
};

class Tween {
public:
    Tween() = default;

    // False once killed, or once completed unless auto-kill is off. Paused and rewound tweens are active.
    bool IsActive() const;
    // Active, not paused and not complete (a tween waiting out its delay is playing).
    bool IsPlaying() const;
    bool IsComplete() const;
    explicit operator bool() const { return IsActive(); }

    Tween& SetEase(EEase ease);
    Tween& SetDelay(float seconds);
    // loops = -1 repeats without end; 0 and 1 both mean one run.
    Tween& SetLoops(int loops, ELoopType type = ELoopType::RESTART);
    // Multiplies the frame delta this tween sees (0 freezes it).
    Tween& SetTimeScale(float scale);
    // Unscaled tweens run on real frame time and ignore the game's time scale.
    Tween& SetUnscaledTime(bool unscaled);
    // Rounds tweened numbers and vector components to whole units.
    Tween& SetSnapping(bool snapping);
    // An opaque identity for the kill/rewind-by-target calls (usually the tweened object).
    Tween& SetTarget(const void* target);
    // With auto-kill off a completed tween stays active so it can be rewound or restarted.
    Tween& SetAutoKill(bool autoKill);
    // The tween dies (without completing) at the first step where isAlive answers false.
    Tween& SetLink(std::function<bool()> isAlive);
    // Binds the tween to an engine object (a game object or a component): it dies, without
    // completing, at the first step after the object is destroyed.
    Tween& SetLink(const Object* object);
    // Runs after every step that moved the tween.
    Tween& OnUpdate(std::function<void()> callback);
    // Runs once when the last loop ends (not on Kill without completion).
    Tween& OnComplete(std::function<void()> callback);

    float Delay() const;
    float Duration(bool includeLoops = true) const; // seconds; infinite loops give infinity
    float Elapsed(bool includeLoops = true) const;  // seconds since the delay ended
    int Loops() const;
    int CompletedLoops() const;
    float TimeScale() const;
    const void* Target() const;

    // Ends the tween; with complete it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    // Jumps to the end (for infinite loops: the end of one loop) and runs OnComplete.
    void Complete();
    void Pause();
    void Play();
    // Back to the start values and paused; includeDelay makes the delay run again on Play.
    void Rewind(bool includeDelay = true);
    // Rewind (with delay) and play.
    void Restart();

    friend bool operator==(const Tween& a, const Tween& b)
    {
        return a.m_manager == b.m_manager && a.m_slot == b.m_slot && a.m_generation == b.m_generation;
    }

protected:
    friend class TweenManager;
    friend class Sequence;
    Tween(TweenManager* manager, std::uint32_t slot, std::uint32_t generation) :
          m_manager(manager),
          m_slot(slot),
          m_generation(generation)
    {}
    tween_detail::TweenBase* Get() const;

    TweenManager* m_manager = nullptr;
    std::uint32_t m_slot = 0;
    std::uint32_t m_generation = 0;
};

// A timeline of tweens, intervals and callbacks played as one tween. Elements are added before it
// first steps; a tween placed in a sequence is driven by it (its own delay shifts its place, its
// time settings and kill calls are ignored). Callbacks fire when playback passes their time, in either
// direction. A sequence plays its timeline linearly (its own ease is not used).
class Sequence : public Tween {
public:
    Sequence() = default;

    // Places tween at the end of the timeline.
    Sequence& Append(Tween tween);
    // Places tween at the start of the element added last.
    Sequence& Join(Tween tween);
    // Places tween at a time (seconds from the sequence's start).
    Sequence& Insert(float atSeconds, Tween tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

private:
    friend class TweenManager;
    using Tween::Tween;
};

} // namespace engine
