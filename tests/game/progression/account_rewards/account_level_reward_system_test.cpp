// Account-level rewards: which rewards the level makes valid, claiming once, the claimed flag
// across a start, claiming all in table order, and the badge.
#include "game/progression/account_rewards/account_level_reward_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

// Drives the reward system through a level property that the fixture owns: raising the level makes
// rewards claimable, a claim pays into the bound inventory, and the saved text goes into a new
// system to stand for a start. Items, inventory and level table are set up before Start builds the
// rewards. Here each item becomes a CURRENCY entry, and items and values pair up by index, so both
// lists need the same length.
Vessa::RowAccountLevel LevelRow(std::string key, std::vector<std::string> items = {},
                                std::vector<std::string> values = {})
{
    std::vector<EItemType> types(items.size(), EItemType::CURRENCY);
    return Vessa::RowAccountLevel(std::move(key), 100, std::move(types), std::move(items), std::move(values), "", 0, 0);
}

class AccountLevelRewardTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        StartClock();
        UseItems({testing::ItemRow("gold", 0, 1000000), testing::ItemRow("dia", 0, 1000000)});
        inventory = std::make_unique<InventorySystem>();
        // Stock is static and takes no inventory, so the one made here has to be bound before
        // rewards pay out or a test reads an amount.
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // Level 1 gives nothing.
        ASSERT_TRUE(Vessa::Tables::AccountLevel()
                        .Load({LevelRow("1"), LevelRow("2", {"gold"}, {"10"}), LevelRow("3", {"dia"}, {"5"}),
                               LevelRow("4", {"gold", "dia"}, {"100", "50"}), LevelRow("5", {"gold"}, {"1000"}),
                               LevelRow("6", {"dia"}, {"500"})})
                        .ok);
        Start("");
    }
    void TearDown() override
    {
        // The reward system goes first, while the inventory it pays into and the table it was
        // built from still exist.
        rewards.reset();
        inventory.reset();
        EXPECT_TRUE(Vessa::Tables::AccountLevel().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // Builds a new system on the same level property. The level keeps its value, so a start at
    // level 3 finds rewards 2 and 3 already within reach.
    void Start(const std::string& stored)
    {
        rewards = std::make_unique<AccountLevelRewardSystem>(level);
        std::string error;
        ASSERT_TRUE(rewards->LoadJson(stored, &error)) << error;
    }
    AccountLevelReward& Of(const std::string& key) const
    {
        for (const auto& reward : rewards->Rewards())
            if (reward->Row.Key == key)
                return *reward;
        // Throwing names the missing key in the test output, where a null result could not be
        // returned through the reference.
        throw std::logic_error("no reward " + key);
    }

    // Declared before rewards so that it is destroyed after the system that follows it.
    engine::ReactiveProperty<int> level{1};
    std::unique_ptr<InventorySystem> inventory;
    std::unique_ptr<AccountLevelRewardSystem> rewards;
};

TEST_F(AccountLevelRewardTest, TheLevelDecidesWhichRewardsAreValid)
{
    ASSERT_EQ(rewards->Rewards().size(), 5u) << "the level without rewards has no entry";
    EXPECT_FALSE(rewards->IsActivateRedDot());
    level.SetValue(5);
    struct Case {
        const char* key;
        bool valid, pending;
    };
    // The level jumps from 1 to 5 in one step. Rewards 2 and 4 are valid without being pending, 5
    // equals the level and is both, and 6 lies above it and is neither.
    const Case cases[] = {{"2", true, false}, {"4", true, false}, {"5", true, true}, {"6", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(Of(c.key).RewardValid, c.valid);
        EXPECT_EQ(Of(c.key).PendingLevel, c.pending);
    }
    EXPECT_TRUE(rewards->IsActivateRedDot());
    // A refused claim must pay nothing, so the dia stock stays at 0 although reward 6 would give
    // 500.
    EXPECT_FALSE(Of("6").TryReceive());
    EXPECT_EQ(InventorySystem::Stock("dia"), 0);
    runner->Step();
    EXPECT_EQ(OnDisk("AccountLevelReward"), "") << "nothing claimed, nothing saved";
    EXPECT_EQ(rewards->SaveJson().find(R"("Key":"1")"), std::string::npos);
}

TEST_F(AccountLevelRewardTest, AClaimedRewardStaysClaimedAcrossAStart)
{
    level.SetValue(3);
    EXPECT_TRUE(Of("2").TryReceive());
    EXPECT_FALSE(Of("2").TryReceive());
    EXPECT_EQ(InventorySystem::Stock("gold"), 10);
    runner->Step();
    const std::string saved = OnDisk("AccountLevelReward");
    EXPECT_NE(saved.find(R"({"Key":"2","RewardReceived":true})"), std::string::npos) << saved;

    Start(saved);
    EXPECT_EQ(rewards->SaveJson(), saved);
    EXPECT_TRUE(Of("2").IsRewarded);
    EXPECT_FALSE(Of("2").RewardValid);
    EXPECT_TRUE(Of("3").RewardValid);
    level.SetValue(4);
    EXPECT_FALSE(Of("2").RewardValid) << "a level-up does not make it claimable again";
}

TEST_F(AccountLevelRewardTest, ClaimingAllTakesTableOrderAndClearsTheBadge)
{
    level.SetValue(4);
    std::vector<std::string> order;
    // A ScopedConnection disconnects when destroyed, so the vector keeps the handlers connected
    // through the claims. Being declared after order, it also goes before the list they write to.
    std::vector<engine::ScopedConnection> watches;
    for (const auto& reward : rewards->Rewards())
        watches.emplace_back(reward->onUpdated.Connect([&](AccountLevelReward& r) { order.push_back(r.Row.Key); }));
    int claimed = 0;
    for (const auto& reward : rewards->Rewards())
        claimed += reward->TryReceive() ? 1 : 0;
    // Levels 2, 3 and 4 pay; 5 and 6 are above the level and refuse. Gold comes to 10 + 100 = 110
    // and dia to 5 + 50 = 55.
    EXPECT_EQ(claimed, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"2", "3", "4"}));
    EXPECT_EQ(InventorySystem::Stock("gold"), 110);
    EXPECT_EQ(InventorySystem::Stock("dia"), 55);
    EXPECT_FALSE(rewards->IsActivateRedDot());
    // True although rewards 5 and 6 are unclaimed: those above the current level do not count
    // against it.
    EXPECT_TRUE(rewards->IsCompleteRedDot());
}

} // namespace
} // namespace korvane
