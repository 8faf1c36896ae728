#include "game/player/formation/slot_content.h"

#include <gtest/gtest.h>

#include "game/core/util/error_route.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

using SlotContentTest = testing::FormationFixture;

TEST_F(SlotContentTest, OnlyTwoEqualDiceMerge)
{
    struct Case {
        const char* name;
        const char* otherKey;
        int otherLevel;
        bool expected;
    };
    const Case cases[] = {
        {"same kind and level", kNormal, 3, true},
        {"a royal", kRoyal, 3, false},
        {"another kind", kPierce, 3, false},
        {"another level", kNormal, 2, false},
    };
    DiceSlotContent target(Own(kNormal, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(target.CanMerge(DiceSlotContent(Own(c.otherKey, c.otherLevel))), c.expected);
    }
    EXPECT_FALSE(target.CanMerge(DiceSlotContent(target.Dice()))) << "a dice dropped on itself";
    EXPECT_EQ(target.GetTypeFlag(), SlotContent::kNormalDiceFlag);
    EXPECT_EQ(DiceSlotContent(Own(kRoyal)).GetTypeFlag(), SlotContent::kRoyalDiceFlag);
}

TEST_F(SlotContentTest, AMergeRaisesTheTargetUnlessItIsAtItsMaximum)
{
    std::vector<int> errors;
    ErrorRoute::SetHandler([&](int code) { errors.push_back(code); });
    DiceSlotContent target(Own(kNormal, 2));
    const DiceSlotContent dragged(Own(kNormal, 2));
    EXPECT_TRUE(target.TryMerge(dragged));
    EXPECT_EQ(target.Dice()->Level(), 3);
    EXPECT_FALSE(target.TryMerge(dragged)) << "level 3 is the kind's maximum";
    EXPECT_EQ(target.Dice()->Level(), 3);
    EXPECT_EQ(errors, (std::vector<int>{1020}));
    ErrorRoute::SetHandler({});
}

} // namespace
} // namespace korvane
