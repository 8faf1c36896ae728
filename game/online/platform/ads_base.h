#pragma once
// The base of the ad providers, one per ADS_TYPE. It holds the 5-second gate: a show is accepted
// only when WaitLoadTime real seconds have passed since the last accepted one (and since start-up).

#include <functional>
#include <memory>

#include "engine/routine/routine.h"
#include "game/online/platform/ads_settings.h"

namespace korvane {

class AdsBase {
public:
    using ResultCallback = std::function<void(EAdsResult result)>;

    virtual ~AdsBase() = default;

    bool IsReady = false;
    bool isReward = false;
    AdsData m_data;
    ResultCallback m_resultCallBack;
    bool IsInit = false;
    bool isNoAd = false; // ads may not be shown (no consent)
    float WaitLoadTime = 5.0f;
    double LastLoadTime = 0.0; // real seconds since start-up of the last accepted show

    virtual engine::Routine Initialize();
    // true when the ad is on its way; false when it declined (with or without a result).
    virtual bool ShowAds(ResultCallback callback);
    virtual engine::Routine CheckAndInitGdpr();
    virtual engine::Routine ReLoadAds();
    virtual bool IsReadyAds() const { return false; }

protected:
    void Report(EAdsResult result) const
    {
        if (m_resultCallBack)
            m_resultCallBack(result);
    }
};

} // namespace korvane
