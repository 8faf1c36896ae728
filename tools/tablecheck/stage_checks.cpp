// Checks of the stage, wave, monster and drop tables and of the stage chains (chapters, boss
// challenges, grade challenges, dungeons).
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/checker.h"
#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

namespace {

// A stage key is at least two parts joined by "_", the last a decimal number ("identifier_number");
// the next stage of a chain is the identifier (first two parts) followed by "_" and number + 1.
bool SplitStageKey(const std::string& key, std::string& identifier, std::int64_t& number)
{
    // Cuts the key at every "_" and keeps empty parts. "ch_1_3" gives the parts ch, 1 and 3, so
    // the identifier is "ch_1" and the number 3. With only two parts the number belongs to the
    // identifier as well: "ch_3" gives "ch_3" and 3. Middle parts beyond the second are dropped
    // from the result.
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto pos = key.find('_', start);
        parts.push_back(key.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos)
            break;
        start = pos + 1;
    }
    if (parts.size() < 2)
        return false;
    const auto n = ParseInteger(parts.back());
    // A sign is refused even where the text would read as an integer, so "ch_1_-2" is no stage
    // key. The outputs are written only after this test, which leaves the caller's values
    // untouched on failure.
    if (!n || parts.back().empty() || parts.back()[0] == '+' || parts.back()[0] == '-')
        return false;
    identifier = parts[0] + "_" + parts[1];
    number = *n;
    return true;
}

// A moving path is waypoint objects joined by "|": "position" {x, y, z}, "roll", "StayDur",
// "MovingDur". Gives the problem, or empty when the text reads.
std::string WaypointProblem(const std::string& text)
{
    std::size_t start = 0;
    int index = 0;
    // The test is <= so that a trailing "|" still yields one last, empty part. That part is no
    // JSON object, so "{...}|" with a good first waypoint is reported as a problem in waypoint 1.
    // Empty text fails the same way at waypoint 0, which is why the caller skips rows without a
    // path.
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::string part = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
        // With exceptions off, bad JSON comes back as a discarded value. It is not an object, so
        // the next test covers both unreadable text and JSON of another kind.
        const nlohmann::json point = nlohmann::json::parse(part, nullptr, /*allow_exceptions=*/false);
        const std::string where = "waypoint " + std::to_string(index);
        if (!point.is_object())
            return where + " is not a JSON object";
        const auto position = point.find("position");
        if (position == point.end() || !position->is_object())
            return where + " has no \"position\" object";
        for (const char* axis : {"x", "y", "z"}) {
            if (!position->contains(axis) || !(*position)[axis].is_number())
                return where + " lacks position." + axis;
        }
        for (const char* member : {"roll", "StayDur", "MovingDur"}) {
            if (!point.contains(member) || !point[member].is_number())
                return where + " lacks the number \"" + member + "\"";
        }
        if (bar == std::string::npos)
            break;
        start = bar + 1;
        ++index;
    }
    return {};
}

// Stage and grade rewards are item rewards: an Item row of a dice type grants nothing through them.
void ItemRewardsGrant(Checker& c, std::string_view table, const nlohmann::json& row, std::string_view field,
                      const std::string& what)
{
    for (const std::string& key : Checker::Strs(row, field)) {
        const nlohmann::json* item = c.Data().Find("Item", key);
        // A key without an Item row gets an empty type and passes here. Both callers run Ref on
        // the same field just before, so the missing row is that call's concern.
        const std::string type = item ? Checker::Str(*item, "Type") : std::string();
        if (type == "DICE" || type == "REWARD_DICE")
            c.Report(table, row, field,
                     Quoted(key) + " is an Item of type " + type + ", which " + what + " does not grant");
    }
}

void CheckStages(Checker& c)
{
    // The lock tags and music addresses are gathered once up front, so that each stage row needs
    // only a set lookup instead of another scan of the CoordLock and Sound tables.
    std::set<std::string> lockTags;
    for (const auto& lock : c.Data().Rows("CoordLock"))
        lockTags.insert(Checker::Str(lock, "Tag"));
    std::set<std::string> bgm;
    for (const auto& sound : c.Data().Rows("Sound")) {
        if (Checker::Str(sound, "Type") == "BGM")
            bgm.insert(Checker::Str(sound, "Addr"));
    }
    for (const auto& row : c.Data().Rows("Stage")) {
        std::string identifier;
        std::int64_t number = 0;
        // Only the result matters here, the two outputs are not used. A bad key does not end the
        // row's checks, so its other fields are still examined.
        if (!SplitStageKey(RowKey(row), identifier, number))
            c.Report("Stage", row, "Key",
                     "a stage key is \"identifier_number\": two or more parts joined by \"_\", the "
                     "last a decimal number");
        c.Loc("Stage", row, "NameKey");
        c.Loc("Stage", row, "DescKey");
        for (const std::string& tag : Checker::Strs(row, "CoordLockTag")) {
            if (!lockTags.contains(tag))
                c.Report("Stage", row, "CoordLockTag", "no CoordLock row has the tag \"" + tag + "\"");
        }
        c.Ref("Stage", row, "DropItemKeys", "DropItem");
        c.Ref("Stage", row, "SpawnSeqs", "SpawnSeq");
        if (Checker::Length(row, "SpawnSeqs") == 0)
            c.Report("Stage", row, "SpawnSeqs", "a stage without waves clears at once");
        c.SameLength("Stage", row, {"RewardType", "RewardValue"});
        c.Ref("Stage", row, "RewardType", "Item");
        ItemRewardsGrant(c, "Stage", row, "RewardType", "a stage reward");
        c.Ref("Stage", row, "KillRewardType", "Item");
        if (Checker::Num(row, "TimeLimit") <= 0)
            c.Report("Stage", row, "TimeLimit", "must be above 0 seconds");
        const std::string music = Checker::Str(row, "Bgm");
        if (!music.empty() && !bgm.contains(music))
            c.Report("Stage", row, "Bgm", Quoted(music) + " is not the address of a BGM row of the Sound table");
        c.AddressValue("Stage", row, "Bgm", music);
    }
    for (const auto& row : c.Data().Rows("SpawnSeq")) {
        c.Ref("SpawnSeq", row, "SpawnKeys", "Spawn");
        if (Checker::Length(row, "SpawnKeys") == 0)
            c.Report("SpawnSeq", row, "SpawnKeys", "a wave needs at least one spawn");
        // Dur is examined only for DURATION waves; a wave with another CompleteType may leave it
        // at 0.
        if (Checker::Str(row, "CompleteType") == "DURATION" && Checker::Num(row, "Dur") <= 0)
            c.Report("SpawnSeq", row, "Dur", "a DURATION wave needs a duration above 0 seconds");
    }
    for (const auto& row : c.Data().Rows("Spawn")) {
        if (Checker::Str(row, "ObjectType") == "MONSTER")
            c.Ref("Spawn", row, "ObjectKey", "Monster");
        for (std::string_view field : {"LoopPosOffset", "GapBetween"}) {
            const std::size_t n = Checker::Length(row, field);
            if (n != 2 && n != 3)
                c.Report("Spawn", row, field, "needs 2 or 3 values (x, y[, z])");
        }
        const std::int64_t lx = Checker::Int(row, "LineCountX");
        const std::int64_t ly = Checker::Int(row, "LineCountY");
        // Both counts at 0 means the row is no group spawn and passes. 3 by 2 passes as well,
        // while 3 by 0 or 0 by 3 is reported, under LineCountY whichever of the two is at fault.
        if ((lx > 0 || ly > 0) && (lx <= 0 || ly <= 0))
            c.Report("Spawn", row, "LineCountY",
                     "a group spawn needs both line counts above 0, else it places nothing");
        if (Checker::Int(row, "LoopCount") < 1)
            c.Report("Spawn", row, "LoopCount", "a spawn with no loops places nothing");
        if (const std::string path = Checker::Str(row, "MovingPath"); !path.empty()) {
            // The single-waypoint test comes second because it is meaningful only for a path that
            // reads: in such a path, no "|" means exactly one waypoint.
            if (const std::string problem = WaypointProblem(path); !problem.empty())
                c.Report("Spawn", row, "MovingPath", "the path does not read: " + problem);
            else if (path.find('|') == std::string::npos)
                c.Report("Spawn", row, "MovingPath",
                         "a path of one waypoint is not walked (the monster seeks targets instead); give two or more");
        }
    }
    // The column is spelled DorpLv in the DropItem table and DropLv in the Stage table. Levels
    // must match exactly: if the items have levels 1, 3 and 5, a stage with drop level 4 is
    // reported.
    std::set<std::int64_t> dropLevels;
    for (const auto& item : c.Data().Rows("DropItem"))
        dropLevels.insert(Checker::Int(item, "DorpLv"));
    for (const auto& row : c.Data().Rows("Stage")) {
        if (!dropLevels.contains(Checker::Int(row, "DropLv")))
            c.Report("Stage", row, "DropLv",
                     "no DropItem row has drop level " + std::to_string(Checker::Int(row, "DropLv")));
    }
    for (const auto& row : c.Data().Rows("Monster")) {
        c.Loc("Monster", row, "NameKey");
        c.Loc("Monster", row, "DescKey");
        if (Checker::Int(row, "DropLvMin") > Checker::Int(row, "DropLvMax"))
            c.Report("Monster", row, "DropLvMin", "is above DropLvMax");
        if (Checker::Int(row, "DefaultEnergy") <= 0)
            c.Report("Monster", row, "DefaultEnergy", "a monster needs HP above 0");
    }
    if (!c.Data().Has("Drop", "default"))
        c.ReportKey("Drop", "default", "-", "missing row (the drop controller reads it)");
    for (const auto& row : c.Data().Rows("Drop"))
        c.Ref("Drop", row, "ItemKey", "DropItem");
    for (const auto& row : c.Data().Rows("DropItem"))
        c.Ref("DropItem", row, "ContentKey", "Item");
}

// The chains that list a stage key besides the chapters: boss challenges, grade challenges and
// dungeons (by tag), as "the challenge "chal_golem"".
std::map<std::string, std::string> OtherChains(const DataSet& data)
{
    // emplace keeps the first entry for a key, so the order of the loops decides which owner a
    // finding names: challenges first, then grades, then dungeons. A stage listed by both a
    // challenge and a dungeon is shown as the challenge's.
    std::map<std::string, std::string> lists;
    for (const auto& row : data.Rows("Challenge"))
        for (const std::string& key : Checker::Strs(row, "StageKey"))
            lists.emplace(key, "the challenge " + Quoted(RowKey(row)));
    for (const auto& row : data.Rows("Grade")) {
        for (const std::string& key : Checker::Strs(row, "RoundStageKey"))
            lists.emplace(key, "the grade " + Quoted(RowKey(row)));
        lists.emplace(Checker::Str(row, "GradeChallengeKey"), "the grade " + Quoted(RowKey(row)));
    }
    // A dungeon holds no stage keys; it owns every stage whose Tag equals its StageTag, hence the
    // scan of the Stage table for each dungeon.
    for (const auto& row : data.Rows("Dungeon"))
        for (const auto& stage : data.Rows("Stage"))
            if (Checker::Str(stage, "Tag") == Checker::Str(row, "StageTag"))
                lists.emplace(RowKey(stage), "the dungeon " + Quoted(RowKey(row)));
    return lists;
}

// For each chapter, checks the opening condition, rebuilds the chain of stages from the start
// stage's key, then checks that chain for shared stages, foreign tags and the place of its FINAL
// stage. chapterOf carries over from one chapter to the next, so overlaps between chapters are
// found when the later row is handled.
void CheckChapters(Checker& c)
{
    const auto& stages = c.Data().Rows("Stage");
    const std::map<std::string, std::string> otherChains = OtherChains(c.Data());
    // Stage key → the first chapter whose chain took it: a stage plays for one chain only.
    std::map<std::string, std::string> chapterOf;
    for (const auto& row : c.Data().Rows("Chapter")) {
        c.Loc("Chapter", row, "NameKey");
        c.Loc("Chapter", row, "DescKey");
        c.Loc("Chapter", row, "DescCondition");
        c.Ref("Chapter", row, "StageKey", "Stage");
        const std::string cond = Checker::Str(row, "RequireCondition");
        const std::string value = Checker::Str(row, "RequireValue");
        // A PLAYERLEVEL row with a good number fails this test and falls through to the last
        // branch, which is why that branch must exclude PLAYERLEVEL again. Without that, every
        // correct PLAYERLEVEL row would be reported as an unknown condition.
        if (cond == "PLAYERLEVEL" && !ParseInteger(value))
            c.Report("Chapter", row, "RequireValue", "a PLAYERLEVEL condition needs a whole number");
        else if (cond == "CLEAR_STAGE_KEY")
            c.RefValue("Chapter", row, "RequireValue", value, "Stage");
        else if (cond != "PLAYERLEVEL")
            c.Report("Chapter", row, "RequireCondition", "only PLAYERLEVEL and CLEAR_STAGE_KEY open a chapter");
        // The chapter takes every stage whose key contains the start stage's identifier, in table order.
        std::string identifier;
        std::int64_t number = 0;
        // Going on without an identifier would be wrong: an empty string is found in every key, so
        // the chapter would appear to take the whole Stage table.
        if (!SplitStageKey(Checker::Str(row, "StageKey"), identifier, number))
            continue;
        std::vector<const nlohmann::json*> chain;
        for (const auto& stage : stages) {
            if (RowKey(stage).find(identifier) != std::string::npos)
                chain.push_back(&stage);
        }
        // The start key can be well formed and still have no row. start is then null and the tag
        // comparison below is skipped, since there is no tag to compare with.
        const nlohmann::json* start = c.Data().Find("Stage", Checker::Str(row, "StageKey"));
        const std::string startTag = start ? Checker::Str(*start, "Tag") : std::string();
        for (const nlohmann::json* stage : chain) {
            const std::string key = RowKey(*stage);
            // When the key is already present, emplace leaves the map alone and returns the
            // existing entry. The first chapter therefore stays the owner, and a third chapter
            // taking the same stage is also reported against the first.
            if (const auto [first, fresh] = chapterOf.emplace(key, RowKey(row)); !fresh)
                c.Report("Chapter", row, "StageKey",
                         "stage " + Quoted(key) + " also joins the chapter " + Quoted(first->second) +
                             "; a stage belongs to one chain");
            if (const auto other = otherChains.find(key); other != otherChains.end())
                c.Report("Chapter", row, "StageKey",
                         "stage " + Quoted(key) + " joins the chapter while " + other->second +
                             " lists it; a stage belongs to one chain");
        }
        for (std::size_t i = 0; i < chain.size(); ++i) {
            // A key that merely contains the identifier (ch_11_1 in chapter ch_1) joins the chapter too.
            if (start && Checker::Str(*chain[i], "Tag") != startTag)
                c.Report("Chapter", row, "StageKey",
                         "stage \"" + RowKey(*chain[i]) + "\" joins the chapter because its key contains \"" +
                             identifier + "\", but its Tag differs from the start stage's");
            // FINAL must sit on the last stage and nowhere else. In a chain of three, FINAL at
            // index 1 is reported because 2 < 3, and a last stage at index 2 that is not FINAL is
            // reported because 3 == 3. One chain can give both findings. The order is that of the
            // table, not of the stage numbers.
            const bool final = Checker::Str(*chain[i], "StageType") == "FINAL";
            if (final && i + 1 < chain.size())
                c.Report("Chapter", row, "StageKey",
                         "stage \"" + RowKey(*chain[i]) +
                             "\" is FINAL but is not the chapter's last stage (it would end the run)");
            if (!final && i + 1 == chain.size())
                c.Report("Chapter", row, "StageKey",
                         "the chapter's last stage \"" + RowKey(*chain[i]) + "\" is not FINAL");
        }
    }
}

void CheckChallenges(Checker& c)
{
    for (const auto& row : c.Data().Rows("Challenge")) {
        c.Loc("Challenge", row, "NameKey");
        c.Loc("Challenge", row, "ConditionDesc");
        if (Checker::Str(row, "ConditionType") == "CLEAR_STAGE_KEY")
            c.Ref("Challenge", row, "ConditionKey", "Stage");
        else
            c.Report("Challenge", row, "ConditionType", "only CLEAR_STAGE_KEY activates a challenge");
        if (Checker::Length(row, "StageKey") == 0)
            c.Report("Challenge", row, "StageKey", "a challenge needs a stage");
        c.Ref("Challenge", row, "StageKey", "Stage");
    }
    const EnumSpec* grades = FindEnum("EUserGrade");
    // Once set, the flag stays set for all later rows, so the result depends on the table order of
    // the grades. It is set before the test further down, so the first MAX row already skips the
    // challenge checks. Rewards are checked above that test and so cover every grade, capped or
    // not.
    bool capped = false;
    for (const auto& row : c.Data().Rows("Grade")) {
        const std::string up = Checker::Str(row, "UpgradeGrade");
        if (up == "MAX")
            capped = true;
        c.Ref("Grade", row, "GradeRewardType", "Item");
        ItemRewardsGrant(c, "Grade", row, "GradeRewardType", "a grade reward");
        c.SameLength("Grade", row, {"GradeRewardType", "GradeRewardValue"});
        if (capped)
            continue; // from the first MAX row on, rows make no challenge
        c.Ref("Grade", row, "RoundStageKey", "Stage");
        c.Ref("Grade", row, "GradeChallengeKey", "Stage");
        // Only a stage that exists can have the wrong type; a missing one is left to the Ref call
        // above.
        if (const nlohmann::json* final = c.Data().Find("Stage", Checker::Str(row, "GradeChallengeKey"));
            final && Checker::Str(*final, "StageType") != "FINAL")
            c.Report("Grade", row, "GradeChallengeKey", "the final grade-challenge stage must be of type FINAL");
        // Compares positions in EUserGrade, not names. From value 2 only 3 is accepted: 2 to 4
        // skips a grade and 2 to 2 stays in place, so both are reported. If either name is not in
        // the enum, the step cannot be measured and the test is skipped.
        const auto from = grades->Value(Checker::Str(row, "UserGrade"));
        const auto to = grades->Value(up);
        if (from && to && *to != *from + 1)
            c.Report("Grade", row, "UpgradeGrade", "a grade challenge raises the grade by one step");
    }
    for (const auto& row : c.Data().Rows("Dungeon")) {
        c.Loc("Dungeon", row, "NameKey");
        c.Loc("Dungeon", row, "ConditionDesc");
        c.Ref("Dungeon", row, "PurchaseCostType", "Item");
        const std::string tag = Checker::Str(row, "StageTag");
        bool any = false;
        for (const auto& stage : c.Data().Rows("Stage"))
            any = any || Checker::Str(stage, "Tag") == tag;
        if (!any)
            c.Report("Dungeon", row, "StageTag", "no stage has the tag \"" + tag + "\"");
        // Equal values pass. With ResetValue 5 and ValueMax 3 the row is reported, as the refill
        // would not fit under the maximum.
        if (Checker::Int(row, "ValueMax") < Checker::Int(row, "ResetValue"))
            c.Report("Dungeon", row, "ValueMax", "is below ResetValue, so a daily refill would be cut");
        if (Checker::Str(row, "ConditionType") != "PLAYERLEVEL")
            c.Report("Dungeon", row, "ConditionType", "only PLAYERLEVEL opens a dungeon");
    }
}

} // namespace

// No call needs another's result: the chapter check builds its own list of challenge, grade and
// dungeon stages from the data. Changing the order only changes the order in which findings are
// made.
void CheckStageTables(Checker& c)
{
    CheckStages(c);
    CheckChapters(c);
    CheckChallenges(c);
}

} // namespace korvane::tablecheck
