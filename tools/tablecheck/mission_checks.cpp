// Checks of the missions' daily reset and achievement chains: the rules the mission system relies
// on when it arms the day's reset and links each condition's achievements.
#include <set>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/checker.h"

namespace korvane::tablecheck {

namespace {

constexpr std::int64_t kTicksPerDay = 864'000'000'000;

// Only the first DAILY row's ResetTime is read, as a time of day: the others must say the same.
void CheckDailyReset(Checker& c)
{
    const nlohmann::json* first = nullptr;
    for (const auto& row : c.Data().Rows("Mission")) {
        if (Checker::Str(row, "Type") != "DAILY")
            continue;
        const std::int64_t reset = Checker::Int(row, "ResetTime");
        if (!first) {
            first = &row;
            if (reset < 0 || reset >= kTicksPerDay)
                c.Report("Mission", row, "ResetTime",
                         "the daily reset must be a time of day, 0 … " + std::to_string(kTicksPerDay - 1) + " ticks");
            continue;
        }
        if (reset != Checker::Int(*first, "ResetTime"))
            c.Report("Mission", row, "ResetTime",
                     "differs from the first DAILY mission's " + std::to_string(Checker::Int(*first, "ResetTime")) +
                         " (" + RowKey(*first) + "), the only one that is read");
    }
}

// A repeating achievement ends its condition's chain: any later one of the condition never shows.
void CheckAchievementChains(Checker& c)
{
    std::set<std::string> endedBy;
    for (const auto& row : c.Data().Rows("Mission")) {
        if (Checker::Str(row, "Type") != "ACHIEVE")
            continue;
        const std::string condition = Checker::Str(row, "ConditionType");
        if (endedBy.contains(condition))
            c.Report("Mission", row, "Repeat",
                     "comes after a repeating " + condition +
                         " achievement, which ends the chain: this one never shows (a repeating one must be its "
                         "group's last)");
        if (Checker::Bool(row, "Repeat"))
            endedBy.insert(condition);
    }
}

} // namespace

void CheckMissionTables(Checker& c)
{
    CheckDailyReset(c);
    CheckAchievementChains(c);
}

} // namespace korvane::tablecheck
