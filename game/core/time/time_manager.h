#pragma once
// The game clock of every meta-game time rule (daily resets, charge timers, stock refills,
// entitlement expiry). Now is the device's UTC time plus an offset that each good backend reply
// corrects; the clock runs the timers the game systems register, re-arms its daily reset at
// 15:00 UTC, reports -1008 when a later correction disagrees with the first by more than 10
// minutes, and keeps the engine's time scale from exceeding 1.
//
// The state is class-wide; the "[TimeManager]" scene object exists only to receive the frame,
// pause and quit callbacks. Timer callbacks run inside the frame step (or inside SetTime and
// SetRunning) and may add or remove timers: a pass visits the timers listed when it began,
// skips those removed meanwhile, and leaves those added for the next pass.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "game/core/time/timer.h"

namespace korvane {

class TimeManager : public engine::Behaviour {
public:
    // The error code reported when the server time disagrees with the first correction.
    static constexpr int DetectTimeHack = -1008;

    TimeManager();

    // Disposes the previous clock, creates the clock object, takes the device UTC time, applies
    // the first correction (serverUtc: the server's time, or the device's UTC time when none is
    // known yet), runs, and arms the daily reset at 15:00 UTC.
    static void Initialize(engine::DateTime serverUtc);
    // Empties the timers (countdowns stay) and destroys the clock object; the offsets remain.
    static void Dispose();
    // A correction from the server's UTC time; ignored without a clock object.
    static void SetTime(engine::DateTime now);
    // Pause or resume; resuming runs the overdue timers at once.
    static void SetRunning(bool isRunning);

    static engine::DateTime Now() { return cachedNow + offset; }
    static bool IsRunning() { return isRunning; }
    static engine::TimeSpan Offset() { return offset; }
    // The first offset taken in this process; meaningful once HasReferenceOffset().
    static engine::TimeSpan CachedOffset() { return cachedOffset; }
    static bool HasReferenceOffset() { return cachedOffsetTaken; }
    static TimeManager* instance() { return s_instance.Get(); }

    static void AddTimer(std::shared_ptr<Timer> timer);
    static void RemoveTimer(const std::shared_ptr<Timer>& timer);
    static const std::vector<std::shared_ptr<Timer>>& Timers() { return timers; }
    static void AddStopWatchEvent(std::shared_ptr<TimeStopWatchEvent> stopWatch);
    static void RemoveStopWatchEvent(const std::shared_ptr<TimeStopWatchEvent>& stopWatch);

    // start ≤ Now < end; a zero date-time is an open end.
    static bool IsInPeriod(engine::DateTime start, engine::DateTime end);
    // Whole seconds since the Unix epoch to Now (fraction dropped).
    static std::int64_t UnitTimeNow();
    static double TimeToSeconds(engine::DateTime time);

    // Raised at each daily reset.
    static engine::Signal<>& onUpdateDay();
    // Raised every running frame with the engine's frame delta (seconds).
    static engine::Signal<float>& onUpdateDeltaTime();

    // Forgets everything, the reference offset included (tests; a fresh process).
    static void ResetForTests();

    static inline const engine::DateTime Unixepochtime = engine::DateTime::UnixEpoch();
    // Minutes a later correction may differ from the first.
    int allowTimeOffset = 0;

protected:
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    static engine::DateTime DeviceUtcNow();
    static void UpdateTimer();
    static void UpdateStopWatch();
    static void OnUpdateDay();
    static void ArmDailyReset();
    void StartClockCheck();
    engine::Routine ClockCheck();

    static inline bool isRunning = false;
    static inline engine::DateTime cachedNow;
    static inline engine::TimeSpan offset;
    static inline engine::TimeSpan cachedOffset;
    static inline bool cachedOffsetTaken = false;
    static inline std::vector<std::shared_ptr<Timer>> timers;
    static inline std::vector<std::shared_ptr<TimeStopWatchEvent>> stopWatchEvent;
    static inline double offsetRealtimeStartup = 0.0;
    static inline engine::Ref<TimeManager> s_instance;

    engine::RoutineHandle clockCheck;
};

} // namespace korvane
