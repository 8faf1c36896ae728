// The rune page of the dice detail popup over the small dice tables: the icons' states through a
// selection and an activation and the look of each, a step the stock cannot pay, a kind not owned,
// and the effect lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_tab_rune.h"
#include "game/tables/rows/row_dice_rank.h"
#include "game/tables/rows/row_dice_rune.h"
#include "game/tables/rows/row_localize.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/view_data.h"
#include "tests/game/screens/lobby/dice_detail_fixture.h"

namespace korvane {
namespace {

// Follows a selection and an activation from the rune page down to the kind's RuneSys and back
// into the icons. Clicking an icon only selects it; OnClickActive and OnClickUpgrade then act on
// the selected rune and pay from the stock. An icon's state combines the two facts, selected and
// active, which gives four states. SetUp gives every rune the same price of 10 gold, so each test
// controls what can be paid through GiveStock alone.
class DiceRuneTabTest : public testing::DiceDetailFixture {
protected:
    void SetUp() override
    {
        // The base goes first: it sets up the tables, and the rune rows loaded below take the
        // place of its own.
        DiceDetailFixture::SetUp();
        // The runes of the kind with an icon template, a picture each and a cost.
        std::vector<Vessa::RowDiceRune> rows;
        for (const char* key : {"rune_a_0", "rune_a_1", "rune_a_2", "rune_b_0", "rune_b_1"}) {
            Vessa::RowDiceRune row = testing::MakeRuneRow(key, true);
            row.PrefabAddr = std::string(rune_address::kFury);
            // The picture names are built from the key, so a sprite name on the page tells which
            // rune is shown and whether its lit or unlit picture is used.
            row.OnIconAddr = std::string(key) + "_on";
            row.OffIconAddr = std::string(key) + "_off";
            // The two lists run in parallel: the value at an index is the price in the currency at
            // that index.
            row.CostTypes = {"gold"};
            row.CostValues = {10};
            rows.push_back(row);
        }
        ASSERT_TRUE(Vessa::Tables::DiceRune().Load(std::move(rows)).ok);
    }

    UiTabViewDiceRune* RunePage(DiceInfo& kind) { return Page<UiTabViewDiceRune>(kind, "DICE_RUNE"); }

    static std::vector<ERuneState> States(const UiTabViewDiceRune& page)
    {
        // Gathers the states in icon order, so one comparison covers all icons and also catches a
        // state that should have left its icon.
        std::vector<ERuneState> states;
        for (const auto& icon : page.Icons())
            states.push_back(icon->State());
        return states;
    }
};

TEST_F(DiceRuneTabTest, SelectingAndActivatingARuneMovesTheIconStates)
{
    DiceInfo& kind = Royal(1);
    GiveStock("gold", 1000);
    UiTabViewDiceRune* page = RunePage(kind);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Icons().size(), 2u);
    // The page opens with the first rune selected and none active.
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::SELECT, ERuneState::IDLE}));
    EXPECT_EQ(page->Costs().size(), 1u);

    // The second rune active, then the first one selected.
    page->Icons()[1]->OnClick();
    page->OnClickActive();
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::IDLE, ERuneState::SELECT_IN_ACTIVE}));
    // For an active rune the upgrade takes over from the activation, whose button turns off.
    EXPECT_FALSE(page->BtnActive->isActivate);
    EXPECT_TRUE(page->BtnUpgrade->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->RuneFx->CurrentNoiseSpeed().y, page->RuneFx->NoiseSpeed.y);
    ASSERT_NE(page->RuneFx->Glow(), nullptr);
    // The noise speed is checked on the material as well as on the component, because the material
    // is what gets drawn.
    EXPECT_EQ(page->RuneFx->Glow()->GetVector(UiRuneFx::kNoiseSpeed).y, page->RuneFx->NoiseSpeed.y);
    EXPECT_EQ(page->RuneFx->Glow()->GetFloat(UiRuneFx::kPower), page->RuneFx->GlowPower);
    EXPECT_EQ(page->RuneFx->IconRune->Sprite(), "rune_b_1_on");
    // Selecting another rune leaves the active one active. The large picture follows the
    // selection, so its noise stops for the inactive rune.
    page->Icons()[0]->OnClick();
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::SELECT, ERuneState::ACTIVE}));
    EXPECT_TRUE(page->BtnActive->isActivate);
    EXPECT_FALSE(page->BtnUpgrade->GetGameObject()->ActiveSelf());
    EXPECT_EQ(page->RuneFx->CurrentNoiseSpeed().y, 0.0f);
    EXPECT_EQ(page->RuneFx->Glow()->GetVector(UiRuneFx::kNoiseSpeed).y, 0.0f);

    // A kind has one active rune at a time, so activating the first one turns the second one off.
    page->OnClickActive();
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::SELECT_IN_ACTIVE, ERuneState::IDLE}));
    EXPECT_TRUE(kind.RuneSys().Runes()[0]->Activate());
    EXPECT_FALSE(kind.RuneSys().Runes()[1]->Activate());
    // The page has been redrawn several times by now, and the cost entries must be replaced, not
    // added to.
    EXPECT_EQ(page->Costs().size(), 1u);
}

TEST_F(DiceRuneTabTest, EachIconStateHasItsOwnLook)
{
    DiceInfo& kind = Royal(1);
    GiveStock("gold", 1000);
    UiTabViewDiceRune* page = RunePage(kind);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->Icons().size(), 2u);
    struct Look {
        bool frame;
        bool ring;
        // Stored as a ratio to the rune's colour, so 1 means full brightness whatever that colour
        // is. It needs a colour whose red is not 0.
        float red; // of the rune's own colour
        bool operator==(const Look&) const = default;
    };
    // Two icons can show two states at most, so the four looks are gathered at three moments. A
    // state met again overwrites its entry.
    std::map<ERuneState, Look> looks;
    auto collect = [&] {
        for (const auto& icon : page->Icons())
            looks[icon->State()] = {icon->GoSelect->ActiveSelf(), icon->GoActive->ActiveSelf(),
                                    icon->ImgRune->GetColor().r / icon->RuneColor.r};
    };
    collect(); // SELECT, IDLE
    page->Icons()[1]->OnClick();
    page->OnClickActive();
    collect(); // IDLE, SELECT_IN_ACTIVE
    page->Icons()[0]->OnClick();
    collect(); // SELECT, ACTIVE
    const float dim = page->Icons()[0]->InactiveBrightness;
    EXPECT_EQ(looks[ERuneState::IDLE], (Look{false, false, dim}));
    EXPECT_EQ(looks[ERuneState::SELECT], (Look{true, false, dim}));
    EXPECT_EQ(looks[ERuneState::ACTIVE], (Look{false, true, 1.0f}));
    EXPECT_EQ(looks[ERuneState::SELECT_IN_ACTIVE], (Look{true, true, 1.0f}));
    // The looks above would match even with a brightness of 1, so this makes sure that an inactive
    // rune is visibly darker.
    EXPECT_LT(dim, 0.8f);
}

TEST_F(DiceRuneTabTest, AStepTheStockCannotPayChangesNothingOnThePage)
{
    DiceInfo& kind = Royal(1);
    // One gold short of the price of 10.
    GiveStock("gold", 9);
    UiTabViewDiceRune* page = RunePage(kind);
    ASSERT_NE(page, nullptr);
    page->OnClickActive();
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::SELECT, ERuneState::IDLE}));
    EXPECT_FALSE(kind.RuneSys().Runes()[0]->Activate());
    // The button stays on although the stock is short: it does not follow the stock, and the
    // refusal comes from the step itself.
    EXPECT_TRUE(page->BtnActive->isActivate);
    EXPECT_FALSE(page->BtnUpgrade->GetGameObject()->ActiveSelf());
    EXPECT_EQ(DiceWallet::Stock("gold"), 9);

    // GiveStock sets the amount and does not add to it: 10 - 10 leaves 0, where 9 + 10 would leave
    // 9.
    GiveStock("gold", 10);
    page->OnClickActive();
    EXPECT_EQ(States(*page), (std::vector<ERuneState>{ERuneState::SELECT_IN_ACTIVE, ERuneState::IDLE}));
    EXPECT_EQ(DiceWallet::Stock("gold"), 0);
    page->OnClickUpgrade(); // the next step costs 10 more
    EXPECT_EQ(kind.RuneSys().Runes()[0]->Level(), 1);
    EXPECT_TRUE(page->BtnUpgrade->isActivate);
}

TEST_F(DiceRuneTabTest, AKindNotOwnedShowsAnInactiveActivateAndCoversTheCosts)
{
    // Without a dice the fixture leaves the rank argument unused.
    DiceInfo& kind = Royal(1, false);
    UiTabViewDiceRune* page = RunePage(kind);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->BtnActive->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->BtnActive->isActivate);
    EXPECT_FALSE(page->BtnUpgrade->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(page->BtnUpgrade->isActivate);
    EXPECT_TRUE(page->CostOffGo->ActiveSelf());
}

TEST_F(DiceRuneTabTest, ThreeEffectKeysGiveThreeNumberedLinesInTheirColourTexts)
{
    std::vector<Vessa::RowLocalize> texts;
    auto text = [&texts](std::string key, std::string value) {
        Vessa::RowLocalize row;
        row.Key = std::move(key);
        // Fills every language column with the same text, so the result does not depend on the
        // language in use.
        for (std::string* column : {&row.Korean, &row.English, &row.Japanese, &row.French, &row.Vietnamese,
                                    &row.Spanish, &row.Indonesian, &row.Chinese, &row.Thai, &row.Russian})
            *column = value;
        texts.push_back(row);
    };
    text("eff", "effect {0}");
    text("colour_red", "[{0}]");
    ASSERT_TRUE(Vessa::Tables::Localize().Load(std::move(texts)).ok);
    Vessa::RowDiceRune row;
    row.EffDescKey = {"eff", "eff", "eff"};
    row.EffDescColorKey = {"colour_red", "colour_red", "FF6B4A"};
    // {0} in the effect text becomes the line's number, counted from 1, and the result goes into
    // the colour text. "colour_red" has a row, "[{0}]", and gives "[effect 1]"; "FF6B4A" has none
    // and is used as the colour of a tag. Each line ends with a line break, the last one too.
    EXPECT_EQ(UiTabViewDiceRune::EffectLines(row), "[effect 1]\n[effect 2]\n<color=#FF6B4A>effect 3</color>\n");
}

} // namespace
} // namespace korvane
