// The edit mode runs a stage's waves against the edit player's one dice at once: no formation,
// no countdown, no save data. The dice performs the default skill on each of its row's skills, or
// has none; the cameras follow the controller while the stage scrolls.
#include "game/battle/editor/editor_game_mode.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/battle/editor/edit_dice_unit.h"
#include "game/battle/game/game_manager.h"
#include "game/battle/game/spawn_controller.h"
#include "game/battle/game/stage_controller.h"
#include "game/skills/active_skill.h"
#include "game/skills/skill_asset.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_skill.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

constexpr const char* kBody = "Dice/dice_test.prefab";

class EditorGameModeTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        EditorGameMode::Register();
        Vessa::RowDice dice;
        dice.Key = "dice_test";
        dice.PrefabAddr = kBody;
        dice.LevelMax = 10;
        dice.ActiveSkills = {"sk_a", "sk_b"};
        ASSERT_TRUE(Vessa::Tables::Dice().Load({dice}).ok);
        Vessa::RowSkill a, b;
        a.Key = "sk_a";
        b.Key = "sk_b";
        ASSERT_TRUE(Vessa::Tables::Skill().Load({a, b}).ok);
        EditDiceUnits::RegisterPlaceholderTemplates(Store());
        waves = EditorGameMode::onWaveStart().Connect([this](SpawnSeq& seq) { waveKeys.push_back(seq.Row.Key); });
        states = EditorGameMode::onStateChanged().Connect([this](EGameState state) { stateList.push_back(state); });
    }
    void TearDown() override
    {
        EditDiceUnits::ResetBodySource();
        EXPECT_TRUE(Vessa::Tables::Stage().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::SpawnSeq().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Dice().Load({}).ok);
        EXPECT_TRUE(Vessa::Tables::Skill().Load({}).ok);
        BattleFixture::TearDown();
    }

    // The scene of an edit run of a stage with these waves (each a 1-second wave of no spawns).
    void Run(std::vector<std::string> seqKeys, bool defaultSkill)
    {
        std::vector<Vessa::RowSpawnSeq> seqs;
        for (const std::string& key : seqKeys) {
            Vessa::RowSpawnSeq seq;
            seq.Key = key;
            seq.Dur = 1.0f;
            seq.CompleteType = ESeqCompleteType::DURATION;
            seq.StageScrollType = EStageScrollType::AUTO;
            seqs.push_back(seq);
        }
        ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load(seqs).ok);
        Vessa::RowStage stage;
        stage.Key = "stage_edit";
        stage.SpawnSeqs = std::move(seqKeys);
        ASSERT_TRUE(Vessa::Tables::Stage().Load({stage}).ok);

        stages = engine::GameObject::Create("StageController")->AddComponent<StageController>();
        engine::GameObject::Create("SpawnController")->AddComponent<SpawnController>();
        engine::GameObject* object = engine::GameObject::Create("EditorGamePlayer");
        player = object->AddComponent<EditorGamePlayer>();
        player->Dice = std::make_unique<DiceClass>("dice_test", 1, 0, 0);
        if (defaultSkill)
            player->PlayerDefaultSkill = std::make_shared<SkillAsset>();
        controller = engine::GameObject::Create("DiceController", object->GetTransform())
                         ->AddComponent<PlaceholderDiceController>();
        player->ControllerObject = controller;
        auto* managerObject = engine::GameObject::Create("GameManager");
        managerObject->SetActive(false);
        auto* manager = managerObject->AddComponent<GameManager>();
        manager->GameModeKind = EGameMode::GAME_EDIT;
        manager->EditorPlayer = player;
        manager->StageKey = "stage_edit";
        managerObject->SetActive(true);
        runner->Step(1);
    }

    StageController* stages = nullptr;
    EditorGamePlayer* player = nullptr;
    PlaceholderDiceController* controller = nullptr;
    std::vector<std::string> waveKeys;
    std::vector<EGameState> stateList;
    engine::ScopedConnection waves;
    engine::ScopedConnection states;
};

TEST_F(EditorGameModeTest, TheWavesStartAtOnceAndTheClearOnlyChangesTheState)
{
    Run({"w1", "w2"}, true);
    EXPECT_EQ(waveKeys, std::vector<std::string>{"w1"});
    EXPECT_TRUE(stateList.empty());
    StepSeconds(2.1);
    EXPECT_EQ(waveKeys, (std::vector<std::string>{"w1", "w2"}));
    EXPECT_EQ(stateList, std::vector<EGameState>{EGameState::ON_STAGE_CLEAR});
    EXPECT_EQ(GameManager::instance()->Mode()->CurState, EGameState::ON_STAGE_CLEAR);
    // The dice stays in play: nothing was torn down by the clear.
    EXPECT_NE(controller->PossessedBody(), nullptr);
    EXPECT_EQ(player->CurGold().Value(), 0);
}

TEST_F(EditorGameModeTest, AStageWithoutWavesClearsAtOnceAndNothingElseHappens)
{
    Run({}, true);
    EXPECT_TRUE(waveKeys.empty());
    EXPECT_EQ(stateList, std::vector<EGameState>{EGameState::ON_STAGE_CLEAR});
    StepSeconds(1);
    EXPECT_EQ(stateList.size(), 1u);
    EXPECT_FALSE(stages->IsAutoScroll);
}

TEST_F(EditorGameModeTest, TheDefaultSkillGoesOnEveryRowSkillAndWithoutOneTheDiceHasNone)
{
    for (bool withDefault : {true, false}) {
        SCOPED_TRACE(withDefault);
        Run({"w1"}, withDefault);
        const auto& skills = controller->ActiveSkills();
        ASSERT_EQ(skills.size(), withDefault ? 2u : 0u);
        for (const auto& skill : skills)
            EXPECT_EQ(skill->GetSkillAsset(), player->PlayerDefaultSkill);
        EXPECT_EQ(controller->PossessedBody(), player->ActiveDiceActor());
        engine::Object::Destroy(GameManager::instance()->GetGameObject());
        engine::Object::Destroy(player->GetGameObject());
        engine::Object::Destroy(stages->GetGameObject());
        engine::Object::Destroy(SpawnController::instance()->GetGameObject());
        runner->Step(1);
    }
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
    stages->UpdateState(false);
    EXPECT_EQ(player->GetFollowTargetTransform(), body);
    EXPECT_EQ(player->AttractTransform(), body);
}

TEST_F(EditorGameModeTest, ABodyThePoolsDoNotGiveIsLoggedAndTheWavesRunWithoutIt)
{
    engine::ScopedLogCapture logs;
    EditDiceUnits::InstallBodySource([](std::string_view, DiceClass&) -> Actor* { return nullptr; });
    Run({"w1"}, true);
    EXPECT_TRUE(logs.Contains(std::string("Fail Instance RoboActor Addr : ") + kBody));
    EXPECT_EQ(controller->PossessedBody(), nullptr);
    EXPECT_EQ(player->GetTransform(), player->Behaviour::GetTransform());
    EXPECT_EQ(waveKeys, std::vector<std::string>{"w1"});
}

} // namespace
} // namespace korvane
