/*
 * Maps game states to calls on the sound controller, where the music to play, if the state has
 * one, is started before the mixer snapshot changes.
 */
#include "game/battle/waves/music_by_state.h"

#include "game/battle/waves/stage_controller.h"
#include "game/progression/stages/stage.h"
#include "game/services/media/sound_controller.h"
#include "game/tables/rows/row_stage.h"

namespace korvane {

void GameStateChange(SoundController& sound, EGameState state)
{
    switch (state) {
    case EGameState::ON_STAGE_CLEAR:
    case EGameState::ON_PLAYER_DEATH:
    case EGameState::ON_TIME_OVER:
        // The end states start no other music; they change the snapshot alone.
        sound.SnapTransition(sound.GameEndSnap, sound.BgmFadeTime);
        break;
    case EGameState::ON_PLAY: {
        const Stage* stage = StageController::HasInstance() ? StageController::instance()->ActiveStage.get() : nullptr;
        if (!stage)
            break;
        // The address comes from the active stage's row, while the ready music below is one
        // address for every stage.
        sound.PlayBgmCrossFade(stage->Row.Bgm);
        sound.SnapTransition(sound.GamePlayingSnap, sound.BgmFadeTime);
        break;
    }
    case EGameState::ON_READY_FOR_PLAY:
        sound.PlayBgmCrossFade(sound.ReadyStageBgmAddr);
        sound.SnapTransition(sound.FadeInSnap, sound.BgmFadeTime);
        break;
    default:
        break;
    }
}

} // namespace korvane
