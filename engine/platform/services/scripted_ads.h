// Desktop stand-ins of the rewarded-ads service and the consent form, scripted by a test or a
// services file. By default every ad loads, can be shown and pays its reward after one second.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "engine/platform/services/ads_service.h"

namespace engine::platform {

// What a shown ad does, in order: PAID the paid event, REWARD / NO_REWARD the user-reward answer,
// FAILED the full-screen failure, CLOSED the full-screen close.
ENGINE_ENUM(EAdEvent, PAID, REWARD, NO_REWARD, FAILED, CLOSED);

// The IAB TCF values the consent form writes.
struct TcfValues {
    int gdprApplies = 0;
    std::string PurposeConsents;
    std::string VendorConsents;
    std::string VendorLegitimateInterests;
    std::string PurposeLegitimateInterests;
    std::string AddtlConsent;
    ENGINE_JSON_FIELDS(gdprApplies, PurposeConsents, VendorConsents, VendorLegitimateInterests,
                       PurposeLegitimateInterests, AddtlConsent)
};

struct AdsScript {
    double initializeSeconds = 0.0;
    bool loadError = false;
    bool canShow = true; // whether a loaded ad is ready to be shown
    std::vector<EAdEvent> events{EAdEvent::PAID, EAdEvent::REWARD, EAdEvent::CLOSED};
    double showSeconds = 1.0; // real seconds on screen before the events
    // The application is paused while the ad is on screen (the events come during the pause).
    bool pauseDuringAd = false;
    bool consentUpdateError = false;
    bool consentFormError = false;
    std::optional<TcfValues> tcf; // written on a dismissal without error
    ENGINE_JSON_FIELDS(initializeSeconds, loadError, canShow, events, showSeconds, pauseDuringAd, consentUpdateError,
                       consentFormError, tcf)
};

class ScriptedAdsService : public IRewardedAdsService, public IConsentService {
public:
    AdsScript script;
    std::vector<std::string> loadedUnits; // ad unit of every load, for tests
    int shows = 0;
    int consentForms = 0;

    void Initialize(std::function<void()> done) override;
    void Load(const std::string& adUnitId,
              std::function<void(std::shared_ptr<IRewardedAd> ad, std::optional<std::string> error)> answer) override;
    void RequestInfoUpdate(std::function<void(std::optional<std::string> error)> answer) override;
    void LoadAndShowFormIfRequired(std::function<void(std::optional<std::string> error)> answer) override;

    // Writes the TCF values into the preference store as the form would.
    static void WriteTcf(const TcfValues& values);
};

} // namespace engine::platform
