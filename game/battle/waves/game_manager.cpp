/*
 * Turns static state-change calls into routines on the scene's manager, which pass each state on
 * to the one mode it owns. Start looks up the factory for GameModeKind, stores the mode it makes
 * and initialises it with the player. Until that mode is stored, StateChange finds none and drops
 * the state, so a factory has to be registered before Start.
 */
#include "game/battle/waves/game_manager.h"

#include <map>

#include "engine/runtime/application.h"
#include "game/battle/actors/actor_collection.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/waves/stage_controller.h"
#include "game/services/scenes/scene_controller.h"

namespace korvane {

namespace {
// Built on first use, so a registration made during static initialisation already finds a
// constructed map.
std::map<EGameMode, GameManager::ModeFactory>& Factories()
{
    static std::map<EGameMode, GameManager::ModeFactory> factories;
    return factories;
}
} // namespace

void GameManager::RegisterModeFactory(EGameMode kind, ModeFactory factory) { Factories()[kind] = std::move(factory); }

void GameManager::ChangeGameState(EGameState state)
{
    if (!HasInstance())
        return;
    GameManager* manager = instance();
    manager->StartRoutine(StateChange(engine::Ref<GameManager>(manager), state));
}

void GameManager::GameFinish()
{
    std::shared_ptr<SceneArgument> arg;
    SceneController* scenes = SceneController::instance();
    if (!scenes)
        return;
    // With a play type other than STAGE arg stays null, and OnGameFinish is still called with it.
    const auto& current = scenes->SceneArg();
    if (current && current->PlayType() == EPlayType::STAGE) {
        std::shared_ptr<Stage> stage =
            StageController::HasInstance() ? StageController::instance()->ActiveStage : nullptr;
        arg = std::make_shared<PlayStageSceneArgument>(EPlayType::NONE, std::move(stage), EStageContinueType::ONCE);
    }
    scenes->OnGameFinish(std::move(arg));
}

GamePlayer* GameManager::ActivePlayer()
{
    if (HasInstance() && instance()->GameModeKind == EGameMode::GAME_EDIT)
        return instance()->EditorPlayer;
    return GamePlayer::Active();
}

void GameManager::Awake()
{
    engine::Application::SetTargetFrameRate(60);
    // Stored at once, so that states sent before the first lookup find the scene's manager.
    (void)instance();
}

void GameManager::Start() { StartRoutine(InitializeMode(engine::Ref<GameManager>(this))); }

void GameManager::OnDestroy()
{
    if (!m_mode)
        return;
    m_mode->Dispose();
    if (ActorCollection::HasInstance())
        ActorCollection::instance()->Dispose();
    GameWorld::Dispose();
}

engine::Routine GameManager::InitializeMode(engine::Ref<GameManager> self)
{
    // Uses find because operator[] would add an empty entry for a kind that has no factory.
    auto found = Factories().find(self->GameModeKind);
    if (found == Factories().end() || !found->second)
        co_return;
    // Stored before Initialize is awaited, so a state sent while the mode is still initialising
    // already reaches it.
    self->m_mode = found->second();
    if (!self->m_mode)
        co_return;
    GamePlayer* player = self->GameModeKind == EGameMode::GAME_EDIT ? self->EditorPlayer : GamePlayer::Active();
    co_await self->m_mode->Initialize(player);
}

engine::Routine GameManager::StateChange(engine::Ref<GameManager> self, EGameState state)
{
    GameMode* mode = self->m_mode.get();
    if (!mode)
        co_return;
    if (state == self->m_lastState)
        co_return;
    if (state == EGameState::ON_FORCE_GAME_FINISH && mode->CurState == EGameState::NONE)
        co_return;
    // Stored before the wait, so a repeat sent while ChangeState is still running is dropped too.
    self->m_lastState = state;
    co_await mode->ChangeState(state);
}

} // namespace korvane
