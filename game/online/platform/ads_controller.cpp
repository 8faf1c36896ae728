/*
 * Turns a request for a rewarded ad into a yes or no for the caller. Show answers at once when no
 * ad is due; otherwise ShowRoutine sets the providers up if needed, walks them and gives a ready
 * one a callback bound to the request's number. Results meet in RewardAdsCallback, and Deliver
 * passes one on once both a waiting callback and a result exist. m_request ties suspended routines
 * and late results to their request.
 */
#include "game/online/platform/ads_controller.h"

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/core/bind_live.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/online/platform/cmp_manager.h"
#include "game/online/platform/online_ui.h"
#include "game/online/platform/rewarded_video_provider.h"
#include "game/services/media/localize_controller.h"

namespace korvane {

namespace {

bool Rewards(EAdsResult result)
{
    // The player is also rewarded when the ad fails to display or no provider has one;
    // FAIL_DELAY_TIME or FAIL_NO_CONSENT, for example, gives false.
    return result == EAdsResult::SUCCESS || result == EAdsResult::FAIL_AD_FULLSCREEN_CONTENT ||
        result == EAdsResult::FAIL_NONE_VALID_ADS;
}

} // namespace

void AdsController::Show(RewardCallback callback)
{
    if (BlockAds()) {
        if (callback)
            callback(true);
        return;
    }
    if (m_freeLimited) {
        online_ui::ShowToast(LocalizeController::ToLocalize("txt_ad_event"), true);
        if (callback)
            callback(true);
        return;
    }
    StartRoutine(ShowRoutine(std::move(callback)));
}

AdsBase* AdsController::Provider(ADS_TYPE type) const
{
    auto it = m_dicAds.find(type);
    return it == m_dicAds.end() ? nullptr : it->second.get();
}

AdsBase::ResultCallback AdsController::ResultFor(int request)
{
    // The number is captured by value: if request 3 reports after ShowRoutine has moved m_request
    // on to 4, its result is dropped.
    return engine::BindLive(this, [request](AdsController& controller, EAdsResult result) {
        if (controller.m_request == request)
            controller.RewardAdsCallback(result);
    });
}

engine::Routine AdsController::ShowRoutine(RewardCallback callback)
{
    if (!m_initialized)
        co_await Initialize();
    if (m_dicAds.empty()) {
        if (callback)
            callback(false);
        co_return;
    }
    // A request still waiting is answered before the next one starts, so that each gets one answer.
    if (m_pending) {
        RewardCallback previous = std::move(m_pending);
        m_pending = nullptr;
        previous(false);
    }
    const int request = ++m_request;
    // Without this, a result left from the last request could be delivered to the new callback on
    // the next resume.
    m_result.reset();
    m_pending = std::move(callback);
    for (auto& [type, provider] : m_dicAds) {
        co_await provider->CheckAndInitGdpr();
        // Another request may have started during the wait; it has already answered this one with
        // false, so the routine just ends.
        if (m_request != request)
            co_return;
        if (provider->isNoAd)
            continue;
        if (!provider->IsReadyAds()) {
            co_await provider->ReLoadAds();
            if (m_request != request)
                co_return;
            if (!provider->IsReadyAds())
                continue;
        }
        if (provider->ShowAds(ResultFor(request)))
            co_return;
        // Declined with a result of its own (the time gate): that result answers the request.
        if (m_result)
            co_return;
    }
    // Reached when no provider took the request or left a result; Rewards counts this as true,
    // whereas an empty m_dicAds gave false above.
    RewardAdsCallback(EAdsResult::FAIL_NONE_VALID_ADS);
}

void AdsController::RewardAdsCallback(EAdsResult result)
{
    m_result = result;
    if (!m_paused)
        Deliver();
}

void AdsController::Deliver()
{
    if (!m_pending || !m_result)
        return;
    // Taken out before the call, so a further result finds nothing pending and the callback can
    // itself call Show.
    RewardCallback callback = std::move(m_pending);
    m_pending = nullptr;
    callback(Rewards(*m_result));
}

void AdsController::OnApplicationPause(bool paused)
{
    m_paused = paused;
    if (!paused)
        Deliver();
}

std::unique_ptr<AdsBase> AdsController::MakeProvider(const AdsData& data) const
{
    if (data.m_type == ADS_TYPE::REWARDED_VIDEO)
        return std::make_unique<RewardedVideoProvider>(data, m_setting->AOS_TEST_REWARD_ID,
                                                       m_setting->iOS_TEST_REWARD_ID);
    engine::Log::Error("AdsController: no provider for the ad kind " + std::string(engine::EnumName(data.m_type)));
    return nullptr;
}

engine::Routine AdsController::Initialize()
{
    if (m_initialized)
        co_return;
    if (m_initializing) {
        co_await engine::WaitWhile([this] { return m_initializing; });
        co_return;
    }
    if (!m_setting)
        m_setting = engine::AssetStore::Main().Load<AdsSettings>(AdsSettings::kAddress);
    // m_initialized stays false on this path, so a later call tries again.
    if (!m_setting || !m_setting->UseAds || m_setting->UseAds->empty())
        co_return;
    m_initializing = true;
    CmpManager::SetRule(m_setting->CmpVendorId, m_setting->CmpPurposes);
    // Keeps the list alive for the loop even if SetSetting replaces m_setting while a provider
    // initialises.
    const std::shared_ptr<const AdsSettings> setting = m_setting;
    for (const AdsData& entry : *setting->UseAds) {
        // The first entry of a type wins; a repeated one is skipped whole, its IsDefault and
        // IsFreeLimited included.
        if (m_dicAds.contains(entry.m_type))
            continue;
        if (entry.IsDefault) {
            m_DefaultType = entry.m_type;
            m_freeLimited = entry.IsFreeLimited;
        }
        std::unique_ptr<AdsBase> provider = MakeProvider(entry);
        if (!provider)
            continue;
        co_await provider->Initialize();
        m_dicAds[entry.m_type] = std::move(provider);
    }
    m_initialized = true;
    m_initializing = false;
}

void AdsController::OnDestroy()
{
    // A request still waiting is dropped here without an answer.
    m_pending = nullptr;
    m_dicAds.clear();
}

} // namespace korvane
