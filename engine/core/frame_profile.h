// Scope timers for the phases of a frame. A phase is a named slot; a ProfileScope charges the
// time from its start to its end to its slot, minus the time of the scopes opened inside it, so
// the slots of a frame add up to the time spent inside scopes. Time outside every scope goes to
// slot 0 ("other"). While profiling is off (the default) a scope costs one load and one branch;
// benchmarks switch it on for the frames whose split they read.
//
//     static const int kSlot = engine::FrameProfile::Slot("projectiles");
//     engine::ProfileScope scope(kSlot);
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace engine {

class FrameProfile {
public:
    static constexpr int kMaxSlots = 16;

    // The slot of that name, registered at the first call (names are kept by reference, so pass
    // literals). Past kMaxSlots names share slot 0.
    static int Slot(std::string_view name);
    static int SlotCount();
    static std::string_view Name(int slot);

    // Switching on starts charging slot 0 from now; switching off ends the open scopes' charge.
    static void Enable(bool on);
    static bool Enabled() { return s_enabled; }
    // Zeroes every slot's time.
    static void Clear();
    // Seconds charged to the slot since the last Clear.
    static double Seconds(int slot);

    // For ProfileScope: open returns the slot to go back to.
    static int Open(int slot);
    static void Close(int parent);

private:
    static std::int64_t Now();
    static inline bool s_enabled = false;
};

class ProfileScope {
public:
    explicit ProfileScope(int slot)
    {
        if (FrameProfile::Enabled()) {
            m_parent = FrameProfile::Open(slot);
            m_open = true;
        }
    }
    ~ProfileScope()
    {
        if (m_open)
            FrameProfile::Close(m_parent);
    }
    ProfileScope(const ProfileScope&) = delete;
    ProfileScope& operator=(const ProfileScope&) = delete;

private:
    int m_parent = 0;
    bool m_open = false;
};

} // namespace engine
