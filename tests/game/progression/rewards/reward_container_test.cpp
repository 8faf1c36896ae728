// Reward containers: what receiving each kind grants, receiving once, and the merge for the
// reward screens.
#include "game/progression/rewards/reward_container.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/inventory/inventory_system.h"
#include "game/progression/rewards/i_reward_receiver.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

// Stands in for the player behind the rewards: what Receive hands on is summed or stored here, and
// the tests read the totals back. Amounts add up across calls, so a test that runs several cases
// has to start each with a new recorder.
class RecordingReceiver : public IRewardReceiver {
public:
    void AddLevelExp(std::int64_t exp) override { this->exp += exp; }
    void AddGoldBoostCharge(std::int64_t value) override { boost += value; }
    void AddRemoveAdsPeriod(engine::TimeSpan period) override { adFree += period; }
    // The dice is recorded before the answer is given, so a refused dice still shows up in dices.
    bool ReceiveDice(const Vessa::GeneratedDice& dice) override
    {
        dices.push_back(dice);
        return acceptDice;
    }

    std::int64_t exp = 0;
    std::int64_t boost = 0;
    engine::TimeSpan adFree;
    std::vector<Vessa::GeneratedDice> dices;
    // Set to false, it makes a dice reward return FAILURE and stay open, as the end of the dice
    // test checks.
    bool acceptDice = true;
};

class RewardTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        // The type of each row decides where a grant goes. Rows such as exp and boost_gold hold 0
        // as their last number and still succeed, because their value goes to the receiver. "none"
        // has no type given and the same 0, so adding 3 of it to the inventory is refused.
        UseItems({testing::ItemRow("gold", 0, 100000), testing::ItemRow("dia", 0, 100000),
                  testing::ItemRow("exp", 0, 0, EItemType::EXP), testing::ItemRow("boost_gold", 0, 0, EItemType::BOOST),
                  testing::ItemRow("no_ads", 0, 0, EItemType::REMOVE_ADS),
                  testing::ItemRow("dice_item", 0, 0, EItemType::DICE),
                  testing::ItemRow("reward_dice_item", 0, 0, EItemType::REWARD_DICE), testing::ItemRow("none", 0, 0)});
        // Level 3 and InitRankExp 25 are what the dice test expects to find on the received dice.
        ASSERT_TRUE(Vessa::Tables::RewardDice().Load({Vessa::RowRewardDice("rd_ember", "dice_ember", 3, 25)}).ok);
        // Each list holds one value and the paired bounds are equal, so the random draw can only
        // end at level 4 with InitRankExp 7.
        ASSERT_TRUE(Vessa::Tables::GachaDice()
                        .Load({Vessa::RowGachaDice("gd_frost", "dice_frost", {4}, {4}, {1}, {7}, {7}, {1})})
                        .ok);
        inventory = std::make_unique<InventorySystem>();
        // The static InventorySystem::Stock calls in the tests read the bound inventory, so
        // binding comes before any of them.
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
        // Bound by address. The receiver is a member of the fixture, so the pointer holds for the
        // whole test, even after a new value is assigned to it.
        RewardContainer::BindReceiver(&receiver);
    }
    void TearDown() override
    {
        // Unbound first, so that no reward can reach the receiver once the fixture is gone.
        RewardContainer::BindReceiver(nullptr);
        inventory.reset();
        // The tables are reached through static accessors and outlive the fixture; without
        // emptying them these rows would still be there for the next test.
        EXPECT_TRUE(Vessa::Tables::RewardDice().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::GachaDice().Load({}).ok);
        ProgressionFixture::TearDown();
    }

    // Creates the reward as CURRENCY whatever the key is. Whether it becomes gold, experience or a
    // boost is settled by the type of the Item row when it is received.
    static std::shared_ptr<RewardContainer> Item(const std::string& key, std::int64_t value, bool bonus = false)
    {
        return RewardContainer::Create(EItemType::CURRENCY, key, value, bonus);
    }

    RecordingReceiver receiver;
    std::unique_ptr<InventorySystem> inventory;
};

TEST_F(RewardTest, ItemRewardsGrantByTheirRowsType)
{
    struct Case {
        const char* key;
        EResult result;
        bool received;
        std::int64_t gold, exp, boost;
        double adFreeDays;
    };
    const Case cases[] = {
        {"gold", EResult::SUCCESS, true, 3, 0, 0, 0},
        {"exp", EResult::SUCCESS, true, 0, 3, 0, 0},
        {"boost_gold", EResult::SUCCESS, true, 0, 0, 3, 0},
        {"no_ads", EResult::SUCCESS, true, 0, 0, 0, 3},
        // dice keys as items, and NONE, grant nothing but count as received
        {"dice_item", EResult::SUCCESS, true, 0, 0, 0, 0},
        {"reward_dice_item", EResult::SUCCESS, true, 0, 0, 0, 0},
        // a key without an Item row grants nothing and stays open
        {"ruby", EResult::FAIL_NOT_EXIST, false, 0, 0, 0, 0},
        // an add that cannot go in stays open
        {"none", EResult::FAIL_ADD_ITEM, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Assigning a new value clears the sums of the case before while the address bound in
        // SetUp stays the same.
        receiver = RecordingReceiver();
        // The inventory is not reset between cases. After the gold case the stock is already 3, so
        // later cases have to compare the difference and not the stock itself.
        const std::int64_t goldBefore = InventorySystem::Stock("gold");
        auto reward = Item(c.key, 3);
        // The reward keeps the type it was created with, also for keys whose row says EXP or
        // BOOST.
        EXPECT_EQ(reward->Type(), EItemType::CURRENCY);
        EXPECT_EQ(reward->Key(), c.key);
        EXPECT_EQ(reward->Receive(false), c.result);
        EXPECT_EQ(reward->IsReceived(), c.received);
        EXPECT_EQ(InventorySystem::Stock("gold") - goldBefore, c.gold);
        EXPECT_EQ(receiver.exp, c.exp);
        EXPECT_EQ(receiver.boost, c.boost);
        // The value of a REMOVE_ADS item counts in days: 3 becomes a period of three days.
        EXPECT_DOUBLE_EQ(receiver.adFree.TotalDays(), c.adFreeDays);
        // received once: a second receive grants nothing
        EXPECT_EQ(reward->Receive(false), c.received ? EResult::FAIL_ALREADY_REWARD_RECEIVED : c.result);
        // A second grant would show here as 6 gold instead of 3.
        EXPECT_EQ(InventorySystem::Stock("gold") - goldBefore, c.gold);
        EXPECT_EQ(receiver.exp, c.exp);
    }
}

TEST_F(RewardTest, ADiceRewardGivesOneDiceWhateverItsValue)
{
    // The value 3 is asked for on purpose beside a row of level 3: the checks below find a single
    // dice, so the value does not multiply it.
    auto reward = RewardContainer::Create(EItemType::REWARD_DICE, "rd_ember", 3, false);
    ASSERT_NE(reward, nullptr);
    // A REWARD_DICE request comes back as a DICE reward, and its key is the dice named by the row,
    // not the row's own key "rd_ember".
    EXPECT_EQ(reward->Type(), EItemType::DICE);
    EXPECT_EQ(reward->Key(), "dice_ember");
    EXPECT_EQ(reward->Receive(false), EResult::SUCCESS);
    EXPECT_EQ(reward->Receive(false), EResult::FAIL_ALREADY_REWARD_RECEIVED);
    ASSERT_EQ(receiver.dices.size(), 1u);
    EXPECT_EQ(receiver.dices[0].DiceKey, "dice_ember");
    EXPECT_EQ(receiver.dices[0].Level, 3);
    EXPECT_EQ(receiver.dices[0].InitRankExp, 25);

    // A gacha dice is drawn when its reward is made.
    auto drawn = RewardContainer::Create(EItemType::DICE, "gd_frost", 1, true);
    ASSERT_NE(drawn, nullptr);
    // The cast relies on Create having made a RewardDice for the DICE type. Dice is read before
    // any Receive, and the reference is good only while drawn holds the reward.
    const auto& dice = *static_cast<RewardDice&>(*drawn).Dice;
    EXPECT_EQ(dice.DiceKey, "dice_frost");
    EXPECT_EQ(dice.Level, 4);
    EXPECT_EQ(dice.InitRankExp, 7);

    // A dice the player cannot take leaves the reward open.
    receiver.acceptDice = false;
    EXPECT_EQ(drawn->Receive(false), EResult::FAILURE);
    EXPECT_FALSE(drawn->IsReceived());

    // An unknown row key yields a null pointer instead of a reward that fails later, so callers
    // have to check the result of Create.
    EXPECT_EQ(RewardContainer::Create(EItemType::REWARD_DICE, "rd_missing", 1, false), nullptr);
}

TEST_F(RewardTest, StackingMergesByKeyInFirstAppearanceOrder)
{
    const RewardList list = {Item("gold", 100), Item("gold", 50, true), Item("dia", 10)};
    // Stacking returns a reference to one shared result. The next call empties and refills it, so
    // stacks must not be read after merged has been fetched below.
    const RewardStacks& stacks = RewardContainer::Stacking(list);
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[0].first, "gold");
    EXPECT_EQ(stacks[0].second->Value, 150);
    EXPECT_FALSE(stacks[0].second->IsBonus); // taken from the first gold reward
    EXPECT_EQ(stacks[1].first, "dia");
    EXPECT_EQ(stacks[1].second->Value, 10);
    // The merged entry is a container of its own. Adding the 50 to list[0] itself would change a
    // reward that may still have to be received.
    EXPECT_NE(stacks[0].second, list[0]);
    EXPECT_FALSE(stacks[0].second->IsReceived());

    // Two dice rewards of one kind: one entry with their sum and the first reward's dice.
    const RewardList dice = {RewardContainer::Create(EItemType::REWARD_DICE, "rd_ember", 1, false),
                             RewardContainer::Create(EItemType::REWARD_DICE, "rd_ember", 2, false)};
    const RewardStacks& merged = RewardContainer::Stacking(dice);
    ASSERT_EQ(merged.size(), 1u); // the shared result was emptied first
    // Entries are grouped by the dice key of the reward, not by the reward row it was made from.
    EXPECT_EQ(merged[0].first, "dice_ember");
    // The sum is 1 + 2 = 3, although each of the two rewards would give a single dice.
    EXPECT_EQ(merged[0].second->Value, 3);
    // Compares pointers: the merged entry shares the first reward's dice and does not hold a copy.
    EXPECT_EQ(static_cast<RewardDice&>(*merged[0].second).Dice, static_cast<RewardDice&>(*dice[0]).Dice);
}

TEST_F(RewardTest, WithoutAPlayerNothingBeyondTheInventoryIsGranted)
{
    RewardContainer::BindReceiver(nullptr);
    // Experience goes to the receiver and not into the inventory, so with none bound the grant
    // fails and the reward stays open for a later try.
    auto exp = Item("exp", 5);
    EXPECT_EQ(exp->Receive(false), EResult::FAILURE);
    EXPECT_FALSE(exp->IsReceived());
}

} // namespace
} // namespace korvane
