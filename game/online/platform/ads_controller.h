#pragma once
// Rewarded video ads for the shop: every request gets one reward decision. While ads are removed
// or the default provider is free-limited the answer is true without an ad; otherwise the
// providers are tried in order behind their consent step. An answer that comes while the
// application is paused is held until it runs again; the latest result of the request decides.
// Results belong to their request: one of an earlier request never answers a later one.

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "engine/routine/routine.h"
#include "game/core/singleton/singleton.h"
#include "game/online/platform/ads_base.h"
#include "game/online/platform/ads_settings.h"

namespace korvane {

class AdsController : public SceneSingleton<AdsController> {
public:
    using RewardCallback = std::function<void(bool rewarded)>;

    void Show(RewardCallback callback);
    // Makes and initialises the providers once; the lobby waits for it.
    engine::Routine Initialize();
    // The providers' answer to the current request.
    void RewardAdsCallback(EAdsResult result);
    void OnApplicationPause(bool paused) override;

    // Whether ads are removed (the remove-ads period); false while nothing answers it.
    static void SetBlockAdsQuery(std::function<bool()> query) { s_blockAds = std::move(query); }
    static bool BlockAds() { return s_blockAds && s_blockAds(); }

    // Replaces the settings asset (before Initialize).
    void SetSetting(std::shared_ptr<const AdsSettings> setting) { m_setting = std::move(setting); }
    bool IsInitialized() const { return m_initialized; }
    bool FreeLimited() const { return m_freeLimited; }
    ADS_TYPE DefaultType() const { return m_DefaultType; }
    AdsBase* Provider(ADS_TYPE type) const;
    std::optional<EAdsResult> LastResult() const { return m_result; }

protected:
    void OnDestroy() override;

private:
    engine::Routine ShowRoutine(RewardCallback callback);
    std::unique_ptr<AdsBase> MakeProvider(const AdsData& data) const;
    AdsBase::ResultCallback ResultFor(int request);
    void Deliver();

    std::shared_ptr<const AdsSettings> m_setting;
    std::map<ADS_TYPE, std::unique_ptr<AdsBase>> m_dicAds;
    ADS_TYPE m_DefaultType = ADS_TYPE::REWARDED_VIDEO;
    bool m_freeLimited = false;
    std::optional<EAdsResult> m_result;
    RewardCallback m_pending;
    int m_request = 0;
    bool m_paused = false;
    bool m_initialized = false;
    bool m_initializing = false;
    static inline std::function<bool()> s_blockAds;
};

} // namespace korvane
