// Checks of the dice and growth tables: dice kinds, level bands, ranks, cubes, abilities, runes,
// formation effects, coordinate locks, slot effects and their gacha, the special-ability tree.
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/text/trim.h"
#include "tools/tablecheck/checker.h"
#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

namespace {

constexpr int kAbilitySlots = 4; // ability slots of every dice kind
constexpr int kCubeSides = 3;    // sides of every cube
constexpr int kMaxRuneLevel = 9; // a rune's level is the last digit of its key
constexpr int kMaxCubeStep = 16; // the highest step of a cube side
// Relative to the asset root. Findings about this file also pass it as the table name, so they
// print the address first.
constexpr const char* kStartUpDice = "DataAsset/startup_dices.asset";

// Follows `next` links from `start` through `table`; reports a missing link or a loop at the row
// that names it. Gives the keys visited.
std::vector<std::string> FollowChain(Checker& c, std::string_view table, const std::string& start,
                                     std::string_view nextField)
{
    std::vector<std::string> visited;
    // Detects loops while the vector keeps the order. For A -> B -> A the walk records A and B,
    // fails to insert A again and reports at B, the row holding the closing link; the result is A,
    // B.
    std::set<std::string> seen;
    std::string key = start;
    std::string previous;
    while (!key.empty()) {
        const nlohmann::json* row = c.Data().Find(table, key);
        if (!row)
            break; // the first link is reported by whoever names it, later ones below
        if (!seen.insert(key).second) {
            c.ReportKey(table, previous, nextField, "the chain loops back to \"" + key + "\" and never ends");
            break;
        }
        previous = key;
        visited.push_back(key);
        const std::string next = Checker::Str(*row, nextField);
        // Tested before moving on, while `key` still names the row with the bad link. An empty
        // link is the normal end of a chain.
        if (!next.empty() && !c.Data().Has(table, next)) {
            c.ReportKey(table, key, nextField,
                        Quoted(next) + " is not a key of " + std::string(table) + " (broken chain)");
            break;
        }
        key = next;
    }
    return visited;
}

// Checks the value that belongs to an unlock condition. PLAYERLEVEL needs a whole number and
// CLEAR_STAGE_KEY a Stage key. Other conditions pass through unreported, so a caller that knows
// more of them, as CheckDice does with PLAYERGRADE, tests them itself.
void CheckUnlockValue(Checker& c, std::string_view table, const nlohmann::json& row, std::string_view condField,
                      std::string_view valueField)
{
    const std::string cond = Checker::Str(row, condField);
    const std::string value = Checker::Str(row, valueField);
    if (cond == "PLAYERLEVEL" && !ParseInteger(value)) {
        c.Report(table, row, valueField, "a PLAYERLEVEL condition needs a whole number, not \"" + value + "\"");
    } else if (cond == "CLEAR_STAGE_KEY") {
        c.RefValue(table, row, valueField, value, "Stage");
    }
}

// Walks up the levels of each rune a dice lists. The next key is not read from a link field but
// built by raising the last digit, and the walk stops at the first row whose UpgradeCheck is off.
void CheckRunes(Checker& c, const nlohmann::json& dice)
{
    for (const std::string& first : Checker::Strs(dice, "Rune")) {
        if (!c.Data().Has("DiceRune", first))
            continue; // reported by the reference check
        std::string key = first;
        // Each pass raises the digit by one, so even a rune starting at 0 needs only ten passes to
        // reach 9. The bound of eleven is never what ends the walk.
        for (int guard = 0; guard <= kMaxRuneLevel + 1; ++guard) {
            // Never null: the first key was tested above, and each later one passes the Has test
            // below before it is taken.
            const nlohmann::json* row = c.Data().Find("DiceRune", key);
            if (!Checker::Bool(*row, "UpgradeCheck"))
                break;
            const char last = key.back();
            // Digits 0 to 8 can be raised, so "fire_3" leads to "fire_4". Adding one to the
            // character 9 would give a colon, and a non-digit has no next level, so both end the
            // walk here.
            if (last < '0' || last >= '0' + kMaxRuneLevel) {
                c.ReportKey(
                    "DiceRune", key, "UpgradeCheck",
                    "the rune can be upgraded but its key does not end in a level digit below 9 (chain never ends)");
                break;
            }
            const std::string next = key.substr(0, key.size() - 1) + static_cast<char>(last + 1);
            if (!c.Data().Has("DiceRune", next)) {
                c.ReportKey("DiceRune", key, "UpgradeCheck",
                            "the rune can be upgraded but the next level's row \"" + next +
                                "\" is missing (broken chain)");
                break;
            }
            key = next;
        }
    }
}

// Checks each Dice row against the tables it refers to. The tests are independent and a finding
// does not stop the row, so one run can list several problems of the same dice.
void CheckDice(Checker& c)
{
    const auto& rows = c.Data().Rows("Dice");
    if (rows.empty())
        c.ReportKey("Dice", "-", "-", "the table has no dice");
    for (const auto& row : rows) {
        c.Loc("Dice", row, "NameKey");
        c.Loc("Dice", row, "DescKey");
        c.Loc("Dice", row, "DescCondition");
        CheckUnlockValue(c, "Dice", row, "RequireCondition", "RequireValue");
        // CheckUnlockValue does not handle this condition. A dice gives the grade as a number,
        // while CheckBoard wants a grade name for the same condition on a CoordLock row.
        if (Checker::Str(row, "RequireCondition") == "PLAYERGRADE" && !ParseInteger(Checker::Str(row, "RequireValue")))
            c.Report("Dice", row, "RequireValue", "a PLAYERGRADE condition of a dice kind needs the grade as a number");
        if (Checker::Length(row, "ActiveSkills") == 0)
            c.Report("Dice", row, "ActiveSkills", "a dice needs at least one active skill");
        c.Ref("Dice", row, "ActiveSkills", "Skill");
        c.Ref("Dice", row, "PassiveSkills", "Skill");
        c.Ref("Dice", row, "UniqueAbility", "DiceUniqueAbility");
        c.Ref("Dice", row, "RankCube", "DiceCube");
        c.Ref("Dice", row, "Rune", "DiceRune");
        c.Ref("Dice", row, "StatModifier", "DiceStatModifier");
        const std::int64_t levelMax = Checker::Int(row, "LevelMax");
        const std::int64_t rankMax = Checker::Int(row, "RankMax");
        if (levelMax < 1)
            c.Report("Dice", row, "LevelMax", "must be at least 1");
        if (rankMax < 1)
            c.Report("Dice", row, "RankMax", "must be at least 1");
        const std::string type = Checker::Str(row, "DiceType");
        // Rank rows are shared by dice type: rank 3 of a ROYAL is "roy_3", of a NORMAL "nor_3". A
        // different type leaves the prefix empty, and CheckGrowthRows accepts no rank key without
        // one of the two.
        const std::string prefix = type == "ROYAL" ? "roy_" : (type == "NORMAL" ? "nor_" : "");
        // The cap of 100 bounds the number of findings when RankMax is mistyped as something huge;
        // ranks above it are not looked up.
        for (std::int64_t r = 1; r <= rankMax && r <= 100; ++r) {
            const nlohmann::json* rank = c.Data().Find("DiceRank", prefix + std::to_string(r));
            // With RankMax 3, rows 1 to 3 must exist, but only 1 and 2 need a RequireGauge above
            // 0, since no rank-up follows the top rank.
            if (!rank)
                c.Report("Dice", row, "RankMax",
                         "no DiceRank row \"" + prefix + std::to_string(r) + "\" for rank " + std::to_string(r));
            else if (r < rankMax && Checker::Int(*rank, "RequireGauge") <= 0)
                c.ReportKey("DiceRank", prefix + std::to_string(r), "RequireGauge",
                            "must be above 0 below the top rank " + std::to_string(rankMax) + " of \"" + RowKey(row) +
                                "\" (a rank-up would need no experience)");
        }
        if (Checker::Length(row, "ActiveAbilityConditionValues") != kAbilitySlots)
            c.Report("Dice", row, "ActiveAbilityConditionValues",
                     "needs one rank per ability slot (" + std::to_string(kAbilitySlots) + " entries)");
        // Every level 1 .. LevelMax uses the skill's modifier of that level.
        for (const std::string& skill : Checker::Strs(row, "ActiveSkills")) {
            const nlohmann::json* s = c.Data().Find("Skill", skill);
            // A missing skill is left to the reference check above. With LevelMax 5 the skill
            // needs at least five modifier keys; a longer list is accepted.
            if (s && static_cast<std::int64_t>(Checker::Length(*s, "ActiveSkillModifierKey")) < levelMax)
                c.Report("Dice", row, "ActiveSkills",
                         "skill \"" + skill + "\" has fewer modifier keys than the dice's LevelMax " +
                             std::to_string(levelMax));
        }
        const std::string formation = Checker::Str(row, "FormationAbilityValue");
        if (type == "ROYAL" && formation.empty())
            c.Report("Dice", row, "FormationAbilityValue", "a royal dice needs its formation effect");
        if (!formation.empty()) {
            c.RefValue("Dice", row, "FormationAbilityValue", formation, "FormationAbility");
            if (Checker::Str(row, "FormationGridAddr").empty())
                c.Report("Dice", row, "FormationGridAddr", "a formation effect needs its grid-pattern address");
        }
        // Called for its reports alone; the list of keys is dropped. A StatModifier that does not
        // exist gives an empty walk, as the reference check above covers it.
        FollowChain(c, "DiceStatModifier", Checker::Str(row, "StatModifier"), "NextLv");
        CheckRunes(c, row);
    }
}

void CheckGrowthRows(Checker& c)
{
    for (const auto& row : c.Data().Rows("DiceRank")) {
        const std::string key = RowKey(row);
        const auto sep = key.find('_');
        const bool prefixed = key.rfind("roy_", 0) == 0 || key.rfind("nor_", 0) == 0;
        // Both prefixes end in the key's first underscore, so "roy_12" leaves "12". The prefix
        // test runs first, so a key without an underscore never reaches the substr.
        if (!prefixed || !ParseInteger(key.substr(sep + 1)))
            c.Report("DiceRank", row, "Key", "a rank key is \"roy_\" or \"nor_\" followed by the rank number");
        c.Ref("DiceRank", row, "CurrencyType", "Item");
        c.Ref("DiceRank", row, "ResetCurrencyType", "Item");
        c.Ref("DiceRank", row, "UserExpKey", "Item");
    }
    // Starts from each row, not just those a dice names, so a loop or broken link in a chain no
    // dice uses is found too.
    for (const auto& row : c.Data().Rows("DiceStatModifier"))
        FollowChain(c, "DiceStatModifier", RowKey(row), "NextLv");
    for (const auto& row : c.Data().Rows("DiceCube")) {
        // Each list holds one entry per side. Equal length alone would accept five lists of two,
        // hence the separate test against kCubeSides.
        c.SameLength("DiceCube", row,
                     {"CubeStatType", "CubeStatOp", "CubeStatValue", "RankBonusStatOp", "RankBonusStatValue"});
        if (Checker::Length(row, "CubeStatType") != kCubeSides)
            c.Report("DiceCube", row, "CubeStatType", "a cube has " + std::to_string(kCubeSides) + " sides");
        if (Checker::Int(row, "RankBonusThreshold") > kMaxCubeStep)
            c.Report("DiceCube", row, "RankBonusThreshold",
                     "is above the highest side step " + std::to_string(kMaxCubeStep) + ", so no bonus is reached");
    }
    if (c.Data().Rows("DiceAbility").empty())
        c.ReportKey("DiceAbility", "-", "-", "the ability pool is empty");
    // Summed ahead of the per-row checks because the rule concerns the pool as a whole: single
    // weights of 0 are allowed as long as the sum is above 0. An empty pool has its own finding
    // and is left out of this one.
    std::int64_t weights = 0;
    for (const auto& row : c.Data().Rows("DiceAbility"))
        weights += Checker::Int(row, "RateValue");
    if (!c.Data().Rows("DiceAbility").empty() && weights <= 0)
        c.ReportKey("DiceAbility", "-", "RateValue", "the weights must sum above 0 for a re-roll to draw");
    for (const auto& row : c.Data().Rows("DiceAbility")) {
        c.Ref("DiceAbility", row, "LockCurrencyType", "Item");
        if (Checker::Num(row, "MinValue") > Checker::Num(row, "MaxValue"))
            c.Report("DiceAbility", row, "MinValue", "is above MaxValue");
        if (Checker::Int(row, "RateValue") < 0)
            c.Report("DiceAbility", row, "RateValue", "a weight cannot be negative");
    }
    for (const auto& row : c.Data().Rows("DiceRune")) {
        const std::string key = RowKey(row);
        // RowKey gives "?" for a row without a key, which fails this test too. CheckRunes depends
        // on the digit to build the next level's key.
        if (key.empty() || key.back() < '0' || key.back() > '9')
            c.Report("DiceRune", row, "Key", "a rune key ends in its level digit");
        c.Loc("DiceRune", row, "NameKey");
        c.Loc("DiceRune", row, "EffDescKey");
        c.Loc("DiceRune", row, "LevelTextDesc");
        c.SameLength("DiceRune", row, {"EffDescKey", "EffDescColorKey"});
        c.SameLength("DiceRune", row, {"CostTypes", "CostValues"});
        c.Ref("DiceRune", row, "SkillAbility", "SkillAbility");
        c.Ref("DiceRune", row, "CostTypes", "Item");
    }
    for (const auto& row : c.Data().Rows("FormationAbility")) {
        c.Loc("FormationAbility", row, "DescKey");
        c.SameLength("FormationAbility", row, {"AddStatRequireLevel", "AddStatValue"});
        c.Ref("FormationAbility", row, "CurrencyType", "Item");
        const std::int64_t maxLevel = Checker::Int(row, "MaxUpgradeCount");
        if (maxLevel < 1)
            c.Report("FormationAbility", row, "MaxUpgradeCount", "must be at least 1");
        // With MaxUpgradeCount 5, four prices are enough. The cast to signed matters: with a
        // maximum of 0 the right side is -1, which an unsigned comparison would turn into a huge
        // number.
        if (static_cast<std::int64_t>(Checker::Length(row, "Price")) < maxLevel - 1)
            c.Report("FormationAbility", row, "Price", "needs a price for every upgrade below MaxUpgradeCount");
    }
}

// A cell set as the game reads it: "center" and "coords" of {h, v} objects, the authoring grid
// size in horzCount × vertCount (13 × 13 when not given). Nothing when the file is absent (the
// address pass reports that) or when the check has no asset root.
struct CellSet {
    std::int64_t width = 13;
    std::int64_t height = 13;
    // In each cell `first` is h, later held against the width, and `second` is v, held against the
    // height.
    std::pair<std::int64_t, std::int64_t> center{0, 0};
    std::vector<std::pair<std::int64_t, std::int64_t>> coords;
};

// Gives nothing unless both h and v are JSON integers, so 2.0 or "2" is refused. The contains
// tests come first because operator[] on a const object must not be used with a missing key.
std::optional<std::pair<std::int64_t, std::int64_t>> ReadCell(const nlohmann::json& cell)
{
    if (!cell.is_object() || !cell.contains("h") || !cell.contains("v") || !cell["h"].is_number_integer() ||
        !cell["v"].is_number_integer())
        return std::nullopt;
    return std::pair{cell["h"].get<std::int64_t>(), cell["v"].get<std::int64_t>()};
}

// False with the reason when the file is there but does not read as a cell set.
bool ReadCellSet(const std::filesystem::path& file, CellSet& set, std::string& fault)
{
    std::ifstream in(file, std::ios::binary);
    // Parsing without exceptions also covers a file that could not be opened: the failed read
    // gives a discarded value and so the first fault below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        fault = "is not a JSON object";
        return false;
    }
    // Each pair ties a field name to the member it fills, so an absent name leaves the default in
    // place. A size of 0 is accepted here and makes CheckCellSets report each cell of a dice
    // pattern as outside.
    for (const auto& [name, field] : {std::pair{"horzCount", &set.width}, std::pair{"vertCount", &set.height}})
        if (json.contains(name)) {
            if (!json[name].is_number_integer()) {
                fault = std::string(name) + " is not a whole number";
                return false;
            }
            *field = json[name].get<std::int64_t>();
        }
    if (json.contains("center")) {
        auto centre = ReadCell(json["center"]);
        if (!centre) {
            fault = "center is not a cell {h, v}";
            return false;
        }
        set.center = *centre;
    }
    if (json.contains("coords")) {
        if (!json["coords"].is_array()) {
            fault = "coords is not a list";
            return false;
        }
        // Stops at the first bad entry with the earlier cells already in `set`, so a caller must
        // not use the set after a false result; LoadCellSet drops it.
        for (const auto& entry : json["coords"]) {
            auto cell = ReadCell(entry);
            if (!cell) {
                fault = "coords holds an entry that is not a cell {h, v}";
                return false;
            }
            set.coords.push_back(*cell);
        }
    }
    return true;
}

// Turns an address field into a cell set. Only a file that exists but does not read as one is
// reported; a missing asset root, an empty address and an absent file are silent here. Callers can
// therefore skip the row on nullopt without adding a finding.
std::optional<CellSet> LoadCellSet(Checker& c, std::string_view table, const nlohmann::json& row,
                                   std::string_view field)
{
    const std::string address = Checker::Str(row, field);
    if (c.Options().assetRoot.empty() || address.empty())
        return std::nullopt;
    const auto file = std::filesystem::path(c.Options().assetRoot) / address;
    if (!std::filesystem::exists(file))
        return std::nullopt;
    CellSet set;
    std::string fault;
    if (!ReadCellSet(file, set, fault)) {
        c.Report(table, row, field, Quoted(address) + " " + fault);
        return std::nullopt;
    }
    return set;
}

std::string CellText(std::pair<std::int64_t, std::int64_t> cell)
{
    return "(" + std::to_string(cell.first) + ", " + std::to_string(cell.second) + ")";
}

// The board every formation stands on, and its centre (the master's cell).
constexpr std::int64_t kBoardWidth = 7;
constexpr std::int64_t kBoardHeight = 3;

// Checks the contents of the pattern files. A Dice pattern is measured against its own grid and
// centre, a CoordLock set against the fixed board, so the counts and center in a lock's file play
// no part in its bounds.
void CheckCellSets(Checker& c)
{
    for (const auto& row : c.Data().Rows("Dice")) {
        const auto set = LoadCellSet(c, "Dice", row, "FormationGridAddr");
        if (!set)
            continue;
        for (const auto& cell : set->coords) {
            // Both tests run for each cell, so a listed centre that also lies off the grid gets
            // two findings. With the default size, valid coordinates are 0 to 12.
            if (cell == set->center)
                c.Report("Dice", row, "FormationGridAddr",
                         "the pattern holds its centre " + CellText(cell) + ", so a royal would cover itself");
            if (cell.first < 0 || cell.first >= set->width || cell.second < 0 || cell.second >= set->height)
                c.Report("Dice", row, "FormationGridAddr",
                         "the cell " + CellText(cell) + " lies outside the pattern's authoring grid");
        }
    }
    // Integer division gives (3, 1), the middle of the 7 x 3 board counted from 0.
    const std::pair<std::int64_t, std::int64_t> centre{kBoardWidth / 2, kBoardHeight / 2};
    for (const auto& row : c.Data().Rows("CoordLock")) {
        const auto set = LoadCellSet(c, "CoordLock", row, "CoordAddr");
        if (!set)
            continue;
        for (const auto& cell : set->coords) {
            if (cell == centre)
                c.Report("CoordLock", row, "CoordAddr",
                         "closes the board's centre " + CellText(cell) + ", so no stage under it could start");
            else if (cell.first < 0 || cell.first >= kBoardWidth || cell.second < 0 || cell.second >= kBoardHeight)
                c.Report("CoordLock", row, "CoordAddr", "the cell " + CellText(cell) + " is not on the 7 x 3 board");
        }
    }
}

void CheckBoard(Checker& c)
{
    CheckCellSets(c);
    // The PLAYERGRADE test below dereferences this, so EUserGrade has to stay registered in the
    // schema.
    const EnumSpec* grades = FindEnum("EUserGrade");
    for (const auto& row : c.Data().Rows("CoordLock")) {
        c.Loc("CoordLock", row, "ConditionDesc");
        const std::string cond = Checker::Str(row, "SlotUnlockType");
        const std::string value = Checker::Str(row, "RequireValue");
        // A PLAYERGRADE row with a valid grade fails this test and falls through the chain, which
        // is why the last branch names PLAYERGRADE again instead of being a plain else.
        if (cond == "PLAYERGRADE" && !grades->Value(value))
            c.Report("CoordLock", row, "RequireValue", Quoted(value) + " is not a grade name (for example \"D5\")");
        else if (cond == "CLEAR_STAGE_KEY")
            c.RefValue("CoordLock", row, "RequireValue", value, "Stage");
        else if (cond != "PLAYERGRADE")
            c.Report("CoordLock", row, "SlotUnlockType", "only PLAYERGRADE and CLEAR_STAGE_KEY open a lock");
        if (Checker::Str(row, "CoordAddr").empty())
            c.Report("CoordLock", row, "CoordAddr", "a lock needs its cell set");
    }
    for (const auto& row : c.Data().Rows("SlotEffect")) {
        c.Loc("SlotEffect", row, "NameKey");
        c.Loc("SlotEffect", row, "DescKey");
        c.Ref("SlotEffect", row, "AbilityCurrencyType", "Item");
        c.Ref("SlotEffect", row, "SlotCurrencyType", "Item");
        const std::string table = Checker::Str(row, "AbilityTable");
        const std::string ability = Checker::Str(row, "Ability");
        if (table == "STAT") {
            c.RefValue("SlotEffect", row, "Ability", ability, "StatAbility");
        } else if (table == "SKILL") {
            c.RefValue("SlotEffect", row, "Ability", ability, "SkillAbility");
            // A missing ability is left to RefValue above. The number rule looks at the first
            // entry only and does not apply to an ADDRESS operation or to an ability without any
            // ModifyOp.
            if (const nlohmann::json* sa = c.Data().Find("SkillAbility", ability)) {
                const auto ops = Checker::Strs(*sa, "ModifyOp");
                const auto values = Checker::Strs(*sa, "Value");
                if (!ops.empty() && ops[0] != "ADDRESS" && (values.empty() || !ParseInteger(values[0])))
                    c.Report("SlotEffect", row, "Ability",
                             "the gacha keeps the first Value of \"" + ability +
                                 "\" as a whole number, but it is not one");
            }
        }
        if (Checker::Int(row, "MaxSlotCount") < 1)
            c.Report("SlotEffect", row, "MaxSlotCount", "must be at least 1");
    }
    // Gathered over the whole table and judged after the loop, so an empty SlotGacha is reported
    // as well.
    bool anyNormal = false;
    for (const auto& row : c.Data().Rows("SlotGacha")) {
        c.Ref("SlotGacha", row, "GachaCurrencyType", "Item");
        anyNormal = anyNormal || Checker::Str(row, "Type") == "NORMAL";
        const std::int64_t lo = Checker::Int(row, "MinTier");
        const std::int64_t hi = Checker::Int(row, "MaxTier");
        if (lo > hi)
            c.Report("SlotGacha", row, "MinTier", "is above MaxTier");
        // Both ends of the range count: with MinTier 2 and MaxTier 3, effects of tiers 1, 2, 3 and
        // 3 give a count of 3. If MinTier is above MaxTier nothing can match, so the row also gets
        // the finding for no effects.
        int effects = 0;
        for (const auto& effect : c.Data().Rows("SlotEffect")) {
            const std::int64_t tier = Checker::Int(effect, "Tier");
            effects += (tier >= lo && tier <= hi) ? 1 : 0;
        }
        // A re-roll never gives the effect the gacha already has, so it needs a second one.
        if (effects == 0)
            c.Report("SlotGacha", row, "MinTier", "no slot effect has a tier in this gacha's range");
        else if (effects == 1)
            c.Report("SlotGacha", row, "MinTier",
                     "only one slot effect has a tier in this gacha's range, so a re-roll has none");
        // The rule is on the sum, so zeros are allowed next to a positive weight, while an empty
        // list sums to 0 and is reported.
        std::int64_t total = 0;
        for (std::int64_t w : Checker::Ints(row, "SlotCountRate"))
            total += w;
        if (total <= 0)
            c.Report("SlotGacha", row, "SlotCountRate", "needs at least one positive weight");
    }
    if (!anyNormal)
        c.ReportKey("SlotGacha", "-", "Type", "no NORMAL row: the formation editor would have no gacha");
    // A value of "4" is refused as too small and "many" as no number. In the test below `!n` has
    // to come first, since `*n` may only be read when the text parsed.
    const nlohmann::json* presets = c.Data().Find("Option", "effect_preset_count");
    if (!presets)
        c.ReportKey("Option", "effect_preset_count", "-", "missing row (the slot-effect gacha reads it)");
    else if (auto n = ParseInteger(Checker::Str(*presets, "Value")); !n || *n < 5)
        c.ReportKey("Option", "effect_preset_count", "Value",
                    "must be a whole number of at least 5 (one preset per formation)");
}

// Checks the ability tree. EffectType decides how EffectValue is read: as a StatAbility key, a
// whole number, a decimal or a pair. A type outside these branches gets no value check here.
void CheckSpecialAbilities(Checker& c)
{
    for (const auto& row : c.Data().Rows("SpecialAbility")) {
        c.Loc("SpecialAbility", row, "NameKey");
        c.Loc("SpecialAbility", row, "DescKey");
        c.Ref("SpecialAbility", row, "CostType", "Item");
        // The last ability of a chain links to nothing, so an empty Linked is valid.
        c.Ref("SpecialAbility", row, "Linked", "SpecialAbility", /*allowEmpty=*/true);
        // Each row is a starting point, so a loop is found wherever it sits; one of two abilities
        // is met from both of them.
        FollowChain(c, "SpecialAbility", RowKey(row), "Linked");
        const std::string type = Checker::Str(row, "EffectType");
        const std::string value = Checker::Str(row, "EffectValue");
        if (type == "STAT") {
            c.RefValue("SpecialAbility", row, "EffectValue", value, "StatAbility");
        } else if (type == "INCREASE_MAX_ROYAL_DICE_COUNT" || type == "INCREASE_DUNGEON_ENTER_COUNT" ||
                   type == "INCREASE_MAX_GOLD_BONUS") {
            if (!ParseInteger(value))
                c.Report("SpecialAbility", row, "EffectValue", "must be a whole number");
        } else if (type == "INCREASE_GOLD_BOOST_GET_GOLD" || type == "INCREASE_GOLD_BOOST_EFFICIENCY") {
            if (!ParseDecimal(value))
                c.Report("SpecialAbility", row, "EffectValue", "must be a decimal number");
        } else if (type == "UPGRADE_GACHA_NORMAL_DICE_LEVEL") {
            // The literal is a single backslash, and the value is split at the first one: 3\50
            // becomes "3" and "50", each trimmed before parsing. The npos test below must come
            // first, because the substr calls need a real position.
            const auto slash = value.find('\\');
            const std::string_view text = value;
            if (slash == std::string::npos || !ParseInteger(std::string(engine::Trim(text.substr(0, slash)))) ||
                !ParseInteger(std::string(engine::Trim(text.substr(slash + 1)))))
                c.Report("SpecialAbility", row, "EffectValue", "must be \"level\\percent\", for example \"3\\50\"");
        }
    }
}

// The dice a new player owns: Dice keys at levels within their kind, distinct uids, one royal (the
// master of the first stage).
void CheckStartUpDice(Checker& c)
{
    // Without an asset root no asset file can be located, so the check is skipped and adds no
    // finding.
    if (c.Options().assetRoot.empty())
        return;
    const std::filesystem::path file = std::filesystem::path(c.Options().assetRoot) / kStartUpDice;
    if (!std::filesystem::is_directory(file.parent_path()))
        return; // like any address, checked once its folder exists
    std::ifstream in(file, std::ios::binary);
    // An unopened stream gives a discarded value instead of throwing, so a missing file in an
    // existing folder ends in the single finding below.
    const nlohmann::json asset = nlohmann::json::parse(in, nullptr, false);
    if (!in.is_open() || asset.is_discarded() || !asset.is_object() || !asset.contains("Dices") ||
        !asset["Dices"].is_array()) {
        c.ReportKey(kStartUpDice, "-", "Dices", "missing or not an object with a \"Dices\" array");
        return;
    }
    std::set<std::int64_t> uids;
    // Becomes true at the first listed dice whose Dice row is ROYAL; more than one is accepted.
    bool royal = false;
    for (const auto& dice : asset["Dices"]) {
        const std::string key = Checker::Str(dice, "Key");
        const nlohmann::json* row = c.Data().Find("Dice", key);
        // Without a Dice row there is no type or LevelMax to compare with, so the entry is skipped
        // whole: its uid is not recorded and cannot count as a duplicate.
        if (!row) {
            c.ReportKey(kStartUpDice, key, "Key", Quoted(key) + " is not a key of Dice");
            continue;
        }
        royal = royal || Checker::Str(*row, "DiceType") == "ROYAL";
        const std::int64_t uid = Checker::Int(dice, "Uid");
        if (!uids.insert(uid).second)
            c.ReportKey(kStartUpDice, key, "Uid", "uid " + std::to_string(uid) + " is given twice");
        // A missing level reads as 1 in the game.
        const std::int64_t level = dice.contains("Level") ? Checker::Int(dice, "Level") : 1;
        const std::int64_t levelMax = Checker::Int(*row, "LevelMax");
        // With LevelMax 10, levels 1 and 10 pass while 0 and 11 are reported. An absent Level
        // counts as 1, so it is out of range only when LevelMax is below 1.
        if (level < 1 || level > levelMax)
            c.ReportKey(kStartUpDice, key, "Level",
                        "level " + std::to_string(level) + " is outside 1 … " + std::to_string(levelMax));
    }
    if (!royal)
        c.ReportKey(kStartUpDice, "-", "Dices", "no royal dice: a first stage would have no master");
}

} // namespace

// The entry point to the checks above, which have internal linkage: a new one runs only once it is
// called from here or from one of them. They hand no results to each other and read the tables
// through `c`, so none relies on an earlier one having run.
void CheckDiceTables(Checker& c)
{
    CheckDice(c);
    CheckStartUpDice(c);
    CheckGrowthRows(c);
    CheckBoard(c);
    CheckSpecialAbilities(c);
}

} // namespace korvane::tablecheck
