// The roll show of the formation editor: a tier-2 slot effect of one cell rolled on the editor's
// first (empty) formation, its running highlight over the board's 21 cells with each step waiting
// the palette's effect curve, the gacha cells closed to input meanwhile (a second tap on the refresh
// button neither rolls nor pays), and the show finished at once when the popup is hidden or stopped
// by a change of formation tab.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"
#include "game/player/formation/formation_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/services/palette/game_palette.h"
#include "game/services/palette/game_palette_asset.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_tab.h"
#include "tests/game/player/formation/slot_effect_fixture.h"

namespace korvane {
namespace {

// Runs the formation popup frame by frame in a headless runner and checks when a roll's show
// starts, ends and blocks input. SetUp builds the canvas, the selector and the two game systems
// before it shows the popup that reads them. Roll changes the gacha model first and then hands the
// change it heard to the popup, while the button test does the same through taps. Both ways store
// the rolled cell in target, which Fixed reads, so Fixed tells nothing before a roll.
class UiFormationRollTest : public testing::SlotEffectFixture {
protected:
    void SetUp() override
    {
        SlotEffectFixture::SetUp();
        if (secondTier2) {
            // A second tier-2 effect, so that the tier-2 gacha can roll again after its first roll.
            std::vector<Vessa::RowSlotEffect> rows(Vessa::Tables::SlotEffect().begin(),
                                                   Vessa::Tables::SlotEffect().end());
            // The row joins a copy of the current ones, so the effects the fixture loaded stay in
            // the table. This has to happen before MakeSystem builds the gachas.
            rows.push_back(
                Effect("se_tier2_again", 2, 1, ESkillAttributeTag::PIERCING, EAbilityTable::STAT, "stat_mid"));
            ASSERT_TRUE(Vessa::Tables::SlotEffect().Load(std::move(rows)).ok);
        }
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        engine::Screen::Reset();
        // A fixed seed keeps the rolled cell and effect the same from run to run.
        engine::Random::Seed(7);
        runner = std::make_unique<engine::HeadlessRunner>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Board", 0));
        auto* selector = engine::GameObject::Create("InputSelectController")->AddComponent<InputSelectController>();
        selector->SetGR(canvas->GetComponent<engine::GraphicRaycaster>());
        selector->Initialize();
        // The popup is instantiated by its address below, so its template must be registered by
        // then.
        RegisterStageScreenTemplates(engine::AssetStore::Main());
        formations = std::make_unique<FormationSystem>(GridInfo{7, 3});
        MakeSystem();
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationPopup, canvas->GetTransform());
        ASSERT_NE(object, nullptr);
        popup = object->GetComponent<UiFormationPopup>();
        auto data = std::make_shared<FormationPopupData>();
        // Both systems go in as plain pointers. The fixture keeps ownership and must hold them for
        // as long as the popup is stepped.
        data->formationSys = formations.get();
        data->slotEffectGachaSys = system.get();
        UiPopup::ShowPopup(popup, data, false, false, false);
        runner->Step(40);
    }

    void TearDown() override
    {
        // The runner goes first, so no frame can step the popup once the formation system it
        // points to is gone.
        runner.reset();
        formations.reset();
        SlotEffectFixture::TearDown();
    }

    // The tier-2 gacha (the third) rolled on the board's open cells, and its cell told.
    void Roll()
    {
        SlotEffectGacha& gacha = GachaAt(2);
        std::optional<SlotEffectGachaModifiedInfo> heard;
        // Declared after heard and so destroyed before it: the lambda writes to that local by
        // reference and must not outlive it.
        engine::ScopedConnection listen =
            gacha.onUpdated.Add([&](SlotEffectGacha&, const SlotEffectGachaModifiedInfo& info) { heard = info; });
        // A failed ASSERT returns from this helper alone, so the tests check IsRolling again for
        // themselves.
        ASSERT_TRUE(gacha.TryRefresh(&popup->uiFormationGrid()->GetEnableSlotCoord()));
        ASSERT_TRUE(heard.has_value());
        ASSERT_EQ(gacha.EffectCoords().size(), 1u);
        target = gacha.EffectCoords().front().Coord;
        // The roll is already decided in the model here. This call only starts the show that draws
        // it.
        popup->OnSlotEffectGachaModified(GachaCell(), &*heard);
    }
    // The panel has one cell per gacha in the preset's order, so index 2 is the cell of
    // GachaAt(2).
    UiGridSlot& GachaCell() const { return *popup->uiSlotBuffGrid.Get()->Slots()[2].Get(); }
    const UiFormationSlot& BoardCell(GridCoordinate coord) const
    {
        // The cast result is dereferenced unchecked, so coord must name a cell of the board.
        return *dynamic_cast<const UiFormationSlot*>(popup->GetFormationSlot({float(coord.h), float(coord.v)}));
    }
    bool Fixed() const { return BoardCell(target).SlotEffectApplied() != nullptr; }
    // The gacha cell's own area takes touches.
    bool GachaInput() const
    {
        // For a gacha cell the refresh button's flag decides; another kind of cell is judged by
        // whether its graphic takes raycasts.
        if (const auto* gacha = dynamic_cast<const UiSlotEffectGacha*>(&GachaCell())) {
            const UiButton* refresh = gacha->BtnRefresh.Get();
            return refresh && refresh->isActivate;
        }
        const engine::Graphic* graphic = GachaCell().GetGameObject()->GetComponent<engine::Graphic>();
        return graphic && graphic->RaycastTarget();
    }
    // The frames of a run over n cells: step i waits the palette's curve at i / n, to the next frame.
    static int RunFrames(int n)
    {
        // The samples run from 0 to (n - 1) / n and never reach 1. Each wait is rounded up on its
        // own, because a step can only end on a frame: a wait of 0.04 s is 2.4 frames and counts
        // as 3.
        const engine::AnimationCurve& curve = GamePalette::Palette()->AnimEffectCurve.front();
        int frames = 0;
        for (int i = 0; i < n; ++i)
            frames +=
                static_cast<int>(std::ceil(curve.Evaluate(static_cast<float>(i) / static_cast<float>(n)) * 60.0f));
        return frames;
    }
    // The added half rounds to the nearest frame: 0.3 s gives 18.5, cut to 18.
    void StepSeconds(double seconds) { runner->Step(static_cast<int>(seconds * 60.0 + 0.5)); }

    bool secondTier2 = false;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<FormationSystem> formations;
    UiFormationPopup* popup = nullptr;
    GridCoordinate target;
};

TEST_F(UiFormationRollTest, TheHighlightStepsOverEveryOpenCellOnTheEffectCurveBeforeTheEffectSettles)
{
    ASSERT_EQ(popup->uiSlotBuffGrid.Get()->Slots().size(), 3u) << "one panel cell per gacha";
    ASSERT_TRUE(GachaInput());
    Roll();
    EXPECT_TRUE(popup->IsRolling());
    EXPECT_FALSE(GachaInput()) << "no gacha cell takes a second roll during the show";

    const int frames = RunFrames(21);
    // The bound is 50.4 frames, so the run must take at least 51.
    EXPECT_GT(frames, 21 * 0.04 * 60) << "each step waits the curve: short ones first, long ones last";
    // The end is checked within a window: still rolling three frames before the computed end,
    // finished three frames after it.
    runner->Step(frames - 3);
    EXPECT_TRUE(popup->IsRolling()) << "one step for each of the 21 open cells";
    EXPECT_FALSE(Fixed());
    runner->Step(6);
    EXPECT_FALSE(popup->IsRolling());
    EXPECT_TRUE(Fixed());
    EXPECT_EQ(BoardCell(target).SlotEffectApplied()->Row().Key, "se_tier2");
    EXPECT_TRUE(GachaInput()) << "the gacha cells take input again";
}

TEST_F(UiFormationRollTest, HidingThePopupDuringAShowFinishesItWithTheRolledEffectShown)
{
    Roll();
    // 18 frames, well short of the more than 50 that a full run takes, so the show is caught
    // midway.
    StepSeconds(0.3);
    ASSERT_TRUE(popup->IsRolling());
    popup->GetGameObject()->SetActive(false);
    // No frame is stepped after the popup is hidden, so the show must finish inside the
    // deactivation itself.
    EXPECT_FALSE(popup->IsRolling());
    EXPECT_TRUE(Fixed()) << "the show ends at once with its effect drawn";
    popup->GetGameObject()->SetActive(true);
    runner->Step();
    EXPECT_TRUE(GachaInput());
}

class UiFormationRollAgainTest : public UiFormationRollTest {
protected:
    // SetUp reads the flag, and the test framework calls SetUp after construction, so a value set
    // in a test body would come too late.
    UiFormationRollAgainTest() { secondTier2 = true; }
};

TEST_F(UiFormationRollAgainTest, ASecondTapOnTheRefreshButtonDuringAShowRollsNothing)
{
    engine::UiTestDriver ui(*runner);
    popup->editSlotBuffToggle.Get()->setIsOn(true);
    runner->Step(40);
    auto* cell = dynamic_cast<UiSlotEffectGacha*>(&GachaCell());
    ASSERT_NE(cell, nullptr);
    const engine::GameObject* refresh = cell->BtnRefresh.Get()->GetGameObject();
    // Press and release each get a frame of their own, and the button's position is looked up anew
    // for every tap.
    const auto tap = [&] {
        const std::optional<engine::Vector2> at = engine::UiTestDriver::ScreenCenterOf(refresh);
        ASSERT_TRUE(at.has_value());
        ui.Press(*at);
        ui.Step();
        ui.Release();
        ui.Step();
    };
    // Taken before the first tap, as every later stock check counts from it.
    const std::int64_t stock = InventorySystem::Stock(kTicket);
    const int price = GachaAt(2).Row().DefaultPrice;
    tap();
    ASSERT_TRUE(popup->IsRolling()) << "the first tap rolls";
    EXPECT_TRUE(cell->IsShuffling()) << "the gacha cell shuffles its icon during the show";
    EXPECT_EQ(InventorySystem::Stock(kTicket), stock - price);
    ASSERT_EQ(GachaAt(2).EffectCoords().size(), 1u);
    target = GachaAt(2).EffectCoords().front().Coord;
    // Kept as a pointer, so that a second roll would show as a different effect object.
    const SlotEffect* rolled = GachaAt(2).Effect();
    tap();
    EXPECT_EQ(InventorySystem::Stock(kTicket), stock - price) << "paid once";
    EXPECT_EQ(GachaAt(2).Effect(), rolled);
    EXPECT_EQ(GachaAt(2).EffectCoords().front().Coord, target);
    EXPECT_TRUE(popup->IsRolling()) << "the show runs on";
    runner->StepUntil([&] { return !popup->IsRolling(); }, 600);
    EXPECT_TRUE(Fixed());
    EXPECT_FALSE(cell->IsShuffling()) << "and shows the rolled effect once it is refreshed";
    EXPECT_EQ(InventorySystem::Stock(kTicket), stock - price);
    tap();
    EXPECT_EQ(InventorySystem::Stock(kTicket), stock - 2 * price) << "after the show the button rolls again";
    // A different effect can come up here only because this fixture added a second tier-2 row.
    EXPECT_NE(GachaAt(2).Effect(), rolled);
}

TEST_F(UiFormationRollTest, AChangeOfFormationTabStopsTheShowAndDrawsTheNewFormationsEffects)
{
    Roll();
    StepSeconds(0.3);
    ASSERT_TRUE(popup->IsRolling());
    // The index changes before the tab is selected, so the popup already finds the new preset when
    // it refills its panel.
    formationIndex.SetValue(1); // the second formation's preset of gachas
    popup->FormationTabGroup.Get()->Select(1, true);
    EXPECT_FALSE(popup->IsRolling());
    runner->Step(40);
    EXPECT_EQ(formations->ActiveIndexRP().Value(), 1);
    const std::vector<engine::Ref<UiGridSlot>>& cells = popup->uiSlotBuffGrid.Get()->Slots();
    ASSERT_EQ(cells.size(), 3u) << "the panel is refilled, not doubled";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const auto* cell = dynamic_cast<const UiSlotEffectGacha*>(cells[i].Get());
        ASSERT_NE(cell, nullptr);
        // Compared by address and by position: the panel must follow the order of the preset's
        // list.
        EXPECT_EQ(cell->GetSlotEffectGacha(), system->ActivePreset()->List()[i].get()) << "the new preset's gacha";
    }
    EXPECT_TRUE(GachaInput()) << "the refilled panel takes input again";
}

} // namespace
} // namespace korvane
