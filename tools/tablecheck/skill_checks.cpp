// Checks of the skill and stat tables.
#include <algorithm>
#include <limits>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/checker.h"
#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

namespace {

// Works in three passes: each Skill row on its own, then each Dice row against the skills it
// names, then the ActiveSkillModifier rows that make up the levels. The second pass is needed
// because a skill can match its own MaxLevel and still be too short for a dice that uses it.
void CheckSkills(Checker& c)
{
    for (const auto& row : c.Data().Rows("Skill")) {
        c.Loc("Skill", row, "NameKey");
        c.Loc("Skill", row, "DescKey");
        c.Loc("Skill", row, "DescActiveSkillTag");
        c.Ref("Skill", row, "ActiveSkillModifierKey", "ActiveSkillModifier");
        c.SameLength("Skill", row, {"ActiveSkillTag", "DescActiveSkillTag"});
        const std::int64_t maxLevel = Checker::Int(row, "MaxLevel");
        if (maxLevel < 1)
            c.Report("Skill", row, "MaxLevel", "must be at least 1");
        // Length gives an unsigned size, so it is cast before it meets the signed level. MaxLevel
        // 5 with 4 keys is reported, and so is 5 with 6, since the match must be exact. Passive
        // skills are exempt.
        if (!Checker::Bool(row, "IsPassive") &&
            static_cast<std::int64_t>(Checker::Length(row, "ActiveSkillModifierKey")) != maxLevel)
            c.Report("Skill", row, "ActiveSkillModifierKey",
                     "needs one key per level: " + std::to_string(Checker::Length(row, "ActiveSkillModifierKey")) +
                         " keys for MaxLevel " + std::to_string(maxLevel));
    }
    // A dice's skill plays at the dice's level, so its level keys must reach the dice's top level
    // (past them the skill would repeat its last level's numbers).
    for (const auto& dice : c.Data().Rows("Dice")) {
        const std::int64_t top = Checker::Int(dice, "LevelMax");
        for (const std::string& key : Checker::Strs(dice, "ActiveSkills")) {
            const nlohmann::json* skill = c.Data().Find("Skill", key);
            // A key without a Skill row is skipped because there is nothing to measure, and a
            // passive skill because it needs no key per level.
            if (!skill || Checker::Bool(*skill, "IsPassive"))
                continue;
            const auto keys = static_cast<std::int64_t>(Checker::Length(*skill, "ActiveSkillModifierKey"));
            // Extra keys are fine here, only a shortage counts: 10 keys for a LevelMax of 15 are
            // reported, 20 are not.
            if (keys < top)
                c.Report("Dice", dice, "ActiveSkills",
                         "skill \"" + key + "\" has level keys for " + std::to_string(keys) +
                             " levels, short of the dice's LevelMax " + std::to_string(top));
        }
    }
    for (const auto& row : c.Data().Rows("ActiveSkillModifier")) {
        c.Loc("ActiveSkillModifier", row, "SkillDesc");
        c.Ref("ActiveSkillModifier", row, "CurrencyType", "Item", /*allowEmpty=*/true);
        c.Ref("ActiveSkillModifier", row, "NextLevelKey", "ActiveSkillModifier", /*allowEmpty=*/true);
        if (Checker::Num(row, "SkillCoolTime") <= 0)
            c.Report("ActiveSkillModifier", row, "SkillCoolTime", "a cooldown must be above 0 seconds");
        // The level chain must end.
        std::set<std::string> seen;
        std::string key = RowKey(row);
        // The walk starts at the row itself and stops at an empty key or at one already seen. With
        // A to B to A, the third insert fails while the key is still A, so the non-empty key after
        // the loop is the sign of a cycle. A next key with no row empties the key and counts as an
        // end. Rows that merely lead into a cycle are reported too.
        while (!key.empty() && seen.insert(key).second) {
            const nlohmann::json* next = c.Data().Find("ActiveSkillModifier", key);
            key = next ? Checker::Str(*next, "NextLevelKey") : std::string();
        }
        if (!key.empty())
            c.Report("ActiveSkillModifier", row, "NextLevelKey", "the level chain loops and never ends");
    }
}

void CheckSkillAbilities(Checker& c)
{
    for (const auto& row : c.Data().Rows("SkillAbility")) {
        c.SameLength("SkillAbility", row, {"ModifyType", "ModifyOp", "Value"});
        const auto types = Checker::Strs(row, "ModifyType");
        const auto ops = Checker::Strs(row, "ModifyOp");
        const auto values = Checker::Strs(row, "Value");
        // Arrays of unequal length are still walked, so the loop stops at the shortest to keep all
        // three indexes in range.
        const std::size_t n = std::min({types.size(), ops.size(), values.size()});
        for (std::size_t i = 0; i < n; ++i) {
            if (types[i] == "ADD_MODIFIER") {
                // What the address loads is checked with the skill assets.
                if (values[i].empty())
                    c.Report("SkillAbility", row, "Value",
                             "entry " + std::to_string(i) + ": ADD_MODIFIER needs a modifier address");
            } else if (ops[i] != "ADDRESS" && types[i] != "END" && !ParseDecimal(values[i])) {
                c.Report("SkillAbility", row, "Value",
                         "entry " + std::to_string(i) + ": \"" + values[i] + "\" is not a number (point as separator)");
            }
        }
    }
}

void CheckStats(Checker& c)
{
    const EnumSpec* stats = FindEnum("EStat");
    for (const auto& [name, value] : stats->members) {
        if (!c.Data().Has("Stat", name))
            c.ReportKey("Stat", name, "-", "missing row: every EStat value needs its Stat row");
    }
    for (const auto& row : c.Data().Rows("Stat")) {
        c.Loc("Stat", row, "NameKey");
        // Gives the limit as a number, or nothing once it has reported text that does not read.
        // MIN maps to the negated max() because numeric_limits<double>::min() is the smallest
        // positive normal value, not the lowest one.
        auto bound = [&](std::string_view field) -> std::optional<double> {
            const std::string text = Checker::Str(row, field);
            if (text == "MIN")
                return -std::numeric_limits<double>::max();
            if (text == "MAX")
                return std::numeric_limits<double>::max();
            auto v = ParseDecimal(text);
            if (!v)
                c.Report("Stat", row, field, Quoted(text) + " is neither \"MIN\", \"MAX\" nor a number");
            return v;
        };
        const auto lo = bound("MinValue");
        const auto hi = bound("MaxValue");
        if (lo && hi && *lo > *hi)
            c.Report("Stat", row, "MinValue", "is above MaxValue");
        const double dv = Checker::Num(row, "DefaultValue");
        // Runs only when both limits read and are in order. With limits 10 and 5, a default of 7
        // would fail as well, and that finding would only repeat the one about the limits.
        if (lo && hi && *lo <= *hi && (dv < *lo || dv > *hi))
            c.Report("Stat", row, "DefaultValue", "lies outside MinValue .. MaxValue");
    }
    for (const auto& row : c.Data().Rows("StatAbility")) {
        c.Loc("StatAbility", row, "DescKey");
        c.SameLength("StatAbility", row, {"ValueRate", "ValueRangeMin", "ValueRangeMax"});
        const auto lo = Checker::Nums(row, "ValueRangeMin");
        const auto hi = Checker::Nums(row, "ValueRangeMax");
        for (std::size_t i = 0; i < std::min(lo.size(), hi.size()); ++i) {
            if (lo[i] > hi[i])
                c.Report("StatAbility", row, "ValueRangeMin",
                         "band " + std::to_string(i) + " has its minimum above its maximum");
        }
        // The band loop above does nothing for empty arrays, so a row without bands has to be
        // caught here.
        if (Checker::Length(row, "ValueRate") == 0)
            c.Report("StatAbility", row, "ValueRate", "needs at least one band (the slot-effect gacha draws one)");
    }
}

} // namespace

// The three checks share nothing but the Checker, so their order affects only the order in which
// findings are made.
void CheckSkillTables(Checker& c)
{
    CheckSkills(c);
    CheckSkillAbilities(c);
    CheckStats(c);
}

} // namespace korvane::tablecheck
