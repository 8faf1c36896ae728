/*
 * Tests what a slot can hold, a dice or a slot-effect gacha, and how the two behave when dragged,
 * merged, drawn or rolled. A dice content answers whether another may merge into it and raises its
 * dice when it does; an effect content rolls its gacha over the cells a callback reports as open
 * and passes the gacha's change on to its own listeners. The merge test runs the game's error
 * handling and screen controller for real, because it has to show that a dice at its maximum leads
 * to a toast and nothing heavier.
 */
#include "game/player/formation/slot_content.h"

#include <gtest/gtest.h>

#include "engine/runtime/device_clock.h"
#include "engine/runtime/headless_runner.h"
#include "game/core/results/error_route.h"
#include "game/core/time/time_manager.h"
#include "game/online/error_handler.h"
#include "game/online/network_manager.h"
#include "game/tables/rows/row_localize.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_toast.h"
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
    // The target is a normal dice at level 3, and the cases change the kind or the level, so each
    // refusal has one plain cause.
    DiceSlotContent target(Own(kNormal, 3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(target.CanMerge(DiceSlotContent(Own(c.otherKey, c.otherLevel))), c.expected);
    }
    // This is a second content around the same dice, so the refusal has to compare the dice and
    // not the contents.
    EXPECT_FALSE(target.CanMerge(DiceSlotContent(target.Dice()))) << "a dice dropped on itself";
    EXPECT_EQ(target.GetTypeFlag(), SlotContent::kNormalDiceFlag);
    EXPECT_EQ(DiceSlotContent(Own(kRoyal)).GetTypeFlag(), SlotContent::kRoyalDiceFlag);
    // A content fits when its own flag is among the bits of the mask; the mask here has two bits,
    // neither of them the royal one.
    EXPECT_FALSE(DiceSlotContent(Own(kRoyal)).FitsMask(SlotContent::kNormalDiceFlag | SlotContent::kSlotEffectFlag));
    EXPECT_TRUE(DiceSlotContent(Own(kRoyal)).FitsMask(SlotContent::kRoyalDiceFlag));
}

// The game's error handler over a screen controller, with the game clock and a backend's request
// runner running, and the text of "level_max".
class MergeErrorTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        // The runner is made before the screen controller, error handler and clock are set up, and
        // TearDown releases it first.
        runner = std::make_unique<engine::HeadlessRunner>();
        UiController::RegisterTemplates(engine::AssetStore::Main());
        ASSERT_NE(UiController::instance(), nullptr);
        ErrorHandler::Install();
        TimeManager::Initialize(engine::DateTime(engine::DeviceClock::UtcNowTicks(), engine::EDateTimeKind::UTC));
        // A runner that can be stopped: local data has none.
        ASSERT_TRUE(NetworkManager::SetBackendOverride("http://127.0.0.1:3355"));
        NetworkManager::SetRunning(true);
        Vessa::RowLocalize text;
        text.Key = "level_max";
        // The same text goes into each language column, so the expected toast does not depend on
        // the language in use.
        for (std::string* column : {&text.Korean, &text.English, &text.Japanese, &text.French, &text.Vietnamese,
                                    &text.Spanish, &text.Indonesian, &text.Chinese, &text.Thai, &text.Russian})
            *column = "This dice is at its highest level";
        ASSERT_TRUE(Vessa::Tables::Localize().Load({text}).ok);
    }

    void TearDown() override
    {
        // These are process-wide services. Resetting them, the error route and the table keeps
        // this test's handler, clock and backend out of the tests that follow.
        runner.reset();
        ErrorHandler::Reset();
        ErrorRoute::SetHandler({});
        TimeManager::ResetForTests();
        NetworkManager::Reset();
        EXPECT_TRUE(Vessa::Tables::Localize().Load({}).ok);
        FormationFixture::TearDown();
    }

    static std::vector<std::string> Toasts()
    {
        std::vector<std::string> messages;
        for (UiToastPopup* toast : UiController::instance()->ToastCanvas()->Toasts())
            messages.push_back(toast->Message());
        return messages;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_F(MergeErrorTest, AMergeRaisesTheTargetAndAtItsMaximumOnlyShowsTheToast)
{
    std::vector<int> routed;
    // SetHandler returns the handler it replaces, so an empty one is set just to get hold of the
    // game's. The next call installs a recorder that passes each code on, which keeps the real
    // reaction in place while the codes are counted.
    const ErrorRoute::Handler game = ErrorRoute::SetHandler({});
    ErrorRoute::SetHandler([&](int code) {
        routed.push_back(code);
        game(code);
    });
    DiceSlotContent target(Own(kNormal, 2));
    const DiceSlotContent dragged(Own(kNormal, 2));
    // Two dice at level 2 merge into the target, which becomes level 3, the limit the fixture gave
    // this kind. The second try must leave the level alone and return false.
    EXPECT_TRUE(target.TryMerge(dragged));
    EXPECT_EQ(target.Dice()->Level(), 3);
    EXPECT_FALSE(target.TryMerge(dragged)) << "level 3 is the kind's maximum";
    EXPECT_EQ(target.Dice()->Level(), 3);
    // One frame runs before the checks, so a reaction that waits for the next step has a chance to
    // show up.
    runner->Step();

    EXPECT_EQ(Toasts(), (std::vector<std::string>{"This dice is at its highest level"}));
    EXPECT_TRUE(routed.empty()) << "a game result is no network error";
    EXPECT_TRUE(UiController::instance()->ActivePopups().empty()) << "no error popup, whose confirmation quits";
    // The clock and the network runner still run, so the refused merge did not take the path that
    // stops the game.
    EXPECT_TRUE(TimeManager::IsRunning());
    EXPECT_TRUE(NetworkManager::IsRunning());
}

TEST_F(SlotContentTest, ADiceDrawsEachChangeOfStateOnce)
{
    // DrawState gives the name of the animation to play when the state has changed since the last
    // call, and nothing otherwise. Asking is therefore not free of effect: the second call after
    // GHOST is already empty.
    DiceSlotContent content(Own(kNormal));
    content.Initialize();
    EXPECT_TRUE(content.HasGhost());
    EXPECT_EQ(content.DrawState(), std::nullopt) << "a content that stays NORMAL plays nothing";
    content.State = ESlotContentState::GHOST;
    EXPECT_EQ(content.DrawState(), "ghost");
    EXPECT_EQ(content.DrawState(), std::nullopt);
    content.State = ESlotContentState::NORMAL;
    EXPECT_EQ(content.DrawState(), "idle");
    content.State = ESlotContentState::DISABLE;
    // DISABLE is a change too, but has no animation to play.
    EXPECT_EQ(content.DrawState(), std::nullopt);
    content.Show(false);
    content.State = ESlotContentState::GHOST;
    EXPECT_EQ(content.DrawState(), std::nullopt) << "hidden";
    content.Clear();
    EXPECT_FALSE(content.HasGhost());
}

using SlotEffectContentTest = testing::SlotEffectFixture;

TEST_F(SlotEffectContentTest, AGachaCellRollsOverTheOpenCellsAndPassesTheRollOn)
{
    // GachaAt reads the system made here, so this call must come first.
    MakeSystem();
    std::vector<GridCoordinate> open = {{2, 0}};
    // The callback captures open by reference, so assigning a new list below changes what the next
    // roll may use.
    SlotEffectContent content(&GachaAt(0), [&] { return open; });
    EXPECT_EQ(content.GetTypeFlag(), SlotContent::kSlotEffectFlag);
    EXPECT_FALSE(content.HasGhost()) << "a gacha cannot be dragged onto the board";
    std::vector<std::vector<GridCoordinate>> oldCells;
    content.onContentModified.Add([&](SlotEffectGacha& gacha, const SlotEffectGachaModifiedInfo& info) {
        EXPECT_EQ(&gacha, &GachaAt(0));
        EXPECT_EQ(info.gacha, &GachaAt(0));
        oldCells.emplace_back();
        // The old cells are those held before the roll: none for the first, {2, 0} for the second.
        // The new cells are read from the gacha itself.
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
    // The copy still rolls the shared gacha after content was cleared. The listener belongs to
    // content, so an unchanged count of 2 proves that Clear cut the link from the gacha to it.
    ASSERT_TRUE(copy.TryRefreshEffect());
    EXPECT_EQ(oldCells.size(), 2u) << "a cleared content passes nothing on";
}

} // namespace
} // namespace korvane
