/*
 * Keeps one non-owning pointer to the last registered player; with A replaced by B, destroying A
 * leaves B active.
 */
#include "game/battle/waves/game_player.h"

namespace korvane {

namespace {
GamePlayer* g_active = nullptr;
} // namespace

GamePlayer::~GamePlayer() { UnregisterAsActive(); }

GamePlayer* GamePlayer::Active() { return g_active; }

void GamePlayer::RegisterAsActive() { g_active = this; }

void GamePlayer::UnregisterAsActive()
{
    if (g_active == this)
        g_active = nullptr;
}

} // namespace korvane
