#pragma once
// The bases of the game modes the stage scene runs. GameMode is told each state the game manager
// forwards; PlayerGameMode binds a mode to one player type. Routines returned here are run by the
// game manager on itself, so they stop when the manager goes.

#include <memory>

#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/battle/waves/e_game_state.h"
#include "game/battle/waves/game_player.h"

namespace korvane {

class Stage;

struct GameModeInfo {
    virtual ~GameModeInfo() = default;
};

class GameMode {
public:
    virtual ~GameMode() = default;

    virtual engine::Routine Initialize(GamePlayer* player) = 0;
    virtual engine::Routine ChangeState(EGameState state) = 0;
    virtual void Dispose() = 0;

    EGameState CurState = EGameState::NONE;
};

template <class TPlayer> class PlayerGameMode : public GameMode {
public:
    engine::Routine Initialize(GamePlayer* player) override
    {
        Player = dynamic_cast<TPlayer*>(player);
        co_await OnInitialize();
    }
    engine::Routine ChangeState(EGameState state) override
    {
        CurState = state;
        co_await OnChangeState(state);
    }
    void Dispose() override { OnDispose(); }

    TPlayer* Player = nullptr;

protected:
    virtual engine::Routine OnInitialize() = 0;
    virtual engine::Routine OnChangeState(EGameState state) = 0;
    virtual void OnDispose() = 0;
};

} // namespace korvane
