// A stage played from ready to its result: clear and the next stage, defeat and retry, time-out,
// a late defeat, REPEAT, forced finishes during the waits, a chapter's final stage and stages
// whose data is missing.
#include "game/battle/stage/stage_base_game_mode.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_log.h"
#include "engine/log/log.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/battle/waves/stage_controller.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

using S = EGameState;
// The waits below are written as this tween plus a margin: waves and the countdown begin only once
// the formation tween has ended, so expected times count from there and not from Start().
constexpr double kTween = StagePlayer::tweenFormationDur;

// Each test enters stage rows and waves, steps the clock by hand and then reads the last game
// state, the result popup and the counters. In the rows used here the number after the wave keys
// is the time limit in seconds, and the number in Wave() is how long that wave lasts.
class StageModeTest : public testing::StageModeFixture {
protected:
    void TearDown() override
    {
        // The Sound table is reached through a static accessor, so rows loaded by WriteStings
        // would still be there for the next test. They go before the base tears down.
        Vessa::Tables::Sound().Load({});
        StageModeFixture::TearDown();
    }
    // The Sound rows and clip descriptors of the clear and defeat cues.
    void WriteStings()
    {
        // A failed ASSERT leaves only this helper: the calling test would carry on without the
        // descriptors.
        ASSERT_TRUE(Vessa::Tables::Sound()
                        .Load({{"fx_stage_clear", "Sound/clear.wav", ESoundType::FX, ESoundSpaceType::NORMAL},
                               {"fx_stage_defeat", "Sound/defeat.wav", ESoundType::FX, ESoundSpaceType::NORMAL}})
                        .ok);
        Write("Sound/clear.wav.json", R"({"length": 2.4})");
        Write("Sound/defeat.wav.json", R"({"length": 1.8})");
        // The log is static too. Emptied here, it lets the tests compare against exact counts.
        engine::AudioLog::Clear();
    }
    // Counts one-shot plays of a clip, so a cue played twice fails the check just as a missing one
    // does.
    static int Played(const char* clip) { return engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, clip); }
};

TEST_F(StageModeTest, AClearedStageShowsItsResultAndContinueGoesToTheNextStage)
{
    // Three waves of 5 s end 15 s after the tween. The steps below add up to kTween + 15.1 s, so
    // the clear is about 0.1 s old when it is checked.
    Enter({StageRow("c_1_1", {"w1", "w2", "w3"}, 60), StageRow("c_1_2", {"w1"}, 60)},
          {Wave("w1", 5), Wave("w2", 5), Wave("w3", 5)});
    ASSERT_NE(Mode(), nullptr);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_TRUE(Shown("popupFormation"));
    Start();
    EXPECT_EQ(LastState(), S::ON_PLAY);
    StepSeconds(kTween + 0.1);
    EXPECT_FALSE(Shown("popupFormation"));
    StepSeconds(15.0);
    EXPECT_EQ(LastState(), S::ON_STAGE_CLEAR);
    EXPECT_TRUE(UiHud::instance()->Anim()->GetCurrentAnimatorStateInfo(0).IsName("stage_clear"));
    // About 2.9 s after the clear, just short of the 3 s wait; the next 0.3 s step carries it
    // past.
    StepSeconds(2.8);
    EXPECT_EQ(Result(), nullptr) << "the result waits 3 s";
    StepSeconds(0.3);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::CLEAR);
    EXPECT_TRUE(target->IsClear);
    EXPECT_EQ(target->rewards, 1);
    EXPECT_EQ(clearEvents, 1);

    // The mode has already moved on to c_1_2 before the tap, while the result on screen is still
    // that of c_1_1.
    ASSERT_NE(Mode()->CurStage(), nullptr) << "the next stage is taken at the clear";
    EXPECT_EQ(Mode()->CurStage()->Row.Key, "c_1_2");
    ASSERT_TRUE(ui->Tap("popupResult/btnContinue"));
    // One frame is enough for the tap to change the state; the cut scene then gives way to the
    // ready state within the next 1.1 s.
    runner->Step(1);
    EXPECT_EQ(LastState(), S::ON_CHANGE_STATE_CUT_SCENE);
    StepSeconds(1.1);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    ASSERT_NE(Mode()->CurStage(), nullptr);
    EXPECT_EQ(Mode()->CurStage()->Row.Key, "c_1_2");
    EXPECT_TRUE(Shown("popupFormation"));
}

TEST_F(StageModeTest, DefeatShowsDeathAndRetryReplaysTheSameStageWithAFreshKillCount)
{
    // A 30 s wave cannot clear the stage before the death is forced 1 s into play.
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 30)});
    Start();
    StepSeconds(kTween + 1);
    // Set after the first Start(), so the zero checked at the end can only come from the retry.
    target->Logger.NormalKillCount = 4; // counted during the attempt
    GameManager::ChangeGameState(S::ON_PLAYER_DEATH);
    // A defeat shows its result after a shorter wait than a clear: 1.1 s is enough here, against 3
    // s there.
    StepSeconds(1.1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::DEATH);
    EXPECT_FALSE(Shown("popupResult/btnContinue"));

    ASSERT_TRUE(ui->Tap("popupResult/btnRetry"));
    StepSeconds(1.2);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    // The pointers are compared: the retry plays the very same stage object, not another one with
    // the same key.
    EXPECT_EQ(Mode()->CurStage(), target);
    Start();
    EXPECT_EQ(target->Logger.NormalKillCount, 0);
}

TEST_F(StageModeTest, TheCountdownEndsTheStageWithTimeOver)
{
    // The limit of 2 s runs out long before the 30 s wave. It counts from the end of the tween,
    // hence the step of kTween + 2.1 s.
    Enter({StageRow("c_1_1", {"w1"}, 2)}, {Wave("w1", 30)});
    Start();
    StepSeconds(kTween + 2.1);
    EXPECT_EQ(LastState(), S::ON_TIME_OVER);
    StepSeconds(1.1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::TIME_OVER);
}

TEST_F(StageModeTest, ADeathAfterTheClearHasBegunChangesNothing)
{
    // The single 1 s wave clears the stage at kTween + 1, so the death below arrives about 0.1 s
    // into the clear's wait.
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 1)});
    Start();
    StepSeconds(kTween + 1.1);
    EXPECT_EQ(LastState(), S::ON_STAGE_CLEAR);
    GameManager::ChangeGameState(S::ON_PLAYER_DEATH);
    StepSeconds(3.1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::CLEAR);
}

TEST_F(StageModeTest, TheEndOfAnAttemptPlaysItsStingOnce)
{
    // The rows and descriptors are written before the stage is entered, so they are in place
    // whenever a cue is asked for.
    WriteStings();
    // The first stage clears after 1 s; the second has a 30 s wave, which leaves room to lose it.
    Enter({StageRow("c_1_1", {"w1"}, 60), StageRow("c_1_2", {"w2"}, 60)}, {Wave("w1", 1), Wave("w2", 30)});
    Start();
    StepSeconds(kTween + 1.1);
    EXPECT_EQ(LastState(), S::ON_STAGE_CLEAR);
    GameManager::ChangeGameState(S::ON_PLAYER_DEATH); // too late: the clear holds
    StepSeconds(3.1);
    EXPECT_EQ(Played("Sound/clear.wav"), 1);
    EXPECT_EQ(Played("Sound/defeat.wav"), 0);

    ASSERT_TRUE(ui->Tap("popupResult/btnContinue"));
    StepSeconds(1.2);
    Start();
    StepSeconds(kTween + 0.5);
    GameManager::ChangeGameState(S::ON_PLAYER_DEATH);
    // The first report decides: the result stays DEATH and the sting is not played again.
    GameManager::ChangeGameState(S::ON_TIME_OVER); // the same defeat, reported twice
    StepSeconds(1.1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Result()->clearType, EGameClearType::DEATH);
    EXPECT_EQ(Played("Sound/defeat.wav"), 1);
    EXPECT_EQ(Played("Sound/clear.wav"), 1);
}

TEST_F(StageModeTest, UnderRepeatEveryClearReplaysTheTargetStage)
{
    // A next stage exists in the table, so coming back to the target shows the effect of REPEAT
    // and not the lack of anywhere to go.
    Enter({StageRow("c_1_1", {"w1"}, 60), StageRow("c_1_2", {"w1"}, 60)}, {Wave("w1", 1)}, EStageContinueType::REPEAT);
    Start();
    // 1 s of wave and 3 s of waiting make kTween + 4 s; the extra 0.2 s puts the result on screen.
    StepSeconds(kTween + 4.2);
    ASSERT_TRUE(ui->Tap("popupResult/btnContinue"));
    StepSeconds(1.2);
    EXPECT_EQ(LastState(), S::ON_READY_FOR_PLAY);
    EXPECT_EQ(Mode()->CurStage(), target);
}

TEST_F(StageModeTest, LeavingDuringTheFormationTweenStartsNoWavesAndNoCountdown)
{
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 1)});
    Start();
    StepSeconds(0.5);
    ASSERT_TRUE(ui->Tap("hud/btnHome"));
    runner->Step(1);
    EXPECT_TRUE(LeftForLobby());
    // Long enough for the tween to end and the 1 s wave to run out, so a start still pending from
    // before the exit would show in the checks below.
    StepSeconds(kTween + 3);
    EXPECT_EQ(SpawnController::instance()->CurrentSeq(), nullptr);
    EXPECT_FALSE(StageController::instance()->IsTimerRunning());
    EXPECT_EQ(LastState(), S::ON_FORCE_GAME_FINISH);
    EXPECT_FALSE(target->IsClear);
}

TEST_F(StageModeTest, LeavingDuringTheClearWaitKeepsTheClearOnce)
{
    Enter({StageRow("c_1_1", {"w1"}, 60)}, {Wave("w1", 1)});
    Start();
    // The clear came at kTween + 1, so the forced finish falls about 0.5 s into its 3 s wait.
    StepSeconds(kTween + 1.5);
    ASSERT_EQ(LastState(), S::ON_STAGE_CLEAR);
    GameManager::ChangeGameState(S::ON_FORCE_GAME_FINISH);
    EXPECT_TRUE(LeftForLobby());
    EXPECT_TRUE(target->IsClear);
    EXPECT_EQ(target->rewards, 1);
    EXPECT_EQ(clearEvents, 1);
    // Outlasts the roughly 2.5 s left of the wait: a wait still running would pay the reward again
    // or open the result.
    StepSeconds(4);
    EXPECT_EQ(target->rewards, 1);
    EXPECT_EQ(clearEvents, 1);
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(StageModeTest, ContinueAfterAClearWithoutANextStageGoesToTheLobby)
{
    // The only row in the table, so the clear finds no next stage and CurStage() is null by the
    // time the result shows.
    Enter({StageRow("c_1_9", {"w1"}, 60)}, {Wave("w1", 1)});
    Start();
    StepSeconds(kTween + 4.2);
    ASSERT_NE(Result(), nullptr);
    EXPECT_EQ(Mode()->CurStage(), nullptr);
    ASSERT_TRUE(ui->Tap("popupResult/btnContinue"));
    StepSeconds(1.2);
    EXPECT_TRUE(LeftForLobby());
    EXPECT_NE(LastState(), S::ON_READY_FOR_PLAY);
}

TEST_F(StageModeTest, AChaptersFinalStageIsPaidAndGoesToTheLobbyWithoutAResult)
{
    Enter({StageRow("c_1_1", {"w1"}, 60, EStageType::FINAL)}, {Wave("w1", 1)});
    Start();
    // Past the moment when an ordinary clear would show its result, so the null result below is
    // not merely early.
    StepSeconds(kTween + 4.2);
    EXPECT_TRUE(target->IsClear);
    EXPECT_EQ(target->rewards, 1);
    EXPECT_EQ(Result(), nullptr);
    EXPECT_TRUE(LeftForLobby());
}

TEST_F(StageModeTest, AStageWithoutWaveKeysClearsAsSoonAsPlayStarts)
{
    Enter({StageRow("c_1_1", {}, 60)}, {});
    Start();
    // Only 0.1 s past the tween: with no wave to wait for, the clear comes at once and the 60 s
    // countdown is not running.
    StepSeconds(kTween + 0.1);
    EXPECT_EQ(LastState(), S::ON_STAGE_CLEAR);
    EXPECT_FALSE(StageController::instance()->IsTimerRunning());
}

TEST_F(StageModeTest, AStageWhoseWavesAllNameNothingDoesNotStart)
{
    // The capture must exist before Enter(), because the missing keys are logged while the stage
    // is being entered.
    engine::ScopedLogCapture log;
    Enter({StageRow("c_1_1", {"lost_1", "lost_2"}, 60)}, {});
    EXPECT_TRUE(log.Contains("Invalid SpawnSequence Key : lost_1"));
    EXPECT_FALSE(Shown("popupFormation"));
    EXPECT_TRUE(Shown("popup_notice"));
    ASSERT_TRUE(ui->Tap("popup_notice/btnOk"));
    runner->Step(1);
    EXPECT_TRUE(LeftForLobby());
    EXPECT_EQ(target->rewards, 0);
}

} // namespace
} // namespace korvane
