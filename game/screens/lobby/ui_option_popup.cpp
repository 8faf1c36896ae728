/*
 * Runs the sound settings and the option popup around them. UiSoundConfig copies the stored
 * volumes and mutes into its widgets, then listens to the sliders and sends changes back through
 * GameConfigController. UiOptionPopup refreshes that view on show and clears it on hide, and keeps
 * its own subscriber for the language buttons alone. Account linking is a round trip:
 * OnClickLinkAccount raises a pending flag and the busy indicator, and LinkAccountCallback lowers
 * both whatever the result.
 */
#include "game/screens/lobby/ui_option_popup.h"

#include <cmath>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/platform/device_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "game/online/network_manager.h"
#include "game/online/platform/auth_controller.h"
#include "game/player/game_config_controller.h"
#include "game/screens/widgets/const_str.h"
#include "game/services/media/localize_controller.h"
#include "game/services/scenes/scene_controller.h"
#include "game/ui/drag_detection.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_panel_terms.h"

namespace korvane {

// --- UiSoundConfig -----------------------------------------------------------------------------------

namespace {

// The stored volume's whole part (0 to 100) as the slider's number.
std::string VolumeText(float volume) { return std::to_string(static_cast<int>(std::floor(volume))); }

// Touches the controller's instance when no asset is there yet, then reads the asset again. The
// result can still be null, so callers test it before reading.
GameConfigAsset* Config()
{
    if (!GameConfigController::ConfigAsset())
        GameConfigController::instance();
    return GameConfigController::ConfigAsset().get();
}

} // namespace

void UiSoundConfig::Awake()
{
    Config();
    for (UiSlider* slider : {bgmSlider.Get(), sfxSlider.Get()})
        if (slider)
            slider->SetRange(0.0f, 1.0f);
}

void UiSoundConfig::RefreshBgmVolume()
{
    const GameConfigAsset* config = Config();
    if (UiSlider* slider = bgmSlider.Get(); slider && config)
        slider->Set(config->BgmVolumeNormalized(), VolumeText(config->BgmVolume));
}

void UiSoundConfig::RefreshSfxVolume()
{
    const GameConfigAsset* config = Config();
    if (UiSlider* slider = sfxSlider.Get(); slider && config)
        slider->Set(config->SfxVolumeNormalized(), VolumeText(config->SfxVolume));
}

void UiSoundConfig::RefreshMutes()
{
    const GameConfigAsset* config = Config();
    if (!config)
        return;
    if (engine::GameObject* mark = goBgmMute.Get())
        mark->SetActive(config->bBgmMute);
    if (engine::GameObject* mark = goSfxMute.Get())
        mark->SetActive(config->bSfxMute);
}

void UiSoundConfig::RefreshUi()
{
    RefreshBgmVolume();
    RefreshSfxVolume();
    RefreshMutes();
    // The handlers are connected after the values are set, so the first fill does not come back as
    // a user's change. A repeated call adds connections again, so Clear has to run first;
    // otherwise one slider move would be handled twice.
    if (UiSlider* slider = bgmSlider.Get(); slider && slider->Slider)
        _subscriber.Add(slider->Slider->OnValueChanged().Connect(
            engine::BindLive(this, [](UiSoundConfig& view, float value) { view.OnBgmSliderChanged(value); })));
    if (UiSlider* slider = sfxSlider.Get(); slider && slider->Slider)
        _subscriber.Add(slider->Slider->OnValueChanged().Connect(
            engine::BindLive(this, [](UiSoundConfig& view, float value) { view.OnSfxSliderChanged(value); })));
}

void UiSoundConfig::OnClickBgmBtn()
{
    GameConfigController::instance()->ToggleBgmMute();
    RefreshMutes();
}

void UiSoundConfig::OnClickSfxBtn()
{
    GameConfigController::instance()->ToggleSfxMute();
    RefreshMutes();
}

void UiSoundConfig::OnBgmSliderChanged(float value)
{
    // The mute test is essential because OnClickBgmBtn toggles: called without it, moving the
    // slider of an audible channel would mute it. Going through the button handler also updates
    // the mute mark.
    if (const GameConfigAsset* config = Config(); config && config->bBgmMute)
        OnClickBgmBtn();
    GameConfigController::instance()->OnBgmVolumeChanged(value);
    RefreshBgmVolume();
}

void UiSoundConfig::OnSfxSliderChanged(float value)
{
    if (const GameConfigAsset* config = Config(); config && config->bSfxMute)
        OnClickSfxBtn();
    GameConfigController::instance()->OnSfxVolumeChanged(value);
    RefreshSfxVolume();
}

// --- UiOptionPopup -----------------------------------------------------------------------------------

void UiOptionPopup::OnAwakeInit()
{
    if (engine::GameObject* list = goSelectLanguage.Get())
        list->SetActive(false);
}

void UiOptionPopup::OnShow()
{
    // Dragging stays off while the popup is shown. OnHide is the other half of this pair and must
    // run to turn it on again.
    if (DragDetection* drag = DragDetection::instance())
        drag->SetEnableDetection(false);
    RefreshUi();
}

void UiOptionPopup::OnHide()
{
    if (DragDetection* drag = DragDetection::instance())
        drag->SetEnableDetection(true);
    if (UiSoundConfig* sound = uiSoundConfig.Get())
        sound->Clear();
    _subscriber.Clear();
}

void UiOptionPopup::RefreshUi()
{
    if (engine::GameObject* list = goSelectLanguage.Get())
        list->SetActive(false);
    if (UiSoundConfig* sound = uiSoundConfig.Get()) {
        // RefreshUi also runs after a link attempt, while the popup may still be showing, so the
        // old slider connections have to go first.
        sound->Clear();
        sound->RefreshUi();
    }
    AuthController* auth = AuthController::HasInstance() ? AuthController::instance() : nullptr;
    // Having no auth controller counts as being a guest, so the link button is offered rather than
    // the linked mark.
    const bool guest = !auth || auth->IsGuest();
    if (engine::GameObject* link = goDoLink.Get())
        link->SetActive(guest);
    if (engine::GameObject* linked = goLinked.Get())
        linked->SetActive(!guest);
    if (engine::Image* social = imgSocial.Get()) {
        std::string_view sprite = kPlayGamesSprite;
        // Guest is tested before the platform, so a guest on iOS gets the guest sprite. A linked
        // account on any platform but iOS gets the Play Games one.
        if (guest)
            sprite = kGuestSprite;
        else if (engine::Application::Platform() == engine::EPlatformKind::IOS)
            sprite = kGameCenterSprite;
        social->SetSprite(std::string(sprite));
    }
}

void UiOptionPopup::OnClickSelectLanguage()
{
    if (engine::GameObject* list = goSelectLanguage.Get())
        list->SetActive(true);
    // Opening the list twice without a choice would otherwise connect each button twice, and one
    // click would change the language twice.
    _subscriber.Clear();
    for (const LanguageBtnTemplate& entry : LanguageBtnTemplates) {
        UiButton* button = entry.Button.Get();
        if (!button)
            continue;
        // The current language's button becomes the event system's selected object, so the list
        // opens with it marked.
        if (entry.Language == LocalizeController::Language())
            if (engine::EventSystem* events = engine::EventSystem::Current())
                events->SetSelectedGameObject(button->GetGameObject());
        _subscriber.Add(button->onClick.Connect(
            engine::BindLive(this, [](UiOptionPopup& popup, UiButton* clicked) { popup.OnSelectLanguage(clicked); })));
    }
}

void UiOptionPopup::OnSelectLanguage(UiButton* button)
{
    if (engine::GameObject* list = goSelectLanguage.Get())
        list->SetActive(false);
    _subscriber.Clear();
    // The signal brings only the button, so its language is found by comparing pointers with the
    // entries. A button that is in no entry changes nothing.
    for (const LanguageBtnTemplate& entry : LanguageBtnTemplates)
        if (entry.Button.Get() == button)
            LocalizeController::ForceChangeLang(entry.Language);
}

void UiOptionPopup::OnClickCopyUserId() { engine::DeviceServices::SetClipboardText(NetworkManager::Settings().Uuid()); }

// Allows one attempt at a time: the flag set here makes further clicks return until
// LinkAccountCallback resets it.
void UiOptionPopup::OnClickLinkAccount()
{
    if (_pendingLink)
        return;
    // Written only when the key is absent, so a second attempt keeps the user id saved by the
    // first one instead of replacing it.
    if (!engine::Prefs::HasKey(oldUidKey))
        engine::Prefs::SetString(oldUidKey, NetworkManager::Settings().Uuid());
    _pendingLink = true;
    UiController* ui = UiController::instance();
    if (ui)
        ui->ActiveNetWorking(true);
    AuthController* auth = AuthController::instance();
    if (!auth) {
        // Uses the normal failure path, which also resets the pending flag and the busy indicator.
        LinkAccountCallback(EAuthResult::AUTH_FAILED);
        return;
    }
    auth->Authenticate(
        engine::BindLive(this, [](UiOptionPopup& popup, EAuthResult result) { popup.LinkAccountCallback(result); }),
        true);
}

void UiOptionPopup::LinkAccountCallback(EAuthResult result)
{
    // Reset before the result is looked at, so a new attempt is possible after a failure.
    _pendingLink = false;
    RefreshUi();
    UiController* ui = UiController::instance();
    if (result != EAuthResult::AUTH_SUCCESS) {
        if (ui) {
            ui->ShowToast(LocalizeController::ToLocalize(ConstStr::LK_Link_Fail), true);
            ui->ActiveNetWorking(false);
        }
        return;
    }
    UiPopup::HidePopup(this);
    // Without a UI controller the popup still closes, but there is no notice and so no return to
    // the entry scene.
    if (!ui)
        return;
    ui->ActiveNetWorking(false);
    // The callback captures nothing, so it does not depend on this popup, which is already hidden,
    // still being alive.
    ui->ShowNoticePopup(std::string(ConstStr::LK_Notice_Restart), [] {
        if (SceneController* scenes = SceneController::instance())
            scenes->ChangeScene(ESceneKey::ENTRY);
    });
}

std::string UiOptionPopup::GetURL(std::string_view linkId)
{
    const auto setting = engine::AssetStore::Main().Load<TermsSetting>(TermsSetting::kAddress);
    // Empty when the settings asset does not load; the choice for an unknown id is left to the
    // asset itself.
    return setting ? setting->GetURL(linkId) : std::string();
}

void UiOptionPopup::OnClickTOS() { engine::DeviceServices::OpenURL(GetURL(LINK_ID_TERMS_OF_USE)); }

void UiOptionPopup::OnClickPrivacyPolicy() { engine::DeviceServices::OpenURL(GetURL(LINK_ID_PRIVACY_POLICY)); }

} // namespace korvane
