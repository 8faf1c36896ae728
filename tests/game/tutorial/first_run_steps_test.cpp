// The shipped deployment step of the first-run tutorial, played on a new player's board with the
// tutorial canvas: the highlight sits on the cell the dice goes to, the drag starts on the cell
// that holds it, the guide text is the step's, and the dice arriving at the lit cell completes it.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/anim/timeline_asset.h"
#include "engine/anim/timeline_director.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/i_formation_slot_lookup.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/services/media/localizer.h"
#include "game/tables/tables.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"
#include "game/tutorial/tutorial_tracks.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane {
namespace {

// Dice on the new player's starting board. The shipped timeline decides which one has to move:
// kMoved completes the step, while kNormal on the same cell does not, so these keys must stay in
// line with that asset.
constexpr const char* kFirstRoyal = "dice_mordan";
constexpr const char* kMoved = "dice_ember";

// The formation editor's cell lookup over the test's board and strip cell.
class EditorCells : public engine::Behaviour, public IFormationSlotLookup {
public:
    // Both pointers are filled in by SetUp after the component is added, and the lookups below use
    // them as they are, so they must be set before the controller starts a step.
    UiFormationGrid* grid = nullptr;
    UiGridSlot* strip = nullptr;
    UiGridSlot* GetFormationSlot(engine::Vector2 coord) const override { return grid->GetSlot(coord); }
    // Ignores the coordinate because the test has a single strip cell.
    UiGridSlot* GetInventorySlot(engine::Vector2) const override { return strip; }
};

// Prepares the board, the tutorial canvas and the shipped timeline but stops short of Initialize,
// so each test starts the tutorial itself.
class FirstRunStepsTest : public testing::FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        // Holds rows for the fixture's own two dice as well as the two on the starting board, and
        // is loaded before Own is asked for any of them.
        ASSERT_TRUE(Vessa::Tables::Dice()
                        .Load({testing::MakeDiceRow(kRoyal, EDiceType::ROYAL, 20),
                               testing::MakeDiceRow(kNormal, EDiceType::NORMAL, 3),
                               testing::MakeDiceRow(kFirstRoyal, EDiceType::ROYAL, 20),
                               testing::MakeDiceRow(kMoved, EDiceType::NORMAL, 3)})
                        .ok);
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        engine::Screen::Reset();
        // The track types are registered before the timeline that uses them is loaded further
        // down.
        RegisterTutorialTracks();
        runner = std::make_unique<engine::HeadlessRunner>();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        formation = &player->MakeFormationSys().ActiveFormation();
        player->MakeTutorialSys();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Board", 0));
        RegisterGridTemplates(engine::AssetStore::Main());
        RegisterFormationTemplates(engine::AssetStore::Main());
        RegisterTutorialTemplates(engine::AssetStore::Main());
        engine::GameObject* page =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationTab, canvas->GetTransform());
        ASSERT_NE(page, nullptr);
        // A new player's board: the royal on the centre, the dice the step moves in front of it.
        moved = Own(kMoved);
        // The royal goes to (3, 1) and the dice to be moved to (3, 0). The same object is kept in
        // moved, because the test later deploys that very dice. The formation is filled before the
        // tab is given it to show.
        formation->UpdateFormation({DiceDeployedData(Own(kFirstRoyal), {3, 1}), DiceDeployedData(moved, {3, 0})});
        auto* tab = page->GetComponent<UiFormation>();
        // Non-owning shared_ptr: its owner is empty, so releasing it never deletes the formation
        // that belongs to the player.
        tab->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation));
        grid = tab->FormationGrid.Get();
        strip = engine::AssetStore::Main()
                    .Instantiate(stage_address::kGridSlot, canvas->GetTransform())
                    ->GetComponent<UiGridSlot>();
        auto* stripRect = engine::RectTransform::Of(strip->GetGameObject());
        // Equal minimum and maximum anchors pin the cell to one point, halfway across the canvas
        // and a tenth of the way up from the bottom.
        stripRect->SetAnchors({0.5f, 0.1f}, {0.5f, 0.1f});
        strip->Initialize(GridInfo{1, 1}, {0, 0}, nullptr, content_flag::NORMAL | content_flag::SPECIAL);
        // The strip holds the royal and not the dice to be moved, so the step has to find its
        // source on the board and the strip cell has to stay closed.
        strip->InitializeContent(std::make_shared<DiceSlotContent>(Own(kFirstRoyal)));
        // Sits on the page and stands in for the editor's lookup, giving the tutorial a way from
        // coordinates to the cells built above.
        auto* cells = page->AddComponent<EditorCells>();
        cells->grid = grid;
        cells->strip = strip;

        engine::GameObject* tutorial = engine::AssetStore::Main().Instantiate(tutorial_address::kTutorialCanvas);
        ASSERT_NE(tutorial, nullptr);
        view = tutorial->GetComponent<UiTutorialCanvas>();
        engine::GameObject* group = engine::GameObject::Create("TutorialTimelines");
        engine::GameObject* step = engine::GameObject::Create("deploy_dice", group->GetTransform());
        auto* director = step->AddComponent<engine::TimelineDirector>();
        // Read from the content folder set above, so the test plays the real step data; a change
        // to that timeline's cells, text or timing can fail the checks below.
        director->SetAsset(
            engine::TimelineAsset::Load(engine::AssetStore::Main(), "Timeline/Tutorial/deploy_dice.timeline"));
        ASSERT_NE(director->Asset(), nullptr);
        // The canvas's parts, as the tutorial's builder binds them (the indicator starts hidden).
        for (const char* part : {"imgMaskHighlight", "rtDragOrigin", "imgDragIndicator"})
            director->SetReference(part, tutorial->GetTransform()->Find(part)->GetGameObject());
        // The guide text is reached through the view's own field, unlike the three parts above,
        // which are found by name under the canvas.
        director->SetReference("txtGuide", view->txtGuide.Get()->GetGameObject());
        sequence = step->AddComponent<TutorialSequenceTimeline>();
        // Has to match startSeqKey below for Initialize to pick this sequence.
        sequence->Key = "deploy_dice";
        controller = engine::GameObject::Create("TutorialController")->AddComponent<TutorialController>();
        controller->groupTimeLines = group;
        controller->startSeqKey = "deploy_dice";
        // The canvas is handed over before Initialize, since the step it starts puts its light and
        // guide text there.
        controller->UseCanvas(*view);
        runner->Step();
    }

    void TearDown() override
    {
        runner.reset();
        // Loaded timelines are kept between loads, so they are dropped here and the next test
        // reads its own. The runner is already gone by then.
        engine::TimelineAsset::ClearLoaded();
        FormationFixture::TearDown();
    }

    // Lets the tests compare things under different parents, such as the light on the tutorial
    // canvas and a cell on the board.
    static engine::Vector3 At(const engine::Component* component) { return component->GetTransform()->Position(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    KorvanePlayer* player = nullptr;
    Formation* formation = nullptr;
    DiceClass* moved = nullptr;
    UiFormationGrid* grid = nullptr;
    UiGridSlot* strip = nullptr;
    UiTutorialCanvas* view = nullptr;
    TutorialSequenceTimeline* sequence = nullptr;
    TutorialController* controller = nullptr;
};

TEST_F(FirstRunStepsTest, TheDeploymentStepLightsTheDestinationDragsFromTheDiceAndCompletesWhenItArrives)
{
    controller->Initialize();
    ASSERT_EQ(controller->PendingSequence(), sequence);
    runner->Step();
    UiGridSlot* source = grid->GetSlot(GridCoordinate{3, 0});
    UiGridSlot* dest = grid->GetSlot(GridCoordinate{1, 1});
    // Compared exactly, since the light is placed on the cell itself; the moving indicator below
    // gets a tolerance.
    EXPECT_EQ(At(view->rtMaskHighlight.Get()), At(dest));
    EXPECT_EQ(view->txtGuide.Get()->Key, "tuto_deploy_dice");
    EXPECT_TRUE(source->IsUsable());
    EXPECT_TRUE(dest->IsUsable());
    // The royal's cell is closed although it is occupied: being filled does not make a cell a
    // source, holding the step's dice does.
    EXPECT_FALSE(grid->GetSlot(GridCoordinate{3, 1})->IsUsable());
    EXPECT_FALSE(strip->IsUsable());
    EXPECT_TRUE(view->btnSkip.Get()->TargetGraphic()->RaycastTarget());

    // The indicator runs from the dice's cell to the lit one over each 1.2 s clip.
    runner->StepSeconds(1.5 - runner->FrameDelta());
    const engine::Vector3 from = At(source);
    const engine::Vector3 to = At(dest);
    const engine::Vector3 indicator = At(view->rtDragIndicator.Get());
    EXPECT_TRUE(view->rtDragIndicator.Get()->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(indicator.x, from.x, 1.0f);
    EXPECT_NEAR(indicator.y, from.y, 1.0f);
    // Half of a 1.2 s clip, so the indicator should be midway between the two cells.
    runner->StepSeconds(0.6);
    const engine::Vector3 half = At(view->rtDragIndicator.Get());
    // Allows 5% of the horizontal distance plus one unit, because frames need not land exactly on
    // the halfway time. With cells 200 units apart that is 11 units, and the same slack serves the
    // vertical check.
    const float slack = 0.05f * std::abs(to.x - from.x) + 1.0f;
    EXPECT_NEAR(half.x, (from.x + to.x) / 2.0f, slack);
    EXPECT_NEAR(half.y, (from.y + to.y) / 2.0f, slack);

    // Another dice put on the lit cell is not the step's dice.
    const DiceDeployedData other(Own(kNormal), {1, 1});
    formation->OnDeploy({1, 1}, &other);
    runner->Step();
    EXPECT_FALSE(sequence->IsComplete());

    const DiceDeployedData entry(moved, {1, 1});
    // Takes over the lit cell from kNormal without clearing it first. The cell is the same as in
    // the attempt above, so the dice is what makes the difference.
    formation->OnDeploy({1, 1}, &entry);
    runner->Step();
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(controller->PendingSequence(), nullptr);
    // Closed while the step was pending, so this shows that completion gives the board back.
    EXPECT_TRUE(grid->GetSlot(GridCoordinate{3, 1})->IsUsable());
    EXPECT_FALSE(view->rtDragIndicator.Get()->GetGameObject()->ActiveSelf()) << "hidden with the step";
}

TEST_F(FirstRunStepsTest, TheSkipControlEndsTheStepSavesItAndTakesTheCanvasAway)
{
    controller->Initialize();
    runner->Step();
    ASSERT_TRUE(view->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(grid->GetSlot(GridCoordinate{3, 1})->IsUsable());
    // Calls the handler directly, and no frame is stepped afterwards: ending the step, hiding the
    // canvas, reopening the cells and saving must all have happened by the time it returns.
    view->OnClickSkip();
    EXPECT_TRUE(sequence->IsComplete());
    EXPECT_EQ(controller->PendingSequence(), nullptr);
    EXPECT_FALSE(view->GetGameObject()->ActiveSelf()) << "the skipped step's guide and light go";
    EXPECT_TRUE(grid->GetSlot(GridCoordinate{3, 1})->IsUsable()) << "the board is free again";
    // The saved data is optional, so its presence is asserted before the next line reads the
    // record of the skipped step.
    ASSERT_TRUE(player->TutorialSys()->Data().has_value());
    EXPECT_TRUE(player->TutorialSys()->Data()->SeqData.at(0).IsComplete);
}

} // namespace
} // namespace korvane
