#pragma once
// The one timer an owner keeps on the game clock (a refill, a daily reset). Armed, it is on the
// clock's list; armed again or cleared, and when its owner goes, the one before is taken off.
// When it fires the clock has taken it off already, so it reads unarmed before the callback runs
// and the callback may arm it again.

#include <memory>

#include "engine/text/date_time.h"
#include "game/core/time/timer.h"

namespace korvane {

class ArmedTimer {
public:
    ArmedTimer() = default;
    ~ArmedTimer() { Clear(); }
    // The callback of an armed timer knows this object's place.
    ArmedTimer(const ArmedTimer&) = delete;
    ArmedTimer& operator=(const ArmedTimer&) = delete;

    // Takes the place of the timer armed before, if any; a null timer (a factory's refusal)
    // leaves none armed.
    void Arm(std::shared_ptr<Timer> timer);
    void Clear();

    bool IsArmed() const { return m_timer != nullptr; }
    // The moment the armed timer fires; a zero date-time when none is armed.
    engine::DateTime Time() const { return m_timer ? m_timer->time : engine::DateTime(); }

private:
    std::shared_ptr<Timer> m_timer;
};

} // namespace korvane
