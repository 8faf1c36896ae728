/*
 * Gives ad providers do-nothing default steps and a time gate for shows.
 */
#include "game/online/platform/ads_base.h"

#include "engine/routine/waits.h"
#include "engine/runtime/time.h"

namespace korvane {

engine::Routine AdsBase::Initialize() { co_return; }

engine::Routine AdsBase::CheckAndInitGdpr() { co_await engine::NextFrame(); }

engine::Routine AdsBase::ReLoadAds() { co_return; }

bool AdsBase::ShowAds(ResultCallback callback)
{
    const double now = engine::Time::RealtimeSinceStartup();
    // LastLoadTime starts at 0: a show at 3 s is refused, one at 5 s passes. Refusal keeps the
    // stored callback.
    if (now - LastLoadTime < WaitLoadTime) {
        if (callback)
            callback(EAdsResult::FAIL_DELAY_TIME);
        return false;
    }
    m_resultCallBack = std::move(callback);
    LastLoadTime = now;
    isReward = false;
    return true;
}

} // namespace korvane
