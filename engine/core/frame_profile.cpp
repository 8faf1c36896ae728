#include "engine/core/frame_profile.h"

#include <chrono>

#if defined(__x86_64__) || defined(_M_X64)
#include <x86intrin.h>
#endif

namespace engine {
namespace {

// Scopes sit inside per-object callbacks, so a profiled frame opens thousands: the charge is kept
// in ticks of the processor's counter (a register read, where the system clock is a call) and
// turned into seconds by the counter's rate against the steady clock since the first switch-on.
std::int64_t Ticks()
{
#if defined(__x86_64__) || defined(_M_X64)
    return static_cast<std::int64_t>(__rdtsc());
#elif defined(__aarch64__)
    std::uint64_t ticks;
    asm volatile("mrs %0, cntvct_el0" : "=r"(ticks));
    return static_cast<std::int64_t>(ticks);
#else
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
#endif
}

std::int64_t SteadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

struct Slots {
    std::array<std::string_view, FrameProfile::kMaxSlots> names{"other"};
    std::array<std::int64_t, FrameProfile::kMaxSlots> ticks{};
    int count = 1;
    int current = 0;
    std::int64_t mark = 0; // when the current slot's charge began, in ticks
    bool calibrating = false;
    std::int64_t calibrationTicks = 0; // the counter and the steady clock at the first switch-on
    std::int64_t calibrationNanoseconds = 0;
};

Slots& State()
{
    static Slots slots;
    return slots;
}

} // namespace

std::int64_t FrameProfile::Now() { return Ticks(); }

int FrameProfile::Slot(std::string_view name)
{
    Slots& slots = State();
    for (int i = 0; i < slots.count; ++i)
        if (slots.names[static_cast<std::size_t>(i)] == name)
            return i;
    if (slots.count == kMaxSlots)
        return 0;
    slots.names[static_cast<std::size_t>(slots.count)] = name;
    return slots.count++;
}

int FrameProfile::SlotCount() { return State().count; }

std::string_view FrameProfile::Name(int slot)
{
    return slot >= 0 && slot < State().count ? State().names[static_cast<std::size_t>(slot)] : std::string_view{};
}

void FrameProfile::Enable(bool on)
{
    Slots& slots = State();
    if (on == s_enabled)
        return;
    const std::int64_t now = Now();
    if (!slots.calibrating) {
        slots.calibrating = true;
        slots.calibrationTicks = now;
        slots.calibrationNanoseconds = SteadyNanoseconds();
    }
    if (s_enabled)
        slots.ticks[static_cast<std::size_t>(slots.current)] += now - slots.mark;
    slots.current = 0;
    slots.mark = now;
    s_enabled = on;
}

void FrameProfile::Clear() { State().ticks.fill(0); }

double FrameProfile::Seconds(int slot)
{
    const Slots& slots = State();
    if (slot < 0 || slot >= slots.count || !slots.calibrating)
        return 0.0;
    const std::int64_t ticks = Now() - slots.calibrationTicks;
    const std::int64_t nanoseconds = SteadyNanoseconds() - slots.calibrationNanoseconds;
    const double secondsPerTick =
        ticks > 0 ? static_cast<double>(nanoseconds) * 1e-9 / static_cast<double>(ticks) : 0.0;
    return static_cast<double>(slots.ticks[static_cast<std::size_t>(slot)]) * secondsPerTick;
}

int FrameProfile::Open(int slot)
{
    Slots& slots = State();
    const std::int64_t now = Now();
    slots.ticks[static_cast<std::size_t>(slots.current)] += now - slots.mark;
    const int parent = slots.current;
    slots.current = slot;
    slots.mark = now;
    return parent;
}

void FrameProfile::Close(int parent)
{
    if (!s_enabled)
        return; // switched off inside the scope: the charge already ended
    Slots& slots = State();
    const std::int64_t now = Now();
    slots.ticks[static_cast<std::size_t>(slots.current)] += now - slots.mark;
    slots.current = parent;
    slots.mark = now;
}

} // namespace engine
