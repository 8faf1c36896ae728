// The music and the mixer snapshot follow the game state the stage mode reports.
#include "game/battle/waves/music_by_state.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_mixer.h"
#include "engine/core/game_object.h"
#include "game/battle/waves/stage_controller.h"
#include "game/progression/stages/stage.h"
#include "game/services/media/sound_controller.h"
#include "game/tables/rows/row_stage.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Checks which mixer snapshot a state change selects. The fixture builds a sound controller and a
// stage controller and points three of the sound controller's snapshot slots at its own snapshot
// objects. After() clears the last recorded snapshot, reports one state and returns what was
// recorded, so null means that the state moved the mixer nowhere. The tests differ in whether the
// stage controller has an active stage, which the play state depends on.
class MusicByStateTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        sound = engine::GameObject::Create("SoundController")->AddComponent<SoundController>();
        sound->GameEndSnap = &end;
        sound->GamePlayingSnap = &playing;
        sound->FadeInSnap = &fadeIn;
        stages = engine::GameObject::Create("StageController")->AddComponent<StageController>();
        row.Key = "c_1_1";
        row.Bgm = "Sound/bgm_stage_1.mp3";
    }
    // The snapshot the state moved to, or none.
    engine::AudioMixerSnapshot* After(EGameState state)
    {
        // Without this reset, a state that selects no snapshot would still show the one left by
        // the state before it, and the null cases in the table would fail.
        sound->LastStateSnap = nullptr;
        GameStateChange(*sound, state);
        return sound->LastStateSnap;
    }

    SoundController* sound = nullptr;
    StageController* stages = nullptr;
    engine::AudioMixerSnapshot end{"GameEnd", nullptr}, playing{"GamePlaying", nullptr}, fadeIn{"Fade_In", nullptr};
    Vessa::RowStage row;
};

TEST_F(MusicByStateTest, EachStateHasItsSnapshot)
{
    // ON_PLAY needs this stage to reach its snapshot; the last test leaves it unset and gets null.
    stages->ActiveStage = std::make_shared<Stage>(row, EChallengeType::CHAPTER);
    struct Case {
        EGameState state;
        engine::AudioMixerSnapshot* snapshot;
    };
    for (const Case& c :
         {Case{EGameState::ON_STAGE_CLEAR, &end}, Case{EGameState::ON_PLAYER_DEATH, &end},
          Case{EGameState::ON_TIME_OVER, &end}, Case{EGameState::ON_PLAY, &playing},
          Case{EGameState::ON_READY_FOR_PLAY, &fadeIn}, Case{EGameState::ON_CHANGE_STATE_CUT_SCENE, nullptr},
          Case{EGameState::ON_FORCE_GAME_FINISH, nullptr}})
        EXPECT_EQ(After(c.state), c.snapshot) << engine::EnumName(c.state);
}

TEST_F(MusicByStateTest, PlayWithoutAnActiveStageChangesNothing) { EXPECT_EQ(After(EGameState::ON_PLAY), nullptr); }

} // namespace
} // namespace korvane
