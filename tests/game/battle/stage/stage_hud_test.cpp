// The stage HUD over a stage in play: the countdown gauge, the kill counter of chapter stages, the
// boss caution in game time, the screen-size event, the pause popup from the back key, the pause
// button and the application pause, and the result popup's panels for a defeat.
#include "game/screens/stage/ui_hud.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input_driver.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "game/battle/waves/stage_controller.h"
#include "game/core/time/time_system.h"
#include "game/progression/chapters/chapter_stage.h"
#include "tests/game/battle/stage/stage_mode_fixture.h"

namespace korvane {
namespace {

using S = EGameState;
// Tests that need the stage in play step this long plus half a second, because the countdown
// starts only once the formation has faded out.
constexpr double kTween = StagePlayer::tweenFormationDur;

class StageHudTest : public testing::StageModeFixture {
protected:
    // The platform is static state, and a test may end with it changed, either on purpose or
    // through a failed ASSERT, so it goes back to DESKTOP here rather than in each test.
    void TearDown() override
    {
        engine::Application::SetPlatform(engine::EPlatformKind::DESKTOP);
        StageModeFixture::TearDown();
    }
    // A chapter stage of 90 seconds with one long wave, in play.
    void Play(EChallengeType challenge = EChallengeType::CHAPTER)
    {
        // The wave of 60 seconds ends before the limit of 90, so neither a clear nor a time over
        // comes up in the few seconds these tests step.
        Enter({StageRow("c_1_1", {"w1"}, 90)}, {Wave("w1", 60)}, EStageContinueType::ONCE, challenge);
        Start();
        StepSeconds(kTween + 0.5);
        // A failed ASSERT returns from this helper only; the calling test still goes on to its
        // next line.
        ASSERT_TRUE(StageController::instance()->IsTimerRunning());
    }
    static UiHud* Hud() { return UiHud::instance(); }
    // Reads what the gauge displays, while Countdown reads the stage timer behind it, so a test
    // can check the two apart.
    static std::string TimeText() { return Hud()->TimerGauge->txtTime->ParsedText(); }
    static float Countdown() { return StageController::instance()->Timer.Value(); }
    // Presses the key and runs one frame, so the press has been handled by the time the test
    // looks.
    void Back()
    {
        engine::InputDriver::Key(engine::EKeyCode::ESCAPE);
        runner->Step(1);
    }
};

TEST_F(StageHudTest, TheCountdownReadsMinutesAndSecondsAndFillsByTheTimeLeft)
{
    Play();
    UiTimerGauge* timer = Hud()->TimerGauge.Get();
    // The gauge's maximum is the TimeLimit of the stage row that Play wrote.
    EXPECT_FLOAT_EQ(timer->MaxValue(), 90.0f);
    // About half a second has run off the 90, and the rest is cut to whole seconds: 89.5 reads
    // 01:29, not 01:30.
    EXPECT_EQ(TimeText(), "01:29") << "the countdown follows the stage timer";
    StageController::instance()->EndTimer(); // the gauge alone from here

    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded, so 59.99 stays at 00:59. 3661 seconds are one hour, one
    // minute and one second, and read 01:01 rather than 61:01.
    for (const Case& c : {Case{90.0f, "01:30"}, Case{59.99f, "00:59"}, Case{0.0f, "00:00"}, Case{3661.0f, "01:01"}}) {
        timer->UpdateTimeText(c.seconds);
        EXPECT_EQ(TimeText(), c.text) << c.seconds;
    }

    // A limit of 0 fills nothing (no division); a value half the limit fills half.
    timer->Initialize(0.0f, 0.0f);
    EXPECT_FLOAT_EQ(timer->imgTopFill->FillAmount(), 0.0f);
    EXPECT_EQ(TimeText(), "00:00");
    timer->Initialize(90.0f, 45.0f);
    EXPECT_FLOAT_EQ(timer->imgTopFill->FillAmount(), 0.5f);

    // Less than a second moves the text, not the fill; a second or more eases the fill there.
    timer->UpdateValue(44.5f);
    StepSeconds(0.6);
    // From 45 to 44.5 is a change of half a second, so the fill keeps 45 / 90 = 0.5 although the
    // text has moved on. The wait matches the one below, so an ease wrongly started would show.
    EXPECT_FLOAT_EQ(timer->imgTopFill->FillAmount(), 0.5f);
    EXPECT_EQ(TimeText(), "00:44");
    timer->UpdateValue(9.0f);
    StepSeconds(0.6);
    // The drop to 9 is well over a second, so the fill eases to 9 / 90 = 0.1 and is there within
    // the 0.6 seconds stepped.
    EXPECT_FLOAT_EQ(timer->imgTopFill->FillAmount(), 0.1f);
    // At 10 seconds or less the clock takes its cycling colour; a value of 0 or less is not shown.
    timer->UpdateValue(8.0f);
    // The colour is picked by the fraction of the current time: at 12.25 seconds the gradient is
    // read at 0.25. No frame may be stepped between the update and this check, or the expected
    // colour would move on.
    EXPECT_EQ(timer->iconClock->GetColor(),
              timer->graClockColor.Evaluate(
                  static_cast<float>(engine::Time::GetTime() - std::floor(engine::Time::GetTime()))));
    timer->UpdateValue(0.0f);
    // The text still holds the 8 from the update before.
    EXPECT_EQ(TimeText(), "00:08");
}

TEST_F(StageHudTest, TheKillCounterShowsForAChapterStageOnly)
{
    Play(EChallengeType::CHAPTER);
    UiHudKillCount* kills = Hud()->UiKillCount.Get();
    ASSERT_TRUE(kills->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(kills->txtNormalKill->ParsedText(), "0");
    EXPECT_EQ(kills->txtBossKill->ParsedText(), "0");
    EXPECT_EQ(kills->GetRectTransform()->AnchoredPosition(), kills->destAnchoredPos) << "slid in by now";
    target->Logger.NormalKillCount = 7;
    target->Logger.BossKillCount = 1;
    // The counts are written straight into the stage's log, with no monster killed. The labels are
    // read with no frame in between, so they must change within the emit itself.
    target->Logger.onUpdated.Emit();
    EXPECT_EQ(kills->txtNormalKill->ParsedText(), "7");
    EXPECT_EQ(kills->txtBossKill->ParsedText(), "1");
    // The cut scene to the next stage hides it and stops it counting.
    Hud()->OnNextStageCutScene(target);
    EXPECT_FALSE(kills->GetGameObject()->ActiveInHierarchy());
    // Checked apart from visibility: a hidden counter could still be listening to the log.
    EXPECT_FALSE(kills->IsCounting());
}

TEST_F(StageHudTest, ANonChapterStageShowsNoKillCounter)
{
    // Same stage row and wave as the chapter test, so the challenge type alone makes the
    // difference.
    Play(EChallengeType::DUNGEON);
    EXPECT_FALSE(Hud()->UiKillCount->GetGameObject()->ActiveInHierarchy());
}

TEST_F(StageHudTest, TheBossCautionStaysForTwoSecondsOfGameTime)
{
    Play();
    engine::GameObject* panel = Hud()->PanelCaution->GetGameObject();
    EXPECT_FALSE(panel->ActiveInHierarchy());
    // A cluster warning goes through the same call but must leave the boss panel down.
    Hud()->Warning(EWarningType::CLUSTER);
    EXPECT_FALSE(panel->ActiveInHierarchy());

    Hud()->Warning(EWarningType::BOSS);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    // 1.9 seconds and then 0.2 more land on either side of the two-second limit.
    StepSeconds(1.9);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    StepSeconds(0.2);
    EXPECT_FALSE(panel->ActiveInHierarchy());

    // Slowed game time keeps it up longer; stopped game time does not count down at all.
    TimeSystem::SetTimeScale(0.5f);
    Hud()->Warning(EWarningType::BOSS);
    // At half speed two seconds of game time take four real ones: 2.5 stepped are 1.25 of game
    // time, and with 1.6 more it is 2.05, just past the limit.
    StepSeconds(2.5);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    StepSeconds(1.6);
    EXPECT_FALSE(panel->ActiveInHierarchy());
    TimeSystem::SetTimeScale(0.0f);
    Hud()->Warning(EWarningType::BOSS);
    StepSeconds(5.0);
    EXPECT_TRUE(panel->ActiveInHierarchy());
    TimeSystem::SetTimeScale(1.0f);
}

TEST_F(StageHudTest, AScreenResizeIsAnnouncedOnceWithTheNewSize)
{
    Play();
    std::vector<std::pair<int, int>> sizes;
    // Declared after the vector, so it is destroyed first and the listener does not outlive what
    // it captures by reference.
    engine::ScopedConnection listening =
        Hud()->ScreenSizeChangeEvent.Connect([&](int width, int height) { sizes.emplace_back(width, height); });
    const int width = engine::Screen::Width();
    const int height = engine::Screen::Height();
    // Frames without a change must stay silent, so the size the HUD starts with is not announced
    // either.
    runner->Step(2);
    EXPECT_TRUE(sizes.empty());
    // Swapping the sides gives a new size as long as the screen is not square.
    engine::Screen::SetResolution(height, width);
    runner->Step(3);
    // Three frames have run since the change, so a HUD that announced it every frame would leave
    // three entries here.
    EXPECT_EQ(sizes, (std::vector<std::pair<int, int>>{{height, width}}));
    engine::Screen::SetResolution(width, height);
}

TEST_F(StageHudTest, TheBackKeyTogglesThePauseWithGameTimeStopped)
{
    Play();
    const float before = Countdown();
    Back();
    ASSERT_TRUE(Shown("popupPause"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    const std::string text = TimeText();
    StepSeconds(5.0);
    // The margin leaves room for the one frame that handles the key press.
    EXPECT_NEAR(Countdown(), before, 0.05f) << "the countdown stands still";
    EXPECT_EQ(TimeText(), text);
    // The next press closes it, and only that: the popup's own back key and the HUD's toggle meet
    // on the same press without opening it again.
    Back();
    EXPECT_FALSE(Shown("popupPause"));
    // Two more frames would bring out a reopening that came late.
    runner->Step(2);
    EXPECT_FALSE(Shown("popupPause"));
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    StepSeconds(1.0);
    // A second of play must take at least 0.9 off the countdown, which shows that closing the
    // popup really set it going again.
    EXPECT_LT(Countdown(), before - 0.9f);
}

TEST_F(StageHudTest, TheBackKeyDoesNothingOnIphoneNorWhileTheResultIsShown)
{
    Play();
    engine::Application::SetPlatform(engine::EPlatformKind::IOS);
    Back();
    EXPECT_FALSE(Shown("popupPause"));
    // Back on a platform where the key does open the pause, so it is the result alone that holds
    // it back below.
    engine::Application::SetPlatform(engine::EPlatformKind::DESKTOP);

    GameManager::ChangeGameState(S::ON_PLAYER_DEATH);
    StepSeconds(1.1);
    ASSERT_NE(Result(), nullptr);
    Back();
    runner->Step(1);
    EXPECT_FALSE(Shown("popupPause"));
    EXPECT_NE(Result(), nullptr) << "the result stays until one of its buttons is pressed";
}

TEST_F(StageHudTest, TheApplicationPauseOpensThePauseOnceExceptOnIphone)
{
    Play();
    engine::Application::SetPlatform(engine::EPlatformKind::IOS);
    engine::Application::SetPaused(true);
    runner->Step(1);
    EXPECT_FALSE(Shown("popupPause"));
    // Ends the first pause, so that the next call is again a change from running to paused.
    engine::Application::SetPaused(false);
    engine::Application::SetPlatform(engine::EPlatformKind::ANDROID);
    engine::Application::SetPaused(true);
    runner->Step(1);
    ASSERT_TRUE(Shown("popupPause"));
    EXPECT_EQ(Hud()->OpenPause(), nullptr) << "never twice";
    engine::Application::SetPaused(false); // resuming does nothing
    runner->Step(1);
    EXPECT_TRUE(Shown("popupPause"));
}

TEST_F(StageHudTest, ThePauseButtonPutsTheFormationAwayUntilThePauseCloses)
{
    // Start is not called, so the formation popup is still up when the button is pressed.
    Enter({StageRow("c_1_1", {"w1"}, 90)}, {Wave("w1", 60)});
    ASSERT_TRUE(Shown("popupFormation"));
    ASSERT_TRUE(ui->Tap("hud/btnPause"));
    ASSERT_TRUE(Shown("popupPause"));
    EXPECT_FALSE(Shown("popupFormation"));
    EXPECT_FALSE(Hud()->btnPause->TargetGraphic()->RaycastTarget()) << "the pause button takes no touch";
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);

    ASSERT_TRUE(ui->Tap("popupPause/btnContinue"));
    EXPECT_FALSE(Shown("popupPause"));
    EXPECT_TRUE(Shown("popupFormation"));
    EXPECT_TRUE(Hud()->btnPause->TargetGraphic()->RaycastTarget());
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);

    // A pause from the back key leaves both as they are.
    Back();
    ASSERT_TRUE(Shown("popupPause"));
    EXPECT_TRUE(Hud()->btnPause->TargetGraphic()->RaycastTarget());
    // Looks at the popup's own flag, whatever its parents are doing.
    EXPECT_TRUE(Hud()->FormationPopup()->GetGameObject()->ActiveSelf());
}

TEST_F(StageHudTest, HomeOnThePauseLeavesForTheLobbyWhileGameTimeIsStopped)
{
    Play();
    Back();
    ASSERT_TRUE(Shown("popupPause"));
    // The time scale is 0 here, so leaving must not wait on anything that counts game time.
    ASSERT_TRUE(ui->Tap("popupPause/btnHome"));
    runner->Step(2);
    EXPECT_TRUE(LeftForLobby());
}

TEST_F(StageHudTest, AChapterStagePlayedInRepeatOffersReplayInsteadOfNext)
{
    Enter({StageRow("c_1_1", {"w1"}, 90)}, {Wave("w1", 60)}, EStageContinueType::REPEAT);
    Start();
    StepSeconds(kTween + 0.5);
    // Opens the result by hand instead of playing the 60-second wave to its end. The REPEAT given
    // to Enter decides which button it offers.
    Hud()->ShowResult({std::make_shared<ChapterStage>(*Vessa::Tables::Stage().begin()), EGameClearType::CLEAR});
    runner->Step(1);
    ASSERT_NE(Result(), nullptr);
    EXPECT_TRUE(Shown("popupResult/btnReplay"));
    EXPECT_FALSE(Shown("popupResult/btnContinue"));
    ASSERT_TRUE(ui->Tap("popupResult/btnReplay"));
    // Replay goes through the cut scene state, and the popup is already gone without another
    // frame.
    EXPECT_EQ(LastState(), S::ON_CHANGE_STATE_CUT_SCENE);
    EXPECT_EQ(Result(), nullptr);
}

TEST_F(StageHudTest, DeathAndTimeOverShowTheDefeatPanelAndRetry)
{
    for (const S state : {S::ON_PLAYER_DEATH, S::ON_TIME_OVER}) {
        // Both rounds share the same checks, so a failure has to name its state.
        SCOPED_TRACE(engine::EnumName(state));
        Play();
        GameManager::ChangeGameState(state);
        StepSeconds(1.1);
        ASSERT_NE(Result(), nullptr);
        EXPECT_TRUE(Shown("popupResult/DefeatPanel"));
        EXPECT_FALSE(Shown("popupResult/ClearPanel"));
        EXPECT_TRUE(Shown("popupResult/btnRetry"));
        EXPECT_FALSE(Shown("popupResult/btnContinue"));
        EXPECT_FALSE(Shown("popupResult/btnReplay"));
        EXPECT_EQ(engine::GameObject::Find("popupResult/txtResult")->GetComponent<UiText>()->ParsedText(),
                  state == S::ON_TIME_OVER ? "TIME_OVER" : "DEATH");
        EXPECT_EQ(engine::GameObject::Find("DefeatPanel/txtDefeat")->GetComponent<UiText>()->ParsedText(),
                  state == S::ON_TIME_OVER ? "Out of time." : "The dice fell.");
        ASSERT_TRUE(ui->Tap("popupResult/btnHome"));
        runner->Step(2);
        // Each state needs a fresh stage, so the fixture is taken down and set up again by hand.
        // The order matters: the last round ends with SetUp, which leaves a complete fixture for
        // the TearDown that the test framework runs itself.
        TearDown();
        SetUp();
    }
}

} // namespace
} // namespace korvane
