// A deployment step over the formation board and a strip cell: only the source and destination
// cells stay usable, only the right dice at the right cell completes the step, and the cells come
// back usable when it completes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/timeline_director.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

// Each test starts with the deploy step already pending: the strip cell holds the kNormal dice,
// and the step waits for it at cell (3, 1) of the board.
class DeployStepTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        engine::Screen::Reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        formation = &player->MakeFormationSys().ActiveFormation();
        player->MakeTutorialSys();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Board", 0));
        // The templates have to be in the asset store before Instantiate asks for the formation
        // tab and the grid slot by address.
        RegisterGridTemplates(engine::AssetStore::Main());
        RegisterFormationTemplates(engine::AssetStore::Main());
        engine::GameObject* page =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationTab, canvas->GetTransform());
        ASSERT_NE(page, nullptr);
        auto* tab = page->GetComponent<UiFormation>();
        // An aliasing shared_ptr with an empty owner: it points at the formation but does not own
        // it, so dropping it deletes nothing. The formation stays with the player's formation
        // system.
        tab->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation));
        grid = tab->FormationGrid.Get();
        ASSERT_NE(grid, nullptr);
        strip = engine::AssetStore::Main()
                    .Instantiate(stage_address::kGridSlot, canvas->GetTransform())
                    ->GetComponent<UiGridSlot>();
        strip->Initialize(GridInfo{1, 1}, {0, 0}, nullptr, content_flag::NORMAL | content_flag::SPECIAL);
        strip->InitializeContent(std::make_shared<DiceSlotContent>(Own(kNormal)));

        engine::GameObject* group = engine::GameObject::Create("TutorialTimelines");
        engine::GameObject* step = engine::GameObject::Create("deploy", group->GetTransform());
        step->AddComponent<engine::TimelineDirector>();
        sequence = step->AddComponent<TutorialSequenceTimeline>();
        // This key has to equal startSeqKey below; Initialize then makes this sequence the pending
        // one.
        sequence->Key = "deploy";
        controller = engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
        controller->groupTimeLines = group;
        controller->startSeqKey = "deploy";
        runner->Step();
        controller->Initialize();
        ASSERT_EQ(controller->PendingSequence(), sequence);
        // Closing the cells comes first, so that the step can then open just the two it needs.
        controller->SetSlotUsable(false);
        // The fractions of the target are dropped: (3.7, 1.2) means cell (3, 1), whereas rounding
        // to the nearest would give (4, 1).
        controller->ProcessDeployDiceFormation(kNormal, {3.7f, 1.2f});
    }

    void TearDown() override
    {
        // The runner goes before the base fixture is torn down; left to the member destructor, it
        // would go afterwards.
        runner.reset();
        FormationFixture::TearDown();
    }

    UiGridSlot& Cell(int h, int v) { return *grid->GetSlot(GridCoordinate{h, v}); }
    // OnDeploy receives a pointer to a local entry, which stays alive through the frame stepped
    // here. The frame is run so that callers can check the outcome straight away.
    void Deploy(int h, int v, DiceClass* dice)
    {
        const DiceDeployedData entry(dice, {h, v});
        formation->OnDeploy({h, v}, &entry);
        runner->Step();
    }

    // The one member that owns its object; the pointers below borrow from the scene and the
    // player.
    std::unique_ptr<engine::HeadlessRunner> runner;
    KorvanePlayer* player = nullptr;
    Formation* formation = nullptr;
    UiFormationGrid* grid = nullptr;
    UiGridSlot* strip = nullptr;
    TutorialSequenceTimeline* sequence = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(DeployStepTest, OnlyTheSourceAndTheDestinationCellsStayUsable)
{
    EXPECT_TRUE(strip->IsUsable());
    EXPECT_TRUE(Cell(3, 1).IsUsable());
    EXPECT_FALSE(Cell(2, 1).IsUsable());
    EXPECT_FALSE(Cell(0, 0).IsUsable());
}

TEST_F(DeployStepTest, AnotherDiceOrAnotherCellDoesNotCompleteTheStep)
{
    Deploy(3, 1, Own(kRoyal));
    EXPECT_FALSE(sequence->IsComplete()) << "another dice at the destination";
    // A null entry clears the cell, so the royal dice is gone before the second case tries the
    // right dice one cell away.
    formation->OnDeploy({3, 1}, nullptr);
    Deploy(2, 1, Own(kNormal));
    EXPECT_FALSE(sequence->IsComplete()) << "the right dice at another cell";
}

TEST_F(DeployStepTest, TheRightDiceAtTheDestinationCompletesTheStepAndEveryCellIsUsableAgain)
{
    Deploy(3, 1, Own(kNormal));
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(controller->PendingSequence(), nullptr);
    // Covers the whole board, including cells such as (0, 0) that the step had closed.
    for (const auto& cell : grid->Slots())
        EXPECT_TRUE(cell.Get()->IsUsable());
    // Completion must leave no callback queued, or it would still be waiting when a later sequence
    // completes.
    EXPECT_TRUE(controller->onProcessOnSeqCompleted.empty()) << "the restore's own restore is dropped";
}

} // namespace
} // namespace korvane
