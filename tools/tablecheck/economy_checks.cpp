// Checks of the economy tables: items, shop products and their contents, gacha and pity, reward
// dice, boosts, account levels, missions and features; and the configuration and text tables.
#include <algorithm>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/checker.h"
#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

namespace {

// The numbered placeholders ({0}, {1:N0} ...) of a format text.
std::set<int> Placeholders(const std::string& text)
{
    // A set drops repeats and order, so "{1} of {0}, {0}" gives {0, 1}. CheckTextTables relies on
    // this: a translation may reorder or repeat its placeholders and still equal the English set.
    std::set<int> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{')
            continue;
        // Stepping over the second brace keeps "{{0}}" from counting as placeholder 0. In "{{{0}"
        // the first two braces are consumed as a pair, the scan resumes at the third, and 0 is
        // found.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            ++i; // an escaped brace
            continue;
        }
        std::size_t j = i + 1;
        int n = 0;
        bool digits = false;
        while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
            n = n * 10 + (text[j] - '0');
            digits = true;
            ++j;
        }
        // The digits count only when a closing brace, a format or an alignment follows: "{0}",
        // "{1:N0}" and "{2,5}" give 0, 1 and 2. "{}", "{name}" and a "{0" cut off at the end of
        // the text give nothing.
        if (digits && j < text.size() && (text[j] == '}' || text[j] == ':' || text[j] == ','))
            out.insert(n);
    }
    return out;
}

// A format text filled with `arguments` arguments must not ask for more.
void FormatArguments(Checker& c, std::string_view table, const nlohmann::json& row, std::string_view field,
                     int arguments)
{
    // Only the English text is scanned here. CheckTextTables holds the other languages to the
    // English placeholders, so the two checks together cover the whole row. A key without a
    // Localize row leaves no text to scan, and the function returns without a finding.
    const nlohmann::json* text = c.Data().Find("Localize", Checker::Str(row, field));
    if (!text)
        return;
    for (int n : Placeholders(Checker::Str(*text, "English"))) {
        // Placeholders count from 0, so with 2 arguments {0} and {1} pass and {2} is reported.
        if (n >= arguments)
            c.Report(table, row, field,
                     "its text uses {" + std::to_string(n) + "} but is filled with " + std::to_string(arguments) +
                         " argument(s)");
    }
}

// Several Gacha rows can share one GachaTag, the rows together forming a pool, so the tag is
// searched for in the column and not looked up as a row key. The scan ends at the first match.
bool IsGachaTag(const Checker& c, const std::string& tag)
{
    for (const auto& row : c.Data().Rows("Gacha")) {
        if (Checker::Str(row, "GachaTag") == tag)
            return true;
    }
    return false;
}

// A shop content of (type, key): what the key must name depends on the content type.
void ContentRef(Checker& c, std::string_view table, const nlohmann::json& row, std::string_view field,
                const std::string& type, const std::string& key)
{
    // The type decides which table the key is looked up in. A type that matches no branch passes
    // without a finding. CheckShop uses this for product bonuses, package contents and random
    // products, so a new type added here takes effect in all three.
    if (type == "CURRENCY" || type == "REMOVE_ADS") {
        c.RefValue(table, row, field, key, "Item");
    } else if (type == "DICE") {
        // DICE means a Dice row here, but in RewardRefs the same word means a GachaDice row. The
        // two functions can't be merged without keeping that difference.
        c.RefValue(table, row, field, key, "Dice");
    } else if (type == "GACHA_DICE") {
        // The key of this type is a pool's tag, not a row key, so RefValue cannot check it.
        if (!IsGachaTag(c, key))
            c.Report(table, row, field, Quoted(key) + " is not the tag of any Gacha pool");
    } else if (type == "REWARD_DICE") {
        c.RefValue(table, row, field, key, "RewardDice");
    } else if (type == "FIX_GACHA_DICE") {
        c.RefValue(table, row, field, key, "GachaDice");
    }
}

// A reward of (item type, key, amount text), as missions and account levels list them.
void RewardRefs(Checker& c, std::string_view table, const nlohmann::json& row)
{
    c.SameLength(table, row, {"RewardType", "RewardKey", "RewardValue"});
    const auto types = Checker::Strs(row, "RewardType");
    const auto keys = Checker::Strs(row, "RewardKey");
    const auto values = Checker::Strs(row, "RewardValue");
    // SameLength above reports columns of different lengths but the function goes on, so the loop
    // stops at the shorter list. With 3 types and 2 keys, the first two pairs are still checked
    // and nothing is read past the end.
    for (std::size_t i = 0; i < std::min(types.size(), keys.size()); ++i) {
        if (types[i] == "DICE")
            c.RefValue(table, row, "RewardKey", keys[i], "GachaDice");
        else if (types[i] == "REWARD_DICE")
            c.RefValue(table, row, "RewardKey", keys[i], "RewardDice");
        else
            c.RefValue(table, row, "RewardKey", keys[i], "Item");
    }
    // Amounts are stored as text, hence the parse. They are checked apart from the pairs above, so
    // an amount with no matching type or key is still tested.
    for (const std::string& v : values) {
        if (!ParseInteger(v))
            c.Report(table, row, "RewardValue", Quoted(v) + " is not a whole number");
    }
}

void CheckItems(Checker& c)
{
    for (const char* key : {"gold", "dia", "cube_coin", "slot_effect_ticket", "special_ability_trophy"}) {
        if (!c.Data().Has("Item", key))
            c.ReportKey("Item", key, "-", "missing row: the game names this item directly");
    }
    for (const auto& row : c.Data().Rows("Item")) {
        c.Loc("Item", row, "NameKey");
        c.Loc("Item", row, "DescKey");
        const std::int64_t lo = Checker::Int(row, "Min");
        const std::int64_t hi = Checker::Int(row, "Max");
        const std::int64_t dv = Checker::Int(row, "DefaultValue");
        // The three range tests are independent, so one row can give several findings. When Min is
        // above Max no default can fit: Min 10, Max 5 and DefaultValue 7 reports both Min and
        // DefaultValue.
        if (lo > hi)
            c.Report("Item", row, "Min", "is above Max");
        if (dv < lo || dv > hi)
            c.Report("Item", row, "DefaultValue", "lies outside Min .. Max");
        if (hi <= 0)
            c.Report("Item", row, "Max", "must be above 0, else no stack of the item holds any");
    }
}

// Whether a dice kind is unlocked for a new player (grade E5) at account level `level`.
bool UnlockedAt(const nlohmann::json& dice, std::int64_t level)
{
    const std::string cond = Checker::Str(dice, "RequireCondition");
    const auto value = ParseInteger(Checker::Str(dice, "RequireValue"));
    // A value that is not a whole number counts as locked, as does a condition type not handled
    // below. That errs towards a finding in PoolDrawable, which needs proof that something can be
    // drawn.
    if (!value)
        return false;
    if (cond == "PLAYERLEVEL")
        return *value <= level;
    // A new player's grade counts as 0, so a grade condition of 0 is met and one of 1 stays
    // locked, whatever the account level.
    if (cond == "PLAYERGRADE")
        return *value <= 0;
    return false;
}

// The gacha drops the entries of locked kinds; a pool must keep something to draw at the level at
// which its product opens.
void PoolDrawable(Checker& c, const nlohmann::json& product, std::string_view field, const std::string& tag,
                  std::int64_t level)
{
    for (const auto& entry : c.Data().Rows("Gacha")) {
        if (Checker::Str(entry, "GachaTag") != tag)
            continue;
        // An entry reaches its dice in two steps, from Gacha to GachaDice to Dice. A broken step
        // leaves a null pointer and the entry does not count as drawable; CheckGacha checks those
        // two references itself. One unlocked dice is enough, so the function returns at the
        // first.
        const nlohmann::json* result = c.Data().Find("GachaDice", Checker::Str(entry, "GachaResultKey"));
        const nlohmann::json* dice = result ? c.Data().Find("Dice", Checker::Str(*result, "DiceKey")) : nullptr;
        if (dice && UnlockedAt(*dice, level))
            return;
    }
    c.Report("Product", product, field,
             "at account level " + std::to_string(level) + " every dice of the pool " + Quoted(tag) +
                 " is still locked, so a draw would have nothing to give");
}

void CheckShop(Checker& c)
{
    // Filled while the products are walked and read by the RandomProduct loop further down, so the
    // product loop has to run first. Otherwise the tags of the random products would look as if no
    // product offered them.
    std::set<std::string> randomTags;
    for (const auto& row : c.Data().Rows("Product")) {
        c.Loc("Product", row, "Name");
        c.Loc("Product", row, "Desc");
        c.Loc("Product", row, "ConditionDesc", /*allowEmpty=*/true);
        c.Loc("Product", row, "BonusDesc", /*allowEmpty=*/true);
        c.Ref("Product", row, "UserExpKey", "Item", /*allowEmpty=*/true);
        const bool inApp = Checker::Str(row, "PurchaseType") == "INAPP";
        // A product bought with real money may leave its currency empty; other purchase types must
        // name an Item. The next test asks INAPP products for both store ids and reports a missing
        // one under IAPKeyGoogle, even when it is the Apple id.
        c.Ref("Product", row, "CurrencyKey", "Item", /*allowEmpty=*/inApp);
        if (inApp && (Checker::Str(row, "IAPKeyGoogle").empty() || Checker::Str(row, "IAPKeyApple").empty()))
            c.Report("Product", row, "IAPKeyGoogle", "an INAPP product needs its store ids for both stores");
        if (Checker::Str(row, "RequireCondition") == "PLAYERLEVEL" &&
            !ParseInteger(Checker::Str(row, "ConditionValue")))
            c.Report("Product", row, "ConditionValue", "a PLAYERLEVEL condition needs a whole number");
        const std::string attr = Checker::Str(row, "Attribute");
        const std::string tag = Checker::Str(row, "Tag");
        if (attr == "GACHA") {
            if (!IsGachaTag(c, tag))
                c.Report("Product", row, "Tag", Quoted(tag) + " is not the tag of any Gacha pool");
            c.Ref("Product", row, "PityKeys", "GachaPity");
            // A product without a PLAYERLEVEL condition is judged at level 1. An unreadable level
            // also falls back to 1, having been reported above. A product that opens at level 10
            // passes if its pool holds a dice unlocked at level 8, but not if the lowest one needs
            // level 12.
            std::int64_t level = 1;
            if (Checker::Str(row, "RequireCondition") == "PLAYERLEVEL")
                level = ParseInteger(Checker::Str(row, "ConditionValue")).value_or(1);
            // An unknown tag was already reported a few lines up. Without this guard PoolDrawable
            // would find no entries for it and add a misleading finding about locked dice.
            if (IsGachaTag(c, tag))
                PoolDrawable(c, row, "Tag", tag, level);
            // A pity counter names a pool of its own through GachaTag, which must also have
            // something to give at the level where the product opens. A missing pity row or an
            // unknown tag is passed over here, because the PityKeys reference check and CheckGacha
            // deal with those.
            for (const std::string& pity : Checker::Strs(row, "PityKeys")) {
                const nlohmann::json* p = c.Data().Find("GachaPity", pity);
                if (p && IsGachaTag(c, Checker::Str(*p, "GachaTag")))
                    PoolDrawable(c, row, "PityKeys", Checker::Str(*p, "GachaTag"), level);
            }
        } else if (Checker::Length(row, "PityKeys") > 0) {
            c.Report("Product", row, "PityKeys", "only GACHA products have pity counters");
        }
        if (attr == "PACKAGE")
            c.RefValue("Product", row, "Tag", tag, "Package");
        if (attr == "PRODUCT_RANDOM") {
            randomTags.insert(tag);
            bool any = false;
            bool atLevelOne = false;
            for (const auto& entry : c.Data().Rows("RandomProduct")) {
                if (Checker::Str(entry, "Tag") != tag)
                    continue;
                // Two flags keep two cases apart: no entry has the tag, or entries exist but none
                // is open at level 1. The first hides the second, so a product gets at most one of
                // the two messages.
                any = true;
                // An entry counts only with a PLAYERLEVEL condition of 1 or less. The fallback of
                // 2 makes an unreadable value fail the test, where a fallback of 1 would let it
                // pass as drawable.
                atLevelOne = atLevelOne ||
                    (Checker::Str(entry, "RequireCondition") == "PLAYERLEVEL" &&
                     ParseInteger(Checker::Str(entry, "RequireValue")).value_or(2) <= 1);
            }
            if (!any)
                c.Report("Product", row, "Tag", "no RandomProduct entry has the tag " + Quoted(tag));
            else if (!atLevelOne)
                c.Report("Product", row, "Tag", "no entry of " + Quoted(tag) + " can be drawn at account level 1");
        }
        if (Checker::Int(row, "MaxAD") > 0 && Checker::Str(row, "ResetType") == "NONE")
            c.Report("Product", row, "ResetType",
                     "a product with rewarded ads (MaxAD) needs a reset, else its ads never come back");
        if (attr == "FIXED" && !Checker::Bool(row, "HasBonus"))
            c.Report("Product", row, "HasBonus", "a FIXED product gives only its bonus content, and it has none");
        if (Checker::Bool(row, "HasBonus"))
            ContentRef(c, "Product", row, "BonusItemKey", Checker::Str(row, "ProductContentType"),
                       Checker::Str(row, "BonusItemKey"));
    }
    for (const auto& row : c.Data().Rows("Package")) {
        c.SameLength("Package", row, {"ProductContentType", "ItemKey", "ItemValue"});
        const auto types = Checker::Strs(row, "ProductContentType");
        const auto keys = Checker::Strs(row, "ItemKey");
        for (std::size_t i = 0; i < std::min(types.size(), keys.size()); ++i)
            ContentRef(c, "Package", row, "ItemKey", types[i], keys[i]);
    }
    for (const auto& row : c.Data().Rows("RandomProduct")) {
        c.Loc("RandomProduct", row, "NameKey");
        c.Loc("RandomProduct", row, "DescKey");
        c.Ref("RandomProduct", row, "CostType", "Item");
        ContentRef(c, "RandomProduct", row, "ItemKey", Checker::Str(row, "ProductContentType"),
                   Checker::Str(row, "ItemKey"));
        // This is the reverse of the test in the product loop. There a product's tag must have
        // entries; here an entry's tag must belong to a product, or the entry could not be
        // offered.
        if (!randomTags.contains(Checker::Str(row, "Tag")))
            c.Report("RandomProduct", row, "Tag", "no PRODUCT_RANDOM product offers this tag");
    }
    const nlohmann::json* config = c.Data().Find("ShopConfig", "default");
    if (!config) {
        c.ReportKey("ShopConfig", "default", "-", "missing row (the shop reads it)");
    } else {
        c.Ref("ShopConfig", *config, "DailyRandomCostKey", "Item");
        // The cast makes both sides signed 64-bit, so a negative DailyRandomResetMax compares as a
        // negative number. With 5 refreshes a day, 4 prices are reported while 5 or more pass.
        if (static_cast<std::int64_t>(Checker::Length(*config, "DailyRandomCost")) <
            Checker::Int(*config, "DailyRandomResetMax"))
            c.Report("ShopConfig", *config, "DailyRandomCost", "needs a price for every refresh of a day");
    }
}

void CheckGacha(Checker& c)
{
    for (const auto& row : c.Data().Rows("Gacha")) {
        c.Ref("Gacha", row, "GachaResultKey", "GachaDice");
        // A weight of 0 is accepted.
        if (Checker::Int(row, "Rate") < 0)
            c.Report("Gacha", row, "Rate", "a weight cannot be negative");
    }
    for (const auto& row : c.Data().Rows("GachaDice")) {
        c.Ref("GachaDice", row, "DiceKey", "Dice");
        // Each group of three columns describes bands by position: entry i of the rate belongs
        // with entry i of the minimum and of the maximum.
        c.SameLength("GachaDice", row, {"LevelRate", "LevelRangeMin", "LevelRangeMax"});
        c.SameLength("GachaDice", row, {"RankExpRate", "RankExpMin", "RankExpMax"});
        const nlohmann::json* dice = c.Data().Find("Dice", Checker::Str(row, "DiceKey"));
        // When the dice is missing, the largest 64-bit number stands in for its LevelMax, so the
        // upper limit cannot fail and the broken DiceKey is not followed by a finding for each
        // band. The order of the band and its lower limit of 1 are still checked.
        const std::int64_t levelMax = dice ? Checker::Int(*dice, "LevelMax") : std::numeric_limits<std::int64_t>::max();
        const auto lo = Checker::Ints(row, "LevelRangeMin");
        const auto hi = Checker::Ints(row, "LevelRangeMax");
        for (std::size_t i = 0; i < std::min(lo.size(), hi.size()); ++i) {
            // With a LevelMax of 15, the bands 1..5 and 6..15 pass, while 10..16, 0..3 and 8..6
            // are reported. Band numbers in the messages count from 0.
            if (lo[i] > hi[i] || lo[i] < 1 || hi[i] > levelMax)
                c.Report("GachaDice", row, "LevelRangeMax",
                         "level band " + std::to_string(i) +
                             " must lie within 1 .. the dice's LevelMax with min <= max");
        }
        const auto rlo = Checker::Ints(row, "RankExpMin");
        const auto rhi = Checker::Ints(row, "RankExpMax");
        // Unlike the level bands, these are checked only for order, with no lower or upper limit.
        for (std::size_t i = 0; i < std::min(rlo.size(), rhi.size()); ++i) {
            if (rlo[i] > rhi[i])
                c.Report("GachaDice", row, "RankExpMin", "band " + std::to_string(i) + " has min above max");
        }
        // Three empty columns have equal lengths and give the loops above nothing to visit, so an
        // empty band list needs its own test.
        if (Checker::Length(row, "LevelRate") == 0)
            c.Report("GachaDice", row, "LevelRate", "needs at least one band");
        if (Checker::Length(row, "RankExpRate") == 0)
            c.Report("GachaDice", row, "RankExpRate", "needs at least one band");
    }
    for (const auto& row : c.Data().Rows("GachaPity")) {
        c.Loc("GachaPity", row, "DescKey");
        if (!IsGachaTag(c, Checker::Str(row, "GachaTag")))
            c.Report("GachaPity", row, "GachaTag",
                     Quoted(Checker::Str(row, "GachaTag")) + " is not the tag of any Gacha pool");
        if (Checker::Int(row, "PityCount") < 1)
            c.Report("GachaPity", row, "PityCount", "must be at least 1");
    }
    for (const auto& row : c.Data().Rows("RewardDice")) {
        c.Ref("RewardDice", row, "DiceKey", "Dice");
        // Without the dice there is no LevelMax to compare with, so the level is left unchecked
        // and the DiceKey reference check stands alone.
        if (const nlohmann::json* dice = c.Data().Find("Dice", Checker::Str(row, "DiceKey"))) {
            const std::int64_t lv = Checker::Int(row, "LevelValue");
            if (lv < 1 || lv > Checker::Int(*dice, "LevelMax"))
                c.Report("RewardDice", row, "LevelValue", "must lie within 1 .. the dice's LevelMax");
        }
    }
}

void CheckProgress(Checker& c)
{
    bool goldPerKill = false;
    for (const auto& row : c.Data().Rows("Boost")) {
        c.Loc("Boost", row, "NameKey");
        c.Loc("Boost", row, "DescKey");
        c.Ref("Boost", row, "RewardKey", "Item");
        goldPerKill = goldPerKill || Checker::Str(row, "Type") == "GOLD_PER_KILL";
        const std::int64_t valueMax = Checker::Int(row, "ValueMax");
        const std::int64_t start = Checker::Int(row, "DefaultValue");
        if (start < 0 || start > valueMax)
            c.Report("Boost", row, "DefaultValue", "lies outside 0 .. ValueMax");
        if (Checker::Int(row, "ChargeMax") > valueMax)
            c.Report("Boost", row, "ChargeMax", "is above ValueMax");
        if (Checker::Int(row, "ChargeValue") <= 0)
            c.Report("Boost", row, "ChargeValue", "must be above 0, else the refill adds nothing");
        // The interval is parsed as a decimal, so "0.5" is accepted, whereas amounts and levels
        // elsewhere must be whole numbers. The empty result is tested first because it must not be
        // dereferenced.
        const auto seconds = ParseDecimal(Checker::Str(row, "ParamForCharge"));
        if (!seconds || *seconds <= 0)
            c.Report("Boost", row, "ParamForCharge", "must be the refill interval in seconds, a number above 0");
    }
    if (!goldPerKill)
        c.ReportKey("Boost", "-", "Type", "no GOLD_PER_KILL row: the boost system needs one");

    const auto& levels = c.Data().Rows("AccountLevel");
    if (levels.empty())
        c.ReportKey("AccountLevel", "-", "-", "the table has no levels");
    // Keys are compared with the row's position, so both gaps and swapped rows show up. The keys
    // 1, 2, 4, 5 give two findings: "4" where "3" is expected and "5" where "4" is expected.
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const nlohmann::json& row = levels[i];
        const std::string expected = std::to_string(i + 1);
        if (RowKey(row) != expected)
            c.Report("AccountLevel", row, "Key",
                     "level keys run \"1\"..\"N\" in order; expected \"" + expected + "\" here");
        // The last row is found by position, not by its key. RequireExp 0 marks the end of the
        // levels, so it must stand on that row and on no earlier one.
        const bool last = i + 1 == levels.size();
        const std::int64_t exp = Checker::Int(row, "RequireExp");
        if (last && exp != 0)
            c.Report("AccountLevel", row, "RequireExp", "the highest level must have RequireExp 0");
        if (!last && exp <= 0)
            c.Report("AccountLevel", row, "RequireExp",
                     "only the highest level may have RequireExp 0 (it ends the levels)");
        RewardRefs(c, "AccountLevel", row);
        c.Ref("AccountLevel", row, "IncreaseGachaKey", "Product", /*allowEmpty=*/true);
        // The price step raises a price paid in currency, up to CostMax.
        if (const nlohmann::json* stepped = c.Data().Find("Product", Checker::Str(row, "IncreaseGachaKey"))) {
            // Reached only when the key finds a Product, so an account level without a price step
            // skips this. A CostMax equal to the price passes; a CostMax of 100 for a product
            // priced 120 is reported.
            if (Checker::Str(*stepped, "PurchaseType") != "NON_INAPP")
                c.Report("AccountLevel", row, "IncreaseGachaKey",
                         "the price step needs a product bought with currency (NON_INAPP)");
            else if (Checker::Int(row, "CostMax") < Checker::Int(*stepped, "CostValue"))
                c.Report("AccountLevel", row, "CostMax",
                         "is below the price (" + std::to_string(Checker::Int(*stepped, "CostValue")) +
                             ") of the product it steps");
        }
    }

    // The condition types that make a mission. A new condition has to be added here too, or its
    // missions are reported. Being static, the set is built once, on the first call.
    static const std::set<std::string> counted = {"PLAYERLEVEL",     "PLAYERGRADE",        "CLEAR_STAGE_KEY",
                                                  "KILL_ENEMY",      "KILL_BOSS",          "VICTORY",
                                                  "ACT_GACHA",       "ACT_DICE_RANKUP",    "ACT_DICE_LEVELUP",
                                                  "ACT_CUBE_ROLL",   "ACT_ABILITY_CHANGE", "SPEND_CURRENCY",
                                                  "GET_NORMAL_DICE", "GET_ROYAL_DICE",     "ACT_WATCH_AD",
                                                  "MISSION_SCORE",   "SPEND_GOLD",         "SPEND_DIA"};
    bool daily = false;
    bool guide = false;
    std::set<std::string> unlockedByMission;
    for (const auto& row : c.Data().Rows("Mission")) {
        c.Loc("Mission", row, "NameKey");
        const std::string type = Checker::Str(row, "Type");
        daily = daily || type == "DAILY";
        guide = guide || type == "GUIDE";
        const std::string cond = Checker::Str(row, "ConditionType");
        // The name is a format: {0} the goal, or {0} the condition key and {1} the goal.
        FormatArguments(c, "Mission", row, "NameKey", Checker::Str(row, "ConditionKey").empty() ? 1 : 2);
        if (!counted.contains(cond))
            c.Report("Mission", row, "ConditionType", cond + " makes no mission; the row is skipped");
        if (cond == "CLEAR_STAGE_KEY")
            c.Ref("Mission", row, "ConditionKey", "Stage");
        if (cond == "SPEND_CURRENCY" || cond == "SPEND_GOLD" || cond == "SPEND_DIA")
            c.Ref("Mission", row, "ConditionKey", "Item");
        if (Checker::Int(row, "ConditionValue") < 1)
            c.Report("Mission", row, "ConditionValue", "the goal must be at least 1");
        RewardRefs(c, "Mission", row);
        const std::string feature = Checker::Str(row, "Feature");
        if (feature != "NONE" && !feature.empty()) {
            c.RefValue("Mission", row, "Feature", feature, "Feature");
            // Collected over the missions for the Feature loop below, which therefore has to come
            // after this one.
            unlockedByMission.insert(feature);
        }
    }
    // MISSION_SCORE goals follow the score of the day's taken rewards, so they must be reachable.
    std::int64_t dailyScore = 0;
    // The total must be complete before a goal is compared with it, hence a separate pass.
    // Negative scores count as 0: daily scores of 10, 20 and -5 give 30, so a goal of 30 passes
    // and one of 40 is reported.
    for (const auto& row : c.Data().Rows("Mission")) {
        if (Checker::Str(row, "Type") == "DAILY")
            dailyScore += std::max<std::int64_t>(0, Checker::Int(row, "MissionScore"));
    }
    for (const auto& row : c.Data().Rows("Mission")) {
        if (Checker::Str(row, "Type") == "MISSION_SCORE" && Checker::Str(row, "ConditionType") == "MISSION_SCORE" &&
            Checker::Int(row, "ConditionValue") > dailyScore)
            c.Report("Mission", row, "ConditionValue",
                     "the daily missions give only " + std::to_string(dailyScore) +
                         " points a day, so this goal is out of reach");
    }
    if (!daily)
        c.ReportKey("Mission", "-", "Type", "no DAILY mission: the first one sets the daily reset");
    if (!guide)
        c.ReportKey("Mission", "-", "Type", "no GUIDE mission: the home screen always shows one");

    for (const auto& row : c.Data().Rows("Feature")) {
        c.Loc("Feature", row, "NameKey");
        c.Loc("Feature", row, "DescKey", /*allowEmpty=*/true);
        // A feature that starts locked needs a mission to open it, unless it is also
        // force-disabled, in which case no unlock is asked for.
        if (Checker::Bool(row, "IsInitialDisable") && !Checker::Bool(row, "IsForceDisable") &&
            !unlockedByMission.contains(RowKey(row)))
            c.Report("Feature", row, "IsInitialDisable", "starts locked but no mission unlocks it");
    }
    // This direction starts from the enum, so a feature added there without a table row is found.
    // Members with a negative value need no row.
    for (const auto& [name, value] : FindEnum("EFeature")->members) {
        if (value >= 0 && !c.Data().Has("Feature", name))
            c.ReportKey("Feature", name, "-", "missing row: the feature controls look every feature up by key");
    }
}

} // namespace

void CheckEconomyTables(Checker& c)
{
    // These four checks hand no results to one another. The sets that link tables, such as the
    // random product tags and the features unlocked by missions, are local to a single function.
    CheckItems(c);
    CheckShop(c);
    CheckGacha(c);
    CheckProgress(c);
}

void CheckTextTables(Checker& c)
{
    static const char* kLanguages[] = {"Korean",     "English", "Japanese", "Vietnamese", "Spanish",
                                       "Indonesian", "Chinese", "Thai",     "French",     "Russian"};
    for (const auto& row : c.Data().Rows("Localize")) {
        // The English text is the reference. For "{0} / {1}", a translation with "{1} - {0}"
        // passes and one with only "{0}" is reported. English is also in the language list, where
        // the comparison is trivially equal but an empty text is still caught.
        const std::set<int> english = Placeholders(Checker::Str(row, "English"));
        for (const char* language : kLanguages) {
            const std::string text = Checker::Str(row, language);
            if (text.empty())
                c.Report("Localize", row, language,
                         "empty text (an empty column shows an empty text; use English instead)");
            else if (Placeholders(text) != english)
                c.Report("Localize", row, language, "its placeholders differ from the English text's");
        }
    }
    for (const auto& row : c.Data().Rows("ActiveSkillModifier"))
        FormatArguments(c, "ActiveSkillModifier", row, "SkillDesc", 2); // {0} cooldown, {1} damage in percent
    const nlohmann::json* mail = c.Data().Find("Config", "interval_request_mail");
    if (!mail) {
        c.ReportKey("Config", "interval_request_mail", "-", "missing row (the mailbox reads it)");
    } else if (auto v = ParseInteger(Checker::Str(*mail, "NameKeyv"));
               !v || *v < 1 || *v > std::numeric_limits<std::int32_t>::max()) {
        // The number is kept as text in NameKeyv and must fit a signed 32-bit integer: 2147483647
        // passes and 2147483648 does not. The condition tests for a failed parse first, so the
        // value is read only when there is one.
        c.ReportKey("Config", "interval_request_mail", "NameKeyv", "must be a 32-bit whole number of seconds above 0");
    }
    const nlohmann::json* cost = c.Data().Find("Config", "ability_default_cost");
    if (!cost) {
        c.ReportKey("Config", "ability_default_cost", "-", "missing row (the dice abilities read it)");
    } else if (auto v = ParseInteger(Checker::Str(*cost, "NameKeyv")); !v || *v < 0) {
        // Zero is allowed here, unlike the mail interval above, which must be at least 1.
        c.ReportKey("Config", "ability_default_cost", "NameKeyv", "must be a whole number of at least 0");
    }
    for (const auto& row : c.Data().Rows("Sound")) {
        if (Checker::Str(row, "Addr").empty())
            c.Report("Sound", row, "Addr", "a sound needs its clip address");
        c.Address("Sound", row, "Addr");
    }
    // Tables nothing reads still carry keys of other tables when they have rows.
    for (const auto& row : c.Data().Rows("GachaCurrency")) {
        c.Ref("GachaCurrency", row, "CurrencyType", "Item");
        c.SameLength("GachaCurrency", row, {"ValueRate", "ValueRangeMin", "ValueRangeMax"});
    }
    for (const auto& row : c.Data().Rows("IdleReward"))
        c.Ref("IdleReward", row, "ItemKey", "Item");
    for (const auto& row : c.Data().Rows("TimeReward")) {
        c.Ref("TimeReward", row, "ItemRewardTypeKey", "Item");
        c.SameLength("TimeReward", row, {"ItemRewardTypeKey", "ItemRewardTime"});
    }
    // Whatever a table calls a name or description key is a localisation key, in every table.
    for (const TableSpec& table : Tables()) {
        // Walking the schema instead of a fixed list means that a new table with such a column is
        // covered without a change here.
        for (const FieldSpec& field : table.fields) {
            // The suffix must end the field's name, so "NameKeyv", which holds the Config numbers
            // checked above, is not taken for a localisation key.
            if (field.type != EFieldType::STRING ||
                !(field.name.ends_with("NameKey") || field.name.ends_with("DescKey")))
                continue;
            for (const auto& row : c.Data().Rows(table.name))
                c.Loc(table.name, row, field.name);
        }
    }
}

} // namespace korvane::tablecheck
