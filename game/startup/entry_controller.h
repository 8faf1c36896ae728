#pragma once
// The entry screen: from the start of the entry scene to the title. Settings and music, the intro,
// localisation, the terms (first start only), the server status, the sign-in with its reconnect
// button, the data load behind the loading bar, then the title with its touch prompt. A touch on
// the title asks for the lobby; the back key on the title asks whether to quit. A load that fails
// shows its notice (load_failure_notice.h), whose confirmation quits.
//
// Reconnects: each press of the reconnect button counts one try before its sign-in starts; a
// success is used whatever the count, and a failure once TryConnectMax reconnects were made
// reports Fail_Auth (-1009) to the error route.

#include <string>
#include <string_view>

#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/services/loading/data_loader.h"

namespace engine {
class Button;
} // namespace engine

namespace korvane {

namespace Framework::Ui {
class UiText;
} // namespace Framework::Ui
using Framework::Ui::UiText;
class UiPanelTerms;
class UiSliderMasked;
enum class EAuthResult;

enum class EEntryState {
    INTRO = 0,
    IDLE = 1,
};

// Names the notice of a store file that is there but cannot be read.
inline constexpr std::string_view kStoreUnreadableKey = "notice_store_unreadable";

// A store file that is there but cannot be read (permissions, an I/O error) holds the player's
// progress: the start-up stops with the notice, whose confirmation quits, rather than start over
// it as a new player who could save nothing. True when it stopped.
bool StopOnUnreadableStore();

class EntryController : public engine::Behaviour, public IDataLoadDelegate {
public:
    static constexpr int kFailAuth = -1009;
    static constexpr double kIntroSeconds = 2.5;

    // The scene objects the controller works with (set by the scene's builder).
    struct Fields {
        UiPanelTerms* uiPanelTerms = nullptr;
        engine::GameObject* goTouchScreen = nullptr;
        engine::Animator* EntryCanvasAnim = nullptr;
        engine::Button* btnReconnect = nullptr;
        UiText* txtVersion = nullptr;
        UiSliderMasked* loadingBar = nullptr;
    };
    void SetFields(const Fields& fields);

    std::string bgmAddr = "Sound/bgm_lobby_1.mp3";
    int TryConnectMax = 3;

    bool TouchPressed() const { return m_bTouchPressed; }
    int TryConnectCount() const { return m_tryConnectCount; }
    EEntryState State() const { return m_state; }

    void UpdateLoadProgress(float progressNormalized, const std::string& progressStr, bool pending) override;
    void OnTouchScreen();
    void OnClickAuth();
    void AuthenticateCallback(EAuthResult result);
    void ReadyForStartGame();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine Initialize();
    engine::Routine StartGame();
    engine::Routine ProcessLoad();
    void OnTermsAccepted();
    static void Show(engine::GameObject* object, bool shown);

    engine::Ref<UiPanelTerms> m_uiPanelTerms;
    engine::Ref<engine::GameObject> m_goTouchScreen;
    engine::Ref<engine::Animator> m_entryCanvasAnim;
    engine::Ref<engine::Button> m_btnReconnect;
    engine::Ref<UiText> m_txtVersion;
    engine::Ref<UiSliderMasked> m_loadingBar;
    engine::ScopedConnection m_touchClick;
    engine::ScopedConnection m_reconnectClick;

    bool m_bTouchPressed = false;
    int m_tryConnectCount = 0;
    EEntryState m_state = EEntryState::INTRO;
};

// Swaps the entry content for the lobby content once the title was touched (for a lobby that
// shares the entry scene).
class GameController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> goEntry;
    engine::Ref<engine::GameObject> goLobby;
    engine::Ref<EntryController> entryController;

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine WaitForTouch();
};

} // namespace korvane
