// One body per owned dice: the body a board cell shows is the one that flies onto the field and
// fights, and after the stage it waits in its pool, alive, for the next ask.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/dice/dice_templates.h"
#include "game/battle/stage/stage_player.h"
#include "game/player/formation/slot_content.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

// The player owns two dice of one key, told apart by Uid: 0 stands on the centre cell (3, 1) and
// becomes the master, 1 stands beside it on (2, 1) and follows. Tests take a body from a cell or
// from its dice and follow it through stage, pool and destruction.
class StageDiceBodyTest : public testing::StageModeFixture {
protected:
    void SetUp() override
    {
        StageModeFixture::SetUp();
        // The animator table comes from the source content and is stored under the address the
        // dice code names, so states checked below, such as "ghost" and "idle", are those of the
        // real controller.
        std::ifstream in(std::filesystem::path(KORVANE_SOURCE_CONTENT) / "Animator" / "dice.controller");
        std::stringstream table;
        table << in.rdbuf();
        Write(std::string(kDiceStateTableAddress), table.str());
        // One row serves both dice, so their bodies share one prefab and one pool; the count of 2
        // inactive bodies after the stage rests on this.
        Vessa::RowDice row;
        row.Key = "dice_body";
        row.PrefabAddr = "Dice/dice_body.prefab";
        row.DiceType = EDiceType::ROYAL;
        row.LevelMax = 7;
        row.Hp = 100;
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs on a
        // half-loaded player.
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        std::string error;
        ASSERT_TRUE(player->MakeDiceSys().LoadJson(
            R"({"DiceData":[{"Key":"dice_body","Uid":0,"Level":1},{"Key":"dice_body","Uid":1,"Level":1}]})", &error))
            << error;
        // The formation names its dice by Uid only, so these must match the Uids loaded just
        // above.
        ASSERT_TRUE(player->MakeFormationSys().LoadJson(
            R"({"activeIndex":0,"list":[{"Index":0,"DeployedDatas":[)"
            R"({"Uid":0,"Coord":{"h":3,"v":1}},{"Uid":1,"Coord":{"h":2,"v":1}}]}]})",
            &error))
            << error;
        // Called last, once both the dice and the formation hold their data.
        player->OnPostLoad();
    }
    void TearDown() override
    {
        // The table is shared by all tests. EXPECT and not ASSERT, so the base teardown runs even
        // if this fails.
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        StageModeFixture::TearDown();
    }

    // A board of its own on a screen canvas, each deployed dice in its cell. The editor the stage
    // opened is put away first: a dice's one body follows the board that draws it.
    void ShowBoard()
    {
        if (UiHud::HasInstance())
            if (UiFormationPopup* editor = UiHud::instance()->FormationPopup())
                editor->GetGameObject()->SetActive(false);
        engine::GameObject* canvas = ui::Build(ui::Canvas("Board", 0));
        engine::GameObject* board = Store().Instantiate(stage_address::kGrid, canvas->GetTransform());
        // Leaves only this helper on failure, with grid still null.
        ASSERT_NE(board, nullptr);
        grid = board->GetComponent<UiGrid>();
        // Seven columns by three rows, which puts the centre at (3, 1), the cell the formation
        // gives to dice 0.
        grid->Initialize(GridInfo{7, 3}, true);
        // An entry of the formation may carry no dice; it gets no content.
        for (const DiceDeployedData& deployed : player->FormationSys()->ActiveFormation().List())
            if (deployed.Dice)
                grid->InitializeContent(deployed.Coord, std::make_shared<DiceSlotContent>(deployed.Dice));
        // One frame lets the cells draw, and it is the draw that turns a body on.
        runner->Step();
    }
    // The cast to a reference throws std::bad_cast on content of another kind, so a wrong cell
    // fails the test instead of yielding a null pointer.
    static DiceSlotContent& ContentOf(UiGridSlot& slot) { return dynamic_cast<DiceSlotContent&>(*slot.GetContent()); }
    StagePlayer* Units() const { return StagePlayer::Of(*player); }

    KorvanePlayer* player = nullptr;
    UiGrid* grid = nullptr;
};

TEST_F(StageDiceBodyTest, TheBodyInTheEditorsCellFightsInTheStageAndGoesBackToItsPoolAfter)
{
    // The 30 s wave keeps the stage open until the master is killed below.
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    StepSeconds(0.6); // the editor's dice settle into their cells
    UiFormationPopup* editor = UiHud::instance()->FormationPopup();
    ASSERT_NE(editor, nullptr) << "the stage opens the formation editor";
    UiGridSlot* masterSlot = editor->GetFormationSlot({3.0f, 1.0f});
    UiGridSlot* followerSlot = editor->GetFormationSlot({2.0f, 1.0f});
    ASSERT_NE(masterSlot, nullptr);
    ASSERT_NE(followerSlot, nullptr);
    UiGridSlot& masterCell = *masterSlot;
    IDiceActor* shown = ContentOf(masterCell).Actor();
    ASSERT_NE(shown, nullptr) << "the cell shows the dice's own body";
    auto* body = dynamic_cast<DiceActor*>(shown);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Dice(), ContentOf(masterCell).Dice());
    EXPECT_EQ(body->GetTransform()->Parent(), masterCell.GetTransform());
    EXPECT_EQ(body->ViewState(), EDiceViewState::UI);
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf()) << "the cell's draw turns the body on";
    EXPECT_EQ(body->GetTransform()->LocalScale(), DiceSlotContent::kActorScale);
    // A raw pointer could not tell later whether the object still exists; this reference can,
    // which is what the "never destroyed" check needs.
    const engine::LifeRef<engine::GameObject> bodyObject(body->GetGameObject());
    // Read before Start(), which takes the body out of the cell and moves it.
    const engine::Vector3 cellWorld = masterCell.GetTransform()->Position();

    Start();
    auto* master = dynamic_cast<DiceController*>(Units()->MasterController());
    ASSERT_NE(master, nullptr);
    // The body leaves the screen where the cell showed it, brought into the world.
    const engine::Vector3 expected = engine::Camera::Main()->ScreenToWorldPoint(
        {cellWorld.x, cellWorld.y, 0.0f}); // an overlay canvas: its world units are screen pixels
    // No time has been stepped since Start(), so the tween has not moved the body yet. Only x and
    // y are compared.
    EXPECT_NEAR(body->GetTransform()->Position().x, expected.x, 1e-3f);
    EXPECT_NEAR(body->GetTransform()->Position().y, expected.y, 1e-3f);
    StepSeconds(StagePlayer::tweenFormationDur + 0.1);
    EXPECT_EQ(master->OwnActor(), body) << "the body that fights is the one the cell showed";
    EXPECT_EQ(body->ViewState(), EDiceViewState::DEFAULT) << "out of the screens' mode";
    // By the end of the tween the body has changed parents, from the cell to its controller.
    EXPECT_EQ(body->GetTransform()->Parent(), master->GetTransform());
    // Index 1 is the unit from (2, 1). It too fights with the body its own cell showed.
    auto* follower = dynamic_cast<DiceController*>(Units()->DiceControllers()[1]);
    EXPECT_EQ(follower->OwnActor(), ContentOf(*followerSlot).Actor());
    const engine::LifeRef<engine::GameObject> followerObject(follower->OwnActor()->GetGameObject());

    // 1000 damage against 100 hit points: one hit kills the master, which loses the stage.
    master->OwnActor()->TakeDamage([] {
        SDamageInfo hit;
        hit.SetDamage(1000, false);
        return hit;
    }());
    StepSeconds(1.5);
    ASSERT_NE(Result(), nullptr) << "the stage is lost";
    ASSERT_TRUE(bodyObject) << "never destroyed";
    // Alive, not spawned and inactive together mean the body was returned to its pool and neither
    // destroyed nor left on the field.
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(bodyObject.Get())) << "back in its pool";
    EXPECT_FALSE(bodyObject->ActiveSelf());
    // HeldActor() only looks. DiceActor() would take a body out of the pool, as it does further
    // down, and spoil the count of 2.
    EXPECT_EQ(ContentOf(masterCell).Dice()->HeldActor(), nullptr) << "the dice let it go";
    EXPECT_EQ(ContentOf(masterCell).Actor(), nullptr);
    // This frame gives the cells a draw after the body went back, the moment at which they could
    // switch it on by mistake.
    runner->Step();
    EXPECT_FALSE(bodyObject->ActiveSelf()) << "a cell's draw never wakes a pooled body";

    // Both bodies wait in the pool, and the next ask takes one of them out again.
    EXPECT_EQ(ResourceController::instance()->FindPool("Dice/dice_body.prefab")->CountInactive(), 2);
    IDiceActor* again = ContentOf(masterCell).Dice()->DiceActor();
    ASSERT_NE(again, nullptr);
    // Either body is accepted, since the test does not fix the order in which the pool hands them
    // out.
    EXPECT_TRUE(again->ActorObject() == bodyObject.Get() || again->ActorObject() == followerObject.Get());
}

TEST_F(StageDiceBodyTest, ADiceForgetsItsBodyWhenTheBodyIsDestroyed)
{
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    DiceClass* dice = player->DiceSys()->DiceList().front();
    IDiceActor* body = dice->DiceActor();
    ASSERT_NE(body, nullptr);
    // Asking again returns the body already held and takes no second one from the pool.
    EXPECT_EQ(dice->DiceActor(), body) << "one body per dice";
    engine::Object::Destroy(body->ActorObject());
    // Checked before a frame has passed: the dice lets go at the call to Destroy, so nobody can
    // reach the dying body through it in between.
    EXPECT_EQ(dice->HeldActor(), nullptr);
    // Gives the destruction a frame to finish before a new body is asked for.
    runner->Step();
    IDiceActor* fresh = dice->DiceActor();
    ASSERT_NE(fresh, nullptr) << "a new body once the old one is gone";
    EXPECT_TRUE(fresh->ActorObject()->ActiveSelf());
}

TEST_F(StageDiceBodyTest, ADiceThatGoesHandsItsBodyBackToThePool)
{
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    // This dice belongs to the test and not to the player's list, so the test decides when it is
    // destroyed.
    auto dice = std::make_unique<DiceClass>("dice_body", 1, 0, 7);
    IDiceActor* body = dice->DiceActor();
    ASSERT_NE(body, nullptr);
    const engine::LifeRef<engine::GameObject> object(body->ActorObject());
    EXPECT_TRUE(ResourceController::instance()->IsSpawned(object.Get()));
    // Runs the dice's destructor, which must give the body back; the reference taken above still
    // finds it afterwards.
    dice.reset();
    ASSERT_TRUE(object) << "pooled, not destroyed";
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(object.Get()));
}

// The board's presentation of a dice, before any stage: its body in the cell, the deploy
// effect, the ghost that follows the finger, the state animations and the body leaving its cell.
class DiceSlotPresentationTest : public StageDiceBodyTest {
protected:
    // Enters the stage without starting it, then builds a separate board, so bodies stay in their
    // cells and no unit takes them.
    void SetUp() override
    {
        StageDiceBodyTest::SetUp();
        Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
        ShowBoard();
    }
    // Null when the content holds no body or one of another type, hence the ASSERT after each use.
    static DiceActor* Body(const DiceSlotContent& content) { return dynamic_cast<DiceActor*>(content.Actor()); }
    static std::string Playing(const DiceActor& body) { return body.Anim()->GetCurrentAnimatorStateInfo(0).name; }
};

TEST_F(DiceSlotPresentationTest, ADeployedDiceSettlesIntoItsCellFromAboveAndLarger)
{
    // Cell (0, 0) is empty on this board: the two dice stand on (3, 1) and (2, 1).
    UiGridSlot& cell = *grid->GetSlot(GridCoordinate{0, 0});
    // The last dice is the one shown on (2, 1). As it has only one body, the new content below
    // draws that body over to this cell.
    DiceClass* dice = player->DiceSys()->DiceList().back();
    DiceSlotContent content(dice);
    // With true the content plays its deploy effect: the body begins at the start offset and
    // enlarged scale checked below.
    content.Initialize(cell.GetTransform(), true);
    DiceActor* body = Body(content);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetTransform()->Parent(), cell.GetTransform());
    // Read before any frame is stepped, so this is the exact start pose and can be compared for
    // equality.
    EXPECT_EQ(body->GetTransform()->LocalPosition(), DiceSlotContent::kDeployStartPosition);
    EXPECT_EQ(body->GetTransform()->LocalScale(), DiceSlotContent::kActorScale * DiceSlotContent::kDeployStartScale);
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf()) << "off until the next draw";
    for (const auto& renderer : body->Renderers())
        EXPECT_EQ(renderer->MaskInteraction(), engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    EXPECT_TRUE(std::none_of(body->Colliders().begin(), body->Colliders().end(), [](const auto& collider) {
        return collider->Enabled();
    })) << "no physics inside a screen";
    // This content is a local and was never given to the cell, so the test makes the draw call
    // itself.
    content.Draw();
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf());
    // The 0.05 s margin lets the tween finish; position and scale are then compared with a small
    // tolerance.
    StepSeconds(DiceSlotContent::kDeployAnimDur + 0.05);
    EXPECT_NEAR(body->GetTransform()->LocalPosition().y, 0.0f, 1e-3f);
    EXPECT_NEAR(body->GetTransform()->LocalScale().x, DiceSlotContent::kActorScale.x, 1e-3f);
}

TEST_F(DiceSlotPresentationTest, TheGhostIsAnUnmaskedCopyAndTheBodyPlaysEachStateOnce)
{
    UiGridSlot& cell = *grid->GetSlot(GridCoordinate{3, 1});
    auto& content = ContentOf(cell);
    DiceActor* body = Body(content);
    ASSERT_NE(body, nullptr);
    engine::Transform* ghost = cell.GetGhost();
    ASSERT_NE(ghost, nullptr);
    EXPECT_NE(ghost, body->GetTransform()) << "a copy; the body stays in its cell";
    EXPECT_EQ(ghost->Parent(), cell.GetTransform());
    auto* copy = ghost->GetGameObject()->GetComponent<DiceActor>();
    ASSERT_NE(copy, nullptr);
    for (const auto& renderer : copy->Renderers())
        EXPECT_EQ(renderer->MaskInteraction(), engine::ESpriteMaskInteraction::NONE);
    EXPECT_EQ(Playing(*copy), "ghost");
    // Making the ghost must not change the original, which stays masked to its cell while the copy
    // is free to leave it.
    EXPECT_EQ(body->Renderers().front()->MaskInteraction(), engine::ESpriteMaskInteraction::VISIBLE_INSIDE_MASK);
    // The copy carries a DiceActor of its own; its destruction must not make the dice forget the
    // real body.
    engine::Object::Destroy(ghost->GetGameObject());
    runner->Step();
    EXPECT_EQ(content.Actor(), body) << "the ghost's end leaves the body to its dice";

    grid->UpdateContentState(ESlotContentState::GHOST);
    // The state change reaches the animator with the next frame, so the playing state is read only
    // after a step.
    runner->Step();
    EXPECT_EQ(Playing(*body), "ghost");
    grid->UpdateContentState(ESlotContentState::NORMAL);
    runner->Step();
    EXPECT_EQ(Playing(*body), "idle");
    EXPECT_EQ(grid->GetSlot(GridCoordinate{0, 0})->GetGhost(), nullptr) << "an empty cell has none";
}

TEST_F(DiceSlotPresentationTest, ABodyLeavesTheCellThatLetsItsDiceGo)
{
    UiGridSlot& from = *grid->GetSlot(GridCoordinate{2, 1});
    UiGridSlot& to = *grid->GetSlot(GridCoordinate{1, 0});
    // Sharing ownership keeps the content alive while it passes from one cell to the other.
    const std::shared_ptr<SlotContent> moved = from.SharedContent();
    DiceActor* body = Body(ContentOf(from));
    ASSERT_NE(body, nullptr);
    // The new cell takes the content before the old one drops it. The old cell's release must then
    // notice that the body already hangs elsewhere and leave it alone.
    to.UpdateContent(moved);
    from.UpdateContent(nullptr);
    EXPECT_EQ(body->GetTransform()->Parent(), to.GetTransform()) << "a moved dice takes its body along";
    runner->Step();
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf());

    // A hidden grid must keep bodies off through its draws, although a draw is what normally turns
    // them on.
    grid->SetActivate(false);
    runner->Step();
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf()) << "hidden, and the next draws keep it hidden";
    grid->SetActivate(true);
    runner->Step();
    EXPECT_TRUE(body->GetGameObject()->ActiveSelf());

    // Emptying the cell detaches and hides the body but does not pool it: the dice still exists
    // and still holds it.
    to.Clear();
    EXPECT_EQ(body->GetTransform()->Parent(), nullptr) << "detached";
    EXPECT_FALSE(body->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(ResourceController::instance()->IsSpawned(body->GetGameObject())) << "still its dice's body";
    DiceClass* dice = player->DiceSys()->DiceList().back();
    EXPECT_EQ(dice->HeldActor(), body);

    // A dice merged away hands its body back to the pool, where it waits alive.
    const engine::LifeRef<engine::GameObject> bodyObject(body->GetGameObject());
    // Unlike the cell's Clear() above, clearing the dice itself ends its hold, and the body goes
    // back to the pool.
    dice->Clear();
    EXPECT_EQ(dice->HeldActor(), nullptr);
    ASSERT_TRUE(bodyObject);
    EXPECT_FALSE(ResourceController::instance()->IsSpawned(bodyObject.Get()));
}

TEST_F(DiceSlotPresentationTest, ADiceTwirlsWithTheSuitingEffectOfTheFormationCellItStandsOn)
{
    engine::GameObject* object = Store().Instantiate(stage_address::kFormationGridBlock, grid->GetTransform());
    auto* cell = object->GetComponent<UiFormationSlot>();
    ASSERT_NE(cell, nullptr);
    DiceClass* dice = player->DiceSys()->DiceList().back();
    // The new cell's content holds the last dice, whose single body leaves the board's cell (2, 1)
    // for this one.
    cell->Initialize(GridInfo{7, 3}, {0, 0}, std::make_shared<DiceSlotContent>(dice), content_flag::NORMAL);
    auto* body = dynamic_cast<DiceActor*>(dice->HeldActor());
    ASSERT_NE(body, nullptr);
    // Reads the twirl flag of the renderers whose object name contains "body"; the others are
    // passed over.
    const auto twirl = [body] {
        std::vector<float> flags;
        for (const auto& renderer : body->Renderers())
            if (renderer->GetGameObject()->Name().find("body") != std::string::npos)
                flags.push_back(renderer->GetMaterial()->GetFloat(DiceActor::kTwirlProperty));
        return flags;
    };
    // Without this check the loops below would pass on an empty list.
    ASSERT_FALSE(twirl().empty());
    // Static, so the row outlives the effect built from it.
    static const Vessa::RowSlotEffect anyDice = [] {
        Vessa::RowSlotEffect row;
        row.Key = "se_any";
        return row; // no tag required: it suits every dice
    }();
    cell->SetSlotEffect(std::make_shared<const SlotEffect>(anyDice));
    for (float flag : twirl())
        EXPECT_EQ(flag, 1.0f);
    EXPECT_TRUE(cell->VfxSlotEffect->ActiveSelf());
    // A null effect must undo the earlier one: the flag goes from 1 back to 0.
    cell->SetSlotEffect(nullptr);
    for (float flag : twirl())
        EXPECT_EQ(flag, 0.0f);
}

} // namespace
} // namespace korvane
