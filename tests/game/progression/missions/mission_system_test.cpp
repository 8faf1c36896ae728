// Missions and their system: what each kind counts, the single completion, spending, repeats,
// achievement chains with their take-over, the guide step, the day's score and the badge, the
// daily reset (at its time and at a load after it), the feature pass and the saved progress.
#include "game/progression/missions/mission_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"
#include "engine/reactive/reactive_property.h"
#include "game/battle_events/battle_events.h"
#include "game/progression/features/feature_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/stages/stage.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono;

// A tick is 100 nanoseconds, so an hour is 3600 × 10,000,000 ticks.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;

// The columns a test may want to change; the rest are fixed in MissionRow, so a row states only
// what matters to its test.
struct RowOptions {
    bool repeat = false;
    std::int64_t score = 0;
    // What it names depends on the condition: a stage key for CLEAR_STAGE_KEY, an item key for
    // SPEND_GOLD.
    std::string conditionKey;
    EFeature feature = EFeature::NONE;
    // A time of day counted from midnight, not an instant: 15 hours, or 540,000,000,000 ticks.
    std::int64_t resetTime = 15 * kTicksPerHour;
};

// Rewards 100 gold.
Vessa::RowMission MissionRow(std::string key, EMissionType type, ERequireCondition condition, std::int64_t goal,
                             const RowOptions& options = {})
{
    // Item kind, key and amount are parallel lists with one entry per reward, so they must stay
    // the same length.
    return Vessa::RowMission(std::move(key), type, options.repeat, "", condition, options.conditionKey, goal,
                             {EItemType::CURRENCY}, {"gold"}, {"100"}, options.resetTime, EMissionMovementType::NONE,
                             options.score, options.feature);
}

// Stands in for the game around the missions: it owns the level, the grade and the delegates that
// MissionSources points to, and tests raise events on them. A test loads rows with UseMissions,
// then calls Start, and may call Restart to go through the saved text.
class MissionTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // 10:00 UTC, five hours before the daily reset.
        runner->Clock().SetUtcNow(engine::UtcTime(sys_days(year(2026) / 6 / 1) + hours(10)));
        StartClock();
        UseItems({testing::ItemRow("gold", 500, 1000000), testing::ItemRow("dia", 0, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // The one feature row, which the guide mission g1 unlocks in the day tests.
        ASSERT_TRUE(
            Vessa::Tables::Feature().Load({Vessa::RowFeature(EFeature::DUNGEON, "name", "", false, true, "", "")}).ok);
        features = std::make_unique<FeatureSystem>();
        ASSERT_TRUE(features->LoadJson("", &error));

        // The sources hold plain pointers and lambdas into this fixture, so the mission system
        // must be destroyed before these members.
        sources.level = &level;
        sources.grade = &grade;
        sources.diceLevelUp = [this](std::function<void()> handler) { return diceLevelUps.Add(std::move(handler)); };
        sources.diceRankUp = [this](std::function<void()> handler) { return diceRankUps.Add(std::move(handler)); };
        sources.cubeRolled = [this](std::function<void()> handler) { return cubeRolls.Add(std::move(handler)); };
        sources.abilityChanged = [this](std::function<void()> handler) {
            return abilityChanges.Add(std::move(handler));
        };
        sources.diceAdded = [this](std::function<void(EDiceType)> handler) {
            return diceAdded.Add(std::move(handler));
        };
    }
    void TearDown() override
    {
        // The missions go first, since they were given a plain pointer to the feature system and
        // pay their rewards into the inventory.
        missions.reset();
        features.reset();
        InventorySystem::Bind(nullptr);
        inventory.reset();
        // The tables outlive the fixture, so the rows are emptied out for the next test.
        EXPECT_TRUE(Vessa::Tables::Mission().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Feature().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // Has to come before Start, which makes the missions from the rows loaded here.
    void UseMissions(std::vector<Vessa::RowMission> rows)
    {
        ASSERT_TRUE(Vessa::Tables::Mission().Load(std::move(rows)).ok);
    }
    // A start: the system is made and loads the stored text ("" for none).
    void Start(const std::string& stored)
    {
        // Dropped before the new one is made. Assigning alone would build the new system while the
        // old one still listened to the same delegates and events.
        missions.reset();
        missions = std::make_unique<MissionSystem>(sources, features.get());
        std::string error;
        ASSERT_TRUE(missions->LoadJson(stored, &error)) << error;
    }
    // A start from what the last frame's flush wrote.
    void Restart()
    {
        // The frame makes the flush write the record; without it Start would read what an earlier
        // frame left on disk.
        runner->Step();
        Start(OnDisk("Mission"));
    }
    // A missing key is reported without ending the test, and the first mission is returned so that
    // the reference stays valid. This needs a system with at least one mission.
    KorvaneMission& Find(const std::string& key) const
    {
        for (const auto& mission : missions->All())
            if (mission->Row->Key == key)
                return *mission;
        ADD_FAILURE() << "no mission " << key;
        return *missions->All().front();
    }
    std::vector<std::string> Shown(EMissionType type) const
    {
        std::vector<std::string> keys;
        for (const KorvaneMission* mission : missions->Item(type))
            keys.push_back(mission->Row->Key);
        return keys;
    }
    // Raises n separate events rather than one of size n, so every count on the way is seen and a
    // goal in the middle is not jumped over.
    void LevelUps(int n)
    {
        for (int i = 0; i < n; ++i)
            diceLevelUps.Invoke();
    }

    engine::ReactiveProperty<int> level{1};
    engine::ReactiveProperty<EUserGrade> grade{EUserGrade::E5};
    engine::Delegate<void()> diceLevelUps;
    engine::Delegate<void()> diceRankUps;
    engine::Delegate<void()> cubeRolls;
    engine::Delegate<void()> abilityChanges;
    engine::Delegate<void(EDiceType)> diceAdded;
    MissionSources sources;
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<FeatureSystem> features;
    // Declared last and so destroyed first, ahead of the sources and systems it points to.
    std::unique_ptr<MissionSystem> missions;
};

// Each case builds a system with a single mission, raises one event and compares the count. The
// cases expecting 0 raise an event of the same source that must not count, such as another stage
// key or the other kind of dice.
TEST_F(MissionTest, EachKindCountsItsOwnEvents)
{
    const StageClearRecord clear{"ch_1_2"};
    struct Case {
        ERequireCondition condition;
        std::string conditionKey;
        std::function<void()> act;
        std::int64_t expected;
    };
    const Case cases[] = {
        {ERequireCondition::VICTORY, "", [&] { BattleEvents::onStageClear().Emit(clear); }, 1},
        {ERequireCondition::CLEAR_STAGE_KEY, "ch_1_2", [&] { BattleEvents::onStageClear().Emit(clear); }, 1},
        {ERequireCondition::CLEAR_STAGE_KEY, "ch_1_3", [&] { BattleEvents::onStageClear().Emit(clear); }, 0},
        {ERequireCondition::ACT_GACHA, "",
         [] {
             MissionPurchaseFeed::Report({EProductAttribute::GACHA, false});
         },
         1},
        {ERequireCondition::ACT_GACHA, "",
         [] {
             MissionPurchaseFeed::Report({EProductAttribute::FIXED, true});
         },
         0},
        {ERequireCondition::ACT_WATCH_AD, "",
         [] {
             MissionPurchaseFeed::Report({EProductAttribute::FIXED, true});
         },
         1},
        {ERequireCondition::ACT_WATCH_AD, "",
         [] {
             MissionPurchaseFeed::Report({EProductAttribute::GACHA, false});
         },
         0},
        {ERequireCondition::ACT_DICE_LEVELUP, "", [&] { diceLevelUps.Invoke(); }, 1},
        {ERequireCondition::ACT_DICE_RANKUP, "", [&] { diceRankUps.Invoke(); }, 1},
        {ERequireCondition::ACT_CUBE_ROLL, "", [&] { cubeRolls.Invoke(); }, 1},
        {ERequireCondition::ACT_ABILITY_CHANGE, "", [&] { abilityChanges.Invoke(); }, 1},
        {ERequireCondition::GET_NORMAL_DICE, "", [&] { diceAdded.Invoke(EDiceType::NORMAL); }, 1},
        {ERequireCondition::GET_NORMAL_DICE, "", [&] { diceAdded.Invoke(EDiceType::ROYAL); }, 0},
        {ERequireCondition::GET_ROYAL_DICE, "", [&] { diceAdded.Invoke(EDiceType::ROYAL); }, 1},
        {ERequireCondition::PLAYERLEVEL, "", [&] { level.SetValue(7); }, 6},
        {ERequireCondition::PLAYERGRADE, "", [&] { grade.SetValue(EUserGrade::D5); }, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.condition)) + " " + c.conditionKey);
        RowOptions options;
        options.conditionKey = c.conditionKey;
        // A goal of 100 is out of reach for every case, so no completion gets in the way of the
        // count.
        UseMissions({MissionRow("m", EMissionType::DAILY, c.condition, 100, options)});
        Start("");
        // The difference is compared, because a level mission does not start from 0: it follows
        // the level itself, which begins at 1, so going to 7 adds 6.
        const std::int64_t before = Find("m").CurCount.Value();
        c.act();
        EXPECT_EQ(Find("m").CurCount.Value() - before, c.expected);
    }
    // Conditions no mission counts make no mission.
    UseMissions({MissionRow("never", EMissionType::DAILY, ERequireCondition::NEVER, 1),
                 MissionRow("m", EMissionType::DAILY, ERequireCondition::VICTORY, 1)});
    Start("");
    EXPECT_EQ(missions->All().size(), 1u);
}

TEST_F(MissionTest, KillsReachingTheGoalCompleteOnceAndABossCountsForBoth)
{
    UseMissions({MissionRow("kill", EMissionType::DAILY, ERequireCondition::KILL_ENEMY, 10),
                 MissionRow("boss", EMissionType::DAILY, ERequireCondition::KILL_BOSS, 10)});
    // The kill mission starts one short of its goal, and "boss" has no record and starts at 0. A
    // reset instant of 0 means none is stored, so the load keeps the 9 instead of starting the day
    // over.
    Start(R"({"MissionData":[{"Key":"kill","Count":9,"RewardReceived":false}],"ResetDailyMissionTicks":0})");
    KorvaneMission& kill = Find("kill");
    int completed = 0;
    int updated = 0;
    auto c1 = kill.onComplete.Connect([&](KorvaneMission&) { ++completed; });
    auto c2 = kill.onUpdated.Connect([&](KorvaneMission&, bool) { ++updated; });
    const KillRecord slime{"mon_slime", false};
    const KillRecord king{"mon_king", true};

    BattleEvents::onKill().Emit(slime);
    EXPECT_TRUE(kill.IsComplete());
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updated, 1);
    // Kills 11 and 12 still raise the count, but neither event fires again once the goal is
    // reached. The king counts for both missions, the slimes only for "kill".
    BattleEvents::onKill().Emit(king);
    BattleEvents::onKill().Emit(slime);
    EXPECT_EQ(kill.CurCount.Value(), 12);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(updated, 1);
    EXPECT_EQ(Find("boss").CurCount.Value(), 1);
}

TEST_F(MissionTest, SpendingCountsOnlyWhatTheStockFellBy)
{
    RowOptions options;
    options.conditionKey = "gold";
    UseMissions({MissionRow("spend", EMissionType::DAILY, ERequireCondition::SPEND_GOLD, 1000, options)});
    Start("");
    // The opening stock comes from the item row; the amounts beside the next three lines start
    // from it.
    ASSERT_EQ(InventorySystem::Stock("gold"), 500);
    ASSERT_EQ(InventorySystem::Pay("gold", 200), EResult::SUCCESS); // 300
    ASSERT_TRUE(InventorySystem::Add("gold", 500));                 // 800
    ASSERT_EQ(InventorySystem::Pay("gold", 50), EResult::SUCCESS);  // 750
    // 200 + 50 = 250. The stock ends at 750, above where it began, so comparing only start and end
    // would find nothing spent.
    EXPECT_EQ(Find("spend").CurCount.Value(), 250);
}

// Taking the reward sets the count back to 0 and puts a new, unreceived reward object in place, so
// the same mission can be completed and paid again: 500, then 600, then 700 gold.
TEST_F(MissionTest, ARepeatingMissionStartsOverWithNewRewardsOnceTaken)
{
    RowOptions options;
    options.repeat = true;
    UseMissions({MissionRow("again", EMissionType::DAILY, ERequireCondition::ACT_DICE_LEVELUP, 2, options)});
    Start("");
    KorvaneMission& again = Find("again");
    EXPECT_FALSE(again.TryReceiveReward(false)); // not complete
    LevelUps(2);
    const auto firstReward = again.Rewards.front();
    EXPECT_TRUE(again.TryReceiveReward(false));
    EXPECT_EQ(InventorySystem::Stock("gold"), 600);
    EXPECT_EQ(again.CurCount.Value(), 0);
    EXPECT_FALSE(again.IsComplete());
    EXPECT_FALSE(again.IsRewardReceived);
    ASSERT_EQ(again.Rewards.size(), 1u);
    EXPECT_NE(again.Rewards.front(), firstReward);
    EXPECT_FALSE(again.Rewards.front()->IsReceived());
    // The reset mission is at 0 of 2, so a second take right after the first is refused and cannot
    // pay twice.
    EXPECT_FALSE(again.TryReceiveReward(false));
    LevelUps(2); // it counts and completes again
    EXPECT_TRUE(again.TryReceiveReward(false));
    EXPECT_EQ(InventorySystem::Stock("gold"), 700);
}

// Achievements with the same condition form a chain in row order, and only one of them is shown at
// a time. "k1" sits between a1 and a2 to show that a row with another condition does not break the
// chain.
TEST_F(MissionTest, AChainOfThreeShowsOneMissionThatTakesOverTheCount)
{
    UseMissions({MissionRow("a1", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 1),
                 MissionRow("k1", EMissionType::ACHIEVE, ERequireCondition::KILL_ENEMY, 100),
                 MissionRow("a2", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 5),
                 MissionRow("a3", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 10)});
    Start("");
    EXPECT_EQ(Shown(EMissionType::ACHIEVE), (std::vector<std::string>{"a1", "k1"}));
    EXPECT_FALSE(Find("a2").IsActive);

    // Six events against goals of 1 and 5: a1 holds a count of 6 when its reward is taken, and
    // that count passes to a2.
    LevelUps(6); // past the second goal before the first reward
    int chainMoves = 0;
    auto moved = missions->onMissionUpdated.Connect([&] { ++chainMoves; });
    ASSERT_TRUE(Find("a1").TryReceiveReward(false));
    EXPECT_EQ(chainMoves, 1);
    // a2 appears in the place a1 had, ahead of k1, and not at the end.
    EXPECT_EQ(Shown(EMissionType::ACHIEVE), (std::vector<std::string>{"a2", "k1"}));
    KorvaneMission& a2 = Find("a2");
    EXPECT_EQ(a2.CurCount.Value(), 6);
    EXPECT_TRUE(a2.IsComplete());
    // The take-over tests nothing; the next count update raises the completion.
    int completed = 0;
    auto c = a2.onComplete.Connect([&](KorvaneMission&) { ++completed; });
    EXPECT_EQ(completed, 0);
    LevelUps(1);
    EXPECT_EQ(completed, 1);
    ASSERT_TRUE(a2.TryReceiveReward(false));
    // The count carries on through the chain: 6 + 1 + 3 = 10, which is exactly the goal of a3.
    LevelUps(3);
    ASSERT_TRUE(Find("a3").TryReceiveReward(false));
    // With nothing left to take over, the last mission stays shown after its reward until the next
    // load.
    EXPECT_EQ(Shown(EMissionType::ACHIEVE), (std::vector<std::string>{"a3", "k1"}));

    Restart(); // a finished chain shows nothing after a load
    EXPECT_EQ(Shown(EMissionType::ACHIEVE), (std::vector<std::string>{"k1"}));
}

// A repeating mission starts over instead of handing on its count, so the link after it is cut and
// a3 stays inactive even though its condition matches.
TEST_F(MissionTest, ARepeatingAchievementEndsItsChain)
{
    RowOptions repeat;
    repeat.repeat = true;
    UseMissions({MissionRow("a1", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 1),
                 MissionRow("a2", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 2, repeat),
                 MissionRow("a3", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 3)});
    Start("");
    EXPECT_EQ(Find("a1").NextMission, &Find("a2"));
    EXPECT_EQ(Find("a2").NextMission, nullptr);
    LevelUps(1);
    ASSERT_TRUE(Find("a1").TryReceiveReward(false));
    // One more is enough, since a2 took over the count of 1 from a1 and its goal is 2.
    LevelUps(1);
    ASSERT_TRUE(Find("a2").TryReceiveReward(false));
    EXPECT_EQ(Shown(EMissionType::ACHIEVE), (std::vector<std::string>{"a2"}));
    EXPECT_EQ(Find("a2").CurCount.Value(), 0); // started over
    EXPECT_FALSE(Find("a3").IsActive);
}

// A day's set of missions: d1 gives 10 points, which is just what s10 asks for. Of the guide
// missions, g1 is complete from the start at level 1, g2 needs level 3 and g3 a cube roll. The
// fixture's clock stands at 10:00, before the 15:00 reset.
class MissionDayTest : public MissionTest {
protected:
    void SetUp() override
    {
        MissionTest::SetUp();
        RowOptions ten;
        ten.score = 10;
        RowOptions feature;
        feature.feature = EFeature::DUNGEON;
        UseMissions({MissionRow("d1", EMissionType::DAILY, ERequireCondition::ACT_DICE_LEVELUP, 1, ten),
                     MissionRow("s10", EMissionType::MISSION_SCORE, ERequireCondition::MISSION_SCORE, 10),
                     MissionRow("g1", EMissionType::GUIDE, ERequireCondition::PLAYERLEVEL, 1, feature),
                     MissionRow("g2", EMissionType::GUIDE, ERequireCondition::PLAYERLEVEL, 3),
                     MissionRow("g3", EMissionType::GUIDE, ERequireCondition::ACT_CUBE_ROLL, 1)});
    }
    // A record of d1 rewarded today, with the given reset instant.
    static std::string RewardedDaily(std::int64_t resetTicks)
    {
        // Written as text so that the load itself is tested. The other missions have no entry and
        // start fresh.
        return R"({"MissionData":[{"Key":"d1","Count":1,"RewardReceived":true}],"ResetDailyMissionTicks":)" +
            std::to_string(resetTicks) + "}";
    }
    // Nanoseconds since 1970 divided by 100 are ticks, added to the ticks of the Unix epoch. The
    // hours are simply added to the date, so a value past 24 runs into the next day: 39 is 15:00
    // on 2 June.
    std::int64_t TodayAt(int hour) const
    {
        return engine::DateTime(
                   engine::DateTime::UnixEpochTicks +
                       duration_cast<nanoseconds>((sys_days(year(2026) / 6 / 1) + hours(hour)).time_since_epoch())
                               .count() /
                           100,
                   engine::EDateTimeKind::UTC)
            .Ticks();
    }
};

TEST_F(MissionDayTest, GuideStepScoreAndBadge)
{
    Start("");
    // A guide mission complete from the start unlocks its feature without a toast.
    EXPECT_TRUE((*features)[EFeature::DUNGEON]->IsUnlock());
    // Taking the reward does not move the guide: g1 stays current, so the second take is refused,
    // and the step to g2 happens only when NextGuideMission is called.
    EXPECT_EQ(missions->CurGuideMission(), &Find("g1"));
    EXPECT_FALSE(missions->IsActivateRedDot()); // a complete guide mission alone
    EXPECT_TRUE(missions->TryRewardGuideMission());
    EXPECT_FALSE(missions->TryRewardGuideMission());
    EXPECT_EQ(missions->NextGuideMission(), &Find("g2"));

    LevelUps(1);
    // d1 is complete and unrewarded, and that lights the badge, which the finished guide mission
    // did not.
    EXPECT_TRUE(missions->IsActivateRedDot());
    ASSERT_TRUE(Find("d1").TryReceiveReward(false));
    // The points come with taking the reward of d1, not with completing it, and they complete s10
    // in the same call.
    EXPECT_EQ(missions->ScoreAccumulated().Value(), 10);
    EXPECT_TRUE(Find("s10").IsComplete());
    EXPECT_TRUE(missions->IsActivateRedDot()); // the score mission waits now
    ASSERT_TRUE(Find("s10").TryReceiveReward(false));
    EXPECT_FALSE(missions->IsActivateRedDot());
    EXPECT_TRUE(missions->IsCompleteRedDot());

    // After a load the score is what the rewarded missions gave, and the guide steps past the
    // rewarded g1.
    Restart();
    EXPECT_EQ(missions->ScoreAccumulated().Value(), 10);
    EXPECT_EQ(missions->CurGuideMission(), &Find("g2"));
}

TEST_F(MissionDayTest, TheGuideStopsAtItsLastMission)
{
    // The three guide missions are rewarded, so the load finds no open one to step to. The entry
    // "gone" has no row and no RewardReceived field, and the load must still succeed.
    Start(R"({"MissionData":[{"Key":"g1","Count":1,"RewardReceived":true},{"Key":"g2","Count":3,"RewardReceived":true},
              {"Key":"g3","Count":1,"RewardReceived":true},{"Key":"gone","Count":4}]})");
    EXPECT_EQ(missions->CurGuideMission(), &Find("g3"));
    EXPECT_EQ(missions->NextGuideMission(), &Find("g3"));
    // Asked twice, because a step past the end would show itself on a repeated call.
    EXPECT_EQ(missions->NextGuideMission(), &Find("g3"));
}

TEST_F(MissionDayTest, ALoadAfterTheResetTimeStartsTheDayOver)
{
    // The stored reset instant is 09:00 and the clock stands at 10:00, so the reset fell due while
    // the game was not running and the load has to carry it out.
    Start(RewardedDaily(TodayAt(9)));
    EXPECT_EQ(missions->ScoreAccumulated().Value(), 0);
    EXPECT_EQ(Find("d1").CurCount.Value(), 0);
    EXPECT_FALSE(Find("d1").IsRewardReceived);
    // The next reset takes its hour from the rows and not from the stored instant: 15:00 today,
    // not 09:00 tomorrow.
    EXPECT_EQ(missions->NextDailyResetTicks(), TodayAt(15));
    // The reset is kept at once.
    runner->Step();
    EXPECT_NE(OnDisk("Mission").find(R"("RewardReceived":false)"), std::string::npos);
    EXPECT_NE(OnDisk("Mission").find(std::to_string(TodayAt(15))), std::string::npos);

    // No stored instant: nothing is reset, the next reset is armed.
    Start(RewardedDaily(0));
    EXPECT_TRUE(Find("d1").IsRewardReceived);
    EXPECT_EQ(missions->ScoreAccumulated().Value(), 10);
    EXPECT_EQ(missions->NextDailyResetTicks(), TodayAt(15));
}

TEST_F(MissionDayTest, TheDailyResetRunsAtItsTimeOfDay)
{
    // The stored instant is still five hours ahead, so this load leaves the rewarded mission as it
    // was.
    Start(RewardedDaily(TodayAt(15)));
    EXPECT_TRUE(Find("d1").IsRewardReceived);
    // 14:00, one hour short of the reset; the next step ends one second past 15:00.
    Advance(hours(4));
    EXPECT_TRUE(Find("d1").IsRewardReceived);
    Advance(hours(1) + seconds(1));
    EXPECT_FALSE(Find("d1").IsRewardReceived);
    EXPECT_EQ(missions->ScoreAccumulated().Value(), 0);
    // The reset arms the following one, 24 hours after the one that just ran.
    EXPECT_EQ(missions->NextDailyResetTicks(), TodayAt(15 + 24));
    runner->Step();
    EXPECT_NE(OnDisk("Mission").find(R"("RewardReceived":false)"), std::string::npos);
}

// Restarting does not move the clock past 15:00, so the daily mission keeps its 4 of 10 just as
// the achievement does.
TEST_F(MissionTest, ProgressShortOfTheGoalSurvivesARestart)
{
    UseMissions({MissionRow("d1", EMissionType::DAILY, ERequireCondition::ACT_DICE_LEVELUP, 10),
                 MissionRow("a1", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 10)});
    Start("");
    LevelUps(4);
    Restart();
    EXPECT_EQ(Find("d1").CurCount.Value(), 4);
    EXPECT_EQ(Find("a1").CurCount.Value(), 4);
    EXPECT_TRUE(Find("a1").IsActive);
    EXPECT_FALSE(Find("d1").IsComplete());
}

// The record written in place at every count change is the record mapping's text byte for byte,
// over whatever the buffer held, for plain keys and for keys that need escapes (which the mapping
// writes).
TEST_F(MissionTest, TheRecordWrittenInPlaceIsTheMappingsText)
{
    // Each set needs at least three keys, the first of them "d1", since the second and third are
    // used below for the extreme counts. The second set holds a quote, a tab, a backslash and a
    // letter outside ASCII.
    const std::vector<std::vector<std::string>> keySets = {
        {"d1", "a1", "daily_kill_enemy_with_a_long_key"},
        {"d1", "quo\"te", "tab\there", "back\\slash", "caf\xC3\xA9"},
    };
    for (const std::vector<std::string>& keys : keySets) {
        std::vector<Vessa::RowMission> rows;
        for (const std::string& key : keys)
            rows.push_back(MissionRow(key, EMissionType::DAILY, ERequireCondition::ACT_DICE_LEVELUP, 2));
        rows.push_back(MissionRow("ach", EMissionType::ACHIEVE, ERequireCondition::ACT_DICE_LEVELUP, 1));
        UseMissions(rows);
        Start("");
        // Filled with more text than these records need, so anything the writer failed to cut off
        // would show up in the comparison. The same buffer is used for the later calls, which then
        // write over an earlier record.
        std::string buffer(4096, 'x');
        const auto expectMapping = [&] {
            missions->SaveJsonInto(buffer);
            EXPECT_EQ(buffer, engine::codec::WriteJson(missions->Save())) << keys[1];
        };
        expectMapping();
        LevelUps(2);
        // Puts a received reward into the record, so both values of the flag are written.
        EXPECT_TRUE(Find("d1").TryReceiveReward(false));
        // The two ends of the 64-bit range, to try the number writing with the longest digits and
        // with a minus sign.
        Find(keys[1]).UpdateCount(std::numeric_limits<std::int64_t>::max(), false);
        Find(keys[2]).UpdateCount(std::numeric_limits<std::int64_t>::min(), false);
        expectMapping();
        Restart();
        expectMapping();
        // The text on disk was written before the restart and the buffer after it, so their
        // equality also shows that loading a record and saving it again changes nothing.
        EXPECT_EQ(OnDisk("Mission"), buffer);
    }
}

} // namespace
} // namespace korvane
