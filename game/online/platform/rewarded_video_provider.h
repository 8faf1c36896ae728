#pragma once
// The provider of REWARDED_VIDEO: a rewarded ad of the ads service, kept loaded (reloaded after
// every close), shown behind the consent step, which runs once per run.

#include <memory>
#include <string>

#include "engine/platform/services/ads_service.h"
#include "game/online/platform/ads_base.h"

namespace korvane {

class RewardedVideoProvider : public AdsBase {
public:
    // Longest wait, in real seconds, for a reloaded ad to become ready before the next provider
    // is tried (a service that never makes it ready would otherwise hold the request for good).
    static constexpr double kReadyWaitSeconds = 5.0;

    RewardedVideoProvider(AdsData data, std::string androidTestUnit, std::string iosTestUnit);

    bool IsCmpTarget = false;
    bool IsCmpInit = false;

    engine::Routine Initialize() override;
    bool ShowAds(ResultCallback callback) override;
    engine::Routine CheckAndInitGdpr() override;
    engine::Routine ReLoadAds() override;
    bool IsReadyAds() const override;

    std::string RewardId() const;
    bool HoldsAd() const { return m_ad != nullptr; }

private:
    void LoadSilently();
    void Hold(std::shared_ptr<engine::platform::IRewardedAd> ad);
    void DestroyAd();
    engine::Routine ConsentStep();

    std::shared_ptr<engine::platform::IRewardedAd> m_ad;
    std::string m_androidTestUnit;
    std::string m_iosTestUnit;
    bool m_consentStarted = false;
    bool m_showAnswered = false; // the shown ad reported paid, reward or failure
    // Answers of the service read it to tell that this provider is still there.
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};

} // namespace korvane
