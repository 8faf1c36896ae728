// The slot-effect gacha cells of the formation editor: the editor's gacha grid built from its
// template on a screen canvas, one cell per gacha of the active preset, its refresh buttons tapped
// through the input driver.
#include "game/screens/stage/ui_slot_effect_gacha.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/random/random.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_test_driver.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_localize.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_text.h"
#include "game/ui/ui_toast.h"
#include "tests/game/player/formation/slot_effect_fixture.h"

namespace korvane {
namespace {

// Fills every language column with the same text, so the expected strings hold whichever language
// is selected.
Vessa::RowLocalize Text(std::string key, const std::string& text)
{
    Vessa::RowLocalize row;
    row.Key = std::move(key);
    for (std::string* column : {&row.Korean, &row.English, &row.Japanese, &row.French, &row.Vietnamese, &row.Spanish,
                                &row.Indonesian, &row.Chinese, &row.Thai, &row.Russian})
        *column = text;
    return row;
}

// Gacha cells 0, 1 and 2 hold the preset's "gacha_first" (open from level 1), "gacha_tenth" (from
// level 10) and "gacha_tier2" (open, tier 2); the fourth cell stays empty.
class UiSlotEffectGachaTest : public testing::SlotEffectFixture {
protected:
    // Much of this depends on order: localize rows come before LocalizeController::Initialize,
    // effect descriptions and templates before the grid, and the gacha system before its preset is
    // read. The last step runs a frame before a test measures positions or taps.
    void SetUp() override
    {
        SlotEffectFixture::SetUp();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        engine::Screen::Reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        // The driver is built on the runner, so TearDown destroys it first.
        ui = std::make_unique<engine::UiTestDriver>(*runner);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        UiController::RegisterTemplates(engine::AssetStore::Main());
        ASSERT_NE(UiController::instance(), nullptr);
        ASSERT_TRUE(Vessa::Tables::Localize()
                        .Load({Text("not_enough_currency", "Not enough currency"), Text("desc_one", "One more hit"),
                               Text("desc_tier2", "Far stronger")})
                        .ok);
        LocalizeController::Initialize();
        // The fixture's effects carry no description; the cells show one.
        std::vector<Vessa::RowSlotEffect> effects(Vessa::Tables::SlotEffect().begin(),
                                                  Vessa::Tables::SlotEffect().end());
        for (Vessa::RowSlotEffect& effect : effects)
            effect.DescKey = effect.Tier == 2 ? "desc_tier2" : "desc_one";
        ASSERT_TRUE(Vessa::Tables::SlotEffect().Load(std::move(effects)).ok);
        // A fixed seed keeps the rolls and the shuffle the same from run to run.
        engine::Random::Seed(7);
        canvas = ui::Build(ui::Canvas("Board", 0));
        RegisterGridTemplates(engine::AssetStore::Main());
        RegisterSlotEffectGachaTemplates(engine::AssetStore::Main());
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kSlotEffectGachaGrid, canvas->GetTransform());
        ASSERT_NE(object, nullptr);
        grid = object->GetComponent<UiGrid>();
        grid->Initialize();
        ASSERT_EQ(grid->Slots().size(), 4u);
        // Records each roll the grid passes on, in order. An event without info is kept as a null
        // entry, so it would show up in the comparisons instead of being lost.
        grid->onSlotEffectGachaModified.Add([this](UiGridSlot&, const SlotEffectGachaModifiedInfo* info) {
            rolls.push_back(info ? info->gacha : nullptr);
        });
        MakeSystem();
        // No coordinate is given, so the grid picks the cell from the four the callback lists.
        // Three gachas over four cells leave the last one empty.
        for (const auto& gacha : system->ActivePreset()->List())
            grid->UpdateContent(std::nullopt, std::make_shared<SlotEffectContent>(gacha.get(), [] {
                                    return std::vector<GridCoordinate>{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
                                }));
        runner->Step();
    }

    void TearDown() override
    {
        ui.reset();
        runner.reset();
        LocalizeController::Reset();
        EXPECT_TRUE(Vessa::Tables::Localize().Load({}).ok);
        SlotEffectFixture::TearDown();
    }

    // The cast is to a reference, so a slot of another type throws std::bad_cast instead of giving
    // null.
    UiSlotEffectGacha& Cell(int index) { return dynamic_cast<UiSlotEffectGacha&>(*grid->Slots()[index]); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object->ActiveInHierarchy(); }
    static std::string TextOf(const engine::Ref<UiText>& text) { return text->Text(); }
    static engine::Vector2 Center(const engine::GameObject* object)
    {
        return *engine::UiTestDriver::ScreenCenterOf(object);
    }
    // A tap where the cell's refresh button sits (also on a cell that hides it).
    void TapRefresh(UiSlotEffectGacha& cell)
    {
        // The offset is measured on cell 0, whose button is shown, and added to the target's
        // centre. That works because the cells share one layout, and it lets a test tap a locked
        // cell at the place of its hidden button.
        UiSlotEffectGacha& open = Cell(0);
        const engine::Vector2 offset = Center(open.BtnRefresh->GetGameObject()) - Center(open.GetGameObject());
        ui->Press(Center(cell.GetGameObject()) + offset);
        // Press and release each get a frame of their own, so the input is seen as going down and
        // then up.
        ui->Step();
        ui->Release();
        ui->Step();
    }
    static std::vector<std::string> Toasts()
    {
        std::vector<std::string> messages;
        for (UiToastPopup* toast : UiController::instance()->ToastCanvas()->Toasts())
            messages.push_back(toast->Message());
        return messages;
    }
    static std::int64_t Tickets() { return InventorySystem::Stock(kTicket); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::UiTestDriver> ui;
    engine::GameObject* canvas = nullptr;
    UiGrid* grid = nullptr;
    // Borrowed pointers, compared by identity with the fixture's gachas.
    std::vector<SlotEffectGacha*> rolls;
};

TEST_F(UiSlotEffectGachaTest, ACellShowsTheLevelThatOpensItOrThePriceAndItsEffect)
{
    UiSlotEffectGacha& locked = Cell(1);
    EXPECT_TRUE(Shown(locked.DisableGo));
    EXPECT_FALSE(Shown(locked.ActiveGo));
    EXPECT_EQ(TextOf(locked.TxtLvLimit), "10");

    UiSlotEffectGacha& open = Cell(0);
    EXPECT_TRUE(Shown(open.ActiveGo));
    EXPECT_FALSE(Shown(open.DisableGo));
    EXPECT_TRUE(Shown(open.NonEffectGo));
    EXPECT_FALSE(Shown(open.EffectGo));
    // Colour 0 stands for a cell without an effect; a rolled effect uses its tier as the index, so
    // tier 1 takes colour 1 and tier 2 takes colour 2.
    EXPECT_EQ(open.bgImage->GetColor(), open.colorInTier[0]);
    EXPECT_EQ(open.uiRefreshCost->Cost(), 2);
    EXPECT_EQ(open.uiRefreshCost->Stock(), Tickets());
    EXPECT_TRUE(open.BtnRefresh->isActivate);
    EXPECT_FALSE(open.BtnRandomValue->isActivate) << "the options wait for an effect";
    EXPECT_FALSE(open.BtnSlotCount->isActivate);

    struct Case {
        int cell;
        const char* desc;
        std::size_t tier;
    };
    for (const Case c : {Case{0, "One more hit", 1}, Case{2, "Far stronger", 2}}) {
        SCOPED_TRACE(c.cell);
        UiSlotEffectGacha& cell = Cell(c.cell);
        // Read anew for each case, because the first roll has already taken 2 from the stock.
        const std::int64_t before = Tickets();
        TapRefresh(cell);
        ASSERT_NE(cell.GetSlotEffectGacha()->Effect(), nullptr) << "rolled";
        EXPECT_EQ(Tickets(), before - 2) << "paid once";
        EXPECT_TRUE(Shown(cell.NonEffectGo)) << "the roll show draws the effect at its end";
        // Stands in for the refill that ends the roll show: the same content is put back at the
        // same coordinate, and only then does the cell draw the effect.
        grid->UpdateContent(cell.Coord, cell.SharedContent());
        EXPECT_TRUE(Shown(cell.EffectGo));
        EXPECT_FALSE(Shown(cell.NonEffectGo));
        EXPECT_EQ(TextOf(cell.TxtDesc), c.desc);
        EXPECT_EQ(cell.bgImage->GetColor(), cell.colorInTier[c.tier]);
        EXPECT_EQ(cell.uiRefreshCost->Stock(), Tickets()) << "the price follows the stock";
    }
    EXPECT_EQ(rolls, (std::vector<SlotEffectGacha*>{&GachaAt(0), &GachaAt(2)})) << "each roll goes on through the grid";
}

TEST_F(UiSlotEffectGachaTest, ALockedGachaRefusesARollEvenWhenItsCellStillShowsItOpen)
{
    const std::int64_t before = Tickets();
    TapRefresh(Cell(1));
    EXPECT_EQ(GachaAt(1).Effect(), nullptr);

    // The cell drew gacha_first open and no longer follows its lock; the gacha closes under it.
    level.SetValue(0);
    // gacha_first opens from level 1, so level 0 is the value that locks it again.
    ASSERT_TRUE(GachaAt(0).Lock());
    ASSERT_TRUE(Shown(Cell(0).ActiveGo)) << "the cell still shows the button";
    TapRefresh(Cell(0));
    EXPECT_EQ(GachaAt(0).Effect(), nullptr) << "no roll";
    EXPECT_EQ(Tickets(), before) << "nothing paid";
    EXPECT_TRUE(rolls.empty());
    // The tap ends before the price is looked at, so the currency toast must not appear.
    EXPECT_TRUE(Toasts().empty()) << "a refusal, not a price problem";
    EXPECT_FALSE(Cell(0).SlotEffectGachaContent()->TryRefreshEffect()) << "nor through the content";
}

TEST_F(UiSlotEffectGachaTest, AnUnaffordableRollShowsTheToastAndChangesNothing)
{
    TapRefresh(Cell(0));
    const SlotEffect* rolled = GachaAt(0).Effect();
    ASSERT_NE(rolled, nullptr);
    // Leaves one ticket, below the price of 2. The effect from the first roll must survive, which
    // the pointer comparison below checks.
    GiveStock(kTicket, 1);
    TapRefresh(Cell(0));
    EXPECT_EQ(GachaAt(0).Effect(), rolled);
    EXPECT_EQ(Tickets(), 1);
    EXPECT_EQ(rolls.size(), 1u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"Not enough currency"});
}

TEST_F(UiSlotEffectGachaTest, ACellFollowsTheLockFromBeingTurnedOnUntilItsNextRedraw)
{
    UiSlotEffectGacha& cell = Cell(1);
    // Level 10 is what gacha_tenth asks for, yet the cell stays closed: it was drawn while locked
    // and nothing has turned it on since.
    level.SetValue(5);
    level.SetValue(10);
    EXPECT_TRUE(Shown(cell.DisableGo)) << "a drawn cell does not follow the lock";
    level.SetValue(1);
    // Switching the object off and on is what starts the following. The level is put back to 1
    // first, so the cell is still locked at that moment and the later change to 10 is what opens
    // it.
    cell.GetGameObject()->SetActive(false);
    cell.GetGameObject()->SetActive(true);
    level.SetValue(10);
    EXPECT_TRUE(Shown(cell.ActiveGo)) << "turned on again, it opens at the required level";
    EXPECT_FALSE(Shown(cell.DisableGo));
    EXPECT_TRUE(Shown(cell.NonEffectGo));
    EXPECT_EQ(cell.uiRefreshCost->Cost(), 2);
    // Opening redrew the cell and so ended the following; a drop back to level 1 therefore leaves
    // it open.
    level.SetValue(1);
    EXPECT_TRUE(Shown(cell.ActiveGo)) << "that redraw ended the following";
}

TEST_F(UiSlotEffectGachaTest, TheRollShowShufflesEffectsUntilTheCellIsRefilledAndIgnoresTaps)
{
    UiSlotEffectGacha& cell = Cell(0);
    ASSERT_EQ(cell.CachedSlotEffects().size(), 4u) << "one per row";
    // The roll show: input off, then the shuffle.
    for (int i = 0; i < 4; ++i)
        Cell(i).ActiveInput(false);
    cell.PlayAnimRandomEffect(true);
    // Twenty samples four frames apart cover 80 frames. The four effects share two texts, and both
    // have to turn up.
    std::set<std::string> shuffled;
    for (int step = 0; step < 20; ++step) {
        shuffled.insert(TextOf(cell.TxtDesc));
        ui->Step(4);
    }
    EXPECT_EQ(shuffled, (std::set<std::string>{"One more hit", "Far stronger"}));
    TapRefresh(cell);
    EXPECT_EQ(GachaAt(0).Effect(), nullptr) << "a second roll waits for the show's end";

    // Rolls on the gacha itself, since the cell's button takes no taps during the show.
    ASSERT_TRUE(GachaAt(0).TryRefresh());
    grid->UpdateContent(cell.Coord, cell.SharedContent());
    EXPECT_FALSE(cell.IsShuffling()) << "the show's refill stops it";
    EXPECT_EQ(TextOf(cell.TxtDesc), "One more hit");
    // Ten frames outlast two waits of the shuffle, so one still running would have had the chance
    // to change the text.
    ui->Step(10);
    EXPECT_EQ(TextOf(cell.TxtDesc), "One more hit");
    for (int i = 0; i < 4; ++i)
        Cell(i).ActiveInput(true);
    EXPECT_TRUE(cell.BtnRefresh->isActivate);
}

TEST_F(UiSlotEffectGachaTest, TheShuffleDrawsAnotherEffectEachTimeItsWaitOfSixtyFiveMillisecondsEnds)
{
    UiSlotEffectGacha& cell = Cell(0);
    EXPECT_DOUBLE_EQ(cell.randomDelay, 0.065);
    cell.PlayAnimRandomEffect(true);
    // At 60 frames a second the wait of 0.065 s ends in every fourth frame, the only frames in which
    // the shown effect may change.
    std::string shown = TextOf(cell.TxtDesc);
    std::vector<int> changedAt;
    // Three frames last 50 ms, short of the 65 ms wait, and four last about 67 ms. So 240 frames
    // hold 60 draws, at frames 4, 8, 12 and so on.
    for (int frame = 1; frame <= 240; ++frame) {
        ui->Step(1);
        if (const std::string now = TextOf(cell.TxtDesc); now != shown) {
            changedAt.push_back(frame);
            shown = now;
        }
    }
    // Several effects share a text, so a draw may leave the label unchanged. The test therefore
    // asks for a minimum of visible changes, not for one per draw.
    EXPECT_GE(changedAt.size(), 5u) << "sixty draws between two texts";
    for (const int frame : changedAt)
        EXPECT_EQ(frame % 4, 0) << "changed in frame " << frame;
    cell.PlayAnimRandomEffect(false);
}

TEST_F(UiSlotEffectGachaTest, ACellTakesNoDragAndFadesItsBackgroundOnItsOwnMaterial)
{
    UiSlotEffectGacha& cell = Cell(0);
    EXPECT_EQ(cell.GetGhost(), nullptr);
    EXPECT_FALSE(cell.HookInput());
    // Both contents are checked afterwards, since a swap would change the two cells together.
    cell.OnDropped(&Cell(2));
    EXPECT_EQ(Cell(2).SlotEffectGachaContent()->Gacha(), &GachaAt(2)) << "a drop on a gacha cell is refused";
    EXPECT_EQ(cell.SlotEffectGachaContent()->Gacha(), &GachaAt(0));

    engine::Material* material = cell.BgMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, Cell(2).BgMaterial()) << "each cell animates its own copy";
    cell.StartRoutine(cell.FinishSpecialEffect(1.0f));
    // Read before any frame has run: the routine sets the full magnification as soon as it starts.
    EXPECT_FLOAT_EQ(material->GetFloat(UiSlotEffectGacha::kMagnificationProperty), cell.effectMag);
    // 15 frames are 0.25 s, in the middle of the fade. The next 20 bring it to about 0.58 s, past
    // the half second, and 40 more to 1.25 s, past the 1.0 s given to the routine.
    ui->Step(15);
    EXPECT_GT(material->GetFloat(UiSlotEffectGacha::kMagnificationProperty), 0.0f);
    EXPECT_LT(material->GetFloat(UiSlotEffectGacha::kMagnificationProperty), cell.effectMag);
    ui->Step(20);
    EXPECT_FLOAT_EQ(material->GetFloat(UiSlotEffectGacha::kMagnificationProperty), 0.0f) << "gone after half a second";
    ui->Step(40);
    EXPECT_FLOAT_EQ(material->GetFloat(UiSlotEffectGacha::kElapseTimeProperty), 0.0f) << "both reset at the end";
}

TEST_F(UiSlotEffectGachaTest, ATierTheColoursDoNotReachLeavesTheBackgroundAsItIs)
{
    UiSlotEffectGacha& cell = Cell(2);
    // Keeps indices 0 and 1, so tier 2 points just past the end. GetColor must then give no value,
    // and the background keeps colour 0 from before the roll.
    cell.colorInTier.resize(2); // no colour for tier 2
    TapRefresh(cell);
    ASSERT_NE(GachaAt(2).Effect(), nullptr);
    grid->UpdateContent(cell.Coord, cell.SharedContent());
    EXPECT_EQ(cell.GetColor(), std::nullopt);
    EXPECT_EQ(cell.bgImage->GetColor(), cell.colorInTier[0]);
    EXPECT_EQ(TextOf(cell.TxtDesc), "Far stronger") << "the rest of the effect is shown";
}

} // namespace
} // namespace korvane
