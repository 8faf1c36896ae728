// The option popup: a volume moved while muted unmutes it and is stored, the language list, and
// account linking (the first device id kept, a failure told in a toast, a success restarting).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/device_services.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"
#include "game/online/network_manager.h"
#include "game/online/platform/auth_controller.h"
#include "game/player/game_config_controller.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/ui_option_popup.h"
#include "game/services/media/localize_controller.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_text.h"
#include "tests/game/screens/lobby/lobby_fixture.h"

namespace korvane::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Each test opens the popup through the lobby's own button and then drives it by taps, by slider
// values or by calling its click handlers directly. Results are read from the popup and from the
// stores behind it: the config asset, the preferences, the toasts and the last opened page.
class OptionPopupTest : public LobbyFixture {
protected:
    // Gives null when the button can't be tapped or the popup isn't found, so callers assert on
    // the result before using it.
    UiOptionPopup* Open()
    {
        if (!ui->Tap("btnOption"))
            return nullptr;
        Step();
        return Find<UiOptionPopup>("option_popup");
    }
};

TEST_F(OptionPopupTest, AMusicVolumeMovedWhileMutedUnmutesAndIsStoredWithItsWholePartShown)
{
    // The toggle comes before opening, so the popup has to pick up the muted state when it is
    // first shown.
    GameConfigController::instance()->ToggleBgmMute();
    UiOptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    UiSoundConfig& sound = *popup->uiSoundConfig.Get();
    EXPECT_TRUE(sound.goBgmMute->ActiveSelf());
    sound.bgmSlider->Slider->SetValue(0.375f);
    const GameConfigAsset& config = *GameConfigController::ConfigAsset();
    EXPECT_FALSE(config.bBgmMute);
    EXPECT_FALSE(sound.goBgmMute->ActiveSelf());
    // The slider runs from 0 to 1 and the config from 0 to 100: 0.375 is stored as 37.5, while the
    // label drops the fraction and shows 37, not 38.
    EXPECT_FLOAT_EQ(config.BgmVolume, 37.5f);
    EXPECT_EQ(sound.bgmSlider->TxtValue->Text(), "37");
    // This second move starts unmuted, so a handler that toggled the mute on every move, instead
    // of clearing it, would fail here.
    sound.bgmSlider->Slider->SetValue(0.9f);
    EXPECT_FALSE(config.bBgmMute);
    EXPECT_FLOAT_EQ(config.BgmVolume, 90.0f);
}

TEST_F(OptionPopupTest, ALanguageChosenFromTheListIsTheCurrentOneAndTheTextsFollow)
{
    UiOptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ui->Tap("btnSelectLanguage"));
    Step();
    EXPECT_TRUE(popup->goSelectLanguage->ActiveSelf());
    ASSERT_TRUE(ui->Tap("btnLang_Spanish"));
    Step();
    EXPECT_EQ(LocalizeController::Language(), 34);
    EXPECT_FALSE(popup->goSelectLanguage->ActiveSelf());
    // This text sits on the play button, so the change has to reach texts outside the language
    // list.
    EXPECT_EQ(Find<UiText>("btnPlay/txtPlay")->Text(), "Jugar");
    EXPECT_EQ(engine::Prefs::GetInt(LocalizeController::PREFS_KEY_LANGUAGE), 34);
}

TEST_F(OptionPopupTest, AFailedLinkIsToldKeepsTheAccountAndTheFirstDeviceIdStaysStored)
{
    int links = 0;
    // The replaced sign-in answers before it returns, and counts just the calls that ask for a
    // link.
    AuthController::SetSignIn([&links](bool link, const AuthController::Callback& answer) {
        links += link ? 1 : 0;
        answer(EAuthResult::AUTH_LINK_FAILED);
    });
    NetworkManager::Settings().SetUuid("device-1");
    UiOptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickLinkAccount();
    Step();
    EXPECT_EQ(links, 1);
    EXPECT_FALSE(popup->PendingLink());
    EXPECT_THAT(ToastTexts(), Contains(LocalizeController::ToLocalize("txt_linked_fail")));
    EXPECT_TRUE(popup->GetGameObject()->ActiveSelf()) << "the popup stays";
    EXPECT_EQ(engine::Prefs::GetString("oldUidKey"), "device-1");

    // With a new id in the settings, a second attempt that overwrote the stored key would leave
    // device-2 there.
    NetworkManager::Settings().SetUuid("device-2");
    popup->OnClickLinkAccount();
    Step();
    EXPECT_EQ(engine::Prefs::GetString("oldUidKey"), "device-1");
}

TEST_F(OptionPopupTest, ASuccessfulLinkClosesThePopupAndAsksForARestart)
{
    AuthController::SetSignIn([](bool, const AuthController::Callback& answer) { answer(EAuthResult::AUTH_SUCCESS); });
    UiOptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->OnClickLinkAccount();
    Step();
    EXPECT_FALSE(popup->GetGameObject()->ActiveSelf());
    // ElementsAre wants exactly one entry, so the restart notice must be the sole popup listed,
    // without a second notice beside it.
    EXPECT_THAT(PopupKeys(), ElementsAre(std::string(ui_address::kNoticePopup) + "|notice_restart"));
}

TEST_F(OptionPopupTest, TheTermsLinksOpenTheirPagesInTheDevicesLanguageAndAnUnknownIdTheHomePage)
{
    UiOptionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    // The system language is global state, so it is kept here and put back at the end.
    const engine::ESystemLanguage device = engine::Application::SystemLanguage();
    // French has no page of its own and falls back to lang=en; an unknown id gives the home page
    // with no language part.
    const struct {
        engine::ESystemLanguage language;
        std::string_view id;
        std::string address;
    } cases[] = {
        {engine::ESystemLanguage::KOREAN, "terms_of_use", "https://korvane.example/terms?lang=ko"},
        {engine::ESystemLanguage::KOREAN, "privacy_policy", "https://korvane.example/privacy?lang=ko"},
        {engine::ESystemLanguage::ENGLISH, "terms_of_use", "https://korvane.example/terms?lang=en"},
        {engine::ESystemLanguage::FRENCH, "privacy_policy", "https://korvane.example/privacy?lang=en"},
        {engine::ESystemLanguage::KOREAN, "unknown", "https://korvane.example/"},
    };
    for (const auto& c : cases) {
        engine::Application::SetSystemLanguage(c.language);
        EXPECT_EQ(UiOptionPopup::GetURL(c.id), c.address) << c.id;
    }
    // Set again so that the taps below don't depend on which case the table ends with.
    engine::Application::SetSystemLanguage(engine::ESystemLanguage::KOREAN);
    ASSERT_TRUE(ui->Tap("btnTOS"));
    Step();
    EXPECT_EQ(engine::DeviceServices::LastOpenedURL(), "https://korvane.example/terms?lang=ko");
    ASSERT_TRUE(ui->Tap("btnPrivacyPolicy"));
    Step();
    EXPECT_EQ(engine::DeviceServices::LastOpenedURL(), "https://korvane.example/privacy?lang=ko");
    engine::Application::SetSystemLanguage(device);
}

} // namespace
} // namespace korvane::testing
