#pragma once
// One scheduled callback of the game clock, and its factories for the resets of the meta game
// (daily, weekly, monthly, or at a fixed moment). A factory only computes the moment; the caller
// arms the timer with TimeManager::AddTimer and keeps the pointer to remove it again.

#include <functional>
#include <memory>

#include "engine/text/date_time.h"
#include "engine/text/time_span.h"

namespace korvane {

class Timer {
public:
    using Callback = std::function<void()>;

    Timer() = default;
    Timer(engine::DateTime time, Callback onTime) : time(time), onTime(std::move(onTime)) {}

    // The earliest moment date(Now) + time + k whole days (any integer k) strictly after Now;
    // `time` may be negative or longer than a day (-9 h is 15:00 of the previous day).
    static std::shared_ptr<Timer> CreateDailyReserve(engine::TimeSpan time, Callback onTime);
    // The first day from today (today counts) on `dayname`, plus `time`; a week later when that
    // is before Now (a moment equal to Now stands).
    static std::shared_ptr<Timer> CreateWeeklyReset(engine::TimeSpan time, Callback onTime, engine::EDayOfWeek dayname);
    // The first day from today (today counts) whose day of the month is `dayofmonth`, plus
    // `time`; one calendar month later when that is before Now (clamped to the month's end).
    // A day outside 1..31 is refused: nullptr and an error in the log.
    static std::shared_ptr<Timer> CreateMonthlyReset(engine::TimeSpan time, Callback onTime, int dayofmonth);
    static std::shared_ptr<Timer> CreateEndTimeReserve(engine::DateTime time, Callback onTime);

    // time − Now; negative once passed.
    engine::TimeSpan RemainTime() const;

    engine::DateTime time;
    Callback onTime;
};

// A countdown in frame time (seconds of game time).
class TimeStopWatchEvent {
public:
    TimeStopWatchEvent(std::function<void()> onTime, float finishedTime) :
          onTime(std::move(onTime)),
          finishedTime(finishedTime)
    {}

    bool IsFisinihed() const { return finishedTime <= runningTime; }
    // Adds deltaTime (seconds) while active.
    void UpdateDeltaTime(float deltaTime)
    {
        if (IsActivate)
            runningTime += deltaTime;
    }
    // Once finished: the callback runs once, is dropped, and the countdown deactivates.
    void OnTime()
    {
        if (!IsFisinihed())
            return;
        auto callback = std::move(onTime);
        onTime = nullptr;
        IsActivate = false;
        if (callback)
            callback();
    }

    std::function<void()> onTime;
    float finishedTime = 0.0f;
    float runningTime = 0.0f;
    bool IsActivate = true;
};

} // namespace korvane
