// A stage scene as the game builds it (manager, stage and spawn controllers, camera rig, HUD and
// popups over a main canvas), entered with a stage argument, over Stage, SpawnSeq and Spawn rows
// that each test writes. Leaving for the lobby shows as the scene argument becoming one of play
// type NONE.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_test_driver.h"
#include "game/battle/actors/monster/monster_templates.h"
#include "game/battle/stage/stage_base_game_mode.h"
#include "game/battle/stage/stage_scene.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle_events/battle_events.h"
#include "game/progression/stages/stage.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_hud.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane::testing {

// A stage that counts what it pays.
class CountingStage final : public Stage {
public:
    using Stage::Stage;
    // Counts the call and reports success without calling the base class, so a test can check that
    // a clear pays exactly once.
    bool RewardWhenClear() override
    {
        ++rewards;
        return true;
    }
    int rewards = 0;
};

// A test writes its rows through Enter, which leaves the stage waiting on the formation popup, and
// then calls Start to begin play. SetUp and TearDown must also work several times within one test,
// since some tests repeat them by hand for each case.
class StageModeFixture : public BattleFixture {
protected:
    void SetUp() override
    {
        // Comes first, because the lines below already use the runner and the store of the base
        // fixture.
        BattleFixture::SetUp();
        ui = std::make_unique<engine::UiTestDriver>(*runner);
        // Every state but idle runs once and falls back to idle after its length, such as
        // fade_stage_name after 0.5 seconds.
        Write("Animator/hud.controller", R"({"defaultState": "idle", "states": [
            {"name": "idle", "length": 1.0, "loop": true},
            {"name": "show_stage_name", "length": 1.0, "next": "idle"},
            {"name": "fade_stage_name", "length": 0.5, "next": "idle"},
            {"name": "stage_clear", "length": 1.0, "next": "idle"},
            {"name": "stage_change", "length": 1.0, "next": "idle"}]})");
        RegisterMonsterTemplates(Store());
        ResourceController::instance()->monsterControllerPrefab =
            Store().LoadTemplate(ResourceController::kMonsterControllerAddress);
        UiController::RegisterTemplates(Store());
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        UiController::BuildMainCanvas(0);
        (void)UiController::instance();
        // The listener captures this fixture, so TearDown drops the connection before anything
        // else.
        clears = BattleEvents::onStageClear().Connect([this](const StageClearRecord&) { ++clearEvents; });
    }
    void TearDown() override
    {
        clears = {};
        // The driver was built on the runner, so it goes before the base fixture is taken down.
        ui.reset();
        // The tables are static and would carry these rows over into the next test.
        Vessa::Tables::Stage().Load({});
        Vessa::Tables::SpawnSeq().Load({});
        Vessa::Tables::Spawn().Load({});
        UiPopup::ClearAll();
        BattleFixture::TearDown();
    }

    // The names in waves must match the keys of the Wave rows given to Enter, as in
    // StageRow("c_1_1", {"w1"}, 90) with Wave("w1", 60).
    static Vessa::RowStage StageRow(std::string key, std::vector<std::string> waves, float timeLimit,
                                    EStageType type = EStageType::NORMAL)
    {
        Vessa::RowStage row;
        row.Key = std::move(key);
        row.Addr = "Map/test_map.prefab";
        row.SpawnSeqs = std::move(waves);
        row.TimeLimit = timeLimit;
        row.StageType = type;
        return row;
    }
    // Sets a key and a length in seconds and leaves the other columns at their defaults.
    static Vessa::RowSpawnSeq Wave(std::string key, float dur)
    {
        Vessa::RowSpawnSeq row;
        row.Key = std::move(key);
        row.Dur = dur;
        return row;
    }

    // Loads the rows and enters the stage scene for the first stage row.
    void Enter(std::vector<Vessa::RowStage> stages, std::vector<Vessa::RowSpawnSeq> waves,
               EStageContinueType continueType = EStageContinueType::ONCE,
               EChallengeType challenge = EChallengeType::CHAPTER)
    {
        // The rows must be in before the target is made, and the scene argument must be set before
        // the scene objects are built.
        ASSERT_TRUE(Vessa::Tables::Stage().Load(std::move(stages)).ok);
        ASSERT_TRUE(Vessa::Tables::SpawnSeq().Load(std::move(waves)).ok);
        RegisterStageTemplates(Store());
        RegisterStageScreenTemplates(Store());
        // Needs at least one stage row, since the first is dereferenced unchecked. Later rows stay
        // in the table as the stages that follow: with c_1_1 and c_1_2, the second comes up after
        // the cut scene.
        target = std::make_shared<CountingStage>(*Vessa::Tables::Stage().begin(), challenge);
        SceneController::instance()->ChangeScene(
            ESceneKey::INGAME, std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, target, continueType));
        BuildStageSceneObjects();
        runner->Step(2);
    }

    // Null while there is no manager, and also when the manager's mode is not a stage mode.
    StageBaseGameMode* Mode() const
    {
        return GameManager::HasInstance() ? dynamic_cast<StageBaseGameMode*>(GameManager::instance()->Mode()) : nullptr;
    }
    // Does not check for a manager as Mode does, so call it after Enter.
    EGameState LastState() const { return GameManager::instance()->LastForwardedState(); }
    // Takes a bare name or a path such as popupResult/btnReplay. An object that is active itself
    // but sits under an inactive parent counts as not shown.
    bool Shown(const char* name) const
    {
        engine::GameObject* object = engine::GameObject::Find(name);
        return object && object->ActiveInHierarchy();
    }
    // The result popup's clear type, or none when it is not on screen.
    const StageResultData* Result() const
    {
        engine::GameObject* object = engine::GameObject::Find("popupResult");
        if (!object || !object->ActiveInHierarchy())
            return nullptr;
        // The caller does not own this pointer, so use it at once and do not keep it after the
        // popup closes.
        return object->GetComponent<UiResultPopup>()->Data().get();
    }
    bool LeftForLobby() const
    {
        const auto& arg = SceneController::instance()->SceneArg();
        return arg && arg->PlayType() == EPlayType::NONE;
    }
    // Calls the popup's handler directly instead of tapping, so the HUD and its formation popup
    // must exist already.
    void Start() { UiHud::instance()->FormationPopup()->OnVantle(); }

    std::unique_ptr<engine::UiTestDriver> ui;
    // The same object the scene argument holds, so a test can write to its log or read its rewards
    // while the stage runs.
    std::shared_ptr<CountingStage> target;
    int clearEvents = 0;
    engine::ScopedConnection clears;
};

} // namespace korvane::testing
