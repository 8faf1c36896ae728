/*
 * Keeps a game clock set from server time and drives the timers, stopwatches and daily reset that
 * depend on it. Initialize creates the persistent component, sets the offset, arms the daily reset
 * and starts the device clock check. While the clock runs, Update refreshes the cached device
 * time, fires due timers, advances stopwatches and emits the frame delta. SetTime and SetRunning
 * do nothing without an instance, so Initialize has to come first.
 */
#include "game/core/time/time_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/runtime/device_clock.h"
#include "engine/runtime/time.h"
#include "game/core/config/global.h"
#include "game/core/results/error_route.h"

namespace korvane {
namespace {

// 15:00 UTC, as a time of day of the previous day.
const engine::TimeSpan kDailyReset(-9, 0, 0);

// Compares pointers, not contents: two timers set to the same moment are different items.
template <class T> bool Contains(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Removes the first match only, so an item added twice stays listed once; an item not listed is
// ignored.
template <class T> void Erase(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item)
{
    auto found = std::find(list.begin(), list.end(), item);
    if (found != list.end())
        list.erase(found);
}

} // namespace

// Counted in minutes: SetTime compares it with TotalMinutes and ClockCheck multiplies it by 60.
TimeManager::TimeManager() { allowTimeOffset = 10; }

engine::DateTime TimeManager::DeviceUtcNow()
{
    const auto sinceEpoch = engine::DeviceClock::UtcNow().time_since_epoch();
    // One tick is 100 ns, hence the division: a second is 1000000000 ns and gives 10000000 ticks.
    const std::int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100;
    return engine::DateTime(engine::DateTime::UnixEpochTicks + ticks, engine::EDateTimeKind::UTC);
}

void TimeManager::Initialize(engine::DateTime serverUtc)
{
    // This empties the timer list, so timers added before Initialize are lost and the daily reset
    // has to be armed after it.
    Dispose();
    engine::GameObject* object = engine::GameObject::Create("[TimeManager]");
    engine::Object::DontDestroyOnLoad(object);
    s_instance = object->AddComponent<TimeManager>();
    cachedNow = DeviceUtcNow();
    // SetTime returns at once without an instance, so the component must exist by now.
    SetTime(serverUtc);
    isRunning = true;
    ArmDailyReset();
    if (TimeManager* clock = s_instance.Get())
        clock->StartClockCheck();
}

// Stopwatch events, the running flag and the reference offset outlive this call; only timers and
// the instance go.
void TimeManager::Dispose()
{
    timers.clear();
    if (TimeManager* clock = s_instance.Get())
        engine::Object::Destroy(clock->GetGameObject());
    s_instance.Reset();
}

void TimeManager::SetTime(engine::DateTime now)
{
    if (!s_instance)
        return;
    cachedNow = DeviceUtcNow();
    // Server time minus device time: a server at 12:00:05 and a device at 12:00:00 give +5 s.
    offset = now - cachedNow;
    // Device time less the time since start-up stays constant while the device clock runs evenly;
    // ClockCheck measures against this value.
    offsetRealtimeStartup = TimeToSeconds(cachedNow) - engine::Time::RealtimeSinceStartup();
    // The first offset stays the reference for later calls, even across a new Initialize. With a
    // reference of 2 minutes and a new offset of 13, the difference of 11 exceeds the 10 allowed
    // and goes to ErrorRoute. The new offset is already in use by then, and due timers wait for
    // the next Update.
    if (cachedOffsetTaken) {
        const double minutes = (cachedOffset - offset).TotalMinutes();
        if (std::fabs(minutes) > s_instance->allowTimeOffset)
            ErrorRoute::Process(DetectTimeHack);
        return;
    }
    cachedOffset = offset;
    cachedOffsetTaken = true;
    UpdateTimer();
}

void TimeManager::SetRunning(bool running)
{
    TimeManager* clock = s_instance.Get();
    if (!clock || isRunning == running)
        return;
    isRunning = running;
    if (running) {
        UpdateTimer();
        clock->StartClockCheck();
    } else {
        clock->StopRoutine(clock->clockCheck);
    }
}

void TimeManager::AddTimer(std::shared_ptr<Timer> timer)
{
    // Null is kept out here because the timer pass dereferences each entry unchecked.
    if (timer)
        timers.push_back(std::move(timer));
}

void TimeManager::RemoveTimer(const std::shared_ptr<Timer>& timer) { Erase(timers, timer); }

void TimeManager::AddStopWatchEvent(std::shared_ptr<TimeStopWatchEvent> stopWatch)
{
    if (stopWatch)
        stopWatchEvent.push_back(std::move(stopWatch));
}

void TimeManager::RemoveStopWatchEvent(const std::shared_ptr<TimeStopWatchEvent>& stopWatch)
{
    Erase(stopWatchEvent, stopWatch);
}

// The start belongs to the period and the end does not: from 10:00 to 11:00, 10:00 is inside and
// 11:00 is outside. A default date-time leaves its side open.
bool TimeManager::IsInPeriod(engine::DateTime start, engine::DateTime end)
{
    const engine::DateTime unset;
    const engine::DateTime now = Now();
    if (start == unset && end == unset)
        return true;
    if (start != unset && start > now)
        return false;
    if (end == unset)
        return true;
    return end > now;
}

std::int64_t TimeManager::UnitTimeNow() { return Now().ToUnixTimeSeconds(); }

double TimeManager::TimeToSeconds(engine::DateTime time) { return (time - Unixepochtime).TotalSeconds(); }

engine::Signal<>& TimeManager::onUpdateDay()
{
    // Created on first use and not deleted, so objects torn down at program exit can still reach
    // the signal.
    static auto* signal = new engine::Signal<>();
    return *signal;
}

engine::Signal<float>& TimeManager::onUpdateDeltaTime()
{
    static auto* signal = new engine::Signal<float>();
    return *signal;
}

void TimeManager::ResetForTests()
{
    Dispose();
    stopWatchEvent.clear();
    isRunning = false;
    cachedNow = engine::DateTime();
    offset = engine::TimeSpan();
    cachedOffset = engine::TimeSpan();
    // Makes the next SetTime record a fresh reference offset instead of comparing with the old
    // one.
    cachedOffsetTaken = false;
    offsetRealtimeStartup = 0.0;
}

void TimeManager::Update()
{
    // Caps the time scale at normal speed, also while the clock is stopped; slower scales are left
    // alone.
    if (engine::Time::TimeScale() > 1.0f)
        engine::Time::SetTimeScale(1.0f);
    if (!isRunning)
        return;
    cachedNow = DeviceUtcNow();
    UpdateTimer();
    UpdateStopWatch();
    onUpdateDeltaTime().Emit(engine::Time::DeltaTime());
}

void TimeManager::OnApplicationPause(bool paused) { SetRunning(!paused); }

void TimeManager::OnDestroy()
{
    // An instance that has already been replaced must not clear the pointer to its successor.
    if (s_instance.Get() == this)
        s_instance.Reset();
}

void TimeManager::UpdateTimer()
{
    const engine::DateTime now = Now();
    // Most frames have no timer due, and then the pass would only skip every timer: it is left
    // out, with the copy it takes.
    if (std::none_of(timers.begin(), timers.end(),
                     [&](const std::shared_ptr<Timer>& timer) { return timer->time <= now; }))
        return;
    // The pass walks a copy taken now, from the last timer to the first, so callbacks that add
    // or remove timers cannot shift it: each timer listed now is visited once, a timer removed
    // by an earlier callback is skipped, and timers added meanwhile wait for the next pass.
    const std::vector<std::shared_ptr<Timer>> pass = timers;
    for (auto it = pass.rbegin(); it != pass.rend(); ++it) {
        const std::shared_ptr<Timer>& timer = *it;
        if (timer->time > now || !Contains(timers, timer))
            continue;
        // The timer leaves the list before its callback, so the callback can add it again without
        // this erase undoing that. The copy keeps the timer alive even if its owner drops it
        // meanwhile.
        Erase(timers, timer);
        if (timer->onTime)
            timer->onTime();
    }
}

void TimeManager::UpdateStopWatch()
{
    const float delta = engine::Time::DeltaTime();
    const std::vector<std::shared_ptr<TimeStopWatchEvent>> pass = stopWatchEvent;
    for (const auto& stopWatch : pass) {
        if (!Contains(stopWatchEvent, stopWatch))
            continue;
        // The finish test comes before the advance, so a stopwatch that reaches its end in this
        // pass gets OnTime in a later one. An inactive, unfinished one stays listed and unchanged.
        if (stopWatch->IsFisinihed()) {
            Erase(stopWatchEvent, stopWatch);
            stopWatch->OnTime();
        } else if (stopWatch->IsActivate) {
            stopWatch->UpdateDeltaTime(delta);
        }
    }
}

void TimeManager::OnUpdateDay()
{
    onUpdateDay().Emit();
    // The timer that led here is already off the list, so the next reset needs a new one.
    ArmDailyReset();
}

void TimeManager::ArmDailyReset() { AddTimer(Timer::CreateDailyReserve(kDailyReset, &TimeManager::OnUpdateDay)); }

void TimeManager::StartClockCheck()
{
    // Stops the earlier loop first, so that a restart does not leave two checks running.
    StopRoutine(clockCheck);
    clockCheck = StartRoutine(ClockCheck());
}

engine::Routine TimeManager::ClockCheck()
{
    // Watches the device clock against real time since start-up; the outcome is only a debug note.
    for (;;) {
        const double deviceSeconds = TimeToSeconds(DeviceUtcNow());
        // With an even device clock the left side equals offsetRealtimeStartup. A jump of 11
        // minutes ahead adds 660 s, more than the 600 s that 10 minutes allow.
        const bool drifted =
            deviceSeconds - engine::Time::RealtimeSinceStartup() > offsetRealtimeStartup + allowTimeOffset * 60.0;
        if (drifted)
            DebugExt::Log("Device clock moved against real time");
        co_await engine::WaitForSecondsRealtime(1.0);
    }
}

} // namespace korvane
