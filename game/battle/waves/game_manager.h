#pragma once
// The stage scene's one entry for changes of the game state. When it starts it creates the game
// mode of its GameMode setting (through the factory registered for that kind) and initialises it
// with the player object; every ChangeGameState then reaches the mode, except a state equal to
// the last one forwarded and a forced finish before any state reached the mode.

#include <functional>
#include <memory>
#include <string>

#include "engine/routine/routine.h"
#include "game/battle/waves/e_game_state.h"
#include "game/battle/waves/game_mode.h"
#include "game/core/singleton/singleton.h"
#include "game/progression/stages/stage.h"

namespace korvane {

class GameManager : public SceneSingleton<GameManager> {
public:
    using ModeFactory = std::function<std::unique_ptr<GameMode>()>;
    // The library of a mode registers how it is made; a kind without a factory makes no mode.
    static void RegisterModeFactory(EGameMode kind, ModeFactory factory);

    // Starts the state-change routine on the manager; its first stretch (up to its first wait,
    // including the start of the mode's routine) runs before this returns. Nothing without a
    // manager.
    static void ChangeGameState(EGameState state);
    // Leaves the stage scene for the lobby. Entered for a stage, the lobby is told the stage
    // controller's active stage.
    static void GameFinish();
    // The edit player in GAME_EDIT, else the present player object.
    static GamePlayer* ActivePlayer();

    GameMode* Mode() const { return m_mode.get(); }
    EGameState LastForwardedState() const { return m_lastState; }

    // Scene settings.
    std::string StageKey = "stage_00";
    EChallengeType ChallengeType = EChallengeType::CHAPTER;
    EGameMode GameModeKind = EGameMode::GAME_VANTLE;
    GamePlayer* EditorPlayer = nullptr;
    std::string HudRef = "UiPrefab/InGame/hud.prefab";

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine InitializeMode(engine::Ref<GameManager> self);
    static engine::Routine StateChange(engine::Ref<GameManager> self, EGameState state);

    std::unique_ptr<GameMode> m_mode;
    EGameState m_lastState = EGameState::NONE;
};

} // namespace korvane
