/*
 * Implements the public handles. Each call looks its record up again through the manager by slot
 * and generation, so a stale handle gets null and the call falls through to a neutral result.
 * Plain settings are written straight to the record, while killing, completing and rewinding go
 * through the manager. The Sequence methods check times and elements before handing them to the
 * sequence record.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

#include "engine/tween/tween_internal.h"
#include "engine/tween/tween_manager.h"

namespace engine {

using tween_detail::SequenceTween;
using tween_detail::TweenBase;

TweenBase* Tween::Get() const { return m_manager != nullptr ? m_manager->Resolve(m_slot, m_generation) : nullptr; }

bool Tween::IsActive() const { return Get() != nullptr; }

bool Tween::IsPlaying() const
{
    const TweenBase* t = Get();
    return t != nullptr && t->playing && !t->completed;
}

bool Tween::IsComplete() const
{
    const TweenBase* t = Get();
    return t != nullptr && t->completed;
}

Tween& Tween::SetEase(EEase ease)
{
    if (auto* t = Get())
        t->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds)
{
    // Once placed in a sequence, a tween's delay is already part of its position there, so a
    // change is refused. Time already waited still counts: after 0.3 s, setting a delay of 0.5
    // leaves 0.2 s.
    if (auto* t = Get(); t != nullptr && !t->inSequence) {
        t->delay = seconds > 0.0f ? seconds : 0.0;
        if (!t->started)
            t->delayDone = false;
    }
    return *this;
}

Tween& Tween::SetLoops(int loops, ELoopType type)
{
    // The parent's length was worked out from the loop count at placement, so the count is frozen
    // from then on.
    if (auto* t = Get(); t != nullptr && !t->inSequence) {
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

Tween& Tween::SetTimeScale(float scale)
{
    // Negative scales and NaN fail the comparison and become 0, so a tween's time never runs
    // backwards.
    if (auto* t = Get())
        t->timeScale = scale > 0.0f ? scale : 0.0f;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled)
{
    if (auto* t = Get())
        t->unscaled = unscaled;
    return *this;
}

Tween& Tween::SetSnapping(bool snapping)
{
    if (auto* t = Get())
        t->snapping = snapping;
    return *this;
}

Tween& Tween::SetTarget(const void* target)
{
    if (auto* t = Get())
        t->target = target;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill)
{
    if (auto* t = Get())
        t->autoKill = autoKill;
    return *this;
}

Tween& Tween::SetLink(std::function<bool()> isAlive)
{
    if (auto* t = Get())
        t->link = std::move(isAlive);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback)
{
    if (auto* t = Get())
        t->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback)
{
    if (auto* t = Get()) {
        t->onComplete = std::move(callback);
        // Two std::function values cannot be compared, so this count is what shows that the
        // callback was set again.
        ++t->onCompleteSets;
    }
    return *this;
}

float Tween::Delay() const
{
    const TweenBase* t = Get();
    return t != nullptr ? static_cast<float>(t->delay) : 0.0f;
}

float Tween::Duration(bool includeLoops) const
{
    const TweenBase* t = Get();
    if (t == nullptr)
        return 0.0f;
    return static_cast<float>(includeLoops ? t->FullDuration() : t->Duration());
}

float Tween::Elapsed(bool includeLoops) const
{
    const TweenBase* t = Get();
    if (t == nullptr)
        return 0.0f;
    if (includeLoops)
        return static_cast<float>(t->elapsed);
    // A loop boundary reads as the end of a loop: with 2 s loops, 5 s elapsed gives 1, but 4 s
    // gives 2 and not 0. Yoyo loops are not reversed here.
    return static_cast<float>(t->elapsed - t->LoopIndex(t->elapsed) * t->Duration());
}

int Tween::Loops() const
{
    const TweenBase* t = Get();
    return t != nullptr ? t->loops : 0;
}

int Tween::CompletedLoops() const
{
    const TweenBase* t = Get();
    if (t == nullptr)
        return 0;
    // An endless tween only counts as complete after being sent to the end of one loop, hence 1.
    if (t->completed)
        return t->loops < 0 ? 1 : t->loops;
    const double d = t->Duration();
    // Unlike LoopIndex, a boundary counts as finished: 4 s into 2 s loops gives 2.
    return d > 0.0 ? static_cast<int>(std::floor(t->elapsed / d)) : 0;
}

float Tween::TimeScale() const
{
    const TweenBase* t = Get();
    return t != nullptr ? t->timeScale : 1.0f;
}

const void* Tween::Target() const
{
    const TweenBase* t = Get();
    return t != nullptr ? t->target : nullptr;
}

void Tween::Kill(bool complete)
{
    if (auto* t = Get())
        m_manager->KillTween(*t, complete);
}

void Tween::Complete()
{
    if (auto* t = Get(); t != nullptr && !t->inSequence)
        m_manager->CompleteTween(*t);
}

void Tween::Pause()
{
    if (auto* t = Get(); t != nullptr && !t->inSequence)
        t->playing = false;
}

void Tween::Play()
{
    // A completed tween has to be rewound before it can play again.
    if (auto* t = Get(); t != nullptr && !t->inSequence && !t->completed)
        t->playing = true;
}

void Tween::Rewind(bool includeDelay)
{
    if (auto* t = Get())
        m_manager->RewindTween(*t, includeDelay);
}

void Tween::Restart()
{
    if (auto* t = Get(); t != nullptr && !t->inSequence) {
        // The rewind leaves the tween paused, so playing must be set after it.
        m_manager->RewindTween(*t, true);
        t->playing = true;
    }
}

namespace {

SequenceTween* AsSequence(TweenBase* t)
{
    // The type check has to come before the cast, since a handle's record may be any kind of
    // tween.
    return t != nullptr && t->IsSequence() ? static_cast<SequenceTween*>(t) : nullptr;
}

} // namespace

Sequence& Sequence::Append(Tween tween)
{
    // Appending A (1 s) and B (2 s), then joining C (0.5 s), puts A at 0, B and C at 1, and the
    // end at 3.
    if (SequenceTween* s = AsSequence(Get()))
        return Insert(static_cast<float>(s->End()), tween);
    return *this;
}

Sequence& Sequence::Join(Tween tween)
{
    if (SequenceTween* s = AsSequence(Get()))
        return Insert(static_cast<float>(s->LastStart()), tween);
    return *this;
}

Sequence& Sequence::Insert(float atSeconds, Tween tween)
{
    SequenceTween* s = AsSequence(Get());
    // The sequence keeps a bare pointer to a record its manager owns, so tweens of another manager
    // are not accepted.
    TweenBase* child = tween.m_manager == m_manager ? tween.Get() : nullptr;
    // CanTake also turns down a null child; a refused tween is left unchanged and stays
    // independent.
    if (s != nullptr && s->CanTake(child))
        s->Place(atSeconds > 0.0f ? atSeconds : 0.0, child);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds)
{
    // An interval of zero or less is dropped entirely, so it neither shortens the timeline nor
    // moves the point a Join uses.
    if (SequenceTween* s = AsSequence(Get()); s != nullptr && !s->started && seconds > 0.0f)
        s->Extend(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    if (SequenceTween* s = AsSequence(Get()))
        return InsertCallback(static_cast<float>(s->End()), std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atSeconds, std::function<void()> callback)
{
    // An empty callback is ignored, so it cannot stretch the timeline or move the Join point.
    if (SequenceTween* s = AsSequence(Get()); s != nullptr && !s->started && callback) {
        s->PlaceCallback(atSeconds > 0.0f ? atSeconds : 0.0, std::move(callback));
    }
    return *this;
}

} // namespace engine
