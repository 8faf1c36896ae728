/*
 * Copies final stat values into a unit's live numbers; a stat the system lacks reads as 0.
 */
#include "game/skills/stats/actor_run_time_data.h"

#include "game/skills/stats/stat_system.h"

namespace korvane {
namespace {

double FinalOf(const StatSystem& stats, EStat type)
{
    const Stat* stat = stats.GetStat(type);
    return stat ? stat->Final() : 0.0;
}

} // namespace

void ActorRunTimeData::UpdateData(const StatSystem& stats)
{
    // Current and maximum are set together, so a refresh also heals: at 40 of 100 with a final HP
    // of 120, both become 120.
    MaxHp = Hp = FinalOf(stats, EStat::HP);
    MaxShieldAmount = ShieldAmount = FinalOf(stats, EStat::SHIELD);
    Power = FinalOf(stats, EStat::POWER);
    Armor = FinalOf(stats, EStat::ARMOR);
    CriticalRate = static_cast<float>(FinalOf(stats, EStat::CRIRATE));
    CriticalDam = static_cast<float>(FinalOf(stats, EStat::CRIDAM));
}

} // namespace korvane
