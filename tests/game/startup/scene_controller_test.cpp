// Scene changes from the title to the lobby and between the game's scenes.
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/time.h"
#include "engine/tween/tween_manager.h"
#include "game/core/results/error_route.h"
#include "game/core/time/time_manager.h"
#include "game/core/time/time_system.h"
#include "game/online/network_controller.h"
#include "game/player/korvane_player.h"
#include "game/startup/game_scenes.h"
#include "tests/game/startup/startup_fixture.h"

namespace korvane {
namespace {

using testing::StartupFixture;

// A receiver kept across loads that logs the changes it hears of.
class Receiver : public engine::Behaviour, public ISceneChangeReceiver {
public:
    // Called by the scene change with the scene being left and the one being entered. Both facts
    // are recorded during the call itself, because the loading canvas is hidden again before the
    // test's next look at it.
    void OnActiveSceneChange(engine::Scene previous, engine::Scene next) override
    {
        heard.push_back(previous.Name() + ">" + next.Name());
        // Overwritten by a later change, while `heard` keeps growing, so the flag speaks for the
        // last change heard.
        loadingShownWhenHeard = SceneController::instance()->GetLoadingCanvas()->GetGameObject()->ActiveSelf();
    }
    std::vector<std::string> heard;
    bool loadingShownWhenHeard = false;
};

// Starts its tests on the title of the entry scene with the terms already accepted, so a touch or
// a ChangeScene call is the first thing that moves the game on.
class SceneControllerTest : public StartupFixture {
protected:
    void SetUp() override
    {
        StartupFixture::SetUp();
        // Has to come after the base SetUp, which resets the preferences and would drop the
        // agreement, and before the first frame: Boot has merely requested the entry scene, so its
        // sequence has not looked at the terms yet.
        AcceptTermsBeforehand();
        ASSERT_TRUE(StepUntil(TitleShown));
    }
    static SceneController* Scenes() { return SceneController::instance(); }
    static bool LoadingShown() { return Scenes()->GetLoadingCanvas()->GetGameObject()->ActiveSelf(); }
};

TEST_F(SceneControllerTest, TouchOnTheTitleChangesToTheLobbyBehindTheLoadingCanvas)
{
    engine::GameObject* object = engine::GameObject::Create("Receiver");
    // Without this the receiver would go down with the entry scene and hear nothing of the change.
    engine::Object::DontDestroyOnLoad(object);
    Receiver* receiver = object->AddComponent<Receiver>();

    ASSERT_TRUE(ui->PressObject("goTouchScreen"));
    ui->Release();
    Step();
    // Taken after the frame that handled the touch, so the one-second hold below is measured from
    // the start of the change and not from the press.
    const double touchedAt = engine::Time::GetTime();
    EXPECT_TRUE(Entry()->TouchPressed());
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(ActiveScene(), "Entry");

    // Held: the scene is ready at 0.9 after one frame, and activates a second of game time later.
    double activatedAt = -1.0;
    // The first moment the lobby is seen active is kept and ends the wait. Three seconds are 180
    // frames, well past the expected hold, so a change that never activates fails here instead of
    // hanging.
    ASSERT_TRUE(StepUntil(
        [&] {
            if (ActiveScene() == "Lobby" && activatedAt < 0.0)
                activatedAt = engine::Time::GetTime();
            return activatedAt >= 0.0;
        },
        3.0));
    // The lower bound proves the hold, the upper one that nothing else delays the activation: 0.2
    // seconds leave about 12 frames at 60 per second.
    EXPECT_GE(activatedAt - touchedAt, 1.0);
    EXPECT_LT(activatedAt - touchedAt, 1.2);
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"Entry>Lobby"}));
    EXPECT_TRUE(receiver->loadingShownWhenHeard);
    // Hidden at the end of the frame in which the load completed.
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(Scenes()->IsChanging());
    EXPECT_EQ(Scenes()->LastSceneName(), "Lobby");
    // A touch on the title passes no argument, so none may be left for the lobby to read.
    EXPECT_EQ(Scenes()->SceneArg(), nullptr);
    // The scene-surviving objects came along; the entry screen did not.
    EXPECT_NE(KorvanePlayer::Player(), nullptr);
    EXPECT_EQ(Entry(), nullptr);
    EXPECT_NE(engine::GameObject::Find("MainCanvas"), nullptr);
    EXPECT_EQ(UiController::instance()->GetMainCanvas()->GetGameObject(), engine::GameObject::Find("MainCanvas"));
}

TEST_F(SceneControllerTest, TwoRequestsInOneFrameTakeOnlyTheFirst)
{
    // The play types differ for readability; the checks below compare the shared pointers, so they
    // tell which object was stored and not just whether an equal one was.
    auto first = std::make_shared<SceneArgument>(EPlayType::NONE);
    auto second = std::make_shared<SceneArgument>(EPlayType::STAGE);
    Scenes()->ChangeScene(ESceneKey::LOBBY, first);
    Scenes()->ChangeScene(ESceneKey::INGAME, second);
    // Checked before a frame has run: the second request is dropped at the call, argument
    // included, and is not queued for later.
    EXPECT_EQ(Scenes()->SceneArg(), first);
    // The new scene becomes active before the change is over, so both conditions are needed; a
    // request made in between would be dropped like the second one above.
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" && !Scenes()->IsChanging(); }, 3.0));
    EXPECT_EQ(Scenes()->SceneArg(), first);

    // Once the change is over, the next request is taken.
    auto stage = std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, nullptr, EStageContinueType::REPEAT);
    Scenes()->OnGameStart(ESceneKey::INGAME, stage);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "InGame" && !Scenes()->IsChanging(); }, 3.0));
    EXPECT_EQ(Scenes()->SceneArg(), stage);
    EXPECT_NE(engine::Object::FindObjectOfType<PlayScene>(), nullptr);
}

TEST_F(SceneControllerTest, RequestsThatLoadNothingOnlyStoreTheArgument)
{
    // Both requests here return without starting a load, for different reasons: the first key has
    // no scene, the second names the scene already active. The argument is replaced in both cases.
    auto result = std::make_shared<SceneArgument>(EPlayType::NONE);
    Scenes()->ChangeScene(ESceneKey::RESULT, result); // not in the scene map
    EXPECT_EQ(Scenes()->SceneArg(), result);
    EXPECT_FALSE(Scenes()->IsChanging());
    EXPECT_FALSE(LoadingShown());

    auto entry = std::make_shared<SceneArgument>(EPlayType::NONE);
    Scenes()->ChangeScene(ESceneKey::ENTRY, entry); // the active scene
    EXPECT_EQ(Scenes()->SceneArg(), entry);
    // 90 frames are 1.5 seconds, longer than the one-second hold of a real change, so a load
    // started by mistake would have left the entry scene by now.
    Step(90);
    EXPECT_EQ(ActiveScene(), "Entry");
    EXPECT_FALSE(LoadingShown());
    EXPECT_NE(Entry(), nullptr);
}

TEST_F(SceneControllerTest, RunningTweensAreKilledWithoutCompletionBeforeTheLoad)
{
    float value = 0.0f;
    bool completed = false;
    // Five seconds long and stepped for 5 frames, about 0.08 seconds, so the tween is still far
    // from its end when the change begins.
    engine::Tween tween = engine::TweenManager::Default()
                              .To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 5.0f)
                              .OnComplete([&] { completed = true; });
    Step(5);
    ASSERT_TRUE(tween.IsActive());
    // Remembered to tell a plain kill from a completing one: completing would move the value to 1,
    // and a tween that survived would go on raising it during the load.
    const float reached = value;
    Scenes()->ChangeScene(ESceneKey::LOBBY);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_FALSE(completed);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" && !Scenes()->IsChanging(); }, 3.0));
    EXPECT_FALSE(completed);
    EXPECT_FLOAT_EQ(value, reached);
}

// The second load of the entry scene meets the controllers that were kept across loads, so any
// duplicate it brings must be gone once the change is over. Each count has to be exactly one.
TEST_F(SceneControllerTest, BackToTheEntrySceneKeepsOneControllerOfEachKind)
{
    Scenes()->ChangeScene(ESceneKey::LOBBY);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" && !Scenes()->IsChanging(); }, 3.0));
    Scenes()->ChangeScene(ESceneKey::ENTRY);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Entry" && !Scenes()->IsChanging(); }, 3.0));
    EXPECT_EQ(engine::Object::FindObjectsOfType<SceneController>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<KorvanePlayer>().size(), 1u);
    EXPECT_EQ(engine::Object::FindObjectsOfType<NetworkController>().size(), 1u);
    // The entry sequence runs again to the title.
    EXPECT_TRUE(StepUntil(TitleShown, 6.0));
}

TEST_F(SceneControllerTest, WhenTheLobbySharesTheEntrySceneATouchOnlySwapsTheContent)
{
    // Points the lobby key at the scene that is already active. This must happen before the touch,
    // as the target is looked up when the change is requested.
    Scenes()->SceneMap()[ESceneKey::LOBBY].scene.SceneName = "Entry";
    ASSERT_TRUE(IsShown("goEntry"));
    ASSERT_FALSE(IsShown("goLobby"));
    ASSERT_TRUE(ui->Tap("goTouchScreen"));
    Step();
    EXPECT_EQ(ActiveScene(), "Entry");
    EXPECT_FALSE(Scenes()->IsChanging());
    EXPECT_FALSE(LoadingShown());
    EXPECT_FALSE(IsShown("goEntry"));
    EXPECT_TRUE(IsShown("goLobby"));
}

TEST_F(SceneControllerTest, AnErrorShownDuringAChangeStaysOnScreenInTheNextScene)
{
    ASSERT_NE(UiController::instance(), nullptr); // in place before the change, as after any popup
    ASSERT_TRUE(ui->PressObject("goTouchScreen"));
    ui->Release();
    Step();
    ASSERT_TRUE(LoadingShown());
    // An error arrives while the lobby loads: its popup lives on the overlay, which the load keeps.
    ErrorRoute::Process(TimeManager::DetectTimeHack);
    ASSERT_TRUE(StepUntil([] { return ActiveScene() == "Lobby" && !Scenes()->IsChanging(); }, 3.0));
    // One entry proves both that the popup outlived the scene it was opened in and that it still
    // carries its error key after the bar.
    ASSERT_EQ(PopupKeys(), (std::vector<std::string>{"UiPrefab/Popup/popup_error.prefab|DetectTimeHack"}));
    EXPECT_FALSE(TimeManager::IsRunning());
    // Its confirmation still ends the game, and a second error reuses the same popup.
    ErrorRoute::Process(TimeManager::DetectTimeHack);
    EXPECT_EQ(PopupKeys().size(), 1u);
    Step();
    ASSERT_TRUE(ui->Tap("popup_error/btnOk"));
    // The popup's button must still work after the load, not just its picture: the handler behind
    // it was attached while the entry scene was active.
    EXPECT_TRUE(runner->HasQuit());
}

TEST_F(SceneControllerTest, APausingPopupStopsGameTimeUntilItHides)
{
    UiPopup* popup =
        UiController::instance()->ShowPopup("UiPrefab/Popup/popup_notice.prefab", EPopupViewType::OVERLAY, true, true);
    ASSERT_NE(popup, nullptr);
    // The game's own scale and the engine's are checked separately, since the popup has to stop
    // both; a pause that reached one alone would leave part of the game running.
    EXPECT_EQ(TimeSystem::timeScale().Value(), 0.0f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    UiPopup::HidePopup(popup);
    EXPECT_EQ(TimeSystem::timeScale().Value(), 1.0f);
    // The same popup is opened again to cover the other way of closing it: hiding all popups at
    // once must give the pause back just as hiding a single one does.
    UiController::instance()->ShowPopup("UiPrefab/Popup/popup_notice.prefab", EPopupViewType::OVERLAY, true, true);
    UiController::instance()->DeactivateAllPopups();
    EXPECT_EQ(TimeSystem::timeScale().Value(), 1.0f);
}

} // namespace
} // namespace korvane
