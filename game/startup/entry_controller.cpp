/*
 * Drives the entry screen as a chain of routines and callbacks: Start runs Initialize, which
 * reaches StartGame directly or through the terms panel, the sign-in answers in
 * AuthenticateCallback, and ProcessLoad ends in ReadyForStartGame. A step that stops the chain
 * returns without starting the next one. Two pieces of state lead out of it: m_state lets the back
 * key work on the title, and m_bTouchPressed is the flag GameController polls before it swaps the
 * entry content for the lobby.
 */
#include "game/startup/entry_controller.h"

#include "engine/core/bind_live.h"
#include "engine/ui/button.h"

#include "engine/input/input_driver.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "game/core/anim/anim_player.h"
#include "game/core/results/error_route.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/platform/auth_controller.h"
#include "game/player/game_config_controller.h"
#include "game/player/korvane_player.h"
#include "game/player/load_failure_notice.h"
#include "game/player/records/game_player_pref.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/services/scenes/scene_controller.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_panel_terms.h"

namespace korvane {

namespace {

void QuitApplication()
{
    if (UiController* ui = UiController::instance())
        ui->ApplicationQuit(true);
    else
        engine::Application::Quit();
}

// The caller must pass a non-null ui; ProcessLoad tests it first.
bool ErrorPopupShown(const UiController* ui)
{
    for (const UiPopup* popup : ui->ActivePopups())
        if (popup->Address() == ui_address::kErrorPopup)
            return true;
    return false;
}

} // namespace

bool StopOnUnreadableStore()
{
    const engine::PreferenceStore& store = engine::Prefs::Store();
    if (!store.FileUnreadable())
        return false;
    engine::Log::Error("the start-up stops: " + store.StatusMessage());
    // Without a UiController there is nothing to confirm, so the quit follows at once.
    if (UiController* ui = UiController::instance())
        ui->ShowNoticePopup(std::string(kStoreUnreadableKey), [] { QuitApplication(); });
    else
        QuitApplication();
    return true;
}

void EntryController::SetFields(const Fields& fields)
{
    m_uiPanelTerms = fields.uiPanelTerms;
    m_goTouchScreen = fields.goTouchScreen;
    m_entryCanvasAnim = fields.EntryCanvasAnim;
    m_btnReconnect = fields.btnReconnect;
    m_txtVersion = fields.txtVersion;
    m_loadingBar = fields.loadingBar;

    // The field holds a plain object, so its Button is looked up here; an object without one gets
    // no touch handler.
    if (m_goTouchScreen)
        if (auto* touch = m_goTouchScreen.Get()->GetComponent<engine::Button>())
            m_touchClick = touch->OnClick().Connect(engine::BindLive(this, &EntryController::OnTouchScreen));
    if (engine::Button* reconnect = m_btnReconnect.Get())
        m_reconnectClick = reconnect->OnClick().Connect(engine::BindLive(this, &EntryController::OnClickAuth));
}

void EntryController::Show(engine::GameObject* object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void EntryController::Awake()
{
    Show(m_goTouchScreen.Get(), false);
    // The reference is tested before GetGameObject is called through it; Show itself accepts null.
    Show(m_btnReconnect ? m_btnReconnect.Get()->GetGameObject() : nullptr, false);
    m_tryConnectCount = 0;
    if (UiText* version = m_txtVersion.Get())
        version->Set("Version " + engine::Application::Version() + " ");
    Show(m_loadingBar ? m_loadingBar.Get()->GetGameObject() : nullptr, false);
    if (UiPanelTerms* terms = m_uiPanelTerms.Get())
        terms->Hide();
}

void EntryController::Start()
{
    GameConfigController::instance()->ApplyConfig();
    if (SoundController* sound = SoundController::instance()) {
        sound->Initialize();
        sound->PlayBgmFadeIn(bgmAddr);
    }
    StartRoutine(Initialize());
}

engine::Routine EntryController::Initialize()
{
    AnimPlayer::Play(m_entryCanvasAnim.Get(), "intro");
    co_await engine::WaitForSeconds(kIntroSeconds);
    LocalizeController::Initialize();
    // Checked before the terms and the sign-in, so a stop here leaves both untouched. Localisation
    // comes first because the notice is given as a text key.
    if (StopOnUnreadableStore())
        co_return;
    if (GamePlayerPref::LoadTermsAgreement()) {
        co_await StartGame();
        co_await engine::NextFrame();
        co_return;
    }
    // This routine ends with the panel open; only OnTermsAccepted carries the start-up on.
    if (UiPanelTerms* terms = m_uiPanelTerms.Get())
        terms->Show(engine::BindLive(this, &EntryController::OnTermsAccepted));
    co_await engine::NextFrame();
}

void EntryController::OnTermsAccepted()
{
    GamePlayerPref::SaveTermAgreement(1);
    // A plain callback cannot co_await, so StartGame gets a routine of its own here, while
    // Initialize awaits it inside its own.
    StartRoutine(StartGame());
}

engine::Routine EntryController::StartGame()
{
    if (NetworkController* network = NetworkController::instance())
        co_await network->RequestServerStatus();
    // Read only after the awaited request has finished; earlier it would still hold the previous
    // status. Under maintenance no sign-in is started.
    if (NetworkController::ServerStatus.is_maintenance) {
        if (UiController* ui = UiController::instance())
            ui->ShowNoticePopup("SystemMaintenance", [] { QuitApplication(); });
        co_return;
    }
    // The try count is still 0 for this first sign-in, so with the default TryConnectMax its
    // failure offers the reconnect button.
    AuthController::instance()->ProcessAuth(engine::BindLive(this, &EntryController::AuthenticateCallback));
}

void EntryController::OnClickAuth()
{
    // Hidden while the sign-in runs, so a second press cannot start another; a failure below the
    // limit shows it again.
    Show(m_btnReconnect ? m_btnReconnect.Get()->GetGameObject() : nullptr, false);
    // Counted before the sign-in starts, so a result that arrives during the call sees this try.
    ++m_tryConnectCount;
    AuthController::instance()->Authenticate(engine::BindLive(this, &EntryController::AuthenticateCallback), false);
}

void EntryController::AuthenticateCallback(EAuthResult result)
{
    const bool succeeded = result == EAuthResult::AUTH_SUCCESS || result == EAuthResult::AUTH_SUCCESS_ANONYMOUS;
    // With TryConnectMax at 3, the first sign-in fails at count 0 and reconnects fail at 1 and 2,
    // each bringing the button back; the third reconnect fails at 3 and goes to the error route.
    // That makes four failed sign-ins in all.
    if (!succeeded && m_tryConnectCount >= TryConnectMax) {
        ErrorRoute::Process(kFailAuth);
        return;
    }
    if (NetworkController* network = NetworkController::instance())
        network->InitializeFromAuth(AuthController::instance()->UserId());

    if (result == EAuthResult::AUTH_SUCCESS) {
        StartRoutine(ProcessLoad());
        return;
    }
    UiController* ui = UiController::instance();
    // A guest sign-in waits for the notice to be confirmed before the load starts, unlike a full
    // sign-in, which loads at once.
    if (result == EAuthResult::AUTH_SUCCESS_ANONYMOUS) {
        if (ui)
            ui->ShowNoticePopup("USE_GUEST_ACCOUNT_DESC", engine::BindLive(this, [](EntryController& entry) {
                                    entry.StartRoutine(entry.ProcessLoad());
                                }));
        return;
    }
    if (ui)
        ui->ShowToast(LocalizeController::ToLocalize(AuthResultName(result)), true);
    Show(m_btnReconnect ? m_btnReconnect.Get()->GetGameObject() : nullptr, true);
}

engine::Routine EntryController::ProcessLoad()
{
    // With local data there is no log-in request; otherwise the load begins only after the request
    // has finished.
    if (!NetworkManager::Settings().isLocalData)
        if (NetworkController* network = NetworkController::instance())
            co_await network->RequestLogIn(nullptr);

    DataLoader* loader = DataLoader::instance();
    co_await loader->Begin(KorvanePlayer::Player(), engine::BindLive(this, &EntryController::UpdateLoadProgress));
    if (loader->Failed()) {
        engine::Log::Error("the start-up load failed: " + loader->FailureReason());
        // A backend failure already shows the error popup, whose confirmation quits.
        UiController* ui = UiController::instance();
        if (ui && ErrorPopupShown(ui))
            co_return;
        const KorvanePlayer* player = KorvanePlayer::Player();
        // Passes on the table the player could not read, or nullopt when there is no player to
        // ask.
        ShowLoadFailureNotice(player ? player->UnreadableTable() : std::nullopt);
        co_return;
    }
    ReadyForStartGame();
}

void EntryController::UpdateLoadProgress(float progressNormalized, const std::string& progressStr, bool pending)
{
    UiSliderMasked* bar = m_loadingBar.Get();
    if (!bar)
        return;
    // The bar is visible only while the loader reports pending; a call with pending false hides it
    // but still sets its last value.
    bar->GetGameObject()->SetActive(pending);
    bar->UpdateValue(progressNormalized, progressStr);
}

// Reached only after a load that did not fail. It shows the touch object that Awake hid and sets
// IDLE, without which Update ignores the back key.
void EntryController::ReadyForStartGame()
{
    AnimPlayer::Play(m_entryCanvasAnim.Get(), "idle");
    Show(m_goTouchScreen.Get(), true);
    m_state = EEntryState::IDLE;
}

void EntryController::OnTouchScreen()
{
    // Set before the scene request and never cleared, so GameController still sees the touch when
    // there is no SceneController.
    m_bTouchPressed = true;
    if (SceneController* scenes = SceneController::instance())
        scenes->ChangeScene(ESceneKey::LOBBY, nullptr);
}

void EntryController::Update()
{
    if (engine::InputDriver::KeyPressedThisFrame(engine::EKeyCode::ESCAPE) && m_state == EEntryState::IDLE)
        if (UiController* ui = UiController::instance())
            ui->ShowQuitPopup();
}

void GameController::Awake()
{
    if (engine::GameObject* entry = goEntry.Get())
        entry->SetActive(true);
    if (engine::GameObject* lobby = goLobby.Get())
        lobby->SetActive(false);
}

void GameController::Start() { StartRoutine(WaitForTouch()); }

engine::Routine GameController::WaitForTouch()
{
    engine::Ref<EntryController> entry = entryController;
    // The lambda holds its own copy of the reference. IsEmpty is tested first, so Get is not used
    // on an empty reference, and a missing entry controller ends the wait instead of blocking it
    // forever.
    co_await engine::WaitUntil([entry] { return entry.IsEmpty() || entry.Get()->TouchPressed(); });
    if (engine::GameObject* entryContent = goEntry.Get())
        entryContent->SetActive(false);
    if (engine::GameObject* lobby = goLobby.Get())
        lobby->SetActive(true);
}

} // namespace korvane
