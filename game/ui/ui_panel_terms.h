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
    // Link id in the terms text -> the address it opens.
    std::map<std::string, std::string> links;
    ENGINE_JSON_FIELDS(links)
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
