// The formation board built for the player's active formation, with a strip cell beside it,
// driven by presses, holds, moves and releases through the input driver and the pointer selector.
#include "game/screens/stage/ui_formation_grid.h"

#include "game/screens/stage/ui_formation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/player/formation/coord_lock.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_coord_lock.h"
#include "game/tables/rows/row_localize.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/tables.h"
#include "tests/game/screens/stage/board_fixture.h"

namespace korvane {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets up a live board for the active formation and one separate strip cell, and records what both
// raise in the shared log as text such as "updated slot_1_0". Tests place dice through Deploy or
// InStrip, drag between cells and compare the log, the cells and the formation. The formation and
// its player outlive the board's use of them, and the pointers kept here are borrowed.
class UiFormationGridTest : public testing::BoardFixture {
protected:
    void SetUp() override
    {
        BoardFixture::SetUp();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        formation = &player->MakeFormationSys().ActiveFormation();
        RegisterFormationTemplates(engine::AssetStore::Main());
        engine::GameObject* page =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationTab, canvas->GetTransform());
        ASSERT_NE(page, nullptr);
        tab = page->GetComponent<UiFormation>();
        ASSERT_NE(tab, nullptr);
        // The system owns the formation; the tab only borrows it.
        tab->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation));
        grid = tab->FormationGrid.Get();
        ASSERT_NE(grid, nullptr);
        // The listeners are added after UpdateUi has built the board, so whatever the first build
        // raises does not reach the log.
        grid->onSlotUpdated.Add([this](UiGridSlot& slot) { log.push_back("updated " + NameOf(slot)); });
        grid->onSlotSelected.Add([this](UiGridSlot& slot) { log.push_back("selected " + NameOf(slot)); });
        // Holding is evaluated while the event is being raised, so the entry records whether the
        // consumed cell still had its dice at that moment. This is what lets the tests check that
        // the merge is announced before the cell is emptied.
        grid->onSlotMerged.Add([this](UiGridSlot& kept, UiGridSlot& consumed) {
            log.push_back("merged " + NameOf(kept) + "<-" + NameOf(consumed) + Holding(consumed));
        });
        // One cell of the strip, below the board.
        engine::GameObject* stripObject =
            engine::AssetStore::Main().Instantiate(stage_address::kGridSlot, canvas->GetTransform());
        ASSERT_NE(stripObject, nullptr);
        strip = stripObject->GetComponent<UiGridSlot>();
        strip->GetGameObject()->SetName("strip");
        auto* rect = engine::RectTransform::Of(strip->GetGameObject());
        rect->SetAnchors({0.5f, 0.1f}, {0.5f, 0.1f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
        // The strip is a 1 x 1 grid of its own and its mask takes both kinds of content. A refused
        // drag between strip and board is therefore not caused by the strip's mask.
        strip->Initialize(GridInfo{1, 1}, {0, 0}, nullptr, content_flag::NORMAL | content_flag::SPECIAL);
        strip->onUpdated.Add([this](UiGridSlot& slot) { log.push_back("updated " + NameOf(slot)); });
        // Deployment attempts go to a separate list, since an attempt can be refused without any
        // cell event. An empty list means that the drag raised no attempt at all.
        formation->onTryDeployment.Add([this](bool allowed) { tries.push_back(allowed); });
        runner->Step();
    }

    // The cast holds because the board builds its cells as UiFormationSlot. The result is
    // dereferenced directly, so h must lie in 0 to 6 and v in 0 to 2.
    UiFormationSlot& Slot(int h, int v) { return *static_cast<UiFormationSlot*>(grid->GetSlot(GridCoordinate{h, v})); }
    // A dice on the board and in the formation.
    DiceClass* Deploy(int h, int v, const char* key)
    {
        DiceClass* dice = Own(key);
        const DiceDeployedData entry(dice, {h, v});
        formation->OnDeploy({h, v}, &entry);
        grid->InitializeContent(GridCoordinate{h, v}, std::make_shared<DiceSlotContent>(dice));
        return dice;
    }
    // Fills the strip cell alone. The formation is not told, so a drag from here to the board
    // counts as a new deployment.
    DiceClass* InStrip(const char* key)
    {
        DiceClass* dice = Own(key);
        strip->InitializeContent(std::make_shared<DiceSlotContent>(dice));
        return dice;
    }

    KorvanePlayer* player = nullptr;
    Formation* formation = nullptr;
    UiFormation* tab = nullptr;
    UiFormationGrid* grid = nullptr;
    UiGridSlot* strip = nullptr;
    std::vector<bool> tries;
};

TEST_F(UiFormationGridTest, BuildsPooledFormationCellsWithTheMasterMarkOnlyOnTheCentre)
{
    // 7 columns by 3 rows make the 21 cells, and the loops below visit them row by row.
    ASSERT_EQ(grid->Slots().size(), 21u);
    ResourceController* pool = ResourceController::instance();
    std::vector<engine::GameObject*> objects;
    for (int v = 0; v < 3; ++v)
        for (int h = 0; h < 7; ++h) {
            UiFormationSlot& slot = Slot(h, v);
            const bool centre = h == 3 && v == 1;
            EXPECT_EQ(slot.goMaster.Get()->ActiveSelf(), centre) << h << "," << v;
            // The centre takes SPECIAL content only, which is why a normal dice dropped there is
            // refused, while the other cells take both kinds.
            EXPECT_EQ(slot.ContentMask, centre ? content_flag::SPECIAL : content_flag::NORMAL | content_flag::SPECIAL);
            EXPECT_FALSE(slot.VfxSlotEffect.Get()->ActiveSelf());
            EXPECT_TRUE(pool->IsSpawned(slot.GetGameObject()));
            // The objects are remembered before Clear, because afterwards the grid no longer lists
            // them and their return to the pool could not be checked.
            objects.push_back(slot.GetGameObject());
        }
    grid->Clear();
    for (engine::GameObject* object : objects) {
        EXPECT_FALSE(object->IsDestroyed()) << "a formation cell goes back to its pool";
        EXPECT_FALSE(pool->IsSpawned(object));
    }
    grid->Initialize(formation, true);
    EXPECT_EQ(grid->Slots().size(), 21u) << "built again from the pool";
}

// With the formation's one royal dice on the centre, what a drag does and which events it raises.
TEST_F(UiFormationGridTest, TheRoyalLimitRefusesOnlyAFurtherRoyalDiceFromTheStrip)
{
    enum class EFrom { STRIP, CENTRE };
    struct Case {
        const char* name;
        EFrom from;
        const char* dragged; // for the strip
        GridCoordinate to;
        // The order is part of the expectation: the target cell reports before the cell the dice
        // came from.
        std::vector<std::string> events;
        std::vector<bool> tries;
        // True when the dragged dice leaves its cell. In the merge case it is consumed instead of
        // placed, so the target is checked separately there.
        bool moved;
    };
    const std::vector<Case> cases = {
        {"a further royal dice from the strip", EFrom::STRIP, kRoyalB, {1, 0}, {}, {false}, false},
        {"a normal dice from the strip",
         EFrom::STRIP,
         kNormal,
         {1, 0},
         {"updated slot_1_0", "updated strip"},
         {true},
         true},
        {"a normal dice on the royal centre", EFrom::STRIP, kNormal, {3, 1}, {}, {}, false},
        {"the board's royal dice moves",
         EFrom::CENTRE,
         nullptr,
         {1, 0},
         {"updated slot_1_0", "updated slot_3_1"},
         {},
         true},
        {"a royal dice swaps with the board's royal",
         EFrom::STRIP,
         kRoyalB,
         {3, 1},
         {"updated slot_3_1", "updated strip"},
         {},
         true},
        {"an equal royal dice merges into the board's royal",
         EFrom::STRIP,
         kRoyal,
         {3, 1},
         {"merged slot_3_1<-strip holding", "updated strip"},
         {},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Board, strip and formation are emptied one by one because none of them clears the
        // others. A royal left in the formation by the previous case would already use up the
        // limit of one.
        grid->ClearContents();
        strip->Clear();
        formation->UpdateFormation({});
        DiceClass* royal = Deploy(3, 1, kRoyal);
        DiceClass* dragged = c.from == EFrom::STRIP ? InStrip(c.dragged) : royal;
        UiGridSlot& from = c.from == EFrom::STRIP ? *strip : Slot(3, 1);
        // Setting up the case may itself raise events, so both records are emptied right before
        // the drag and hold nothing but its results.
        log.clear();
        tries.clear();
        Drag(from, Slot(c.to.h, c.to.v));
        EXPECT_EQ(DropEvents(), c.events);
        EXPECT_EQ(tries, c.tries);
        // rfind with position 0 is a starts-with test, so this is true for the case whose first
        // event begins with "merged".
        const bool merged = c.events.size() == 2 && c.events[0].rfind("merged", 0) == 0;
        if (merged) {
            // The royal already on the board survives and rises from level 1 to 2. The dragged one
            // is not placed anywhere.
            EXPECT_EQ(DiceOf(Slot(3, 1)), royal);
            EXPECT_EQ(royal->Level(), 2);
        } else {
            // Compares two truths, not two dice. For the refused royal the target stays empty, so
            // "holds the dragged dice" is false and matches moved == false.
            EXPECT_EQ(DiceOf(Slot(c.to.h, c.to.v)) == dragged, c.moved);
        }
        // This holds for a swap as well: the strip then contains the board's former royal, which
        // is not the dragged dice.
        EXPECT_EQ(DiceOf(from) == dragged, !c.moved);
    }
}

TEST_F(UiFormationGridTest, TwoEqualDiceOnTheBoardMergeBeforeTheConsumedCellIsEmptied)
{
    Deploy(0, 0, kNormal);
    DiceClass* kept = Deploy(1, 0, kNormal);
    Drag(Slot(0, 0), Slot(1, 0));
    // The dice dropped upon is kept and the dragged one is consumed. The word "holding" shows that
    // (0, 0) still had its dice when the merge was raised, and the update for the emptied cell
    // follows.
    EXPECT_THAT(DropEvents(), ElementsAre("merged slot_1_0<-slot_0_0 holding", "updated slot_0_0"));
    EXPECT_EQ(DiceOf(Slot(1, 0)), kept);
    EXPECT_EQ(kept->Level(), 2);
    EXPECT_EQ(DiceOf(Slot(0, 0)), nullptr);
}

TEST_F(UiFormationGridTest, DroppingACellOnItselfRaisesNoEvent)
{
    Deploy(3, 1, kRoyal);
    Drag(Slot(3, 1), Slot(3, 1));
    EXPECT_THAT(DropEvents(), IsEmpty());
    // The dice must also still be there, since a drop that treated source and target as two cells
    // could merge the dice with itself or clear it.
    EXPECT_NE(DiceOf(Slot(3, 1)), nullptr);
}

TEST_F(UiFormationGridTest, PressingALockedCellRaisesSelectedWithoutTheSelectState)
{
    grid->LockCoords({{1, 0}});
    ui->Press(Center(Slot(1, 0)));
    // Ten frames with the pointer down give a hold time to take effect, so the idle state is not
    // just a press that was checked too early.
    ui->Step(10);
    EXPECT_THAT(log, ElementsAre("selected slot_1_0"));
    EXPECT_EQ(Shown(Slot(1, 0)), "idle");
    ui->Release();
    ui->Step();
    EXPECT_THAT(log, ElementsAre("selected slot_1_0")) << "the release raises nothing";

    // A dice from the strip is not taken by the locked cell either.
    InStrip(kNormal);
    log.clear();
    Drag(*strip, Slot(1, 0));
    EXPECT_THAT(DropEvents(), IsEmpty());
    // The refused dice stays in the strip, so a drop on a locked cell loses nothing.
    EXPECT_NE(DiceOf(*strip), nullptr);
}

TEST_F(UiFormationGridTest, RefreshUiPlacesTheFormationsDiceWithoutEvents)
{
    DiceClass* royal = Own(kRoyal);
    DiceClass* normal = Own(kNormal);
    formation->UpdateFormation({DiceDeployedData(royal, {3, 1}), DiceDeployedData(normal, {0, 2})});
    // This dice is put on the board but not in the formation. The refresh has to remove it,
    // because the formation's list decides what the board shows.
    grid->InitializeContent(GridCoordinate{5, 0}, std::make_shared<DiceSlotContent>(Own(kPierce)));
    grid->RefreshUi();
    EXPECT_EQ(DiceOf(Slot(3, 1)), royal);
    EXPECT_EQ(DiceOf(Slot(0, 2)), normal);
    EXPECT_EQ(DiceOf(Slot(5, 0)), nullptr);
    // The log has not been cleared since SetUp, so neither the direct InitializeContent nor the
    // refresh may have raised an event.
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(UiFormationGridTest, TheSlotEffectVisualShowsOnlyForADiceWhoseSkillTagsCoverTheEffect)
{
    Vessa::RowSlotEffect row;
    row.Key = "effect_pierce";
    row.DiceTag = ESkillAttributeTag::PIERCING;
    auto effect = std::make_shared<const SlotEffect>(row);
    UiFormationSlot& slot = Slot(0, 0);
    // The effect is applied before there is any dice. The cell has to keep it and decide again on
    // each content change, as the loop below relies on.
    slot.SetSlotEffect(effect);
    EXPECT_FALSE(slot.VfxSlotEffect.Get()->ActiveSelf()) << "an empty cell";
    struct Case {
        const char* dice;
        bool shown;
    };
    // The dice needs the effect's tag among its own but may have others: kBoth still shows the
    // visual, while kScatter lacks PIERCING and does not.
    for (const Case& c : {Case{kPierce, true}, Case{kBoth, true}, Case{kScatter, false}}) {
        slot.UpdateContent(std::make_shared<DiceSlotContent>(Own(c.dice)));
        EXPECT_EQ(slot.VfxSlotEffect.Get()->ActiveSelf(), c.shown) << c.dice;
    }
    grid->RefreshUi();
    // The visual may be hidden while the effect is applied, so the effect itself is compared here.
    // The last dice of the loop, kScatter, left the visual off.
    EXPECT_EQ(slot.SlotEffectApplied(), effect) << "a redraw keeps the applied effect";
    slot.UpdateContent(std::make_shared<DiceSlotContent>(Own(kPierce)));
    slot.SetSlotEffect(nullptr);
    EXPECT_FALSE(slot.VfxSlotEffect.Get()->ActiveSelf());

    // The effect was taken off just above and is put back here, so that the rebuild has something
    // to drop. The cells come from a pool, and without a reset one could carry its old effect into
    // the new board.
    slot.SetSlotEffect(effect);
    grid->Clear();
    grid->Initialize(formation, true);
    for (const auto& cell : grid->Slots())
        EXPECT_EQ(static_cast<const UiFormationSlot&>(*cell).SlotEffectApplied(), nullptr)
            << "a rebuilt board starts without applied effects";
}

TEST_F(UiFormationGridTest, TheTabLocksTheCellsOfItsFormationAndFollowsItsLockChanges)
{
    // The lock's asset exists only in the fixture's folder, so the content root points there while
    // the lock is built and returns to the source content afterwards. Moving the lock's
    // construction out of this stretch would leave its address unresolved.
    engine::AssetStore::Main().SetContentRoot(contentRoot);
    WriteCells("DataAsset/CoordLock/corner.asset", R"({"coords":[{"h":6,"v":2},{"h":5,"v":2}]})");
    const Vessa::RowCoordLock row("lock", "board", "DataAsset/CoordLock/corner.asset", ERequireCondition::PLAYERGRADE,
                                  "D5", "lock_grade", "");
    Vessa::RowLocalize text;
    text.Key = "lock_grade";
    // All ten language columns get the same text, so the expected string does not depend on the
    // language selected. The {0} is filled with the condition value, giving "Reach grade D5".
    for (std::string* column : {&text.Korean, &text.English, &text.Japanese, &text.French, &text.Vietnamese,
                                &text.Spanish, &text.Indonesian, &text.Chinese, &text.Thai, &text.Russian})
        *column = "Reach grade {0}";
    ASSERT_TRUE(Vessa::Tables::Localize().Load({text}).ok);
    // The grade passed is E5 while the row asks for D5. The condition is not met, which is why the
    // lock covers its cells below.
    const CoordLock lock(row, EUserGrade::E5, {});
    engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);

    // No refresh is called between this and the checks, so the tab must react to the formation's
    // change by itself.
    formation->UpdateLocks({&lock});
    EXPECT_TRUE(Slot(6, 2).IsLock()) << "a lock change re-locks the board";
    EXPECT_TRUE(Slot(5, 2).goLock.Get()->ActiveSelf());
    EXPECT_FALSE(Slot(4, 2).IsLock());
    EXPECT_EQ(LockConditionText(*formation, {6, 2}), "Reach grade D5");
    EXPECT_EQ(LockConditionText(*formation, {4, 2}), "") << "no lock covers it";
    // The localize table is shared by the whole process. It is emptied once the texts have been
    // compared, so other tests do not find this row.
    EXPECT_TRUE(Vessa::Tables::Localize().Load({}).ok);

    // A short tap reaches the cell as a click, which the board answers.
    int clicks = 0;
    Slot(6, 2).onClick.Add([&](UiFormationSlot&) { ++clicks; });
    ui->Press(Center(Slot(6, 2)));
    // A single frame between press and release keeps this a tap. The hold in the locked-cell test
    // above uses ten.
    ui->Step();
    ui->Release();
    ui->Step();
    // The cell is locked at this point, so the click must be raised for locked cells too.
    EXPECT_EQ(clicks, 1);

    formation->ClearLocks();
    tab->RefreshUi();
    EXPECT_FALSE(Slot(6, 2).IsLock()) << "a redraw takes the formation's locks again";

    tab->OnActivate(false);
    EXPECT_FALSE(Slot(0, 0).GetGameObject()->ActiveSelf());
    tab->OnActivate(true);
    EXPECT_TRUE(Slot(0, 0).GetGameObject()->ActiveSelf());

    tab->Clear();
    // After Clear the board has no cells. Had the tab stayed connected to the formation, the lock
    // change below would still reach it, and the grid must remain without cells.
    EXPECT_FALSE(grid->HasSlots());
    formation->UpdateLocks({&lock});
    EXPECT_FALSE(grid->HasSlots()) << "a cleared tab no longer listens";
}

} // namespace
} // namespace korvane
