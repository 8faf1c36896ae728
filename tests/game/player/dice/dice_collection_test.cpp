// The player's dice through its records: the start-up dice, what a stored "Dice" and "DiceInfo"
// load as (bad entries included), adding and removing dice with the uid pool, and that what the
// growth operations save reads back the same in a fresh run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/log/log.h"
#include "game/skills/stats/stat_system.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

// The base SetUp has already started one run over an empty store when a test body begins.
// StartWith replaces the stored records and starts another, and Owned sums up the result as
// key#uid@level in list order, so one comparison covers kind, uid, level and order.
class DiceCollectionTest : public testing::DicePlayerFixture {
protected:
    // A fresh run over these stored records.
    void StartWith(const std::map<std::string, std::string>& records)
    {
        // The records must be on disk before Start, which opens the store and loads from it.
        store.Seed(records);
        Start();
    }
    std::vector<std::string> Owned() const
    {
        std::vector<std::string> owned;
        for (const auto& dice : player->DiceItems())
            owned.push_back(dice->Key() + "#" + std::to_string(dice->UId()) + "@" + std::to_string(dice->Level()));
        return owned;
    }
};

TEST_F(DiceCollectionTest, AFirstStartOwnsTheStartUpDiceAndWritesNothing)
{
    EXPECT_EQ(Owned(), (std::vector<std::string>{"dice_royal#0@1", "dice_normal#1@1"}));
    EXPECT_EQ(Kind(kRoyal).MemberDices().size(), 1u);
    // The start-up dice hold 0 and 1, so the smallest free uid is 2. Asking for it takes nothing
    // out of the pool.
    EXPECT_EQ(player->GetDiceNewUid(), 2);
    // Saves reach the disk during a step, so without this one the write count would be 0 even if a
    // save were waiting.
    runner->Step();
    EXPECT_EQ(store.Writes(), 0);
    EXPECT_EQ(store.OnDisk().count("Dice"), 0u);
    EXPECT_EQ(store.OnDisk().count("DiceInfo"), 0u);
}

TEST_F(DiceCollectionTest, StoredDiceLoadWhatTheyCan)
{
    struct Case {
        const char* name;
        const char* stored;
        std::vector<std::string> owned;
    };
    // A stored list, even an empty one, is taken as it is; the start-up dice come only when there
    // is no record. In the repeated-uid case the second entry cannot keep 0 and does not get 1
    // either, because the third entry claims it, so it becomes 2. An entry without a level loads
    // at level 1.
    const Case cases[] = {
        {"an empty list owns nothing", R"({"DiceData":[]})", {}},
        {"a missing list owns nothing", R"({})", {}},
        {"levels are clamped to the kind",
         R"({"DiceData":[{"Key":"dice_royal","Uid":4,"Level":0},{"Key":"dice_royal","Uid":5,"Level":99}]})",
         {"dice_royal#4@1", "dice_royal#5@20"}},
        {"an unknown kind is skipped",
         R"({"DiceData":[{"Key":"dice_gone","Uid":0,"Level":2},{"Key":"dice_normal","Uid":1,"Level":2}]})",
         {"dice_normal#1@2"}},
        {"a repeated uid takes the smallest free one",
         R"({"DiceData":[{"Key":"dice_royal","Uid":0},{"Key":"dice_normal","Uid":0},{"Key":"dice_normal","Uid":1}]})",
         {"dice_royal#0@1", "dice_normal#2@1", "dice_normal#1@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only "Dice" is stored, so the kinds start as newly built and take their members from
        // this list.
        StartWith({{"Dice", c.stored}});
        EXPECT_EQ(Owned(), c.owned);
    }
}

TEST_F(DiceCollectionTest, StoredKindsLoadWhatTheyCan)
{
    struct Case {
        const char* name;
        const char* stored;
        int rank;
        std::int64_t rankExp;
        std::vector<int> cube;
        const char* firstAbility; // null: as constructed
        const char* firstRune;
    };
    // Each case breaks one part of the record and expects the rest to load. Numbers are brought
    // into range, so Rank 40 becomes RankMax 5 and cube steps 99 and -1 become 16 and 0. A key
    // with no row leaves its slot as built, and entries beyond the number of slots are dropped.
    const Case cases[] = {
        {"an unknown kind is skipped, the next still loads",
         R"({"Infos":[{"DiceKey":"dice_gone","Rank":3},{"DiceKey":"dice_royal","Rank":3,"RankExp":4}]})",
         3,
         4,
         {1, 1, 1},
         nullptr,
         "rune_a_0"},
        {"a rank above RankMax is clamped, a negative RankExp reads as 0",
         R"({"Infos":[{"DiceKey":"dice_royal","Rank":40,"RankExp":-7}]})",
         5,
         0,
         {1, 1, 1},
         nullptr,
         "rune_a_0"},
        {"a rank below 1 is clamped",
         R"({"Infos":[{"DiceKey":"dice_royal","Rank":-1}]})",
         1,
         0,
         {1, 1, 1},
         nullptr,
         "rune_a_0"},
        {"cube steps are clamped and extra sides ignored",
         R"({"Infos":[{"DiceKey":"dice_royal","CubeData":{"SideData":[{"Step":99},{"Step":-1},{},{"Step":5}]}}]})",
         1,
         0,
         {16, 0, 1},
         nullptr,
         "rune_a_0"},
        {"a missing cube stays as built",
         R"({"Infos":[{"DiceKey":"dice_royal","CubeData":null}]})",
         1,
         0,
         {1, 1, 1},
         nullptr,
         "rune_a_0"},
        {"abilities past the fourth are ignored, an unknown key keeps its slot",
         R"({"Infos":[{"DiceKey":"dice_royal","AbilityData":{"Abilities":[{"Key":"no_such","Value":1},)"
         R"({"Key":"abil_hp","Value":0.1},{"Key":"abil_hp"},{"Key":"abil_hp"},{"Key":"abil_crit"}]}}]})",
         1,
         0,
         {1, 1, 1},
         nullptr,
         "rune_a_0"},
        {"unknown and extra runes keep their state",
         R"({"Infos":[{"DiceKey":"dice_royal","RuneSystemData":{"RuneDatas":[{"Key":"rune_a_2","Level":2},)"
         R"({"Key":"no_such_rune"},{"Key":"rune_a_1"}]}}]})",
         1,
         0,
         {1, 1, 1},
         nullptr,
         "rune_a_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWith({{"DiceInfo", c.stored}});
        // Fetched after StartWith, since each start makes a new player with new kinds.
        DiceInfo& royal = Kind(kRoyal);
        EXPECT_EQ(royal.Rank(), c.rank);
        EXPECT_EQ(royal.RankExp(), c.rankExp);
        // The checks read what would be written back, so they also cover that corrected values,
        // not the stored ones, go into the next save.
        const DiceInfoData saved = royal.Save();
        std::vector<int> cube;
        for (const CubeSideData& side : saved.CubeData.SideData)
            cube.push_back(side.Step);
        EXPECT_EQ(cube, c.cube);
        EXPECT_EQ(saved.AbilityData.Abilities.size(), 4u);
        // Slot 0 must still be abil_power, including in the case that stores an unknown key there.
        EXPECT_EQ(saved.AbilityData.Abilities[0].Key, c.firstAbility ? c.firstAbility : "abil_power");
        // ASSERT, because the next lines index both entries.
        ASSERT_EQ(saved.RuneSystemData.RuneDatas.size(), 2u);
        EXPECT_EQ(saved.RuneSystemData.RuneDatas[0].Key, c.firstRune);
        EXPECT_EQ(saved.RuneSystemData.RuneDatas[1].Key, "rune_b_0");
        // The members carry the loaded rank.
        EXPECT_EQ(royal.LeaderDice().Rank(), c.rank);
    }
}

TEST_F(DiceCollectionTest, WhatTheGrowthSavesReadsBackTheSameInAFreshRun)
{
    // This reference belongs to the first run. After Start below, the kind is looked up again
    // through the new player.
    DiceInfo& royal = Kind(kRoyal);
    GiveStock("gold", 100000);
    GiveStock("cube_coin", 1);
    // Rank 1 needs a gauge of 2 and 100 gold, so this is exactly enough for the one rank-up.
    royal.AddExp(2);
    ASSERT_EQ(royal.RankUp(true), EResult::SUCCESS);
    ASSERT_EQ(royal.CubeSys().TryStepUp(), EResult::SUCCESS);
    ASSERT_TRUE(royal.AbilitySys().ChangeAbilities());
    // The lock is set after the abilities were drawn, so the record carries a changed lock as well
    // as changed abilities.
    royal.AbilitySys().Abilities()[0].ToggleLock();
    ASSERT_EQ(royal.RuneSys().TryRuneActivate(), EResult::SUCCESS);
    runner->Step();
    const std::string written = store.OnDisk("DiceInfo").value_or("");
    ASSERT_FALSE(written.empty());
    // The text on disk equals the live state, so no operation above was left out of the save. The
    // second half then shows that loading loses nothing either.
    EXPECT_EQ(written, player->DiceInfoSys()->SaveJson());

    Start();
    EXPECT_EQ(player->DiceInfoSys()->SaveJson(), written);
    EXPECT_EQ(Kind(kRoyal).Rank(), 2);
    EXPECT_TRUE(Kind(kRoyal).RuneSys().Runes()[0]->Activate());
    EXPECT_EQ(Kind(kRoyal).RuneSys().Runes()[0]->Level(), 1);
}

TEST_F(DiceCollectionTest, ARuneActivationAloneIsSaved)
{
    // A single activation moves the rune from rune_a_0 to rune_a_1. No other growth operation runs
    // here, so the new key can be read back only if the activation itself asks for a save.
    ASSERT_EQ(Kind(kNormal).RuneSys().TryRuneActivate(), EResult::SUCCESS);
    runner->Step();
    Start();
    EXPECT_EQ(Kind(kNormal).RuneSys().Runes()[0]->Row()->Key, "rune_a_1");
}

TEST_F(DiceCollectionTest, AnAddedDiceGetsAUidItsKindAndTheStatsOfItsLevel)
{
    std::vector<std::string> events;
    player->onDiceAdded.Add([&](DiceClass& d) { events.push_back("added " + std::to_string(d.UId())); });
    player->onDiceRemoved.Add([&](DiceClass& d) { events.push_back("removed " + std::to_string(d.UId())); });
    // The 77 does not survive: AddDice gives every added dice the smallest free uid, here 2.
    auto reward = std::make_unique<DiceClass>(kRoyal, 1, 0, 77);
    reward->UpdateRewardLevel(4);
    DiceClass* added = player->AddDice(std::move(reward), true);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->UId(), 2);
    // The reward was built at level 1 and raised to 4, so the three steps below 4 must be in
    // place, each with three operations.
    EXPECT_EQ(added->StatOpsByLevel().size(), 3u * 3u);
    EXPECT_EQ(&Kind(kRoyal).LeaderDice(), added);
    // Three level steps give 1.3 and the cube's HP side at step 1 gives 1.02; rank 1 adds no
    // scale. The result is 1326.
    EXPECT_NEAR(added->Stats()->Item(EStat::HP).Final(), 1000 * 1.3 * 1.02, 1e-6);
    EXPECT_EQ(player->AddDice(std::make_unique<DiceClass>(kNormal, 1, 0, 0), false)->UId(), 3);
    runner->Step();
    // Comparing the exact text pins the field names, their order and the order of the dice in the
    // list.
    EXPECT_EQ(store.OnDisk("Dice"),
              R"({"DiceData":[{"Key":"dice_royal","Uid":0,"Level":1},)"
              R"({"Key":"dice_normal","Uid":1,"Level":1},{"Key":"dice_royal","Uid":2,"Level":4},)"
              R"({"Key":"dice_normal","Uid":3,"Level":1}]})");

    // RemoveDice hands ownership to the caller, and the dice lives on in this pointer after
    // leaving its kind.
    std::unique_ptr<DiceClass> removed = player->RemoveDice(*player->DiceItems().front());
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(Kind(kRoyal).MemberDices().size(), 1u);
    // A dice the player does not own gives null, yet onDiceRemoved is still raised for it, as the
    // last event shows. Listeners must allow for that.
    DiceClass stranger(kRoyal, 1, 0, 99);
    EXPECT_EQ(player->RemoveDice(stranger), nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"added 2", "removed 0", "removed 99"}));
    EXPECT_EQ(player->GetDiceNewUid(), 0); // the removed uid comes back first
}

TEST_F(DiceCollectionTest, ADiceRewardJoinsTheOwnedDiceAndGivesItsKindTheRankExperience)
{
    // Level 3 and rank experience 5: the level goes to the new dice, the experience to the kind.
    // At level 3 it passes the level 1 dice and leads the kind.
    EXPECT_TRUE(player->ReceiveDice(Vessa::GeneratedDice{kRoyal, 3, 5, 0}));
    ASSERT_EQ(player->DiceItems().size(), 3u);
    const DiceClass& given = *player->DiceItems().back();
    EXPECT_EQ(given.UId(), 2);
    EXPECT_EQ(given.Level(), 3);
    EXPECT_EQ(given.StatOpsByLevel().size(), 2u * 3u);
    EXPECT_EQ(Kind(kRoyal).RankExp(), 5);
    EXPECT_EQ(&Kind(kRoyal).LeaderDice(), &given);
    // An unknown kind refuses the whole reward and leaves the owned list as it was.
    EXPECT_FALSE(player->ReceiveDice(Vessa::GeneratedDice{"dice_gone", 1, 5, 0}));
    EXPECT_EQ(player->DiceItems().size(), 3u);
}

TEST_F(DiceCollectionTest, TenThousandDiceGrowTheUidPoolByABlock)
{
    std::string stored = R"({"DiceData":[)";
    // The comma goes before each entry but the first, since JSON allows none after the last.
    for (int uid = 0; uid < 10000; ++uid)
        stored += std::string(uid ? "," : "") + R"({"Key":"dice_normal","Uid":)" + std::to_string(uid) + "}";
    stored += "]}";
    StartWith({{"Dice", stored}});
    // Uids 0 … 9999 are all in use, so the pool must reach further: it runs to 19999 and the next
    // free uid is 10000.
    EXPECT_EQ(player->UidEntries().size(), 20000u);
    EXPECT_EQ(player->UidEntries().back(), 19999);
    EXPECT_EQ(player->GetDiceNewUid(), 10000);
    player->RemoveDice(*player->DiceItems()[17]);
    // Dice 17 has uid 17, and freeing it makes it the smallest free one again, ahead of 10000.
    EXPECT_EQ(player->GetDiceNewUid(), 17);
}

TEST_F(DiceCollectionTest, TheUnlockFollowsThePlayersLevelAndGrade)
{
    // The royal kind needs level 2, the normal kind grade 2 (E3).
    EXPECT_FALSE(Kind(kRoyal).CheckUnlock());
    EXPECT_FALSE(Kind(kNormal).CheckUnlock());
    // Account level 1 asks for 100 experience, so this reaches level 2, the royal kind's
    // requirement.
    player->AddLevelExp(100);
    EXPECT_TRUE(Kind(kRoyal).CheckUnlock());
    player->UpdateGrade(EUserGrade::E3);
    EXPECT_TRUE(Kind(kNormal).CheckUnlock());
}

TEST_F(DiceCollectionTest, RankExperienceForAnUnknownKindChangesNothing)
{
    const std::string before = player->DiceInfoSys()->SaveJson();
    // Nothing is asserted between the two calls; the valid one after it shows that the system goes
    // on working, and its experience alone is enough to change the stored record.
    player->DiceInfoSys()->AddRankExp("dice_gone", 5);
    player->DiceInfoSys()->AddRankExp(kRoyal, 5);
    EXPECT_EQ(Kind(kRoyal).RankExp(), 5);
    runner->Step();
    EXPECT_NE(store.OnDisk("DiceInfo"), before);
}

} // namespace
} // namespace korvane
