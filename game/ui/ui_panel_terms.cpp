/*
 * Shows the terms, reports their acceptance and opens the links in them. Show loads the settings
 * and stores the callback, OnClickOk hides the panel and runs it, and OnClickLink finds nothing to
 * open until a first Show has loaded the links.
 */
#include "game/ui/ui_panel_terms.h"

#include "engine/runtime/application.h"

#include "engine/core/bind_live.h"
#include "engine/ui/button.h"

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/game_object.h"
#include "engine/platform/device_services.h"

namespace korvane {

void UiPanelTerms::Awake()
{
    for (engine::Button* button : GetComponentsInChildren<engine::Button>(true))
        if (button->GetGameObject()->Name() == "btnOk")
            m_ok = button->OnClick().Connect(engine::BindLive(this, &UiPanelTerms::OnClickOk));
}

void UiPanelTerms::Show(std::function<void()> callback)
{
    if (!m_setting) {
        m_setting = engine::AssetStore::Main().Load<TermsSetting>(TermsSetting::kAddress);
        if (!m_setting) // logged by the store; the panel still works, without links
            m_setting = std::make_shared<TermsSetting>();
    }
    m_callback = std::move(callback);
    GetGameObject()->SetActive(true);
}

std::string TermsSetting::GetURL(std::string_view linkId) const
{
    const bool korean = engine::Application::SystemLanguage() == engine::ESystemLanguage::KOREAN;
    // On a device in Korean, "terms_of_use" gives urlTermsOfUse followed directly by termsKr.
    if (linkId == LINK_ID_TERMS_OF_USE)
        return urlTermsOfUse + (korean ? termsKr : termsEn);
    if (linkId == LINK_ID_PRIVACY_POLICY)
        return urlPrivacyPolicy + (korean ? privacyKr : privacyEn);
    return urlHome;
}

void UiPanelTerms::Hide() { GetGameObject()->SetActive(false); }

void UiPanelTerms::OnClickOk()
{
    Hide();
    // Moved out before the call, so a callback that calls Show again can store a new one without
    // it being cleared, and a second click runs nothing.
    auto callback = std::move(m_callback);
    m_callback = nullptr;
    if (callback)
        callback();
}

bool UiPanelTerms::OnClickLink(const std::string& linkId)
{
    if (!m_setting)
        return false;
    auto link = m_setting->links.find(linkId);
    // Unlike GetURL, an unknown id does not fall back to the home page.
    if (link == m_setting->links.end())
        return false;
    if (linkOpener)
        linkOpener(link->second);
    else
        engine::DeviceServices::OpenURL(link->second);
    return true;
}

} // namespace korvane
