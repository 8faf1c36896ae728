#include "game/player/formation/slot_content.h"

#include <gtest/gtest.h>

#include "game/core/util/error_route.h"
#include "tests/game/player/formation/formation_fixture.h"
#include "tests/game/player/formation/slot_effect_fixture.h"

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
    EXPECT_FALSE(DiceSlotContent(Own(kRoyal)).FitsMask(SlotContent::kNormalDiceFlag | SlotContent::kSlotEffectFlag));
    EXPECT_TRUE(DiceSlotContent(Own(kRoyal)).FitsMask(SlotContent::kRoyalDiceFlag));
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

TEST_F(SlotContentTest, ADiceDrawsEachChangeOfStateOnce)
{
    DiceSlotContent content(Own(kNormal));
    content.Initialize();
    EXPECT_TRUE(content.HasGhost());
    EXPECT_EQ(content.Draw(), std::nullopt) << "a content that stays NORMAL plays nothing";
    content.State = ESlotContentState::GHOST;
    EXPECT_EQ(content.Draw(), "ghost");
    EXPECT_EQ(content.Draw(), std::nullopt);
    content.State = ESlotContentState::NORMAL;
    EXPECT_EQ(content.Draw(), "idle");
    content.State = ESlotContentState::DISABLE;
    EXPECT_EQ(content.Draw(), std::nullopt);
    content.Show(false);
    content.State = ESlotContentState::GHOST;
    EXPECT_EQ(content.Draw(), std::nullopt) << "hidden";
    content.Clear();
    EXPECT_FALSE(content.HasGhost());
}

using SlotEffectContentTest = testing::SlotEffectFixture;

TEST_F(SlotEffectContentTest, AGachaCellRollsOverTheOpenCellsAndPassesTheRollOn)
{
    MakeSystem();
    std::vector<GridCoordinate> open = {{2, 0}};
    SlotEffectContent content(&GachaAt(0), [&] { return open; });
    EXPECT_EQ(content.GetTypeFlag(), SlotContent::kSlotEffectFlag);
    EXPECT_FALSE(content.HasGhost()) << "a gacha cannot be dragged onto the board";
    std::vector<std::vector<GridCoordinate>> oldCells;
    content.onContentModified.Add([&](SlotEffectGacha& gacha, const SlotEffectGachaModifiedInfo& info) {
        EXPECT_EQ(&gacha, &GachaAt(0));
        EXPECT_EQ(info.gacha, &GachaAt(0));
        oldCells.emplace_back();
        for (const SlotEffectWithCoord& cell : info.oldCoords)
            oldCells.back().push_back(cell.Coord);
    });
    ASSERT_TRUE(content.TryRefreshEffect());
    open = {{5, 1}};
    ASSERT_TRUE(content.TryRefreshEffect());
    ASSERT_EQ(GachaAt(0).EffectCoords().size(), 1u);
    EXPECT_EQ(GachaAt(0).EffectCoords()[0].Coord, GridCoordinate(5, 1));
    EXPECT_EQ(oldCells, (std::vector<std::vector<GridCoordinate>>{{}, {{2, 0}}}));

    SlotEffectContent copy(nullptr, {});
    copy.Copy(content);
    EXPECT_EQ(copy.Gacha(), &GachaAt(0));
    content.Clear();
    EXPECT_EQ(content.Gacha(), nullptr);
    EXPECT_FALSE(content.TryRefreshEffect());
    ASSERT_TRUE(copy.TryRefreshEffect());
    EXPECT_EQ(oldCells.size(), 2u) << "a cleared content passes nothing on";
}

} // namespace
} // namespace korvane
