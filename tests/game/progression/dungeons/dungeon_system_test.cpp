// Dungeons: tickets used by first clears, sweeps, paid refills at rising prices, the daily refill
// at the row's time of day, the special-ability raise of the daily refill, the level that opens a
// dungeon, and the saved record with its bounds.
#include "game/progression/dungeons/dungeon_system.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/player/condition/player_level_require_condition.h"
#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using namespace std::chrono;

// A tick is 100 nanoseconds: 3,600 seconds × 10,000,000 ticks = 36,000,000,000.
constexpr std::int64_t kTicksPerHour = 36'000'000'000;

// The tag decides which dungeon takes the stage, and gold is the amount its reward pays.
Vessa::RowStage TaggedStage(std::string key, std::string tag, std::int64_t gold)
{
    return Vessa::RowStage(std::move(key), "", "", {}, "", std::move(tag), 1, 1, {}, {}, EStageType::REPEAT, 60, "",
                           {"gold"}, {gold}, "gold", 0, 0);
}

// Opens at level 5; 2 tickets a day at 15:00 UTC, at most 5; two purchases a day for 50 then
// 100 dia.
Vessa::RowDungeon DungeonRow(std::string key, std::string tag,
                             ERequireCondition condition = ERequireCondition::PLAYERLEVEL)
{
    // The refill time is an offset from midnight in ticks. The price list holds one entry for each
    // of the two purchases allowed, so a change to one number needs a change to the other.
    return Vessa::RowDungeon(std::move(key), "", "", "", condition, 5, "", std::move(tag), 15 * kTicksPerHour, 2, 5,
                             "dia", {50, 100}, 2);
}

// Time is driven by hand: the clock is set before it starts, and the refill tests move it forward.
// Start plays a restart of the game, so a test can save, move the clock and load again while the
// inventory, the level and the tables stay in place.
class DungeonTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // 10:00 UTC, five hours before the refill.
        runner->Clock().SetUtcNow(engine::UtcTime(sys_days(year(2026) / 6 / 1) + hours(10)));
        StartClock();
        // The level must be bound before the first dungeon system is made, because a dungeon
        // checks its level condition while it is being built.
        PlayerLevelRequireCondition::BindLevel(&level);
        UseItems({testing::ItemRow("gold", 0, 1000000), testing::ItemRow("dia", 1000, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // The row tagged "other" sits between two "dg" rows, so the vault's numbering has to skip
        // it.
        UseStages({TaggedStage("dg_1", "dg", 100), TaggedStage("other_1", "other", 1), TaggedStage("dg_2", "dg", 200),
                   TaggedStage("dg_3", "dg", 300)});
        ASSERT_TRUE(
            Vessa::Tables::Dungeon()
                .Load({DungeonRow("vault", "dg"), DungeonRow("never", "other", ERequireCondition::CLEAR_STAGE_KEY)})
                .ok);
        Start("");
    }
    void TearDown() override
    {
        dungeons.reset();
        inventory.reset();
        // The binding holds a pointer to a member of this fixture, so it is cleared before that
        // member is destroyed.
        PlayerLevelRequireCondition::BindLevel(nullptr);
        EXPECT_TRUE(Vessa::Tables::Dungeon().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // A start: the system is made and loaded, the special abilities raise the refill
    // (resetMaxBonus, not mastered now), then the refill the load found due runs.
    void Start(const std::string& stored, int resetMaxBonus = 0)
    {
        // The old system is destroyed first, so two dungeon systems never exist side by side.
        dungeons.reset();
        dungeons = std::make_unique<DungeonSystem>();
        std::string error;
        ASSERT_TRUE(dungeons->LoadJson(stored, &error)) << error;
        // Passing false raises ResetMax and leaves the tickets alone; a top-up belongs only to the
        // moment of mastering.
        if (resetMaxBonus != 0)
            for (const auto& dungeon : dungeons->Dungeons())
                dungeon->IncreaseResetMax(resetMaxBonus, false);
        // This must follow the raise. A refill that is due fills up to ResetMax, so with a bonus
        // of 1 it gives 3 tickets; run earlier, it would give 2.
        dungeons->ApplyDueRefills();
    }
    Dungeon& Vault() const { return *dungeons->Dungeons()[0]; }
    void Clear(std::size_t index)
    {
        // The dungeon system is not called here: the ticket and the progress follow from the
        // stage's own clear and reward.
        Stage& stage = *Vault().Stages[index];
        stage.SetClear(true);
        stage.RewardWhenClear();
    }

    engine::ReactiveProperty<int> level{1};
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<DungeonSystem> dungeons;
};

TEST_F(DungeonTest, TheStagesAreTheTaggedRowsNumberedFromZero)
{
    ASSERT_EQ(Vault().Stages.size(), 3u);
    EXPECT_EQ(Vault().Stages[1]->Row.Key, "dg_2");
    EXPECT_EQ(Vault().Stages[2]->StageNum, 2);
    EXPECT_EQ(Vault().Stages[0]->Next, Vault().Stages[1].get());
    EXPECT_EQ(Vault().Stages[0]->ChallengeType, EChallengeType::DUNGEON);
}

// A sweep spends all the tickets at once, 2 to 0, and a purchase brings them back to 2. The steps
// form one sequence, each starting from the state the previous one left, so they cannot be
// reordered.
TEST_F(DungeonTest, TicketsSweepsAndPurchasesAtRisingPrices)
{
    struct Step {
        const char* what;
        EResult result;
        int tickets;
        int purchasesLeft;
        std::int64_t dia;
    };
    Dungeon& vault = Vault();
    EXPECT_EQ(vault.RemainTicket, 2);
    EXPECT_EQ(vault.ChargeCost(), 50);
    const Step steps[] = {
        {"sweep", EResult::SUCCESS, 0, 2, 1000},
        {"sweep", EResult::FAIL_NOT_ENOUGH_TICKET, 0, 2, 1000},
        {"buy", EResult::SUCCESS, 2, 1, 950},
        {"sweep", EResult::SUCCESS, 0, 1, 950},
        {"buy", EResult::SUCCESS, 2, 0, 850},
        {"sweep", EResult::SUCCESS, 0, 0, 850},
        {"sweep", EResult::FAIL_DISABLE_CHARGE, 0, 0, 850},
        {"buy", EResult::FAIL_DISABLE_CHARGE, 0, 0, 850},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // The price is read before the step because a successful purchase moves it on to the next
        // entry.
        const std::int64_t priceBefore = vault.RemainChargePurchase > 0 ? vault.ChargeCost() : 0;
        const EResult result = std::string(step.what) == "buy" ? vault.TryChargePurchase() : vault.TrySweep();
        EXPECT_EQ(result, step.result);
        EXPECT_EQ(vault.RemainTicket, step.tickets);
        EXPECT_EQ(vault.RemainChargePurchase, step.purchasesLeft);
        EXPECT_EQ(InventorySystem::Stock("dia"), step.dia);
        if (step.result == EResult::SUCCESS && std::string(step.what) == "buy") {
            // One purchase left means the first was just made, at 50; none left means the second,
            // at 100. The stock agrees: 1000, 950, 850.
            EXPECT_EQ(priceBefore, step.purchasesLeft == 1 ? 50 : 100);
        }
    }
    // With tickets and purchases both gone the answer is FAIL_DISABLE_CHARGE.
    // FAIL_NOT_ENOUGH_TICKET is given while a purchase could still help.
    EXPECT_EQ(vault.CanChallenge(), EResult::FAIL_DISABLE_CHARGE);
    EXPECT_TRUE(vault.DisableChallenge());
    EXPECT_EQ(vault.ChargeCost(), 0) << "no purchase left: nothing past the prices is read";
}

TEST_F(DungeonTest, APurchaseWithoutTheCurrencyChangesNothing)
{
    // Leaves 20 dia, less than the first price of 50.
    ASSERT_EQ(InventorySystem::Pay("dia", 980), EResult::SUCCESS);
    Vault().TrySweep();
    EXPECT_EQ(Vault().TryChargePurchase(), EResult::FAIL_NOT_ENOUGH_CURRENCY);
    EXPECT_EQ(Vault().RemainTicket, 0);
    EXPECT_EQ(Vault().RemainChargePurchase, 2);
    EXPECT_EQ(InventorySystem::Stock("dia"), 20);
}

TEST_F(DungeonTest, APurchaseSetsTheTicketsToTheDailyCount)
{
    Clear(0);
    ASSERT_EQ(Vault().RemainTicket, 1);
    EXPECT_EQ(Vault().TryChargePurchase(), EResult::SUCCESS);
    // The tickets are set to the daily count and not added to what is left: 1 ticket becomes 2,
    // although 1 + 2 = 3 would be under the limit of 5.
    EXPECT_EQ(Vault().RemainTicket, 2);
}

TEST_F(DungeonTest, FirstClearsUseTicketsAndAReplayNone)
{
    Clear(0);
    Clear(1);
    EXPECT_EQ(Vault().StageProgress, 2);
    EXPECT_EQ(Vault().RemainTicket, 0);
    // The first two stages pay 100 + 200.
    EXPECT_EQ(InventorySystem::Stock("gold"), 300);
    Clear(0);
    EXPECT_EQ(Vault().RemainTicket, 0);
    EXPECT_EQ(Vault().StageProgress, 2);
    EXPECT_EQ(InventorySystem::Stock("gold"), 300) << "a replay in the same run receives nothing";
    runner->Step();
    // IsActive is false because the level is still 1; tickets and progress are kept all the same.
    EXPECT_NE(OnDisk("Dungeon").find(R"("Key":"vault","IsActive":false,"StageProgress":2,"RemainTicket":0)"),
              std::string::npos)
        << OnDisk("Dungeon");
}

TEST_F(DungeonTest, MasteringTheAbilityTopsUpTheTicketsToTheRaisedCount)
{
    struct Case {
        int ticketsBefore;
        bool mastered;
        int resetMax, tickets;
    };
    // Mastering adds one ticket but does not pass the raised count: 0 becomes 1, 2 becomes 3, and
    // 3 stays 3 where adding would give 4. Without mastering the tickets do not move.
    const Case cases[] = {{0, true, 3, 1}, {3, true, 3, 3}, {2, true, 3, 3}, {0, false, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ticketsBefore) + (c.mastered ? " mastered" : " at start"));
        // A fresh system for each case, since raises add up and ResetMax would otherwise grow past
        // 3.
        Start("");
        Vault().RemainTicket = c.ticketsBefore;
        Vault().IncreaseResetMax(1, c.mastered);
        EXPECT_EQ(Vault().ResetMax, c.resetMax);
        EXPECT_EQ(Vault().RemainTicket, c.tickets);
    }
}

TEST_F(DungeonTest, RestartsWithTheAbilityLeaveTheTicketsAsTheyWere)
{
    Clear(0); // 1 ticket left
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The record is saved to a string before Start destroys the system it came from. If the
        // raise handed out a ticket at each start, or were itself saved and raised again, five
        // rounds would show it.
        Start(dungeons->SaveJson(), 1);
        EXPECT_EQ(Vault().ResetMax, 3);
        EXPECT_EQ(Vault().RemainTicket, 1);
    }
}

TEST_F(DungeonTest, AMissedRefillRunsOnceAtTheNextStartUpToTheRaisedCount)
{
    // Sweep and purchase leave 2 tickets and 1 purchase, so the refill has both values to change.
    Vault().TrySweep();
    Vault().TryChargePurchase();
    const std::string saved = dungeons->SaveJson();
    // The clock goes from 1 June 10:00 to 4 June 10:00, past three refills at 15:00. The saved
    // text was taken before this and still names the first of them.
    runner->Clock().Advance(hours(24 * 3));
    runner->Step();
    Start(saved, 1);
    EXPECT_EQ(Vault().RemainTicket, 3) << "filled to the raised daily count";
    EXPECT_EQ(Vault().RemainChargePurchase, 2);
    const std::int64_t expected = engine::DateTime(2026, 6, 4, 15).Ticks();
    EXPECT_EQ(Vault().NextClearTicks(), expected) << "the next refill is today's, once";
    // Emptying the tickets and stepping again shows that the missed days do not each bring a
    // refill of their own.
    Vault().TrySweep();
    runner->Step();
    EXPECT_EQ(Vault().RemainTicket, 0);
}

TEST_F(DungeonTest, TheDailyRefillComesAtFifteenHundredUtc)
{
    EXPECT_EQ(Vault().RemainTimeCharge(), "05:00:00");
    // Sweep, purchase, sweep: no tickets and one purchase left, so the refill can be seen in both
    // counts.
    Vault().TrySweep();
    Vault().TryChargePurchase();
    Vault().TrySweep();
    // Stops at 14:59:59, one second before the refill, to pin the exact moment.
    Advance(hours(4) + minutes(59) + seconds(59));
    EXPECT_EQ(Vault().RemainTicket, 0);
    Advance(seconds(1));
    EXPECT_EQ(Vault().RemainTicket, 2);
    EXPECT_EQ(Vault().RemainChargePurchase, 2);
    EXPECT_EQ(Vault().NextClearTicks(), engine::DateTime(2026, 6, 2, 15).Ticks());
    runner->Step();
    EXPECT_NE(OnDisk("Dungeon").find("\"NextClearTicks\":" + std::to_string(Vault().NextClearTicks())),
              std::string::npos)
        << OnDisk("Dungeon");
}

TEST_F(DungeonTest, ThePlayersLevelOpensADungeonOnce)
{
    int opened = 0;
    // Counts how often the signal fires; the level passes the condition at 5 and rises again to 6,
    // but the count must stay at 1.
    engine::ScopedConnection watch = Vault().onActivate.Connect([&] { ++opened; });
    EXPECT_FALSE(Vault().IsActive);
    level.SetValue(5);
    level.SetValue(6);
    EXPECT_TRUE(Vault().IsActive);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(dungeons->Dungeons()[1]->IsActive) << "only a level condition opens a dungeon";
    Start(""); // already reached while it is made
    EXPECT_TRUE(Vault().IsActive);
}

TEST_F(DungeonTest, TheRecordReadsBackWithEachValueWithinItsBounds)
{
    Clear(0);
    const std::string saved = dungeons->SaveJson();
    Start(saved);
    EXPECT_EQ(dungeons->SaveJson(), saved);

    // Five hours after the test's clock, so ApplyDueRefills finds nothing due and the loaded
    // counts are seen without a refill over them.
    const std::string future = std::to_string(engine::DateTime(2026, 6, 1, 15).Ticks());
    struct Case {
        const char* record;
        int progress, tickets, purchases;
    };
    // The upper bounds are the stage count 3, the ticket limit 5 and the purchase count 2. The
    // tickets are held to the limit and not to the daily count, so 9 becomes 5. Negative values
    // become 0.
    const Case cases[] = {
        {R"("StageProgress":99,"RemainTicket":9,"RemainChargePurchase":7)", 3, 5, 2},
        {R"("StageProgress":-1,"RemainTicket":-4,"RemainChargePurchase":-1)", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        Start(std::string(R"({"dungeonData":[{"Key":"vault",)") + c.record + R"(,"NextClearTicks":)" + future +
              "},{\"Key\":\"gone\"}]}");
        EXPECT_EQ(Vault().StageProgress, c.progress);
        EXPECT_EQ(Vault().RemainTicket, c.tickets);
        EXPECT_EQ(Vault().RemainChargePurchase, c.purchases);
    }
}

} // namespace
} // namespace korvane
