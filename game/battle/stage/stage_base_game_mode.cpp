/*
 * Runs a stage from set-up to result as coroutines driven by the game state. OnInitialize picks
 * the stage and prepares the subsystems, then OnChangeState runs the step that belongs to each
 * state, and a step ends by asking for another state, showing a result or finishing the game.
 * Steps wait for seconds at a time, so each carries its attempt's token and asks Ended(token)
 * before it goes on. _stageFinished lets only the first outcome of an attempt count, and
 * m_clearPending marks a clear that is won but not yet settled.
 */
#include "game/battle/stage/stage_base_game_mode.h"

#include "engine/anim/animator.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/waves/game_manager.h"
#include "game/battle/waves/music_by_state.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/stage_controller.h"
#include "game/battle_events/battle_events.h"
#include "game/core/anim/anim_player.h"
#include "game/core/time/time_system.h"
#include "game/progression/stages/stage.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {
// This and the two helpers below ask HasInstance() first and give null when the scene has no such
// controller; callers then skip that part.
VirtualCamController* Camera()
{
    return VirtualCamController::HasInstance() ? VirtualCamController::instance() : nullptr;
}
StageController* Stages() { return StageController::HasInstance() ? StageController::instance() : nullptr; }
SpawnController* Spawner() { return SpawnController::HasInstance() ? SpawnController::instance() : nullptr; }

// The short cue that marks an attempt's end, played from its Sound row (nothing without the row
// or a sound controller).
void PlaySting(std::string_view soundKey)
{
    const auto* row = Vessa::Tables::Sound().Get(soundKey);
    if (row && SoundController::HasInstance())
        SoundController::instance()->PlaySfx(row->Addr);
}
} // namespace

void StageBaseGameMode::Register()
{
    GameManager::RegisterModeFactory(EGameMode::GAME_VANTLE, [] { return std::make_unique<StageBaseGameMode>(); });
}

StageResultData StageBaseGameMode::GetResultData(EGameClearType type) const { return {_curStage, type}; }

engine::Routine StageBaseGameMode::OnInitialize()
{
    m_manager = GameManager::instance();
    // A HUD is made only when no view exists yet, so a scene that brings its own keeps it.
    if (!View() && m_manager) {
        engine::AssetStore& store = AssetLoader::Store();
        if (engine::GameObject* hud = store.Instantiate(m_manager->HudRef, nullptr))
            hud->SetActive(true);
        else
            engine::Log::Error("No HUD template at " + m_manager->HudRef);
    }
    // The time scale is global, so a value left over from earlier play would carry into this
    // stage.
    TimeSystem::SetTimeScale(1.0f);
    // A stage scene entered without the start-up finds its tables unloaded.
    if (Vessa::Tables::Stage().Count() == 0)
        (void)Vessa::Tables::LoadFromResources();
    // Needs the tables loaded above, since the stage may be looked up by key, and must precede the
    // controllers' set-up, which takes _curStage. While _curStage is still empty it reports no
    // clear and only picks the stage.
    UpdateStage();
    if (StageController* stages = Stages())
        stages->Initialize(_curStage);
    ActorCollection::instance()->Initialize();
    GameWorld::Initialize({});
    if (VirtualCamController* camera = Camera())
        camera->Initialize();
    if (Player) {
        if (KorvanePlayer* owner = Owner())
            (void)owner->LocalLoad();
        Player->WarmUp();
        Player->UpdateCoordLock();
    }
    if (IStageView* view = View())
        view->Initialize(Player);
    if (SoundController* sound = SoundController::instance())
        sound->Initialize();
    // Asked for last, because the ready step uses the player, view and controllers prepared above.
    GameManager::ChangeGameState(EGameState::ON_READY_FOR_PLAY);
    co_await engine::NextFrame();
}

engine::Routine StageBaseGameMode::OnChangeState(EGameState state)
{
    if (Player)
        Player->GameStateChanged(state);
    if (IStageView* view = View())
        view->ShowState(engine::EnumName(state));
    // Copied before any step runs, so a step that sleeps while a new attempt begins still holds
    // its own attempt's flag and not the new one.
    const Token token = m_attempt;
    switch (state) {
    case EGameState::ON_READY_FOR_PLAY:
        co_await StageReadyForPlay();
        break;
    case EGameState::ON_PLAY:
        if (_curStage)
            _curStage->StageStarted();
        {
            engine::Routine step = StagePlay(token); // made apart: see Spawn::Perform
            co_await std::move(step);
        }
        break;
    case EGameState::ON_STAGE_CLEAR:
        if (_curStage)
            _curStage->StageFinished();
        {
            engine::Routine step = StageSuccess(token); // made apart: see Spawn::Perform
            co_await std::move(step);
        }
        break;
    case EGameState::ON_PLAYER_DEATH:
    case EGameState::ON_TIME_OVER:
        if (_curStage)
            _curStage->StageFinished();
        {
            engine::Routine step = StageFail(token, state); // made apart: see Spawn::Perform
            co_await std::move(step);
        }
        break;
    case EGameState::ON_CHANGE_STATE_CUT_SCENE: {
        engine::Routine step = NextStageCutScene(token); // made apart: see Spawn::Perform
        co_await std::move(step);
    }
        // Whoever ended the attempt during the cut scene has already chosen where the game goes,
        // so no further state is asked for here.
        if (Ended(token))
            break;
        // A clear that left no stage to play goes back to the lobby.
        if (_curStage)
            GameManager::ChangeGameState(EGameState::ON_READY_FOR_PLAY);
        else
            GameManager::GameFinish();
        break;
    case EGameState::ON_FORCE_GAME_FINISH:
        if (_curStage)
            _curStage->StageFinished();
        StageForceFinish();
        break;
    default:
        break;
    }
    // Reached only when the state's step is over: after a clear, the sound follows once
    // StageSuccess has finished its wait.
    if (SoundController::HasInstance())
        GameStateChange(*SoundController::instance(), state);
    co_await engine::NextFrame();
}

engine::Routine StageBaseGameMode::StageReadyForPlay()
{
    _stageFinished = false;
    m_clearPending = false;
    // A new flag object, rather than the old one set back to true: steps left over from a stopped
    // attempt hold the old one and stay stopped.
    m_attempt = std::make_shared<bool>(true);
    if (!_curStage) {
        GameManager::GameFinish();
        co_return;
    }
    _spawnSeqsList.clear();
    for (const std::string& key : _curStage->Row.SpawnSeqs) {
        const Vessa::RowSpawnSeq* row = Vessa::Tables::SpawnSeq().Get(key);
        if (!row) {
            // A key without a row is logged and skipped, and the others still play: three keys
            // with one unknown give two waves.
            engine::Log::Error("Invalid SpawnSequence Key : " + key);
            continue;
        }
        _spawnSeqsList.push_back(std::make_shared<SpawnSeq>(*row));
    }
    // Waves listed but none found: the stage would clear at once and pay; it does not start.
    if (!_curStage->Row.SpawnSeqs.empty() && _spawnSeqsList.empty()) {
        engine::Log::Error("Stage " + _curStage->Row.Key + " has none of its waves; back to the lobby");
        // Ends the attempt just made, so a play step that still starts with this token returns at
        // once while the notice is open.
        StopAttempt();
        if (UiController* ui = UiController::instance())
            ui->ShowNoticePopup(kNoWavesNotice, [] { GameManager::GameFinish(); });
        else
            GameManager::GameFinish();
        co_return;
    }
    if (IStageView* view = View()) {
        // The view may call the function after the player object is gone, so it holds a Ref and
        // not a pointer. Without a player or owner it answers true, so nobody waits for a
        // formation that cannot become ready.
        engine::Ref<StagePlayer> player(Player);
        view->ReadyForPlay(_curStage, [player] {
            const KorvanePlayer* owner = player ? player->Player() : nullptr;
            return !owner || owner->IsFormationReady();
        });
    }
    if (StageController* stages = Stages())
        stages->UpdateState(true);
    // Warms up the same list that StagePlay later hands to the spawner.
    if (SpawnController* spawner = Spawner()) {
        engine::Routine warm = spawner->WarmUpCrtn(_spawnSeqsList); // see Spawn::Perform
        co_await std::move(warm);
    }
}

// Goes through the player's preparation, the formation's fade, a pause and the player's start
// before the waves and the timer begin. The game can be left during any of these waits, so the
// token is asked after each one.
engine::Routine StageBaseGameMode::StagePlay(Token token)
{
    if (Ended(token))
        co_return;
    if (Player)
        co_await Player->ReadyForPlayProgress();
    if (Ended(token))
        co_return;
    if (IStageView* view = View())
        co_await view->FadeOutFormation();
    if (Ended(token))
        co_return;
    co_await engine::WaitForSeconds(StagePlayer::tweenFormationDur);
    if (Ended(token))
        co_return;
    if (Player)
        co_await Player->StartPlayProgress();
    if (Ended(token))
        co_return;
    if (VirtualCamController* camera = Camera())
        camera->ActiveCamera(EVirtualCamType::AUTO_SCROLL_CAM, Player);
    if (SpawnController* spawner = Spawner()) {
        spawner->Initialize(_spawnSeqsList);
        // Connected before Perform, so the change to the first wave is heard as well.
        m_seqChanged = spawner->onChangeSeq.Connect([this](SpawnSeq& seq) { OnSpawnSeqChanged(seq); });
        spawner->Perform();
    }
    // A stage without waves has cleared in Perform: no countdown after its clear.
    if (_stageFinished || Ended(token) || !_curStage)
        co_return;
    if (StageController* stages = Stages()) {
        stages->StartTimer(_curStage->Row.TimeLimit);
        // Kept in a local first. If Subscribe delivers a value of 0 or less at once, OnUpdateTimer
        // runs before m_timerSubscription is set and finds nothing to dispose, so the local handle
        // is disposed here instead of stored.
        engine::Disposable subscription = stages->Timer.Subscribe([this](float val) { OnUpdateTimer(val); });
        if (_stageFinished)
            subscription.Dispose(); // timed out as it subscribed
        else
            m_timerSubscription = subscription;
    }
    if (IStageView* view = View())
        view->OnStagePlay(_curStage);
}

void StageBaseGameMode::OnSpawnSeqChanged(SpawnSeq& seq)
{
    if (IStageView* view = View())
        view->OnWaveStart(seq.Row.Key, seq.Row.WarningType);
    if (StageController* stages = Stages())
        stages->UpdateState(seq.Row.StageScrollType == EStageScrollType::AUTO);
    if (VirtualCamController* camera = Camera())
        camera->ActiveCamera(seq.Row.CamName, Player);
}

void StageBaseGameMode::OnUpdateTimer(float val)
{
    // A value of 0.5 is ignored and 0 ends the stage. Once _stageFinished is set, late ticks are
    // ignored too, so a won stage cannot turn into a time-over.
    if (val > 0.0f || _stageFinished)
        return;
    // Unsubscribed before the state changes, so further ticks at 0 do not ask for the time-over
    // again.
    UnSubscribeTimer();
    GameManager::ChangeGameState(EGameState::ON_TIME_OVER);
}

void StageBaseGameMode::UnSubscribeTimer()
{
    m_timerSubscription.Dispose();
    // The old handle is dropped, so the several finishing steps can each call this without
    // disposing it twice.
    m_timerSubscription = {};
}

void StageBaseGameMode::StopAttempt()
{
    // Written through the shared pointer, so every copy of the token sees it. There is no flag
    // before the first ready step.
    if (m_attempt)
        *m_attempt = false;
}

void StageBaseGameMode::SettleClear()
{
    // Cleared before anything else, so a clear is settled once, by StageSuccess or by
    // StageForceFinish, even if a listener of the event below forces the finish.
    m_clearPending = false;
    if (!_curStage)
        return;
    _curStage->SetClear(true);
    BattleEvents::onStageClear().Emit(StageClearRecord{_curStage->Row.Key});
}

engine::Routine StageBaseGameMode::StageSuccess(Token token)
{
    // The first outcome wins: a clear that arrives after a death or time-over stops here, and
    // StageFail has the same check for the other order.
    if (_stageFinished)
        co_return;
    _stageFinished = true;
    // From here until SettleClear the clear is won but not recorded; a forced finish in that time
    // settles it itself.
    m_clearPending = true;
    if (StageController* stages = Stages())
        stages->EndTimer();
    UnSubscribeTimer();
    if (VirtualCamController* camera = Camera())
        camera->ReleaseTarget();
    if (IStageView* view = View())
        AnimPlayer::Play(view->Anim(), "stage_clear");
    PlaySting(kClearSting);
    co_await engine::WaitForSeconds(kClearWait);
    if (Ended(token) || !m_clearPending)
        co_return; // the forced finish settled this clear
    ResetSubSys();
    SettleClear();
    if (!_curStage)
        co_return;
    if (_curStage->ChallengeType == EChallengeType::CHAPTER && _curStage->Row.StageType == EStageType::FINAL) {
        // A chapter's last stage goes straight to the lobby, paid and handed on first.
        (void)_curStage->RewardWhenClear();
        // UpdateStage, which otherwise hands the cleared stage to the owner, is not reached on
        // this path.
        if (KorvanePlayer* owner = Owner())
            owner->StageCleared(*_curStage);
        GameManager::GameFinish();
        co_return;
    }
    // The result view appears only when RewardWhenClear() returns true; the move to the next stage
    // happens either way.
    if (_curStage->RewardWhenClear())
        if (IStageView* view = View())
            view->ShowResult(GetResultData(EGameClearType::CLEAR));
    // Comes after the result, which carries _curStage, because this call replaces it with the next
    // stage.
    UpdateStage();
}

// Leaves _curStage as it is, so a return to the ready state plays the same stage again. The state
// is needed only to tell a time-over from a death in the result.
engine::Routine StageBaseGameMode::StageFail(Token token, EGameState state)
{
    if (_stageFinished)
        co_return;
    _stageFinished = true;
    if (StageController* stages = Stages())
        stages->EndTimer();
    UnSubscribeTimer();
    if (VirtualCamController* camera = Camera())
        camera->ReleaseTarget();
    PlaySting(kDefeatSting);
    co_await engine::WaitForSeconds(kFailWait);
    if (Ended(token))
        co_return;
    ResetSubSys();
    if (IStageView* view = View())
        view->ShowResult(
            GetResultData(state == EGameState::ON_TIME_OVER ? EGameClearType::TIME_OVER : EGameClearType::DEATH));
}

engine::Routine StageBaseGameMode::NextStageCutScene(Token token)
{
    IStageView* view = View();
    engine::Ref<engine::Animator> anim(view ? view->Anim() : nullptr);
    float half = 0.0f;
    if (anim) {
        AnimPlayer::Play(anim.Get(), "stage_change");
        // Points at a local of this coroutine, which stays in place while the wait is suspended.
        const engine::Ref<engine::Animator>* held = &anim; // see SpawnSeq::Perform on captures
        // The length read below belongs to the animator's current state, so it is right only once
        // "stage_change" has begun. The wait also ends when the animator is destroyed, as it would
        // otherwise never finish.
        co_await engine::WaitUntil(
            [held] { return !*held || (*held)->GetCurrentAnimatorStateInfo(0).IsName("stage_change"); });
        // The stage is swapped at the middle of the clip: with a 2 second clip, 1 second passes,
        // the view, stage and camera change, and 1 more second follows. Without an animator half
        // stays 0.
        if (anim)
            half = anim->GetCurrentAnimatorStateInfo(0).length * 0.5f;
        co_await engine::WaitForSeconds(half);
    }
    if (Ended(token))
        co_return;
    if (IStageView* live = View())
        live->OnNextStageCutScene(_curStage);
    if (StageController* stages = Stages())
        stages->Initialize(_curStage);
    if (VirtualCamController* camera = Camera())
        camera->RestorePos();
    co_await engine::WaitForSeconds(half);
}

// Leaves the stage at once from any point of an attempt. Leaving during the clear's wait still
// pays: the clear is settled here, and when StageSuccess wakes it finds the attempt ended and
// returns without paying again. Leaving at other times pays nothing.
void StageBaseGameMode::StageForceFinish()
{
    // Leaving during the clear's celebration keeps the clear, once.
    if (m_clearPending && _curStage) {
        SettleClear();
        (void)_curStage->RewardWhenClear();
        if (KorvanePlayer* owner = Owner())
            owner->StageCleared(*_curStage);
    }
    // Stopped before the subsystems are reset, so sleeping steps do not go on working with them.
    StopAttempt();
    if (StageController* stages = Stages())
        stages->EndTimer();
    UnSubscribeTimer();
    if (VirtualCamController* camera = Camera())
        camera->ReleaseTarget();
    ResetSubSys();
    GameManager::GameFinish();
}

// Shared by the clear, the failure and the forced finish. Spawning is stopped before assets are
// released and the actors are reset.
void StageBaseGameMode::ResetSubSys()
{
    if (Player)
        Player->Clear();
    if (VirtualCamController* camera = Camera())
        camera->ResetPosition({});
    if (SpawnController* spawner = Spawner())
        spawner->StopSpawn();
    m_seqChanged = {};
    if (ResourceController::HasInstance())
        ResourceController::instance()->ForceReleaseAll();
    ActorCollection::instance()->Reset();
}

// Hands the stage just played to the owner as cleared, then chooses the next one, so after a start
// it must be called only for a clear. An empty _curStage afterwards means that nothing is left to
// play, and the cut-scene state then finishes the game.
bool StageBaseGameMode::UpdateStage()
{
    if (KorvanePlayer* owner = Owner(); _curStage && owner)
        owner->StageCleared(*_curStage);
    const SceneController* scenes = SceneController::HasInstance() ? SceneController::instance() : nullptr;
    // Another kind of scene argument gives null here, and the manager's stage key is used instead.
    const auto* arg = scenes ? dynamic_cast<const PlayStageSceneArgument*>(scenes->SceneArg().get()) : nullptr;
    if (arg) {
        // Continuing after stage 3 gives its NextStage(); REPEAT, or a first call with no current
        // stage, gives the argument's TargetStage().
        if (arg->StageContinueType() != EStageContinueType::REPEAT && _curStage)
            _curStage = _curStage->NextStage();
        else
            _curStage = arg->TargetStage();
    } else if (m_manager) {
        const Vessa::RowStage* row = Vessa::Tables::Stage().Get(m_manager->StageKey);
        // An unknown key leaves no stage, which the ready step answers by finishing the game.
        _curStage = row ? std::make_shared<Stage>(*row, m_manager->ChallengeType) : nullptr;
    }
    return _curStage != nullptr;
}

} // namespace korvane
