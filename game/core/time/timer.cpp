/*
 * The daily, weekly and monthly factories read TimeManager::Now once and work out an absolute
 * moment from that day's midnight. A clock correction made afterwards leaves the stored moment
 * alone but shifts what RemainTime returns.
 */
#include "game/core/time/timer.h"

#include "engine/log/log.h"
#include "game/core/time/time_manager.h"

namespace korvane {
namespace {

std::int64_t FloorDiv(std::int64_t a, std::int64_t b)
{
    // Integer division truncates towards zero, so a negative inexact quotient is lowered by one:
    // -20 h over 24 h gives -1, not 0.
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

} // namespace

std::shared_ptr<Timer> Timer::CreateDailyReserve(engine::TimeSpan time, Callback onTime)
{
    const engine::DateTime now = TimeManager::Now();
    // With time at -9 h and Now at 10:00, base is 15:00 yesterday, 19 h back, so k is 1 and the
    // result is 15:00 today. At exactly 15:00 k becomes 2, which gives tomorrow.
    const engine::DateTime base = now.Date() + time;
    // Smallest k with base + k days > now.
    const std::int64_t k = FloorDiv((now - base).Ticks(), engine::TimeSpan::TicksPerDay) + 1;
    const engine::DateTime at = base.AddTicks(k * engine::TimeSpan::TicksPerDay);
    return std::make_shared<Timer>(at, std::move(onTime));
}

std::shared_ptr<Timer> Timer::CreateWeeklyReset(engine::TimeSpan time, Callback onTime, engine::EDayOfWeek dayname)
{
    const engine::DateTime now = TimeManager::Now();
    engine::DateTime day = now.Date();
    for (int i = 0; i < 7 && day.DayOfWeek() != dayname; ++i)
        day = day.AddDays(1);
    engine::DateTime at = day + time;
    if (at < now)
        at = at.AddDays(7);
    return std::make_shared<Timer>(at, std::move(onTime));
}

std::shared_ptr<Timer> Timer::CreateMonthlyReset(engine::TimeSpan time, Callback onTime, int dayofmonth)
{
    // Checked first because the search below would otherwise run out and settle on an unrelated
    // day; callers must expect the null.
    if (dayofmonth < 1 || dayofmonth > 31) {
        engine::Log::Error("Timer::CreateMonthlyReset: day of month " + std::to_string(dayofmonth) +
                           " is outside 1..31");
        return nullptr;
    }
    const engine::DateTime now = TimeManager::Now();
    engine::DateTime day = now.Date();
    // Within 62 days every day number 1..31 comes round (two consecutive months have one of 31 days).
    for (int i = 0; i < 62 && day.Day() != dayofmonth; ++i)
        day = day.AddDays(1);
    engine::DateTime at = day + time;
    if (at < now)
        at = at.AddMonths(1);
    return std::make_shared<Timer>(at, std::move(onTime));
}

std::shared_ptr<Timer> Timer::CreateEndTimeReserve(engine::DateTime time, Callback onTime)
{
    return std::make_shared<Timer>(time, std::move(onTime));
}

engine::TimeSpan Timer::RemainTime() const { return time - TimeManager::Now(); }

} // namespace korvane
