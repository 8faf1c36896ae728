// The edit mode runs a stage's waves against the edit player's one dice at once: no formation,
// no countdown, no save data. The dice is the stage's own dice unit, active as soon as it is
// possessed; it performs the default skill on each of its row's skills, or has none; the cameras
// follow the controller while the stage scrolls.
#include "game/battle/editor/editor_game_mode.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/stage_controller.h"
#include "game/player/formation/formation_controller.h"
#include "game/player/formation/formation_system.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_asset.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "tests/game/battle/dice/dice_fixture.h"

namespace korvane {
namespace {

// Records what the edit player hands its formation controller.
class RecordingFormationController final : public FormationController {
public:
    // Stores the raw pointers in call order and does nothing else, so a test can check afterwards
    // which objects arrived and how often.
    void Initialize(FormationSystem& formations, IDiceController* master) override
    {
        calls.push_back({&formations, master});
    }
    // One entry for each Initialize call, so its size tells whether the hand-over happened once.
    std::vector<std::pair<FormationSystem*, IDiceController*>> calls;
};

// Turns the edit mode's static events into plain lists: SetUp connects the listeners, Run builds a
// scene and takes one engine step, and the tests then compare waveKeys and stateList with what
// they expect.
class EditorGameModeTest : public testing::DiceFixture {
protected:
    void SetUp() override
    {
        DiceFixture::SetUp();
        // Has to come before Run, which creates a manager that asks for GAME_EDIT.
        EditorGameMode::Register();
        // Two skill keys on the dice row, each with its own row in the skill table below. The
        // default-skill test gets its expected count of 2 from here.
        row.ActiveSkills = {"sk_a", "sk_b"};
        ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
        Vessa::RowSkill a, b;
        a.Key = "sk_a";
        b.Key = "sk_b";
        ASSERT_TRUE(Vessa::Tables::Skill().Load({a, b}).ok);
        // Connected before any scene exists, because the first wave already starts during Run's
        // single step. A listener added after Run would miss "w1".
        waves = EditorGameMode::onWaveStart().Connect([this](SpawnSeq& seq) { waveKeys.push_back(seq.Row.Key); });
        states = EditorGameMode::onStateChanged().Connect([this](EGameState state) { stateList.push_back(state); });
    }
    void TearDown() override
    {
        // The tables are reached through static accessors and outlive the test, so loading empty
        // lists keeps this test's stages, waves and skills out of the next one.
        EXPECT_TRUE(Vessa::Tables::Stage().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SpawnSeq().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        DiceFixture::TearDown();
    }

    // The scene of an edit run of a stage with these waves (each a 1-second wave of no spawns);
    // prepare sets the player up further before the mode initialises it.
    void Run(std::vector<std::string> seqKeys, bool defaultSkill,
             const std::function<void(EditorGamePlayer&)>& prepare = {})
    {
        // Builds one table row per key, in the order given. With a duration of 1 second each, two
        // keys make a stage of about 2 seconds, which the tests rely on when they choose how long
        // to step.
        std::vector<Vessa::RowSpawnSeq> seqs;
        for (const std::string& key : seqKeys) {
            Vessa::RowSpawnSeq seq;
            seq.Key = key;
            seq.Dur = 1.0f;
            // A wave that spawns nothing has no kills to wait for, so it must end by its duration.
            seq.CompleteType = ESeqCompleteType::DURATION;
            // Makes the stage scroll during the wave; the camera test asserts this before it stops
            // the scrolling by hand.
            seq.StageScrollType = EStageScrollType::AUTO;
            seqs.push_back(seq);
        }
        ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load(seqs).ok);
        Vessa::RowStage stage;
        stage.Key = "stage_edit";
        // Moves the keys out of the parameter. This has to stay after the loop above, which still
        // reads them.
        stage.SpawnSeqs = std::move(seqKeys);
        ASSERT_TRUE(Vessa::Tables::Stage().Load({stage}).ok);

        // The stage controller, the spawn controller and the player are all in the scene before
        // the manager that uses them is switched on.
        stages = engine::GameObject::Create("StageController")->AddComponent<StageController>();
        engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
        engine::GameObject* object = engine::GameObject::Create("EditorGamePlayer");
        player = object->AddComponent<EditorGamePlayer>();
        player->Dice = std::make_unique<DiceClass>("dice_test", 1, 0, 0);
        if (defaultSkill)
            player->PlayerDefaultSkill = std::make_shared<SkillAsset>();
        // The controller is created beneath the player's transform, and the dice body is later
        // expected beneath the controller.
        controller = Store()
                         .Instantiate(IDiceController::kTemplateAddress, object->GetTransform())
                         ->GetComponent<DiceController>();
        player->Controller = controller;
        // Runs when the player already has its dice, skill and controller but the manager does not
        // exist yet, so whatever it adds is in place when the mode starts.
        if (prepare)
            prepare(*player);
        auto* managerObject = engine::GameObject::Create("GameManager");
        // The object stays inactive while the manager's fields are filled. If it were active, the
        // component could start up before it had a mode, a player and a stage key.
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<GameManager>();
        manager->GameModeKind = EGameMode::GAME_EDIT;
        manager->EditorPlayer = player;
        manager->StageKey = "stage_edit";
        managerObject->SetActive(true);
        // One engine step is enough to start the mode and the first wave, so tests can check both
        // right after Run returns.
        runner->Step(1);
    }

    // Plain pointers to objects that live in the engine's scene. Each Run overwrites them, and
    // after their objects are destroyed they must not be used.
    StageController* stages = nullptr;
    EditorGamePlayer* player = nullptr;
    DiceController* controller = nullptr;
    std::vector<std::string> waveKeys;
    std::vector<EGameState> stateList;
    // Declared after the two lists on purpose: members are destroyed in reverse order, so the
    // connections go before the lists that their callbacks write to.
    engine::ScopedConnection waves;
    engine::ScopedConnection states;
};

TEST_F(EditorGameModeTest, TheWavesStartAtOnceAndTheClearOnlyChangesTheState)
{
    Run({"w1", "w2"}, true);
    EXPECT_EQ(waveKeys, std::vector<std::string>{"w1"});
    EXPECT_TRUE(stateList.empty());
    // Two waves of 1 second each, plus 0.1 second of margin for the last one to end.
    StepSeconds(2.1);
    EXPECT_EQ(waveKeys, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(stateList, std::vector<EGameState>{EGameState::ON_STAGE_CLEAR});
    EXPECT_EQ(GameManager::instance()->Mode()->CurState, EGameState::ON_STAGE_CLEAR);
    // The dice stays in play: nothing was torn down by the clear.
    EXPECT_NE(controller->OwnActor(), nullptr);
    EXPECT_EQ(player->CurGold().Value(), 0);
}

TEST_F(EditorGameModeTest, TheDiceIsAStageUnitActiveAtOnceThatTakesHitsAndDies)
{
    Run({"w1", "w2"}, true);
    DiceActor* body = controller->OwnActor();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body, player->ActiveDiceActor());
    // The body hangs below the controller, so moving the controller carries the dice along.
    EXPECT_EQ(body->GetTransform()->Parent(), controller->GetTransform());
    for (const auto& skill : controller->Skills()) {
        EXPECT_EQ(skill->Performer(), controller) << "bound without a formation tween";
        EXPECT_EQ(skill->Owner(), body);
    }
    // Stops the test here if there are no colliders, because front() on an empty list is
    // undefined.
    ASSERT_FALSE(body->Colliders().empty());
    EXPECT_TRUE(body->Colliders().front()->Enabled());
    EXPECT_NE(controller->Gauge(), nullptr);

    // The damage is 30 − 10 = 20. The expected 80 hit points therefore mean a start of 100, and
    // the player's normalised energy of 0.8 is the same 80 / 100.
    body->TakeDamage(Hit(30)); // armour 10
    EXPECT_DOUBLE_EQ(controller->UnitData()->Hp, 80.0);
    EXPECT_FLOAT_EQ(player->CurEnergyNormal(), 0.8f);

    // Far more than the 80 points left, so armour cannot save the dice.
    body->TakeDamage(Hit(500));
    EXPECT_TRUE(controller->IsDeath());
    // Long enough both for the dead body to be handed back and for the 1-second first wave to give
    // way to "w2".
    StepSeconds(1.1);
    // The qualified call skips the player's own override and gives the plain component transform,
    // which is what the override falls back to when there is no body.
    EXPECT_EQ(player->GetTransform(), player->Behaviour::GetTransform()) << "the body went back to its pool";
    EXPECT_EQ(waveKeys, (std::vector<std::string>{"w1", "w2"})) << "the waves go on without the dice";
}

TEST_F(EditorGameModeTest, AStageWithoutWavesClearsAtOnceAndNothingElseHappens)
{
    Run({}, true);
    EXPECT_TRUE(waveKeys.empty());
    EXPECT_EQ(stateList, std::vector<EGameState>{EGameState::ON_STAGE_CLEAR});
    // Gives a repeated clear time to show up; the list must still hold the single entry from the
    // start.
    StepSeconds(1);
    EXPECT_EQ(stateList.size(), 1u);
    EXPECT_FALSE(stages->IsAutoScroll);
}

TEST_F(EditorGameModeTest, TheDefaultSkillGoesOnEveryRowSkillAndWithoutOneTheDiceHasNone)
{
    // Builds two complete scenes in one test. TearDown runs once at the end, so the first scene
    // has to be removed by hand before the second Run.
    for (bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault);
        Run({"w1"}, withDefault);
        const auto& skills = controller->Skills();
        ASSERT_EQ(skills.size(), withDefault ? 2u : 0u);
        // Compares shared pointers, so both skills must refer to the very same asset and not to
        // equal copies.
        for (const auto& skill : skills)
            EXPECT_EQ(skill->GetSkillAsset(), player->PlayerDefaultSkill);
        EXPECT_EQ(controller->OwnActor(), player->ActiveDiceActor());
        engine::Object::Destroy(GameManager::instance()->GetGameObject());
        engine::Object::Destroy(player->GetGameObject());
        engine::Object::Destroy(stages->GetGameObject());
        engine::Object::Destroy(SpawnController::instance()->GetGameObject());
        // Lets the destroyed objects leave the scene, so that the next Run does not meet the old
        // manager or spawn controller through instance().
        runner->Step(1);
    }
}

TEST_F(EditorGameModeTest, TheFormationSystemGoesWithTheUnitToTheFormationControllerOnce)
{
    // Filled from inside the callback while Run is still going on, hence the capture by reference.
    RecordingFormationController* formation = nullptr;
    Run({"w1"}, true, [&](EditorGamePlayer& edit) {
        formation = edit.GetGameObject()->AddComponent<RecordingFormationController>();
        edit.FormationController = formation;
        edit.DiceItems.push_back(std::make_unique<DiceClass>("dice_test", 1, 0, 0));
    });
    ASSERT_NE(formation, nullptr);
    // Asserts the count first because the next lines index the first entry.
    ASSERT_EQ(formation->calls.size(), 1u);
    EXPECT_EQ(formation->calls[0].first, player->FormationSys.get());
    // The recorded pointer has the interface type, so the controller is converted to that type
    // before the two are compared.
    EXPECT_EQ(formation->calls[0].second, static_cast<IDiceController*>(controller));
}

TEST_F(EditorGameModeTest, WhileTheStageScrollsTheCamerasFollowTheControllerElseTheBody)
{
    Run({"w1"}, false);
    ASSERT_NE(player->ActiveDiceActor(), nullptr);
    engine::Transform* body = player->ActiveDiceActor()->GetTransform();
    ASSERT_TRUE(stages->IsAutoScroll); // the wave scrolls
    EXPECT_EQ(player->GetFollowTargetTransform(), controller->GetTransform());
    EXPECT_EQ(player->GetLookAtTargetTransform(), controller->GetTransform());
    EXPECT_EQ(player->GetTransform(), body);
    // Stops the scrolling directly instead of waiting for the wave to end, so the change of camera
    // target comes from the scroll state alone.
    stages->UpdateState(false);
    EXPECT_EQ(player->GetFollowTargetTransform(), body);
    EXPECT_EQ(player->AttractTransform(), body);
}

TEST_F(EditorGameModeTest, ABodyThePoolsDoNotGiveIsLoggedAndTheWavesRunWithoutIt)
{
    // Opened before Run, since the message is written while the mode sets up the dice.
    engine::ScopedLogCapture logs;
    // SetUp has already loaded the good row, so the changed one must be loaded again before Run
    // reads the table.
    row.PrefabAddr = "Dice/dice_missing.prefab"; // no template
    ASSERT_TRUE(Vessa::Tables::Dice().Load({row}).ok);
    Run({"w1"}, true);
    EXPECT_TRUE(logs.Contains("Fail Instance RoboActor Addr : Dice/dice_missing.prefab"));
    EXPECT_EQ(controller->OwnActor(), nullptr);
    EXPECT_EQ(player->GetTransform(), player->Behaviour::GetTransform());
    EXPECT_EQ(waveKeys, std::vector<std::string>{"w1"});
}

} // namespace
} // namespace korvane
