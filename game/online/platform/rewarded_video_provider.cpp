/*
 * Keeps at most one rewarded ad and turns the ads service's events into results for the request
 * being shown. An ad enters through Hold, either from a background load or from ReLoadAds, and the
 * previous one is destroyed before the next load starts. Service callbacks that use the provider
 * first test a weak pointer to m_life, which expires with it. The consent outcome, IsCmpTarget
 * together with isNoAd, blocks showing an ad and loading one through ReLoadAds.
 */
#include "game/online/platform/rewarded_video_provider.h"

#include "engine/platform/services/platform_services.h"
#include "engine/routine/waits.h"
#include "engine/runtime/application.h"
#include "engine/runtime/time.h"
#include "game/online/platform/cmp_manager.h"
#include "game/online/platform/service_answer.h"

namespace korvane {

using engine::platform::IRewardedAd;
using engine::platform::PlatformServices;

RewardedVideoProvider::RewardedVideoProvider(AdsData data, std::string androidTestUnit, std::string iosTestUnit) :
      m_androidTestUnit(std::move(androidTestUnit)),
      m_iosTestUnit(std::move(iosTestUnit))
{
    // m_data belongs to the base class, so it cannot be set in the initializer list above.
    m_data = std::move(data);
}

std::string RewardedVideoProvider::RewardId() const
{
    const bool ios = engine::Application::Platform() == engine::EPlatformKind::IOS;
    if (m_data.IsTestMode)
        return ios ? m_iosTestUnit : m_androidTestUnit;
    return ios ? m_data.iOS_REWARD_ID : m_data.AOS_REWARD_ID;
}

engine::Routine RewardedVideoProvider::Initialize()
{
    auto done = ServiceAnswer<bool>::Make();
    PlatformServices::Ads().Initialize([done] { done->Set(true); });
    co_await engine::WaitUntil(done->Arrived());
    IsInit = true;
    // Not waited for: IsReady says the service is initialized, not that an ad is there, which is
    // why IsReadyAds checks m_ad as well.
    LoadSilently();
    IsReady = true;
}

void RewardedVideoProvider::DestroyAd()
{
    if (m_ad)
        m_ad->Destroy();
    m_ad.reset();
}

void RewardedVideoProvider::LoadSilently()
{
    DestroyAd();
    std::weak_ptr<int> life = m_life;
    PlatformServices::Ads().Load(RewardId(),
                                 [this, life](std::shared_ptr<IRewardedAd> ad, std::optional<std::string> error) {
                                     // life is tested first because this may dangle once it has
                                     // expired. A failed load leaves m_ad empty until the next
                                     // load.
                                     if (!life.expired() && ad && !error)
                                         Hold(std::move(ad));
                                 });
}

void RewardedVideoProvider::Hold(std::shared_ptr<IRewardedAd> ad)
{
    m_ad = std::move(ad);
    // The handlers take a weak pointer; a shared one would keep m_life alive and the expiry test
    // would never fire.
    std::weak_ptr<int> life = m_life;
    engine::platform::RewardedAdEvents events;
    events.paid = [this, life] {
        if (life.expired())
            return;
        isReward = true;
        // Marks the showing as answered, so the close event that follows does not report
        // FAIL_AD_REWARD_NONE on top of this result.
        m_showAnswered = true;
        Report(EAdsResult::SUCCESS);
    };
    events.fullScreenFailed = [this, life](const std::string&) {
        if (life.expired())
            return;
        isReward = true;
        m_showAnswered = true;
        Report(EAdsResult::FAIL_AD_FULLSCREEN_CONTENT);
    };
    events.fullScreenClosed = [this, life] {
        if (life.expired())
            return;
        // Closed without any answer: the request must still end.
        if (!m_showAnswered) {
            m_showAnswered = true;
            Report(EAdsResult::FAIL_AD_REWARD_NONE);
        }
        // The ad just shown is used up, so the next one starts loading now, whatever the result
        // was.
        LoadSilently();
    };
    m_ad->SetEvents(std::move(events));
}

bool RewardedVideoProvider::IsReadyAds() const
{
    if (!IsReady || (IsCmpTarget && isNoAd))
        return false;
    return m_ad && m_ad->CanShowAd();
}

bool RewardedVideoProvider::ShowAds(ResultCallback callback)
{
    if (!AdsBase::ShowAds(std::move(callback)))
        return false;
    if (!m_ad || (IsCmpTarget && isNoAd))
        return false;
    // Cleared before Show, since the service may answer during the call and a later reset would
    // wipe that answer out.
    m_showAnswered = false;
    std::weak_ptr<int> life = m_life;
    m_ad->Show([this, life](bool rewarded) {
        if (life.expired())
            return;
        m_showAnswered = true;
        // A paid event before the reward answer already earned it.
        Report(rewarded || isReward ? EAdsResult::SUCCESS : EAdsResult::FAIL_AD_REWARD_NONE);
    });
    return true;
}

engine::Routine RewardedVideoProvider::ReLoadAds()
{
    // Runs before the consent test, so a provider barred from showing ads also lets go of the one
    // it held.
    DestroyAd();
    if (IsCmpTarget && isNoAd)
        co_return;
    auto loaded = ServiceAnswer<std::shared_ptr<IRewardedAd>>::Make();
    PlatformServices::Ads().Load(RewardId(),
                                 [loaded](std::shared_ptr<IRewardedAd> ad, std::optional<std::string> error) {
                                     // An error becomes a null ad, so the wait below ends on
                                     // failure too and the null test after it covers both cases.
                                     loaded->Set(error ? nullptr : std::move(ad));
                                 });
    co_await engine::WaitUntil(loaded->Arrived());
    if (!loaded->value)
        co_return;
    Hold(loaded->value);
    // The held ad stays alive in m_ad while the routine waits (a plain pointer, see service_answer.h).
    const IRewardedAd* ad = m_ad.get();
    const double limit = engine::Time::RealtimeSinceStartup() + kReadyWaitSeconds;
    // The identity test must come first: once m_ad has been replaced, ad may point to a destroyed
    // object, and the short circuit keeps it from being used. An ad that arrives at 40.0 seconds
    // and never becomes ready ends the wait at 45.0.
    co_await engine::WaitUntil([this, ad, limit] {
        return m_ad.get() != ad || ad->CanShowAd() || engine::Time::RealtimeSinceStartup() >= limit;
    });
}

engine::Routine RewardedVideoProvider::CheckAndInitGdpr()
{
    co_await ConsentStep();
    // A second caller gets through ConsentStep at once while the first is still in it; this wait
    // holds both until the outcome is known. Every path that finishes the step must therefore set
    // IsCmpInit.
    co_await engine::WaitUntil([this] { return IsCmpInit; });
}

engine::Routine RewardedVideoProvider::ConsentStep()
{
    if (m_consentStarted)
        co_return;
    m_consentStarted = true;
    IsCmpTarget = false;
    if (!engine::Application::IsMobilePlatform()) {
        IsCmpInit = true; // no consent form off the phones
        co_return;
    }
    auto update = ServiceAnswer<std::optional<std::string>>::Make();
    PlatformServices::Consent().RequestInfoUpdate([update](std::optional<std::string> error) { update->Set(error); });
    co_await engine::WaitUntil(update->Arrived());
    if (update->value) {
        IsCmpInit = true; // no consent information: ads allowed
        co_return;
    }
    auto form = ServiceAnswer<std::optional<std::string>>::Make();
    PlatformServices::Consent().LoadAndShowFormIfRequired(
        [form](std::optional<std::string> error) { form->Set(error); });
    co_await engine::WaitUntil(form->Arrived());
    // A form error skips this block: IsCmpTarget stays false, so isNoAd blocks nothing.
    if (!form->value) {
        CmpManager::SetData();
        IsCmpTarget = CmpManager::isGdprOn;
        isNoAd = CmpManager::isGdprOn && !CmpManager::CanAdShow();
    }
    IsCmpInit = true;
}

} // namespace korvane
