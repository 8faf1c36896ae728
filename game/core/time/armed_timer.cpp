#include "game/core/time/armed_timer.h"

#include <utility>

#include "game/core/time/time_manager.h"

namespace korvane {

void ArmedTimer::Arm(std::shared_ptr<Timer> timer)
{
    Clear();
    if (!timer)
        return;
    // The clock's pass holds the timer while its callback runs, so dropping it here is safe.
    timer->onTime = [this, onTime = std::move(timer->onTime)] {
        m_timer = nullptr;
        if (onTime)
            onTime();
    };
    m_timer = std::move(timer);
    TimeManager::AddTimer(m_timer);
}

void ArmedTimer::Clear()
{
    if (!m_timer)
        return;
    TimeManager::RemoveTimer(m_timer);
    m_timer = nullptr;
}

} // namespace korvane
