/*
 * Keeps tweens in reusable slots and moves them forward once per Step. To, Shake and
 * CreateSequence pass a new tween to Add and return a handle made of slot and generation, which
 * Resolve turns back into a pointer while both still match. StepTween advances a tween, runs its
 * callbacks and may end it. MarkDead only flags a tween and outdates its handles; Reclaim frees
 * the memory, and Step calls it just before and after its loop, so a tween killed by its own
 * callback can still be read.
 */
#include "engine/tween/tween_manager.h"

#include <limits>

#include "engine/log/log.h"

#include "engine/tween/tween_internal.h"

namespace engine {

using tween_detail::SequenceTween;
using tween_detail::ShakeTween;
using tween_detail::TweenBase;
using tween_detail::ValueTween;

// Defined where TweenBase is a complete type, since destroying m_slots deletes tweens through
// unique_ptr.
TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// T is deduced from endValue alone; type_identity_t keeps getter and setter out of deduction so
// that lambdas convert to them.
template <TweenValue T>
Tween TweenManager::To(std::type_identity_t<TweenGetter<T>> getter, std::type_identity_t<TweenSetter<T>> setter,
                       T endValue, float duration)
{
    if (!getter || !setter)
        return {};
    // A negative or NaN duration fails the comparison and becomes 0.
    const double seconds = duration > 0.0f ? duration : 0.0;
    return MakeHandle(Add(std::make_unique<ValueTween<T>>(std::move(getter), std::move(setter), endValue, seconds)));
}

// The template body is visible only in this source file, so a type added to TweenValue also needs
// a line here or its callers fail to link.
template Tween TweenManager::To<float>(TweenGetter<float>, TweenSetter<float>, float, float);
template Tween TweenManager::To<double>(TweenGetter<double>, TweenSetter<double>, double, float);
template Tween TweenManager::To<std::int64_t>(TweenGetter<std::int64_t>, TweenSetter<std::int64_t>, std::int64_t,
                                              float);
template Tween TweenManager::To<Vector2>(TweenGetter<Vector2>, TweenSetter<Vector2>, Vector2, float);
template Tween TweenManager::To<Vector3>(TweenGetter<Vector3>, TweenSetter<Vector3>, Vector3, float);
template Tween TweenManager::To<Vector4>(TweenGetter<Vector4>, TweenSetter<Vector4>, Vector4, float);
template Tween TweenManager::To<Color>(TweenGetter<Color>, TweenSetter<Color>, Color, float);
template Tween TweenManager::To<Quaternion>(TweenGetter<Quaternion>, TweenSetter<Quaternion>, Quaternion, float);

Tween TweenManager::Shake(TweenGetter<Vector3> getter, TweenSetter<Vector3> setter, float duration, Vector3 strength,
                          int vibrato, float randomness, bool fadeOut)
{
    if (!getter || !setter)
        return {};
    const double seconds = duration > 0.0f ? duration : 0.0;
    // Goes through Random on each draw, so a source set later also serves shakes that already
    // exist.
    auto random = [this](float min, float max) { return Random(min, max); };
    return MakeHandle(Add(std::make_unique<ShakeTween>(std::move(getter), std::move(setter), seconds, strength, vibrato,
                                                       randomness, fadeOut, random)));
}

Sequence TweenManager::CreateSequence()
{
    const std::uint32_t slot = Add(std::make_unique<SequenceTween>());
    return {this, slot, m_slots[slot].generation};
}

float TweenManager::Random(float min, float max)
{
    if (m_random)
        return m_random(min, max);
    // Equal, reversed or NaN bounds give min, as the distribution requires min <= max: (3, 1)
    // returns 3. A custom source gets its bounds unchecked.
    if (!(max > min))
        return min;
    std::uniform_real_distribution<float> distribution(min, max);
    return distribution(m_engine);
}

std::uint32_t TweenManager::Add(std::unique_ptr<TweenBase> tween)
{
    std::uint32_t slot;
    if (!m_free.empty()) {
        // The slot keeps its generation, so a handle to the tween that used it before does not
        // match the new one.
        slot = m_free.back();
        m_free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(m_slots.size());
        m_slots.emplace_back();
    }
    // MarkDead finds the generation to raise through this index.
    tween->slot = slot;
    m_slots[slot].tween = std::move(tween);
    m_live.push_back(slot);
    return slot;
}

TweenBase* TweenManager::Resolve(std::uint32_t slot, std::uint32_t generation) const
{
    if (slot >= m_slots.size())
        return nullptr;
    const Slot& s = m_slots[slot];
    if (s.generation != generation || !s.tween || s.tween->killed)
        return nullptr;
    return s.tween.get();
}

void TweenManager::Step(float scaledDelta, float unscaledDelta)
{
    if (m_stepping)
        return; // a callback stepping the manager again is ignored
    if (m_hasDead)
        Reclaim();
    // A nested Step returns early while this is set, so no Reclaim can run inside the loop and
    // free the tween being stepped.
    m_stepping = true;
    const std::size_t count = m_live.size(); // tweens made during the step wait for the next one
    for (std::size_t i = 0; i < count; ++i) {
        // Looked up by index each time because a callback that creates tweens can reallocate both
        // vectors; the tween itself stays at its heap address.
        TweenBase* tween = m_slots[m_live[i]].tween.get();
        if (tween == nullptr || tween->killed || tween->inSequence || !tween->playing)
            continue;
        // With scaledDelta 0.02 and a time scale of 0.5 the tween moves 0.01 s; a scaledDelta of 0
        // still lets unscaled tweens run.
        const double delta = static_cast<double>(tween->unscaled ? unscaledDelta : scaledDelta) * tween->timeScale;
        try {
            StepTween(*tween, delta);
        } catch (...) {
            // Like a routine that throws: logged, and that tween ends; the others go on.
            Log::CurrentException("tween callback");
            MarkDead(*tween);
        }
    }
    m_stepping = false;
    if (m_hasDead)
        Reclaim();
}

void TweenManager::StepTween(TweenBase& tween, double delta)
{
    // Tested before Advance, so a tween whose link is gone ends without another update or
    // onComplete.
    if (tween.link && !tween.link()) {
        MarkDead(tween);
        return;
    }
    const bool done = tween.Advance(delta);
    // Setters and callbacks may kill the tween, hence the test after each of them.
    if (tween.killed)
        return;
    if (tween.onUpdate)
        tween.onUpdate();
    if (tween.killed || !done)
        return;
    tween.completed = true;
    tween.playing = false;
    FireComplete(tween);
    // completed is read again because onComplete may rewind the tween, which clears the flag and
    // keeps it alive despite autoKill.
    if (!tween.killed && tween.autoKill && tween.completed)
        MarkDead(tween);
}

bool TweenManager::Finish(TweenBase& tween)
{
    if (tween.completed || tween.killed || tween.inSequence)
        return false;
    // A tween finished before it started skips its delay but still runs Startup before the end is
    // rendered.
    if (!tween.started) {
        tween.started = true;
        tween.delayDone = true;
        tween.Startup();
    }
    const double end = tween.loops < 0 ? tween.Duration() : tween.FullDuration();
    tween.elapsed = end;
    tween.Render(end, true);
    // The setter may have killed the tween; false then keeps the callers from firing onComplete.
    if (tween.killed)
        return false;
    tween.completed = true;
    tween.playing = false;
    return true;
}

void TweenManager::FireComplete(TweenBase& tween)
{
    if (!tween.onComplete)
        return;
    // Run from outside the tween, so the callback may replace or clear the tween's callback while
    // it runs; it is put back afterwards unless it was (moved, not copied: a completion allocates
    // nothing).
    struct PutBack {
        TweenBase& tween;
        std::function<void()> callback;
        std::uint32_t sets;
        // Runs even when the callback throws. An unchanged sets count tells a callback that was
        // merely moved out from one cleared on purpose.
        ~PutBack()
        {
            if (tween.onCompleteSets == sets && !tween.onComplete)
                tween.onComplete = std::move(callback);
        }
    } running{tween, std::move(tween.onComplete), tween.onCompleteSets};
    // A moved-from std::function has an unspecified state; the explicit null makes the test in
    // PutBack reliable.
    tween.onComplete = nullptr;
    running.callback();
}

void TweenManager::CompleteTween(TweenBase& tween)
{
    if (Finish(tween))
        FireComplete(tween);
    // Also reached when Finish had nothing to do, so an autoKill tween that had already completed
    // is killed without a second onComplete.
    if (!tween.killed && tween.autoKill && tween.completed)
        MarkDead(tween);
}

void TweenManager::KillTween(TweenBase& tween, bool complete)
{
    if (tween.killed || tween.inSequence)
        return;
    if (complete && Finish(tween))
        FireComplete(tween);
    if (!tween.killed)
        MarkDead(tween);
}

void TweenManager::RewindTween(TweenBase& tween, bool includeDelay)
{
    if (tween.killed || tween.inSequence)
        return;
    // Only a started tween is put back to its start. started stays set, so a later Finish does not
    // run Startup again.
    if (tween.started)
        tween.RenderStart();
    tween.elapsed = 0.0;
    tween.completed = false;
    tween.playing = false;
    if (includeDelay) {
        tween.delayElapsed = 0.0;
        tween.delayDone = false;
    }
}

void TweenManager::MarkDead(TweenBase& tween)
{
    if (tween.killed)
        return;
    tween.killed = true;
    tween.playing = false;
    // Handles go stale at once: one holding generation 4 no longer matches 5, although the tween
    // stays in memory until Reclaim.
    ++m_slots[tween.slot].generation;
    m_hasDead = true;
    tween.ForEachChild([this](TweenBase& child) { MarkDead(child); });
}

void TweenManager::Reclaim()
{
    // Compacts m_live in place and keeps creation order: {0, 1, 2} with 1 dead becomes {0, 2}, and
    // 1 goes to m_free.
    std::size_t kept = 0;
    for (const std::uint32_t slot : m_live) {
        Slot& s = m_slots[slot];
        if (s.tween && s.tween->killed) {
            s.tween.reset();
            m_free.push_back(slot);
        } else {
            m_live[kept++] = slot;
        }
    }
    m_live.resize(kept);
    m_hasDead = false;
}

template <typename Fn> int TweenManager::ForTopLevel(const void* target, bool anyTarget, Fn&& fn)
{
    int count = 0;
    // Tweens created by callbacks during the pass lie beyond n and are not visited. Kills leave
    // m_live alone, so indexes do not shift.
    const std::size_t n = m_live.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenBase* tween = m_slots[m_live[i]].tween.get();
        if (tween == nullptr || tween->killed || tween->inSequence)
            continue;
        if (!anyTarget && tween->target != target)
            continue;
        fn(*tween);
        ++count;
    }
    return count;
}

int TweenManager::KillAll(bool complete)
{
    return ForTopLevel(nullptr, true, [&](TweenBase& t) { KillTween(t, complete); });
}

int TweenManager::KillTarget(const void* target, bool complete)
{
    // Null would otherwise match each top-level tween whose target is null.
    if (target == nullptr)
        return 0;
    return ForTopLevel(target, false, [&](TweenBase& t) { KillTween(t, complete); });
}

int TweenManager::RewindTarget(const void* target, bool includeDelay)
{
    if (target == nullptr)
        return 0;
    return ForTopLevel(target, false, [&](TweenBase& t) { RewindTween(t, includeDelay); });
}

int TweenManager::ActiveCount() const
{
    int count = 0;
    for (const std::uint32_t slot : m_live) {
        const Slot& s = m_slots[slot];
        // Killed tweens stay listed until Reclaim, so they are filtered out here.
        if (s.tween && !s.tween->killed)
            ++count;
    }
    return count;
}

} // namespace engine
