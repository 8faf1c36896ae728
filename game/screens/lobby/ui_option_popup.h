#pragma once
// The lobby's settings screen.
//
//   UiOptionPopup  music and effect volumes with mute buttons (UiSoundConfig), the language list
//                  (the Localize languages; the choice is stored and every localised text
//                  follows), the user id copied to the clipboard, account linking for a guest
//                  (a restart from the title after a successful link), and the terms-of-use and
//                  privacy-policy pages.
//   UiSoundConfig  the two volume sliders and their mute marks over the game settings; a slider
//                  moved while its channel is muted unmutes it first. The option popup and the
//                  stage's pause popup refresh it when they show and clear it when they hide.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/events/subscriber.h"
#include "game/online/platform/e_auth_result.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup.h"

#include "game/ui/ui_button.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine

namespace korvane {

class UiSlider;

class UiSoundConfig : public UiComponent {
public:
    engine::Ref<UiSlider> bgmSlider;
    engine::Ref<UiSlider> sfxSlider;
    engine::Ref<engine::GameObject> goBgmMute;
    engine::Ref<engine::GameObject> goSfxMute;

    void RefreshUi();
    void Clear() { _subscriber.Clear(); }
    void RefreshBgmVolume();
    void RefreshSfxVolume();
    void OnClickBgmBtn();
    void OnClickSfxBtn();
    void OnBgmSliderChanged(float value);
    void OnSfxSliderChanged(float value);

protected:
    void Awake() override;
    void OnDestroy() override { Clear(); }

private:
    void RefreshMutes();

    Subscriber _subscriber;
};

class UiOptionPopup : public UiPopup {
public:
    static constexpr std::string_view kGuestSprite = "Atlas/ui.spriteatlas[guest]";
    static constexpr std::string_view kGameCenterSprite = "Atlas/ui.spriteatlas[gamecenter]";
    static constexpr std::string_view kPlayGamesSprite = "Atlas/ui.spriteatlas[googleplay]";
    static constexpr std::string_view LINK_ID_TERMS_OF_USE = "terms_of_use";
    static constexpr std::string_view LINK_ID_PRIVACY_POLICY = "privacy_policy";

    struct LanguageBtnTemplate {
        int Language = 0;
        engine::Ref<UiButton> Button;
    };

    engine::Ref<UiSoundConfig> uiSoundConfig;
    engine::Ref<engine::GameObject> goSelectLanguage;
    std::vector<LanguageBtnTemplate> LanguageBtnTemplates;
    engine::Ref<engine::GameObject> goLinked;
    engine::Ref<engine::GameObject> goDoLink;
    engine::Ref<engine::Image> imgSocial;
    std::string oldUidKey = "oldUidKey";

    UiOptionPopup()
    {
        HideWhenClick = true;
        EnableStack = true;
    }

    void OnAwakeInit() override;
    void OnShow() override;
    void OnHide() override;
    EPopupLayer Layer() const override { return EPopupLayer::SYSTEM; }
    void RefreshUi();

    void OnClickSelectLanguage();
    void OnSelectLanguage(UiButton* button);
    void OnClickCopyUserId();
    void OnClickLinkAccount();
    void OnClickTOS();
    void OnClickPrivacyPolicy();
    void LinkAccountCallback(EAuthResult result);

    bool PendingLink() const { return _pendingLink; }
    // The address of a link id of the terms settings for the device's language; the home page for
    // an unknown id.
    static std::string GetURL(std::string_view linkId);

private:
    Subscriber _subscriber;
    bool _pendingLink = false;
};

} // namespace korvane
