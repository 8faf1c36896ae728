#include "engine/core/frame_profile.h"

#include <chrono>

namespace engine {
namespace {

struct Slots {
    std::array<std::string_view, FrameProfile::kMaxSlots> names{"other"};
    std::array<std::int64_t, FrameProfile::kMaxSlots> nanoseconds{};
    int count = 1;
    int current = 0;
    std::int64_t mark = 0; // when the current slot's charge began
};

Slots& State()
{
    static Slots slots;
    return slots;
}

} // namespace

std::int64_t FrameProfile::Now()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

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
    if (s_enabled)
        slots.nanoseconds[static_cast<std::size_t>(slots.current)] += now - slots.mark;
    slots.current = 0;
    slots.mark = now;
    s_enabled = on;
}

void FrameProfile::Clear() { State().nanoseconds.fill(0); }

double FrameProfile::Seconds(int slot)
{
    return slot >= 0 && slot < State().count ? static_cast<double>(State().nanoseconds[static_cast<std::size_t>(slot)]) * 1e-9
                                             : 0.0;
}

int FrameProfile::Open(int slot)
{
    Slots& slots = State();
    const std::int64_t now = Now();
    slots.nanoseconds[static_cast<std::size_t>(slots.current)] += now - slots.mark;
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
    slots.nanoseconds[static_cast<std::size_t>(slots.current)] += now - slots.mark;
    slots.current = parent;
    slots.mark = now;
}

} // namespace engine
