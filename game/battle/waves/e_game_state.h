#pragma once
// The states a stage passes through, announced through GameManager::ChangeGameState, and the two
// kinds of game mode the stage scene can run.

#include <cstdint>

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(EGameState, ON_INITIALIZE = 0, ON_READY_FOR_PLAY = 1, ON_PLAY = 2, ON_RESULT = 3, ON_PAUSE = 4,
            ON_RESUME = 5, ON_STAGE_CLEAR = 6, ON_PLAYER_DEATH = 7, ON_TIME_OVER = 8, ON_FINISH = 9,
            ON_CHANGE_STATE_CUT_SCENE = 10, ON_FORCE_GAME_FINISH = 11, NONE = 12);

ENGINE_ENUM(EGameMode, GAME_VANTLE = 0, GAME_EDIT = 1);

} // namespace korvane
