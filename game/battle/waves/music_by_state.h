#pragma once
// The stage music and the mixer snapshot of each game state: the stage mode reports every state
// to the sound controller after its own work for it.

#include "game/battle/waves/e_game_state.h"

namespace korvane {

class SoundController;

// Clear, death and time-out: the end snapshot. Play: the active stage's music and the playing
// snapshot (nothing without an active stage). Ready: the ready music and the fade-in snapshot.
void GameStateChange(SoundController& sound, EGameState state);

} // namespace korvane
