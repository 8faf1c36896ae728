/*
 * Runs the lobby scene: LobbyManager drives the start-up routine and hands the player to
 * LobbyCanvas, which binds the player's level, experience, currencies and systems to the widgets.
 * Player values reach the texts and slider through subscriptions, tab selections pass a system to
 * the tab's view, and popup signals hide or restore the tab area. Awake and Start connect the
 * popup signals, Initialize connects the player, and OnDestroy releases those connections and the
 * experience tween.
 */
#include "game/screens/lobby/lobby_canvas.h"

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/slider.h"
#include "game/core/anim/anim_player.h"
#include "game/online/platform/ads_controller.h"
#include "game/player/game_config_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/screens/widgets/const_str.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/drag_detection.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_text.h"

namespace korvane {

// --- LobbyCanvas -------------------------------------------------------------------------------------

void LobbyCanvas::Awake()
{
    // The screen controller is made here in a lobby started without the entry scene.
    UiController::instance();
    _anim = GetComponent<engine::Animator>();
    _mainCanvas = GetComponentInParent<MainCanvas>(true);
    if (MainCanvas* canvas = _mainCanvas.Get())
        _attached = canvas->onPopupAttached.Connect(engine::BindLive(
            this, [](LobbyCanvas& lobby, UiPopup* popup, EPopupViewType type) { lobby.OnAttachPopup(popup, type); }));
}

void LobbyCanvas::Start()
{
    // The hide-all signal is static and not tied to one popup, so it can outlive this lobby;
    // OnDestroy has to disconnect it.
    _hideAll = UiPopup::onHideAll().Connect(engine::BindLive(this, [](LobbyCanvas& lobby) { lobby.OnHideAllPopup(); }));
}

void LobbyCanvas::OnDestroy()
{
    if (_subscriber)
        _subscriber->Clear();
    _subscriber.reset();
    _hideAll.Disconnect();
    _attached.Disconnect();
    // The tween writes to the slider over several frames and must not run on after the canvas is
    // gone.
    _expTween.Kill();
}

void LobbyCanvas::Initialize(KorvanePlayer* player)
{
    AnimPlayer::Play(_anim.Get(), ConstStr::ANIM_IDLE);
    // The subscriber's existence marks the first call with a player. A repeated Initialize skips
    // this block, so level, experience and button handlers are not connected twice.
    if (!_subscriber && player) {
        _subscriber = std::make_unique<Subscriber>();
        _subscriber->Add(player->Level().Subscribe(engine::BindLive(this, [](LobbyCanvas& lobby, int level) {
            if (UiText* text = lobby.TxtLevel.Get())
                text->Set(std::to_string(level));
        })));
        _subscriber->Add(player->LevelExp().Subscribe(
            engine::BindLive(this, [](LobbyCanvas& lobby, std::int64_t) { lobby.OnLevelExp(); })));
        if (UiButton* level = BtnLevel.Get())
            _subscriber->Add(level->onClick.Connect(
                engine::BindLive(this, [](LobbyCanvas& lobby, UiButton*) { lobby.OnClickLevel(); })));
    }
    // Outside the guard above, so the dots are pointed at the given player's systems on every
    // call.
    if (player) {
        if (RedDotBehaviour* dot = RedDotAccountLevel.Get())
            dot->Initialize(player->AccountLevelRewardSys());
        if (RedDotBehaviour* dot = RedDotGrade.Get())
            dot->Initialize(player->GradeChallengeSys());
    }
    // Must precede the loop over the group's tabs below, which relies on the tabs having received
    // their keys.
    InitializeTabs();
    for (auto* currency : {UiGold.Get(), UiDia.Get()}) {
        if (!currency)
            continue;
        // A currency without a reactive amount is left unbound, yet its click is still connected.
        if (const auto* amount = InventorySystem::ReactiveProp(currency->KeyName))
            currency->Initialize(currency->KeyName, *amount);
        currency->onClick.Connect(
            engine::BindLive(this, [](LobbyCanvas& lobby, UiCurrency* clicked) { lobby.OnClickUiCurrency(clicked); }));
    }
    // Hands data to every tab's view now, not just to HOME, so a page has its system before its
    // tab is first selected.
    if (UiTabGroup* group = TabMenu.Get())
        for (UiTab* tab : group->List())
            OnSelectTabGroup(tab);
    // Set last on purpose of order: OnLevelExp reads it to tell a real gain from the first fill,
    // so an experience notification arriving during the first Initialize moves the slider without
    // the gain effect.
    _player = player;
}

void LobbyCanvas::InitializeTabs()
{
    UiTabGroup* group = TabMenu.Get();
    if (!group)
        return;
    std::vector<UiTab::InitializeData> records;
    // Walks the enum by value, which needs its members to stay contiguous from SPECIAL_ABILITY (0)
    // to SHOP (4); that yields five records. The member names become the keys that
    // OnSelectTabGroup and OnClickUiCurrency look up.
    for (int menu = static_cast<int>(EMainMenu::SPECIAL_ABILITY); menu <= static_cast<int>(EMainMenu::SHOP); ++menu)
        records.push_back({std::string(engine::EnumName(static_cast<EMainMenu>(menu))), std::string()});
    group->Initialize(records, {},
                      engine::BindLive(this, [](LobbyCanvas& lobby, UiTab* tab) { lobby.OnSelectTabGroup(tab); }),
                      std::string(engine::EnumName(EMainMenu::HOME)), true, true);
    // The pager is built over the group, so the group's tabs have to be initialised first.
    if (UiTabViewScroller* scroller = TabMenuScroller.Get()) {
        scroller->Initialize(group);
        // The pager stands on HOME from the start: only its page is shown.
        scroller->HideContents();
    }
}

void LobbyCanvas::OnLevelExp()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (!player)
        return;
    // Stops the earlier tween so that two never write to the slider together. If a gain lands
    // while the bar is at 0.4 on its way to 0.5, the new tween carries on from 0.4 to the new
    // target.
    _expTween.Kill();
    if (_player) {
        if (UiText* fx = TxtFxLevelExp.Get())
            fx->Set("+" + std::to_string(player->LevelExpDelta()));
        AnimPlayer::Play(AnimLvExp.Get(), ConstStr::ANIM_GET_EXP);
    }
    if (engine::Slider* slider = SliderLevel.Get()) {
        // The callbacks run on later frames, so they hold a checked reference instead of the raw
        // pointer; once the slider is gone they read 0 and write nothing.
        const engine::Ref<engine::Slider> handle(slider);
        _expTween = engine::TweenManager::Default()
                        .To<float>([handle] { return handle ? handle->Value() : 0.0f; },
                                   [handle](float value) {
                                       if (handle)
                                           handle->SetValue(value);
                                   },
                                   player->LevelExpNormalized(), kExpTweenSeconds)
                        .SetTarget(slider)
                        .SetLink(this);
    }
    if (UiText* text = TxtLevelExp.Get())
        text->Set(player->LevelExpStr());
}

// Chooses the data by the tab's key: HOME and DICE take the whole player, the others their own
// system. A tab without a view, or a missing player, is skipped. A new EMainMenu member needs a
// branch here, or its view gets no data.
void LobbyCanvas::OnSelectTabGroup(UiTab* tab)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    UITabView* view = tab ? tab->view.Get() : nullptr;
    if (!player || !view)
        return;
    const std::string& key = tab->Data.key;
    if (key == engine::EnumName(EMainMenu::HOME) || key == engine::EnumName(EMainMenu::DICE))
        view->UpdateUi(Unowned(player), false);
    else if (key == engine::EnumName(EMainMenu::SHOP))
        view->UpdateUi(Unowned(player->ShopSys()), false);
    else if (key == engine::EnumName(EMainMenu::CHALLENGE))
        view->UpdateUi(Unowned(player->ChallengeSys()), false);
    else if (key == engine::EnumName(EMainMenu::SPECIAL_ABILITY))
        view->UpdateUi(Unowned(player->SpecialAbilitySys()), false);
}

void LobbyCanvas::OnAttachPopup(UiPopup* popup, EPopupViewType viewType)
{
    if (viewType == EPopupViewType::FULL)
        OnAttachedFullPopup(popup);
}

void LobbyCanvas::OnAttachedFullPopup(UiPopup* popup)
{
    // The tab area is hidden before the null check, so even an attach without a popup hides it.
    if (engine::GameObject* panel = PanelTabView.Get())
        panel->SetActive(false);
    if (engine::GameObject* panel = PanelTabBtn.Get())
        panel->SetActive(false);
    if (!popup)
        return;
    // One removal per attach: the handler takes itself off the popup when it runs.
    auto connection = std::make_shared<engine::Connection>();
    *connection = popup->onHide.Connect(engine::BindLive(this, [connection](LobbyCanvas& lobby, UiPopup* hidden) {
        connection->Disconnect();
        lobby.OnHideFullPopup(hidden);
    }));
}

// Closing one full popup restores nothing, as others may still be open; the tab area returns in
// OnHideAllPopup.
void LobbyCanvas::OnHideFullPopup(UiPopup* popup) { (void)popup; }

void LobbyCanvas::OnHideAllPopup()
{
    if (engine::GameObject* panel = PanelTabView.Get())
        panel->SetActive(true);
    if (engine::GameObject* panel = PanelTabBtn.Get())
        panel->SetActive(true);
    if (DragDetection* drag = DragDetection::instance())
        drag->SetEnableDetection(true);
}

void LobbyCanvas::OnClickUiCurrency(UiCurrency* currency)
{
    (void)currency;
    UiTabGroup* group = TabMenu.Get();
    const std::string shop(engine::EnumName(EMainMenu::SHOP));
    UiTab* tab = group ? group->GetTab(shop) : nullptr;
    // An inactive or absent shop tab is treated as locked: the player gets the toast and the
    // selection stays where it is.
    if (tab && tab->IsActive) {
        group->Select(shop, true);
        return;
    }
    if (UiController* ui = UiController::instance())
        ui->ShowToast(LocalizeController::ToLocalize(ConstStr::LK_Feature_Locked), false);
}

void LobbyCanvas::OnClickLevel()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    UiController* ui = UiController::instance();
    if (!player || !ui)
        return;
    // The popup gets the player's own reward system through a non-owning pointer, so closing it
    // cannot delete the system.
    ui->ShowPopup<UiPopup>(lobby_address::kLevelRewardPopup, EPopupViewType::FULL,
                           Unowned(player->AccountLevelRewardSys()), true, false, false);
}

// --- LobbyManager ------------------------------------------------------------------------------------

void LobbyManager::Awake()
{
    LocalizeController::Initialize();
    // Nothing once the player was loaded at start-up; a lobby started on its own loads it here.
    if (KorvanePlayer* player = KorvanePlayer::instance())
        player->LocalLoad();
}

void LobbyManager::Start() { StartRoutine(StartLobby()); }

// Each co_await hands control back to the engine, so the lobby is already drawn and usable while
// later steps are pending. The canvas is filled before the first wait. The ads are awaited to
// their end, so a slow ads start delays both the tutorial and Started().
engine::Routine LobbyManager::StartLobby()
{
    if (GameConfigController* config = GameConfigController::instance())
        config->ApplyConfig();
    if (SoundController* sound = SoundController::instance()) {
        sound->Initialize();
        sound->PlayBgmFade(bgmAddr);
    }
    if (LobbyCanvas* canvas = lobbyCanvas.Get())
        canvas->Initialize(KorvanePlayer::Player());
    co_await engine::WaitForEndOfFrame();
    co_await engine::WaitForEndOfFrame();
    if (AdsController* ads = AdsController::instance())
        co_await ads->Initialize();
    // Calling an empty std::function throws, so a lobby without a tutorial has to be tested for
    // here.
    if (initializeTutorial)
        initializeTutorial();
    // Started() turns true one frame after the tutorial's initialisation was called, not in the
    // same frame.
    co_await engine::NextFrame();
    m_started = true;
}

void LobbyManager::Update()
{
    // Reacts to the press itself, so holding the key does not ask again each frame.
    if (!engine::Input::GetKeyDown(engine::EKeyCode::ESCAPE))
        return;
    if (UiController* ui = UiController::instance())
        ui->ShowQuitPopup();
}

} // namespace korvane
