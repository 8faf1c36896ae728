/*
 * Runs one stage for authoring, from set-up to the signals raised as its waves change. The game
 * manager makes the mode through the factory registered here and supplies the stage key.
 * OnInitialize prepares the world, camera and player, then the stage and its wave sequences, and
 * finally starts the spawner. From then on each sequence change comes back through
 * OnSpawnSeqChanged, which sets scrolling and camera before telling listeners.
 */
#include "game/battle/editor/editor_game_mode.h"

#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/stage/stage_view.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/stage_controller.h"
#include "game/core/time/time_system.h"
#include "game/progression/stages/stage.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"

namespace korvane {

void EditorGameMode::Register()
{
    GameManager::RegisterModeFactory(EGameMode::GAME_EDIT, [] { return std::make_unique<EditorGameMode>(); });
}

// One signal for the whole program, made on the first call, so listeners can connect before a mode
// exists and stay connected after it is gone.
engine::Signal<SpawnSeq&>& EditorGameMode::onWaveStart()
{
    static engine::Signal<SpawnSeq&> signal;
    return signal;
}

engine::Signal<EGameState>& EditorGameMode::onStateChanged()
{
    static engine::Signal<EGameState> signal;
    return signal;
}

// Contains no co_await, so once running it goes through all the steps without giving up a frame.
// The player is initialised before the spawner performs, so its dice is set up when the first wave
// comes.
engine::Routine EditorGameMode::OnInitialize()
{
    m_manager = GameManager::HasInstance() ? GameManager::instance() : nullptr;
    // A stage view that is already present is kept; a second HUD is not created.
    if (m_manager && !CurrentStageView()) {
        if (engine::GameObject* hud = AssetLoader::Store().Instantiate(m_manager->HudRef, nullptr))
            hud->SetActive(true);
        else
            engine::Log::Error("No HUD template at " + m_manager->HudRef);
    }
    TimeSystem::SetTimeScale(1.0f);
    // Loaded once: a second load would leave the dice holding rows of the tables it replaced.
    if (Vessa::Tables::Stage().Count() == 0)
        (void)Vessa::Tables::LoadFromResources();
    ActorCollection::instance()->Initialize();
    GameWorld::Initialize({});
    if (VirtualCamController::HasInstance())
        VirtualCamController::instance()->Initialize();
    if (Player)
        Player->Initialize();
    GameWorld::Initialize({});

    // A missing manager also gives a null row, so past the check below m_manager can be used
    // without testing it again.
    const Vessa::RowStage* row = m_manager ? Vessa::Tables::Stage().Get(m_manager->StageKey) : nullptr;
    if (!row) {
        engine::Log::Error("No Stage row \"" + (m_manager ? m_manager->StageKey : std::string()) + "\" to edit");
        co_return;
    }
    m_stage = std::make_shared<Stage>(*row, m_manager->ChallengeType);
    if (StageController::HasInstance())
        StageController::instance()->Initialize(m_stage);

    // Sequences keep the order of the stage row's keys; a key without a SpawnSeq row is skipped
    // without a log line.
    m_spawnSeqs.clear();
    for (const std::string& key : row->SpawnSeqs)
        if (const Vessa::RowSpawnSeq* seqRow = Vessa::Tables::SpawnSeq().Get(key))
            m_spawnSeqs.push_back(std::make_shared<SpawnSeq>(*seqRow));
    if (SpawnController::HasInstance()) {
        SpawnController* spawner = SpawnController::instance();
        spawner->Initialize(m_spawnSeqs);
        // Connected before Perform so that a change raised while the spawner starts is not missed.
        // The scoped connection ends with the mode, which the captured this relies on.
        m_seqChanged = spawner->onChangeSeq.Connect([this](SpawnSeq& seq) { OnSpawnSeqChanged(seq); });
        spawner->Perform();
    }
}

engine::Routine EditorGameMode::OnChangeState(EGameState state)
{
    onStateChanged().Emit(state);
    co_await engine::NextFrame();
}

// Listeners are told last, so they find the scroll state and the camera already switched to this
// wave.
void EditorGameMode::OnSpawnSeqChanged(SpawnSeq& seq)
{
    if (StageController::HasInstance())
        StageController::instance()->UpdateState(seq.Row.StageScrollType == EStageScrollType::AUTO);
    if (VirtualCamController::HasInstance())
        VirtualCamController::instance()->ActiveCamera(seq.Row.CamName, Player);
    onWaveStart().Emit(seq);
}

} // namespace korvane
