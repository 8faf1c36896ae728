// The cube page of the dice detail popup over the small dice tables: why the roll is off, when the
// reset shows, how a side's planes light up, and a roll and a reset through the page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_tab_cube.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/dice_detail_fixture.h"

namespace korvane {
namespace {

// Checks the cube rules first as plain button state from CubeButtons, then through the page that
// draws them. Rank sets how many steps the three sides may hold together, coins pay for rolls, and
// dia pays for a reset. The stock is given before the page opens, since the buttons are drawn from
// it. Tests that look at the sides pass them colours and steps directly, without rolling.
class DiceCubeTabTest : public testing::DiceDetailFixture {
protected:
    UiTabViewCube* CubePage(DiceInfo& kind) { return Page<UiTabViewCube>(kind, "DICE_CUBE"); }
};

TEST_F(DiceCubeTabTest, TheRollSaysWhyItIsOffAndTheResetShowsWithAFeeOnly)
{
    // Rank 1 gives 3 steps (the three sides start at step 1: full), rank 2 gives 7.
    const struct {
        bool owned;
        int rank;
        std::int64_t coins;
        bool roll;
        const char* key;
        bool resetShown;
    } cases[] = {
        {false, 1, 5, false, "dice_none_get", false},
        {true, 2, 0, false, "not_enough_currency", true},
        {true, 1, 5, false, "max_level", true},
        {true, 2, 1, true, "dice_none_get", true},
    };
    // Each turn makes a new kind and sets the coins again, so no case sees what an earlier one
    // left. Not being owned wins even with 5 coins in stock, and a full cube reports max_level
    // even though coins are there. With the roll on, the key still holds "dice_none_get", so it
    // means something only while the roll is off.
    for (const auto& c : cases) {
        DiceInfo& kind = Royal(c.rank, c.owned);
        GiveStock("cube_coin", c.coins);
        const CubeButtonsState state = CubeButtons(kind.CubeSys());
        EXPECT_EQ(state.RollActivated, c.roll) << c.key << c.rank;
        EXPECT_EQ(state.InactiveKey, c.key) << c.rank;
        EXPECT_EQ(state.ResetShown, c.resetShown) << c.key << c.rank;
    }

    std::vector<Vessa::RowDiceRank> ranks;
    for (const char* prefix : {"roy_", "nor_"})
        for (int rank = 1; rank <= 5; ++rank) {
            // Loading replaces the whole table, so the rows of both prefixes are made again and
            // differ only in the reset fee.
            Vessa::RowDiceRank row = testing::MakeRankRow(prefix, rank, 5);
            row.ResetCostValue = 0;
            ranks.push_back(row);
        }
    ASSERT_TRUE(Vessa::Tables::DiceRank().Load(std::move(ranks)).ok);
    DiceInfo& kind = Royal(2);
    // Plenty of dia, so the hidden reset can only come from the fee of 0.
    GiveStock("dia", 1000);
    GiveStock("cube_coin", 0);
    EXPECT_FALSE(CubeButtons(kind.CubeSys()).ResetShown);
    UiTabViewCube* page = CubePage(kind);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->BtnCubeReset->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->BtnCubeRoll->isActivate);
}

TEST_F(DiceCubeTabTest, ASideRedrawnFromStepTwoToFourLightsTheNewPlanesOneAfterAnother)
{
    DiceInfo& kind = Royal(2);
    UiTabViewCube* page = CubePage(kind);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Expressions.size(), 3u);
    UiCubeSide* side = page->Expressions[0].UiSide.Get();
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(side->Elements.size(), static_cast<std::size_t>(CubeSide::kMaxStep));
    // The bottom plane is the last sibling, drawn over the others.
    EXPECT_EQ(side->Elements.front()->GetTransform()->GetSiblingIndex(), CubeSide::kMaxStep - 1);

    CubeStatColor color;
    color.ActiveColor = engine::Color::Red();
    color.InactiveColor = engine::Color::Black();
    // Draws step 2 first, so that planes 0 and 1 are already lit when the step goes to 4.
    side->RefreshUi(&color, 2);
    const int shows = side->ShowsPlayed();
    side->RefreshUi(&color, 4);
    EXPECT_EQ(side->ShowsPlayed(), shows + 1);
    // The runner has not stepped since the redraw: states and colours are final at once, while the
    // tweens of the new planes 2 and 3 are still to play. Planes 0 and 1 stay lit without a tween.
    for (std::size_t i = 0; i < side->Elements.size(); ++i) {
        const UiCubeSideElement& plane = *side->Elements[i];
        EXPECT_EQ(plane.State, i < 4 ? EPlaneGroupElementState::ACTIVE : EPlaneGroupElementState::INACTIVE) << i;
        EXPECT_EQ(plane.ImgPlane->GetColor(), i < 4 ? color.ActiveColor : color.InactiveColor) << i;
        EXPECT_EQ(plane.RunningTween().IsActive(), i == 2 || i == 3) << i;
    }
    EXPECT_FLOAT_EQ(side->Elements[2]->RunningTween().Delay(), 0.0f);
    // The delay counts from the first new plane, not from the bottom one: plane 2 waits 0 s and
    // plane 3 one interval of 0.375 s.
    EXPECT_FLOAT_EQ(side->Elements[3]->RunningTween().Delay(), 0.375f);
    EXPECT_EQ(side->StepDrawn(), 4);

    // Hidden and shown again, the picture plays its entrance once more.
    side->GetGameObject()->SetActive(false);
    EXPECT_FALSE(side->Elements[3]->RunningTween().IsActive());
    side->GetGameObject()->SetActive(true);
    // The step is the same as before, so the hiding alone is what makes this drawing count as a
    // new show.
    side->RefreshUi(&color, 4);
    EXPECT_EQ(side->ShowsPlayed(), shows + 2);
}

TEST_F(DiceCubeTabTest, ARollSpendsOneCoinAndAConfirmedResetRefundsEveryStepAsCoins)
{
    DiceInfo& kind = Royal(2);
    GiveStock("cube_coin", 2);
    GiveStock("dia", 50);
    UiTabViewCube* page = CubePage(kind);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->BtnCubeRoll->isActivate);
    // Compares only what follows the first '>', so the colour in the opening tag does not matter.
    // If there were no '>', npos + 1 would wrap to 0 and the whole text would be compared.
    EXPECT_EQ(page->TxtStepProgress->Text().substr(page->TxtStepProgress->Text().find('>') + 1), "3</color>/7");

    page->OnClickRoll();
    page->OnClickRoll();
    // The sides start with 3 steps together, and two rolls at one step and one coin each make 5
    // steps and 0 coins.
    EXPECT_EQ(kind.CubeSys().TotalCubeSteps(), 5);
    EXPECT_EQ(DiceWallet::Stock("cube_coin"), 0);
    EXPECT_FALSE(page->BtnCubeRoll->isActivate);
    EXPECT_NE(page->TxtStepProgress->Text().find("5</color>/7"), std::string::npos);
    // A roll without a coin changes nothing.
    page->OnClickRoll();
    EXPECT_EQ(kind.CubeSys().TotalCubeSteps(), 5);

    // The argument is the player's answer: a refusal leaves the steps alone.
    page->ResetConfirm(false);
    EXPECT_EQ(kind.CubeSys().TotalCubeSteps(), 5);
    page->ResetConfirm(true);
    EXPECT_EQ(kind.CubeSys().TotalCubeSteps(), 0);
    // All 5 steps come back as coins, including the 3 that no roll paid for. The sides drop to 0
    // rather than to their starting step, and the fee takes the 50 dia.
    EXPECT_EQ(DiceWallet::Stock("cube_coin"), 5);
    EXPECT_EQ(DiceWallet::Stock("dia"), 0);
    for (const CubeStatExpression& expression : page->Expressions)
        EXPECT_EQ(expression.UiSide->StepDrawn(), 0);
    EXPECT_TRUE(page->BtnCubeRoll->isActivate);
    EXPECT_FALSE(page->BtnCubeReset->isActivate);
}

} // namespace
} // namespace korvane
