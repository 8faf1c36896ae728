// The formation editor's board: a 7 x 3 grid built from its template on a screen canvas with the
// pointer selector over it, driven by presses, holds, moves and releases through the input driver.
#include "game/screens/stage/ui_grid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "game/screens/stage/ui_icon_border_effect.h"
#include "game/services/assets/resource_controller.h"
#include "tests/game/screens/stage/board_fixture.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds a board from its template and checks how cells are found, filled, dragged, highlighted
// and cleared. Drags pass from the input driver through the selector to the cells, and the grid
// reports the outcome through its four events. SetUp turns those events into lines of log, which
// the tests compare in exact order, so both a missing and an extra notice fail. Tests that reuse
// the board clear the log between steps, and dice are compared by address to tell a moved one from
// an equal one.
class UiGridTest : public testing::BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        engine::GameObject* board =
            engine::AssetStore::Main().Instantiate(stage_address::kGrid, canvas->GetTransform());
        ASSERT_NE(board, nullptr);
        grid = board->GetComponent<UiGrid>();
        ASSERT_NE(grid, nullptr);
        // The listeners are added after this, so nothing raised while the cells are built can
        // reach the log.
        grid->Initialize(GridInfo{7, 3}, true);
        grid->onSlotUpdated.Add([this](UiGridSlot& slot) { log.push_back("updated " + NameOf(slot)); });
        grid->onSlotSelected.Add([this](UiGridSlot& slot) { log.push_back("selected " + NameOf(slot)); });
        // Holding is read while the event runs, so the line also records whether the source cell
        // still has its content at that moment.
        grid->onSlotDropped.Add(
            [this](UiGrid&, UiGridSlot& slot) { log.push_back("dropped " + NameOf(slot) + Holding(slot)); });
        grid->onSlotMerged.Add([this](UiGridSlot& kept, UiGridSlot& consumed) {
            log.push_back("merged " + NameOf(kept) + "<-" + NameOf(consumed) + Holding(consumed));
        });
        // One frame passes before a test reads where the cells lie on screen.
        runner->Step();
    }

    // Takes indices, not shifted coordinates, and dereferences the result, so h must be 0 to 6 and
    // v 0 to 2.
    UiGridSlot& Slot(int h, int v) { return *grid->GetSlot(GridCoordinate{h, v}); }
    std::shared_ptr<DiceSlotContent> Put(int h, int v, const char* key, int level = 1)
    {
        auto content = std::make_shared<DiceSlotContent>(Own(key, level));
        // InitializeContent raises no update and does not check the cell's mask, so a test can set
        // up a board that a drop would refuse, with the log still empty.
        grid->InitializeContent(GridCoordinate{h, v}, content);
        return content;
    }
    DiceClass* DiceAt(int h, int v) { return DiceOf(Slot(h, v)); }

    UiGrid* grid = nullptr;
};

TEST_F(UiGridTest, BuildsTheCellsRowByRowWithARoyalOnlyCentre)
{
    ASSERT_EQ(grid->Slots().size(), 21u);
    EXPECT_EQ(NameOf(*grid->Slots()[0]), "slot_0_0");
    // The list index is v * 7 + h, so index 7 is the first cell of the second row.
    EXPECT_EQ(NameOf(*grid->Slots()[7]), "slot_0_1");
    EXPECT_EQ(grid->CenterCoord(), (GridCoordinate{3, 1}));
    for (int v = 0; v < 3; ++v)
        for (int h = 0; h < 7; ++h) {
            const UiGridSlot& slot = Slot(h, v);
            EXPECT_EQ(slot.Coord, (GridCoordinate{h, v}));
            EXPECT_EQ(slot.ContentMask,
                      h == 3 && v == 1 ? content_flag::SPECIAL : content_flag::NORMAL | content_flag::SPECIAL);
            EXPECT_EQ(slot.GetTransform()->Parent(), grid->GetTransform());
        }
    // Laid out in rows of seven, the first row on top.
    EXPECT_LT(Center(Slot(0, 0)).x, Center(Slot(6, 0)).x);
    // Screen y grows upward, so the row with the smaller v has the larger y.
    EXPECT_GT(Center(Slot(0, 0)).y, Center(Slot(0, 2)).y);

    // The offset is added to each cell's index: (6, 2) becomes (16, 22). Lookup ignores it, and as
    // an index (16, 22) lies outside 7 x 3.
    grid->RefreshCoords(10, 20);
    EXPECT_EQ(Slot(6, 2).Coord, (GridCoordinate{16, 22}));
    EXPECT_EQ(grid->GetSlot(GridCoordinate{16, 22}), nullptr) << "cells are found by index, not by coordinate";
}

TEST_F(UiGridTest, GetSlotGivesNoneOutsideTheGridAndWithoutCells)
{
    struct Case {
        engine::Vector2 at;
        bool found;
    };
    // The fraction is cut off, so 6.9 finds column 6 and -0.5 finds column 0, while -1.0 stays
    // outside. The value 1.0e12 does not fit an int, and C++ leaves such a cast undefined, so the
    // lookup must refuse it while it is still a float.
    const Case cases[] = {
        {{0.0f, 0.0f}, true},   {{6.9f, 2.9f}, true},     {{-0.5f, 0.0f}, true}, // truncated toward zero
        {{7.0f, 0.0f}, false},  {{0.0f, 3.0f}, false},    {{-1.0f, 0.0f}, false},
        {{0.0f, -2.0f}, false}, {{1.0e12f, 0.0f}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid->GetSlot(c.at) != nullptr, c.found) << c.at.x << "," << c.at.y;
    grid->LockCoords({{7, 0}, {-1, -1}, {2, 5}}); // outside: skipped
    // Content for a cell outside the grid is dropped without an update, as the empty log shows.
    grid->UpdateContent(GridCoordinate{9, 9}, std::make_shared<DiceSlotContent>(Own(kNormal)));
    EXPECT_THAT(log, IsEmpty());

    grid->Clear();
    EXPECT_FALSE(grid->HasSlots());
    // The same index found a cell before Clear, so the missing cells are the reason for the null.
    EXPECT_EQ(grid->GetSlot(GridCoordinate{0, 0}), nullptr);
    EXPECT_THAT(grid->GetEnableSlotCoord(), IsEmpty());
}

TEST_F(UiGridTest, UpdateContentWithoutACoordinateFillsTheFirstFreeCellRowByRow)
{
    grid->UpdateContent(std::nullopt, std::make_shared<DiceSlotContent>(Own(kNormal)));
    grid->UpdateContent(std::nullopt, std::make_shared<DiceSlotContent>(Own(kNormal)), true);
    EXPECT_NE(DiceAt(0, 0), nullptr);
    EXPECT_NE(DiceAt(1, 0), nullptr);
    EXPECT_THAT(log, ElementsAre("updated slot_0_0")) << "the second was placed without notice";

    // With the two placed above, 19 more fill the 21 cells, and the last lands on (6, 2).
    for (int i = 0; i < 19; ++i)
        grid->InitializeContent(std::nullopt, std::make_shared<DiceSlotContent>(Own(kNormal)));
    EXPECT_NE(DiceAt(6, 2), nullptr);
    // The pointer is kept so that the board can be searched for this very dice rather than for one
    // of its kind.
    DiceClass* extra = Own(kNormal);
    grid->UpdateContent(std::nullopt, std::make_shared<DiceSlotContent>(extra));
    for (const auto& slot : grid->Slots())
        EXPECT_NE(DiceOf(*slot), extra) << "a full grid drops it";
}

// Each drag through the input driver, and what the drop does to the two cells.
TEST_F(UiGridTest, ADropMovesMergesSwapsOrRefusesAsTheCellsAllow)
{
    constexpr int kAny = content_flag::NORMAL | content_flag::SPECIAL;
    // What the two cells hold after the release. MERGED keeps the target's dice, while SWAPPED
    // exchanges the two.
    enum class EAfter { MOVED, MERGED, SWAPPED, UNCHANGED };
    struct Case {
        const char* name;
        const char* held;
        // Applied to the held cell at (0, 0). It matters when a swap would send the target's dice
        // back there.
        int heldMask;
        const char* target; // nullptr: an empty cell
        GridCoordinate to;
        std::vector<std::string> events;
        EAfter after;
        // Two dice of level 2 can merge into one of level 3; at level 3 the merge is refused and
        // both stay where they are.
        int level = 2; // of both dice (the normal kind's maximum is 3)
    };
    // The receiving cell reports before the emptied one. A merge raises its event while the
    // consumed cell still holds its dice, and only then is that cell updated. In the refused swap
    // the royal would fit the centre, but the normal dice could not enter a held cell that takes
    // only SPECIAL, so neither moves.
    const std::vector<Case> cases = {
        {"move to an empty cell",
         kNormal,
         kAny,
         nullptr,
         {1, 0},
         {"updated slot_1_0", "updated slot_0_0"},
         EAfter::MOVED},
        {"merge with an equal dice",
         kNormal,
         kAny,
         kNormal,
         {1, 0},
         {"merged slot_1_0<-slot_0_0 holding", "updated slot_0_0"},
         EAfter::MERGED},
        {"swap with another kind",
         kNormal,
         kAny,
         kPierce,
         {1, 0},
         {"updated slot_1_0", "updated slot_0_0"},
         EAfter::SWAPPED},
        {"a normal dice on the royal centre", kNormal, kAny, nullptr, {3, 1}, {}, EAfter::UNCHANGED},
        {"a royal on the royal centre",
         kRoyal,
         kAny,
         nullptr,
         {3, 1},
         {"updated slot_3_1", "updated slot_0_0"},
         EAfter::MOVED},
        {"a swap the held cell's mask refuses", kRoyal, content_flag::SPECIAL, kNormal, {3, 1}, {}, EAfter::UNCHANGED},
        {"a merge refused at the maximum level", kNormal, kAny, kNormal, {1, 0}, {}, EAfter::UNCHANGED, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Contents go before the log, so notices raised by the clearing are not counted for the
        // next case.
        grid->ClearContents();
        log.clear();
        // Set in every round, as the same cell is reused and a SPECIAL-only mask would otherwise
        // stay for the next case.
        Slot(0, 0).ContentMask = c.heldMask;
        // Both dice are noted before the drag, since afterwards they may sit in other cells or be
        // off the board.
        DiceClass* held = Put(0, 0, c.held, c.level)->Dice();
        DiceClass* target = c.target ? Put(c.to.h, c.to.v, c.target, c.level)->Dice() : nullptr;
        UiGridSlot& to = Slot(c.to.h, c.to.v);
        Drag(Slot(0, 0), to);
        EXPECT_EQ(DropEvents(), c.events);
        switch (c.after) {
        case EAfter::MOVED:
            EXPECT_EQ(DiceAt(0, 0), nullptr);
            EXPECT_EQ(DiceOf(to), held);
            break;
        case EAfter::MERGED:
            EXPECT_EQ(DiceAt(0, 0), nullptr);
            EXPECT_EQ(DiceOf(to), target);
            // The target's dice gains the level, from 2 to 3 here, while the consumed one leaves
            // the board with its own level unchanged.
            EXPECT_EQ(target->Level(), c.level + 1);
            break;
        case EAfter::SWAPPED:
            EXPECT_EQ(DiceAt(0, 0), target);
            EXPECT_EQ(DiceOf(to), held);
            break;
        case EAfter::UNCHANGED:
            EXPECT_EQ(DiceAt(0, 0), held);
            EXPECT_EQ(DiceOf(to), target);
            break;
        }
        EXPECT_EQ(held->Level(), c.level);
        if (target) {
            EXPECT_EQ(target->Level(), c.after == EAfter::MERGED ? c.level + 1 : c.level);
        }
        // Whatever the outcome, no hover or selection state may stay behind on either cell.
        EXPECT_EQ(Shown(to), "idle");
        EXPECT_EQ(Shown(Slot(0, 0)), "idle") << "the release shows NORMAL on the held cell";
        EXPECT_EQ(selector->Current(), nullptr);
    }
}

TEST_F(UiGridTest, DroppingACellOnItselfRaisesNoEvent)
{
    auto content = Put(2, 0, kNormal);
    Drag(Slot(2, 0), Slot(2, 0));
    // The press still selects the cell; only the drop is ignored.
    EXPECT_THAT(log, ElementsAre("selected slot_2_0"));
    EXPECT_EQ(Slot(2, 0).GetContent(), content.get());
}

TEST_F(UiGridTest, ALockedOrUnusableCellTakesNoDropAndShowsNothingNew)
{
    Put(0, 0, kNormal);
    grid->LockCoords({{1, 0}});
    // Unusable and locked are separate flags: both stop a drop, but only a lock shows the lock
    // mark.
    Slot(2, 0).SetUsable(false);
    EXPECT_TRUE(Slot(1, 0).goLock.Get()->ActiveSelf());
    EXPECT_FALSE(Slot(2, 0).goLock.Get()->ActiveSelf());

    // Both cells start from a visible state, so that a hover which changed it would show in the
    // checks below.
    Slot(1, 0).UpdateState(EGridSlotState::HIGHLIGHT_BUFF);
    Slot(2, 0).UpdateState(EGridSlotState::HIGHLIGHT_BUFF);
    int hovers = 0;
    // The comparison adds 1 only for a cell other than the held one, since the drag also passes
    // over its own start.
    grid->onHover.Add([&](UiGrid&, UiGridSlot& hovered, UiGridSlot&) { hovers += &hovered != &Slot(0, 0); });
    Drag(Slot(0, 0), Slot(1, 0));
    EXPECT_GT(hovers, 0) << "a locked cell is still hovered";
    hovers = 0;
    Drag(Slot(0, 0), Slot(2, 0));
    EXPECT_EQ(hovers, 0) << "an unusable one is not";
    EXPECT_THAT(DropEvents(), IsEmpty());
    EXPECT_NE(DiceAt(0, 0), nullptr);
    EXPECT_EQ(Shown(Slot(1, 0)), "buff");
    EXPECT_EQ(Shown(Slot(2, 0)), "buff");

    // An unusable cell cannot be picked up either.
    Slot(2, 0).SetUsable(true);
    // The cell is filled while usable and closed again afterwards, so a refused pick-up is due to
    // the flag and not to an empty cell.
    grid->InitializeContent(GridCoordinate{2, 0}, std::make_shared<DiceSlotContent>(Own(kNormal)));
    Slot(2, 0).SetUsable(false);
    // Drops the selections logged by the two drags above.
    log.clear();
    PickUpAndHover(Slot(2, 0), Slot(2, 0));
    EXPECT_THAT(log, IsEmpty());
    // Ends the press, so the pointer is not left down.
    ui->Release();
    ui->Step();
}

TEST_F(UiGridTest, HoveringShowsValidOnlyOverAnEqualDiceAndInvalidWhereTheKindIsRefused)
{
    Put(0, 0, kNormal);
    Put(0, 1, kNormal);
    Put(0, 2, kPierce);
    struct Case {
        GridCoordinate over;
        const char* shown;
    };
    // A state appears only where the drop would merge or be refused. A move or a swap leaves the
    // cell idle.
    const Case cases[] = {
        {{1, 0}, "idle"},    // empty and accepting
        {{0, 1}, "valid"},   // an equal dice
        {{0, 2}, "idle"},    // another kind: a swap, nothing shown
        {{3, 1}, "invalid"}, // the royal-only centre
    };
    for (const Case& c : cases) {
        PickUpAndHover(Slot(0, 0), Slot(c.over.h, c.over.v));
        // Read before the release, because the release puts the cells back to idle.
        EXPECT_EQ(Shown(Slot(c.over.h, c.over.v)), c.shown) << c.over.h << "," << c.over.v;
        EXPECT_EQ(Shown(Slot(0, 0)), "idle") << "the pointer left the held cell";
        ui->Move(Center(Slot(0, 0))); // back, so that the release drops nothing
        ui->Step();
        ui->Release();
        ui->Step();
    }
}

TEST_F(UiGridTest, AHeldDiceTakesTheTouchAndAnEmptyCellDoesNot)
{
    Put(0, 0, kNormal);
    PickUpAndHover(Slot(0, 0), Slot(0, 0));
    EXPECT_EQ(selector->Current(), &Slot(0, 0));
    EXPECT_TRUE(selector->CurrentHookInput());
    EXPECT_EQ(Shown(Slot(0, 0)), "select");
    ui->Release();
    ui->Step();
    PickUpAndHover(Slot(1, 0), Slot(1, 0));
    // The empty cell does not claim the press, so the touch stays free for other input.
    EXPECT_FALSE(selector->CurrentHookInput());
    ui->Release();
    ui->Step();
}

// A cell that hands a drop over instead of merging, and one that takes no drop at all.
class HandOverSlot : public UiGridSlot {
public:
    bool acceptDrop = true;

protected:
    // With merging refused, a drop on this filled cell goes to onDropped instead of a merge or a
    // swap.
    bool CanMergeSlot(const UiGridSlot&) const override { return false; }
    bool CanAcceptDrop(const SlotContent&) const override { return acceptDrop; }
};

TEST_F(UiGridTest, ACellThatDoesNotMergeTakesTheDropAsAHandOver)
{
    auto* strip = engine::GameObject::Create("strip", canvas->GetTransform())->AddComponent<HandOverSlot>();
    strip->Initialize(GridInfo{7, 3}, {0, 0}, std::make_shared<DiceSlotContent>(Own(kPierce)),
                      content_flag::NORMAL | content_flag::SPECIAL);
    // The cell stands outside the grid's own list, so the test listens to it directly.
    strip->onDropped.Add([&](UiGridSlot& from) { log.push_back("dropped " + NameOf(from) + Holding(from)); });
    strip->onUpdated.Add([&](UiGridSlot& slot) { log.push_back("updated " + NameOf(slot)); });
    DiceClass* kept = DiceOf(*strip);
    Put(0, 0, kNormal);
    // Called without the pointer, to test the cell's decision alone. The source still holds its
    // dice while onDropped runs and is emptied after it, so a listener can take the content over.
    strip->OnDropped(&Slot(0, 0));
    EXPECT_THAT(log, ElementsAre("dropped slot_0_0 holding", "updated slot_0_0"));
    EXPECT_EQ(DiceOf(*strip), kept);
    EXPECT_EQ(DiceAt(0, 0), nullptr);

    // A refusal comes before both the event and the emptying, so the source keeps its dice.
    strip->acceptDrop = false;
    log.clear();
    Put(0, 0, kNormal);
    strip->OnDropped(&Slot(0, 0));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_NE(DiceAt(0, 0), nullptr);
}

TEST_F(UiGridTest, OpenCellsAreListedColumnByColumnInAReusedList)
{
    // Two locked cells and one unusable cell leave 21 - 3 = 18 open.
    grid->LockCoords({{0, 1}, {2, 0}});
    Slot(1, 2).SetUsable(false);
    grid->RefreshCoords(1, 0);
    const std::vector<GridCoordinate>& open = grid->GetEnableSlotCoord();
    ASSERT_EQ(open.size(), 18u);
    // Coordinates come out with the offset of 1 added to h. Column 0 gives (1, 0) and (1, 2), as
    // (0, 1) is locked; column 1 gives (2, 0) and (2, 1), as (1, 2) is unusable; column 2 starts
    // at (3, 1), as (2, 0) is locked.
    EXPECT_THAT(std::vector<GridCoordinate>(open.begin(), open.begin() + 5),
                ElementsAre(GridCoordinate{1, 0}, GridCoordinate{1, 2}, GridCoordinate{2, 0}, GridCoordinate{2, 1},
                            GridCoordinate{3, 1}));
    // The list replaces the earlier locks, so an empty one opens both cells. The unusable cell
    // stays closed, which leaves 20.
    grid->LockCoords({});
    const std::vector<GridCoordinate>& again = grid->GetEnableSlotCoord();
    // The second call refills the same vector, so the earlier reference now shows 20 entries. A
    // caller that needs the old list must copy it.
    EXPECT_EQ(&again, &open);
    EXPECT_EQ(open.size(), 20u);
}

TEST_F(UiGridTest, HighlightLightsTheListedIndicesAndNoneResetsEveryCell)
{
    const std::vector<GridCoordinate> lit = {{2, 1}, {4, 1}};
    // Shifted coordinates would reveal a lookup by coordinate: (2, 1) must still light the cell at
    // that index, which now carries (7, 6).
    grid->RefreshCoords(5, 5);
    grid->Highlight(&lit);
    EXPECT_EQ(Shown(Slot(2, 1)), "buff");
    EXPECT_EQ(Shown(Slot(4, 1)), "buff");
    EXPECT_EQ(Shown(Slot(3, 1)), "idle");
    grid->Highlight(nullptr);
    for (const auto& slot : grid->Slots())
        EXPECT_EQ(Shown(*slot), "idle");
}

TEST_F(UiGridTest, SetInteractableActsOnlyOnTheCellsOwnGraphics)
{
    UiGridSlot& slot = Slot(0, 0);
    // Added after the cell was initialised, so it is not among the graphics the cell switches.
    engine::Image* later = engine::GameObject::Create("later", slot.GetTransform())->AddComponent<engine::Image>();
    engine::Image* lockMark = slot.goLock.Get()->GetComponent<engine::Image>();
    // Turned on by hand, so that a wrong change by the call below would be seen.
    lockMark->SetRaycastTarget(true); // hidden when the cell was initialised
    slot.SetInteractable(false);
    EXPECT_FALSE(slot.GetComponent<engine::Image>()->RaycastTarget());
    EXPECT_TRUE(later->RaycastTarget());
    EXPECT_TRUE(lockMark->RaycastTarget());
    slot.SetInteractable(true);
    EXPECT_TRUE(slot.GetComponent<engine::Image>()->RaycastTarget());
}

TEST_F(UiGridTest, SlotEffectMarksPlayTheirStatesAndPaintTheBorder)
{
    UiGridSlot& slot = Slot(4, 1);
    UiIconBorderEffect* border = slot.iconBorderEffect.Get();
    ASSERT_NE(border, nullptr);
    EXPECT_FALSE(border->GetGameObject()->ActiveSelf()) << "hidden until the animator shows it";
    const engine::Color color{0.2f, 0.4f, 0.6f, 1.0f};
    engine::Gradient gradient;
    // The two ends differ in colour, so the checks can tell which end was used: the fade in
    // finishes on blue and the fade out starts from red.
    gradient.SetKeys({{engine::Color::Red(), 0.0f}, {engine::Color::Blue(), 1.0f}}, {{1.0f, 0.0f}});

    slot.SelectSlotEffect("Sprite/icon_power", color, &gradient, true);
    EXPECT_EQ(Shown(slot), "select_slot_effect");
    EXPECT_FALSE(border->imgIcon.Get()->HasSprite()) << "the roll passes over without an icon";
    EXPECT_EQ(border->FadeInColors().Evaluate(1.0f), engine::Color::Blue());
    EXPECT_EQ(border->fadeOut.Get()->StartColor(), engine::Color::Red());

    // Without a gradient the plain colour fills the whole fade, so sampling it at the middle gives
    // that colour back.
    slot.FixSlotEffect("Sprite/icon_power", color, nullptr, true);
    EXPECT_EQ(Shown(slot), "fix_slot_effect");
    EXPECT_EQ(border->imgIcon.Get()->Sprite(), "Sprite/icon_power");
    EXPECT_EQ(border->imgIconOverlay.Get()->Sprite(), "Sprite/icon_power");
    EXPECT_EQ(border->FadeOutColors().Evaluate(0.5f), color);

    // What the fix state's animation does: the border and its overlay come on.
    border->GetGameObject()->SetActive(true);
    border->imgIconOverlay.Get()->SetEnabled(true);
    // The material values are read after a frame with the border active and its overlay enabled.
    runner->Step();
    const engine::Material* material = border->imgIconOverlay.Get()->Material();
    EXPECT_TRUE(border->imgIconOverlay.Get()->HasMaterialInstance());
    EXPECT_FLOAT_EQ(material->GetFloat(UiIconBorderEffect::kThicknessParameter), 1.0f);
    // Red, green and blue are doubled and alpha is kept: 0.2, 0.4, 0.6 become 0.4, 0.8, 1.2. The
    // last value goes above 1, so the colour must not be clamped.
    EXPECT_EQ(material->GetColor(UiIconBorderEffect::kDissolveColorParameter), (engine::Color{0.4f, 0.8f, 1.2f, 1.0f}));
    EXPECT_TRUE(border->imgIcon.Get()->Enabled());

    // The overlay was switched on by hand above, so this call has to turn it off again.
    slot.FixSlotEffect("Sprite/icon_power", color, nullptr, false);
    EXPECT_FALSE(border->imgIconOverlay.Get()->Enabled()) << "without the animation the overlay stays off";
    EXPECT_EQ(Shown(slot), "fix_slot_effect") << "and the state is left as it is";

    // Clearing has to undo both the icon and the two images, or the next effect would start over
    // the old one.
    slot.ClearSlotEffect();
    runner->Step();
    EXPECT_EQ(Shown(slot), "idle");
    EXPECT_FALSE(border->imgIcon.Get()->HasSprite());
    EXPECT_FALSE(border->imgIcon.Get()->Enabled());
    EXPECT_FALSE(border->imgIconOverlay.Get()->Enabled());
}

TEST_F(UiGridTest, ClearRemovesTheCellsAndHandsPooledOnesBackToTheirPool)
{
    // The test holds its own reference to the content, so it can still be read after the cell is
    // gone.
    auto content = Put(0, 0, kNormal);
    DiceClass* dice = content->Dice();
    ResourceController* pool = ResourceController::instance();
    // Placed under the grid straight from the pool, so it is not one of the cells Initialize
    // built, yet Clear must find it too.
    auto* pooled = pool->Get<UiGridSlot>(stage_address::kGridSlot, grid->GetTransform());
    ASSERT_NE(pooled, nullptr);
    engine::GameObject* pooledObject = pooled->GetGameObject();
    ASSERT_TRUE(pool->IsSpawned(pooledObject));
    // A Ref turns empty when its object is destroyed, which makes the removal visible. The pooled
    // object survives Clear, so a plain pointer serves for it.
    engine::Ref<UiGridSlot> built = &Slot(1, 0);

    grid->Clear();
    EXPECT_FALSE(built) << "a built cell is removed";
    EXPECT_FALSE(pooledObject->IsDestroyed()) << "a pooled one waits in its pool";
    EXPECT_FALSE(pool->IsSpawned(pooledObject));
    EXPECT_EQ(content->Dice(), nullptr) << "the content was cleared";
    EXPECT_NE(dice, nullptr);
    // The pooled cell must also have left the grid's children, not merely be marked as free.
    EXPECT_EQ(grid->GetComponentsInChildren<UiGridSlot>(true).size(), 0u);

    // The grid can be built again after Clear, and without arguments it falls back on the size set
    // in its template.
    grid->Initialize();
    EXPECT_EQ(grid->Slots().size(), 21u) << "the template size";
}

} // namespace
} // namespace korvane
