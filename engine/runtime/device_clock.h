// The device clock: the phone's current UTC time and local wall-clock time. Injectable, so tests
// set and advance it; the headless runner installs a ManualDeviceClock that moves with its frames.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

using UtcTime = std::chrono::sys_time<std::chrono::nanoseconds>;
// Local wall-clock time: the UTC time shifted by the device's offset.
using LocalTime = std::chrono::local_time<std::chrono::nanoseconds>;

class IDeviceClock {
public:
    virtual ~IDeviceClock() = default;
    virtual UtcTime UtcNow() const = 0;
    virtual LocalTime LocalNow() const = 0;
};

// The host's clock and time zone.
class SystemDeviceClock final : public IDeviceClock {
public:
    UtcTime UtcNow() const override;
    LocalTime LocalNow() const override;
};

// A clock that moves only when told to.
class ManualDeviceClock final : public IDeviceClock {
public:
    ManualDeviceClock() = default;
    explicit ManualDeviceClock(UtcTime now, std::chrono::minutes utcOffset = std::chrono::minutes(0)) :
          m_now(now),
          m_offset(utcOffset)
    {}

    UtcTime UtcNow() const override { return m_now; }
    LocalTime LocalNow() const override { return LocalTime(m_now.time_since_epoch() + m_offset); }

    void SetUtcNow(UtcTime now) { m_now = now; }
    void SetUtcOffset(std::chrono::minutes offset) { m_offset = offset; }
    std::chrono::minutes UtcOffset() const { return m_offset; }
    void Advance(std::chrono::nanoseconds by) { m_now += by; }

private:
    UtcTime m_now{};
    std::chrono::minutes m_offset{0};
};

class DeviceClock {
public:
    // The installed clock (the system clock unless replaced).
    static const IDeviceClock& Get();
    // Installs a clock (not owned; nullptr restores the system clock). Returns the previous one.
    static const IDeviceClock* Set(const IDeviceClock* clock);

    static UtcTime UtcNow() { return Get().UtcNow(); }
    static LocalTime LocalNow() { return Get().LocalNow(); }
    // Milliseconds since 1970-01-01 00:00 UTC.
    static std::int64_t UtcNowUnixMilliseconds();
    // 100-nanosecond ticks since 0001-01-01 00:00 (the tick count of saved moments), of UTC
    // and of local wall-clock time.
    static std::int64_t UtcNowTicks();
    static std::int64_t LocalNowTicks();
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
};

} // namespace engine
