/*
 * Checks KorvanePlayer::AutoMerge on four level 1 dice of one royal kind, by counting what is left
 * and what was reported through onDiceRemoved. The fixture subscribes only after adding its dice,
 * and the pointers it collects are counted but not followed.
 */
#include <gtest/gtest.h>

#include "game/player/korvane_player.h"
#include "tests/game/player/dice/dice_fixture.h"

namespace korvane {
namespace {

class AutoMergeTest : public testing::DicePlayerFixture {
protected:
    void SetUp() override
    {
        DicePlayerFixture::SetUp();
        // The start-up gives one royal; three more make four of level 1.
        for (int i = 0; i < 3; ++i)
            ASSERT_NE(player->AddDice(std::make_unique<DiceClass>(kRoyal, 1, 0, 0), false), nullptr);
        player->onDiceRemoved.Add([this](DiceClass& dice) { removed.push_back(&dice); });
    }
    int CountOf(const char* key, int level) const
    {
        int count = 0;
        for (const auto& dice : player->DiceItems())
            count += dice->Key() == key && dice->Level() == level;
        return count;
    }

    std::vector<DiceClass*> removed;
};

TEST_F(AutoMergeTest, FourLevelOneDiceBecomeOneOfLevelThree)
{
    // Two dice make one of the next level: four of level 1 become two of level 2, then one of
    // level 3. That is three merges with one dice removed in each.
    EXPECT_EQ(player->AutoMerge(3, EDiceGrade::RARE), EResult::SUCCESS);
    EXPECT_EQ(CountOf(kRoyal, 3), 1);
    EXPECT_EQ(CountOf(kRoyal, 1) + CountOf(kRoyal, 2), 0);
    EXPECT_EQ(removed.size(), 3u);
    EXPECT_EQ(Kind(kRoyal).MemberDices().size(), 1u);
    EXPECT_EQ(player->DiceItems().size(), 2u);
}

TEST_F(AutoMergeTest, NoKindOfTheGradeAnswersTargetZero)
{
    EXPECT_EQ(player->AutoMerge(3, EDiceGrade::EPIC), EResult::FAIL_AUTO_MERGE_TARGET_ZERO);
    EXPECT_EQ(CountOf(kRoyal, 1), 4);
    EXPECT_TRUE(removed.empty());
}

} // namespace
} // namespace korvane
