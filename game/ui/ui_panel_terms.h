#pragma once
// The terms panel of the first start: the player reads the terms and accepts them with "btnOk";
// a tap on a link of the text opens that link's address from the terms settings.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/json_fields.h"
#include "engine/core/behaviour.h"
#include "engine/reactive/signal.h"

namespace korvane {

struct TermsSetting {
    static constexpr std::string_view kAddress = "DataAsset/terms_setting.asset";
    static constexpr std::string_view LINK_ID_TERMS_OF_USE = "terms_of_use";
    static constexpr std::string_view LINK_ID_PRIVACY_POLICY = "privacy_policy";
    // Link id in the terms text -> the address it opens.
    std::map<std::string, std::string> links;
    // The pages the options open: the home page, and the two documents, whose addresses end in
    // the Korean suffix on a device in Korean and in the English one on any other.
    std::string urlHome;
    std::string urlTermsOfUse;
    std::string urlPrivacyPolicy;
    std::string termsKr;
    std::string termsEn;
    std::string privacyKr;
    std::string privacyEn;
    ENGINE_JSON_FIELDS(links, urlHome, urlTermsOfUse, urlPrivacyPolicy, termsKr, termsEn, privacyKr, privacyEn)

    // The address of a link id for the device's system language; the home page for any other id.
    std::string GetURL(std::string_view linkId) const;
};

class UiPanelTerms : public engine::Behaviour {
public:
    // Loads the terms settings when missing, shows the panel and keeps the callback, which runs
    // after the panel hides itself on acceptance.
    void Show(std::function<void()> callback);
    void Hide();
    void OnClickOk();
    // A tap on the link id: opens its address (through the link opener); false for an unknown id.
    bool OnClickLink(const std::string& linkId);

    const TermsSetting* Setting() const { return m_setting.get(); }

    // Where addresses are opened; unset, the system browser (engine DeviceServices).
    static inline std::function<void(const std::string& address)> linkOpener;

protected:
    void Awake() override;

private:
    std::shared_ptr<const TermsSetting> m_setting;
    std::function<void()> m_callback;
    engine::ScopedConnection m_ok;
};

} // namespace korvane
