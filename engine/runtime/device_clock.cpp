/*
 * Serves the current time from an installed clock, or from the host's clock when none is
 * installed. The static DeviceClock calls all go through Get, so replacing the clock changes every
 * reading at once.
 */
#include "engine/runtime/device_clock.h"

#include <ctime>

namespace engine {
namespace {

const IDeviceClock*& Installed()
{
    static const IDeviceClock* clock = nullptr;
    return clock;
}

const SystemDeviceClock& SystemClock()
{
    static const SystemDeviceClock clock;
    return clock;
}

} // namespace

UtcTime SystemDeviceClock::UtcNow() const
{
    return std::chrono::time_point_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now());
}

LocalTime SystemDeviceClock::LocalNow() const
{
    // Read once, so the offset is looked up for the same instant it is added to, even next to a
    // daylight-saving change.
    UtcTime now = UtcNow();
    std::time_t seconds =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(now));
    std::tm local{};
    localtime_r(&seconds, &local);
    return LocalTime(now.time_since_epoch() + std::chrono::seconds(local.tm_gmtoff));
}

const IDeviceClock& DeviceClock::Get()
{
    const IDeviceClock* clock = Installed();
    return clock ? *clock : SystemClock();
}

// The caller keeps the clock alive while it is installed, and can hand the returned pointer back
// to restore the earlier state.
const IDeviceClock* DeviceClock::Set(const IDeviceClock* clock)
{
    const IDeviceClock* previous = Installed();
    Installed() = clock;
    return previous;
}

std::int64_t DeviceClock::UtcNowUnixMilliseconds()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(UtcNow().time_since_epoch()).count();
}

// One tick is 100 ns, hence the division: one second after 1970 is 1,000,000,000 ns, or 10,000,000
// ticks past kUnixEpochTicks.
std::int64_t DeviceClock::UtcNowTicks() { return kUnixEpochTicks + UtcNow().time_since_epoch().count() / 100; }

std::int64_t DeviceClock::LocalNowTicks() { return kUnixEpochTicks + LocalNow().time_since_epoch().count() / 100; }

} // namespace engine
