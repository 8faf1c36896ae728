// Requirement conditions: the live player-level condition, its module, and the check of a
// condition type and value against the player now.
#include <gtest/gtest.h>

#include "engine/log/log.h"
#include "game/player/condition/game_require_condition_module.h"
#include "tests/game/player/player_fixture.h"

namespace korvane {
namespace {

using RequireConditionTest = testing::PlayerFixture;

// Condition target that counts how often it is told and, when given a module, clears that module
// from inside the callback. This makes the re-entrant case testable, in which a target empties the
// list while a condition is still being made.
class CountingTarget final : public Mirel::Condition::IRequireConditionTarget<int> {
public:
    explicit CountingTarget(int threshold, GameRequireConditionModule* clearOnReach = nullptr) :
          m_threshold(threshold),
          m_clear(clearOnReach)
    {}
    void OnConditionReached() override
    {
        ++reached;
        if (m_clear) {
            // Read before Clear, otherwise it would be 0 in any case and say nothing about whether
            // the condition had already joined the list.
            countWhenReached = static_cast<int>(m_clear->Count());
            m_clear->Clear();
        }
    }
    int GetConditionValue() const override { return m_threshold; }

    int reached = 0;
    // -1 means the callback never ran with a module, which keeps that case apart from a real count
    // of 0.
    int countWhenReached = -1;

private:
    int m_threshold;
    // Not owned, and null for targets that only count.
    GameRequireConditionModule* m_clear;
};

TEST_F(RequireConditionTest, LevelConditionIsReachedOnceAtTheThreshold)
{
    LoadPlayer("");
    GameRequireConditionModule module;
    CountingTarget now(1), later(3);
    auto* held = module.CreateCondition(ERequireCondition::PLAYERLEVEL, now);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(now.reached, 1); // the level starts at 1: reached while it is made
    EXPECT_TRUE(held->IsComplete());
    module.CreateCondition(ERequireCondition::PLAYERLEVEL, later);
    // A condition that is already complete stays in the module and is counted until Clear.
    EXPECT_EQ(module.Count(), 2u);

    // The first 100 brings the level to 2, still under the threshold of 3; the second brings it to
    // 3 and tells the target.
    player->AddLevelExp(100);
    EXPECT_EQ(later.reached, 0);
    player->AddLevelExp(100); // level 3
    EXPECT_EQ(later.reached, 1);
    EXPECT_EQ(now.reached, 1); // told once
    module.Clear();
    EXPECT_EQ(module.Count(), 0u);
}

TEST_F(RequireConditionTest, ATargetThatClearsItsModuleWhileTheConditionIsMade)
{
    LoadPlayer("");
    GameRequireConditionModule module;
    CountingTarget target(1, &module);
    // The callback runs inside this call: it sees 0 conditions, clears the empty list, and only
    // then is the new condition added, which leaves 1.
    module.CreateCondition(ERequireCondition::PLAYERLEVEL, target);
    EXPECT_EQ(target.reached, 1);
    EXPECT_EQ(target.countWhenReached, 0); // not in the list yet when told
    EXPECT_EQ(module.Count(), 1u);         // joined afterwards
    module.Clear();
    module.Clear(); // again: no harm
    // The level rises after the condition was cleared, so a subscription left behind could show up
    // here as a second call.
    player->AddLevelExp(100);
    EXPECT_EQ(target.reached, 1);
}

TEST_F(RequireConditionTest, OnlyThePlayerLevelHasALiveCondition)
{
    GameRequireConditionModule module;
    CountingTarget target(1);
    // The threshold of 1 would be met at once by a live condition, so reached staying at 0 shows
    // that an unsupported type neither makes a condition nor tells the target.
    EXPECT_EQ(module.CreateCondition(ERequireCondition::PLAYERGRADE, target), nullptr);
    EXPECT_EQ(module.CreateCondition(ERequireCondition::CLEAR_STAGE_KEY, target), nullptr);
    EXPECT_EQ(module.Count(), 0u);
    EXPECT_EQ(target.reached, 0);
}

TEST_F(RequireConditionTest, ValidValueAnswersForTheLevelNow)
{
    UseLevels({10, 10, 10, 10, 10, 0});
    LoadPlayer(R"({"Level":5,"Grade":29})");
    struct Case {
        ERequireCondition condition;
        const char* value;
        bool holds;
    };
    // A level condition holds when the level is at least the value: at level 5, "1" and "5" hold
    // and "6" does not. The whole text must be a number, so "5x" is refused rather than read as 5.
    // Other types are false even for easy values, such as grade 29 against "0".
    const Case cases[] = {
        {ERequireCondition::PLAYERLEVEL, "5", true},      {ERequireCondition::PLAYERLEVEL, "1", true},
        {ERequireCondition::PLAYERLEVEL, "6", false},     {ERequireCondition::PLAYERLEVEL, "abc", false},
        {ERequireCondition::PLAYERLEVEL, "5x", false},    {ERequireCondition::PLAYERLEVEL, "", false},
        {ERequireCondition::PLAYERGRADE, "0", false}, // whatever the grade
        {ERequireCondition::CLEAR_STAGE_KEY, "1", false},
    };
    engine::ScopedLogCapture log;
    for (const Case& c : cases)
        EXPECT_EQ(GameRequireConditionModule::ValidValue(c.condition, c.value), c.holds) << c.value;
    // Unreadable text is reported in the log as well as answered with false, so a bad table value
    // can be told from an unmet level.
    EXPECT_TRUE(log.Contains("\"abc\" is not a whole number"));
}

} // namespace
} // namespace korvane
