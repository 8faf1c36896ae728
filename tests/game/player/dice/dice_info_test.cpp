// A dice kind: its leader and members, the rank rows of its type, rank-ups with their payments and
// refusals, the automatic merge, and the unlock condition.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/skills/stats/stat_system.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

using DiceInfoTest = testing::DiceTablesFixture;

TEST_F(DiceInfoTest, WithNoDiceTheDefaultDiceLeadsAndMembersGoHighestFirst)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    EXPECT_FALSE(kind.bOwned());
    // The kind has no members yet, so LeaderDice falls back to its own level 1 dice with uid 0.
    // Callers get a leader even when bOwned is false.
    EXPECT_EQ(kind.LeaderDice().Level(), 1);
    EXPECT_EQ(kind.LeaderDice().UId(), 0);
    EXPECT_EQ(kind.CurInfoDice(), &kind.LeaderDice());

    DiceClass low(kRoyal, 2, 0, 1), high(kRoyal, 5, 0, 2), equal(kRoyal, 2, 0, 3), other(kNormal, 9, 0, 4);
    kind.AddMember(low);
    kind.AddMember(high);
    kind.AddMember(equal);
    EXPECT_TRUE(kind.bOwned());
    // Added as 2, 5, 2: the higher level moves to the front, and of two equal levels the one added
    // first stays ahead.
    EXPECT_EQ(kind.MemberDices(), (std::vector<DiceClass*>{&high, &low, &equal}));
    EXPECT_EQ(&kind.LeaderDice(), &high);
    kind.RemoveMember(high);
    EXPECT_EQ(&kind.LeaderDice(), &low);

    // The constructor sorts its list the same way and leaves out the level 9 dice of the other
    // kind, which would otherwise lead.
    DiceInfo fromList(Row(kRoyal), 1, {&low, &other, &high});
    EXPECT_EQ(fromList.MemberDices(), (std::vector<DiceClass*>{&high, &low}));
}

TEST_F(DiceInfoTest, TheRankRowIsKeyedByTheKindsTypeAndRank)
{
    struct Case {
        const char* kind;
        int rank;
        const char* row;
    };
    // A rank outside 1 … 5 is brought to the nearer end, so 9 finds roy_5 and 0 finds nor_1, and
    // the row is never null in these cases.
    for (const Case c :
         {Case{kRoyal, 3, "roy_3"}, Case{kNormal, 3, "nor_3"}, Case{kRoyal, 9, "roy_5"}, Case{kNormal, 0, "nor_1"}}) {
        SCOPED_TRACE(c.row);
        DiceInfo kind(Row(c.kind), c.rank, {});
        ASSERT_NE(kind.RowRank(), nullptr);
        EXPECT_EQ(kind.RowRank()->Key, c.row);
    }
}

TEST_F(DiceInfoTest, ARankStepPaysTheOldCostAndGivesTheNewRowsCubeCoins)
{
    DiceClass member(kRoyal, 1, 0, 0);
    DiceInfo kind(Row(kRoyal), 2, {&member});
    kind.AddExp(5); // roy_2 needs 4
    GiveStock("gold", 1000);
    int rankUps = 0;
    engine::ScopedConnection counted = DiceInfo::onDiceRankUp().Add([&](DiceInfo&) { ++rankUps; });
    EXPECT_EQ(kind.RankUp(true), EResult::SUCCESS);
    EXPECT_EQ(kind.Rank(), 3);
    EXPECT_EQ(kind.RankExp(), 1);
    EXPECT_EQ(DiceWallet::Stock("gold"), 1000 - 200);     // roy_2's cost
    EXPECT_EQ(DiceWallet::Stock("cube_coin"), 3 + 4 * 2); // roy_3's cubes
    EXPECT_EQ(member.Rank(), 3);
    EXPECT_EQ(rankUps, 1);
    // Rank 3 gives an HpScale of 0.2 and the cube 0.02; the level 1 member has no level steps, so
    // the sum is 1220.
    EXPECT_NEAR(kind.GetStatValue(EStat::HP), 1000 * (1 + 0.2 + 0.02), 1e-6);
}

TEST_F(DiceInfoTest, RankUpRefusalsChangeNothingAndRaiseNothing)
{
    struct Case {
        const char* name;
        int rank;
        std::int64_t exp;
        std::int64_t gold;
        bool once;
        EResult result;
        bool canRankUp;
    };
    // Rank 2 needs a gauge of 4 and 200 gold, so 3 and 199 are each one short. The top-rank case
    // holds plenty of both, which shows that the rank itself refuses. The same lack of gold gives
    // FAIL_NOT_ENOUGH_CURRENCY for a single rank-up and FAIL_NOT_ENOUGH for a repeated one.
    const Case cases[] = {
        {"at the top rank", 5, 100, 100000, true, EResult::FAIL_MAX_RANK, false},
        {"short of gold", 2, 4, 199, true, EResult::FAIL_NOT_ENOUGH_CURRENCY, false},
        {"below the gauge, once", 2, 3, 100000, true, EResult::FAILURE, false},
        {"below the gauge, repeated", 2, 3, 100000, false, EResult::FAILURE, false},
        {"short of gold, repeated", 2, 4, 199, false, EResult::FAIL_NOT_ENOUGH, false},
        {"gauge and gold held", 2, 4, 200, true, EResult::SUCCESS, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearStock();
        DiceInfo kind(Row(kNormal), c.rank, {});
        kind.AddExp(c.exp);
        GiveStock("gold", c.gold);
        int events = 0;
        // A listener on the kind's own event needs no disconnecting; it goes with the kind at the
        // end of the pass.
        kind.onRankUp.Add([&](DiceInfo&) { ++events; });
        EXPECT_EQ(kind.CanRankUp(), c.canRankUp);
        EXPECT_EQ(kind.RankUp(c.once), c.result);
        // The checks below are for refusals; a success changes all four values.
        if (c.result == EResult::SUCCESS)
            continue;
        EXPECT_EQ(kind.Rank(), c.rank);
        EXPECT_EQ(kind.RankExp(), c.exp);
        EXPECT_EQ(DiceWallet::Stock("gold"), c.gold);
        EXPECT_EQ(events, 0);
    }
}

TEST_F(DiceInfoTest, RankMaxMinusOneReachesRankMaxAndTheNextRankUpIsRefused)
{
    DiceInfo kind(Row(kRoyal), 4, {});
    // Rank 4 takes a gauge of 8 and 400 gold, so both are used up exactly. Rank 5's row asks for 0
    // of each, so the next call would pass on gauge and gold, and only the check of the top rank
    // refuses it.
    kind.AddExp(8);
    GiveStock("gold", 400);
    EXPECT_EQ(kind.RankUp(true), EResult::SUCCESS);
    EXPECT_EQ(kind.Rank(), 5);
    EXPECT_TRUE(kind.IsMaxRank());
    EXPECT_FALSE(kind.CanRankUp());
    EXPECT_EQ(kind.RankUp(true), EResult::FAIL_MAX_RANK);
}

TEST_F(DiceInfoTest, ARepeatedRankUpGoesOnWhileTheGaugeAndTheCurrencyLast)
{
    DiceInfo kind(Row(kRoyal), 1, {});
    kind.AddExp(2 + 4 + 1); // the gauges of ranks 1 and 2, and one over
    GiveStock("gold", 100 + 200 + 300);
    // Rank 1 takes 2 and 100 gold, rank 2 takes 4 and 200. Rank 3 could pay its 300 but has 1 of
    // the 6 it needs, so the loop stops there. Having gone up at all makes the result SUCCESS.
    EXPECT_EQ(kind.RankUp(false), EResult::SUCCESS);
    EXPECT_EQ(kind.Rank(), 3);
    EXPECT_EQ(kind.RankExp(), 1);
    EXPECT_EQ(DiceWallet::Stock("gold"), 300);
}

// The test owns the dice and the kind only points to them, so kind is declared after dices and is
// destroyed first. Each uid equals the dice's index in the list, which lets expected results name
// dice by position.
class AutoMergeTest : public testing::DiceTablesFixture {
protected:
    // Dice of the kind at these levels, in this order, as members.
    DiceInfo& Members(const char* key, const std::vector<int>& levels)
    {
        // dices must be empty on entry, or older dice would join the new list and share its uids.
        for (std::size_t i = 0; i < levels.size(); ++i)
            dices.push_back(std::make_unique<DiceClass>(key, levels[i], 0, static_cast<int>(i)));
        std::vector<DiceClass*> list;
        for (const auto& dice : dices)
            list.push_back(dice.get());
        kind = std::make_unique<DiceInfo>(Row(key), 1, list);
        return *kind;
    }
    static std::vector<int> Uids(const std::vector<DiceClass*>& list)
    {
        std::vector<int> uids;
        for (const DiceClass* dice : list)
            uids.push_back(dice->UId());
        return uids;
    }

    std::vector<std::unique_ptr<DiceClass>> dices;
    std::unique_ptr<DiceInfo> kind;
};

TEST_F(AutoMergeTest, FiveLevelOneDiceToLevelThree)
{
    DiceInfo& info = Members(kRoyal, {1, 1, 1, 1, 1});
    int levelUps = 0;
    engine::ScopedConnection counted = DiceClass::onLevelUp().Add([&](DiceClass&) { ++levelUps; });
    const std::vector<DiceClass*> consumed = info.AutoMerge(3, nullptr);
    // 0 and 4 make a level 2, 1 and 3 another; the two level 2s make the level 3; 2 stays.
    EXPECT_EQ(Uids(consumed), (std::vector<int>{4, 3, 1}));
    // Dice 1 also rose to level 2 but was then used up, so only the survivor is listed.
    EXPECT_EQ(Uids(info.DiceAutoMerged()), (std::vector<int>{0}));
    EXPECT_EQ(Uids(info.MemberDices()), (std::vector<int>{0, 2}));
    EXPECT_EQ(dices[0]->Level(), 3);
    EXPECT_EQ(dices[2]->Level(), 1);
    // The survivor's stats are already those of level 3: two steps with three operations each.
    EXPECT_EQ(dices[0]->StatOpsByLevel().size(), 2u * 3u);
    // Three merges raise the event twice, so it does not count merges.
    EXPECT_EQ(levelUps, 2);
}

TEST_F(AutoMergeTest, NoMergePastTheKindsLevelMaxOrOfRefusedDice)
{
    struct Case {
        const char* name;
        std::vector<int> levels;
        int target;
        std::vector<int> refused; // uids the checker refuses
        std::vector<int> consumed;
        std::vector<int> levelsAfter;
    };
    // The normal kind's LevelMax is 3. In the second case uids 0 and 1 make a level 3, and the two
    // level 3s then stay apart although the target is 9. In the third, uid 0 is refused, so 1 and
    // 2 merge and 2 is used up. In the last, both dice are already at the target.
    const Case cases[] = {
        {"two dice at LevelMax 3", {3, 3}, 9, {}, {}, {3, 3}},
        {"up to LevelMax, not past it", {2, 2, 3}, 9, {}, {1}, {3, 3}},
        {"a deployed dice stays out", {1, 1, 1}, 2, {0}, {2}, {1, 2}},
        {"nothing at or above the target", {2, 2}, 2, {}, {}, {2, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dices.clear();
        DiceInfo& info = Members(kNormal, c.levels);
        // The checker returns true for a dice that may be merged. Passing nullptr, as the test
        // above does, refuses none.
        const auto checker = [&](const DiceClass& dice) {
            return std::find(c.refused.begin(), c.refused.end(), dice.UId()) == c.refused.end();
        };
        EXPECT_EQ(Uids(info.AutoMerge(c.target, checker)), c.consumed);
        std::vector<int> levels;
        // AutoMerge only names the consumed dice and does not destroy them. They are still in
        // dices, so they are left out here by uid.
        for (const auto& dice : dices)
            if (std::find(c.consumed.begin(), c.consumed.end(), dice->UId()) == c.consumed.end())
                levels.push_back(dice->Level());
        EXPECT_EQ(levels, c.levelsAfter);
    }
}

TEST_F(DiceInfoTest, TheUnlockFollowsThePlayersLevelOrGradeAndNothingElse)
{
    // Without a player nothing is unlocked.
    DiceInfo royal(Row(kRoyal), 1, {});
    EXPECT_FALSE(royal.CheckUnlock());
    // A changed copy, so the shared table row keeps its own condition.
    Vessa::RowDice event = Row(kRoyal);
    event.RequireCondition = ERequireCondition::EVENT;
    DiceInfo eventKind(event, 1, {});
    EXPECT_FALSE(eventKind.CheckUnlock());
    // The argument is the row's RequireValue for a player-level condition; a stage condition,
    // below, gives an empty text.
    EXPECT_EQ(royal.GetDescArg(), "2");
    Vessa::RowDice other = Row(kRoyal);
    other.RequireCondition = ERequireCondition::CLEAR_STAGE_KEY;
    EXPECT_EQ(DiceInfo(other, 1, {}).GetDescArg(), "");
}

TEST_F(DiceInfoTest, CreateDiceCarriesTheKindsBonusesAndNoUid)
{
    DiceInfo kind(Row(kRoyal), 3, {});
    // The caller owns the new dice, and its uid 0 is no claim on the player's uid pool.
    std::unique_ptr<DiceClass> preview = kind.CreateDice(2);
    EXPECT_EQ(preview->UId(), 0);
    EXPECT_EQ(preview->Level(), 2);
    // One level step gives 1.1, rank 3 and the cube together 1.22, so the preview shows 1342, as a
    // real member of this kind would.
    EXPECT_NEAR(Final(*preview->Stats(), EStat::HP), 1000 * 1.1 * (1 + 0.2 + 0.02), 1e-6);
}

} // namespace
} // namespace korvane
