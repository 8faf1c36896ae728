// A stage's place in its chain, the next stage, its progress flags and its clear rewards.
#include "game/progression/stages/stage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/progression/inventory/inventory_system.h"
#include "tests/support/progression/progression_fixture.h"

namespace korvane {
namespace {

using testing::StageRow;

// Sets up the item and stage tables and an inventory bound to them, so that rewards can be paid
// and read back through the static InventorySystem calls.
class StageTest : public testing::ProgressionFixture {
protected:
    void SetUp() override
    {
        ProgressionFixture::SetUp();
        UseItems({testing::ItemRow("gold", 0, 100000), testing::ItemRow("dia", 0, 100000)});
        // Reward names and amounts pair up by position: 100 gold and 5 dia. The other keys cover
        // the ways a key can be split and a chain can end.
        UseStages({StageRow("3_1_12", EStageType::NORMAL, {"gold", "dia"}, {100, 5}), StageRow("3_1_13"),
                   StageRow("stage_00"), StageRow("stage_00_1"), StageRow("boss"),
                   StageRow("3_1_14", EStageType::FINAL), StageRow("3_1_15")});
        inventory = std::make_unique<InventorySystem>();
        // Bind is given a plain pointer; the fixture remains the owner.
        InventorySystem::Bind(inventory.get());
        std::string error;
        ASSERT_TRUE(inventory->LoadJson("", &error));
    }
    void TearDown() override
    {
        // The reverse of SetUp: the inventory goes before the base fixture it was built on.
        inventory.reset();
        ProgressionFixture::TearDown();
    }

    // The row is dereferenced unchecked, so the key has to be one that SetUp loaded.
    static std::shared_ptr<Stage> Make(const std::string& key, EChallengeType type = EChallengeType::DEFAULT)
    {
        return std::make_shared<Stage>(*Vessa::Tables::Stage().Get(key), type);
    }

    std::unique_ptr<InventorySystem> inventory;
};

TEST_F(StageTest, TheKeyNamesTheChainTheNumberAndTheNextStage)
{
    struct Case {
        const char* key;
        const char* identifier;
        int number;
        const char* next; // null: none
    };
    // The next key is the chain, an underscore and the number plus one: "3_1" with 12 leads to
    // "3_1_13", and "stage_00" with 0 to "stage_00_1".
    const Case cases[] = {
        {"3_1_12", "3_1", 12, "3_1_13"},
        {"stage_00", "stage_00", 0, "stage_00_1"},
        {"boss", "boss", 0, nullptr},   // no number: a chain of its own (logged); no row "boss_1"
        {"3_1_14", "3_1", 14, nullptr}, // FINAL ends the chain, though "3_1_15" exists
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // A type other than Make's default, so that the check on the next stage proves it was
        // handed on.
        const auto stage = Make(c.key, EChallengeType::BOSS);
        EXPECT_EQ(stage->StageIdentifier, c.identifier);
        EXPECT_EQ(stage->StageNum, c.number);
        const auto next = stage->NextStage();
        if (!c.next) {
            EXPECT_EQ(next, nullptr);
            continue;
        }
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->Row.Key, c.next);
        EXPECT_EQ(next->ChallengeType, EChallengeType::BOSS);
    }
}

TEST_F(StageTest, ALinkedStageIsFollowedByItsNextUnlessItIsFinal)
{
    const auto first = Make("3_1_12");
    // Not the stage the table would give, which is "3_1_13", so the result shows that the link
    // wins.
    const auto linked = Make("3_1_15");
    first->Next = linked.get();
    EXPECT_EQ(first->NextStage(), linked);
    const auto finalStage = Make("3_1_14");
    // A FINAL stage answers null even with a link set, so the type is decided before the link.
    finalStage->Next = linked.get();
    EXPECT_EQ(finalStage->NextStage(), nullptr);
}

TEST_F(StageTest, ClearRewardsAreClaimedOnce)
{
    const auto stage = Make("3_1_12");
    EXPECT_FALSE(stage->TryReceiveReward()); // not clear yet
    stage->SetClear(true);
    EXPECT_TRUE(stage->IsActivateRedDot());
    EXPECT_TRUE(stage->TryReceiveReward());
    EXPECT_EQ(InventorySystem::Stock("gold"), 100);
    EXPECT_EQ(InventorySystem::Stock("dia"), 5);
    EXPECT_TRUE(stage->IsRewarded);
    EXPECT_TRUE(stage->IsCompleteRedDot());
    // The second claim is refused by IsRewarded, and the gold stays at 100 and doesn't become 200.
    EXPECT_FALSE(stage->TryReceiveReward());
    EXPECT_EQ(InventorySystem::Stock("gold"), 100);

    // Without rewards there is nothing to claim, and the badge stays while the stage is clear.
    const auto empty = Make("3_1_13");
    empty->SetClear(true);
    EXPECT_FALSE(empty->TryReceiveReward());
    EXPECT_FALSE(empty->IsRewarded);
    EXPECT_TRUE(empty->IsActivateRedDot());
}

TEST_F(StageTest, LoadRaisesOneUpdatePerFlagInOrder)
{
    const auto stage = Make("3_1_12");
    std::vector<std::string> heard;
    auto connection = stage->onUpdated.Connect([&](Stage& s) {
        // Each flag becomes "1" or "0", so an entry records all three as they stood at that
        // update.
        heard.push_back(std::to_string(s.IsClear) + std::to_string(s.IsPending) + std::to_string(s.IsRewarded));
    });
    // The flags are set one at a time: clear, pending, rewarded. A listener therefore sees "100"
    // before "110". The key in the record is ignored, and Save writes the row's own.
    stage->Load(StageData{"anything", true, true, true});
    EXPECT_EQ(heard, (std::vector<std::string>{"100", "110", "111"}));
    const StageData saved = stage->Save();
    EXPECT_EQ(saved.Key, "3_1_12");
    EXPECT_TRUE(saved.IsClear && saved.IsPending && saved.IsRewarded);
}

} // namespace
} // namespace korvane
