/*
 * Plays the rewarded-ad and consent flows from a script. Load records the unit and answers with a
 * ScriptedAd or an error; Show then waits the scripted time on the ServiceQueue, and Play raises
 * the scripted events in order. Ads read the service's script through a reference, so the service
 * has to outlive them. The consent side writes its TCF values to the preference store before it
 * answers.
 */
#include "engine/platform/services/scripted_ads.h"

#include <utility>

#include "engine/platform/services/service_queue.h"
#include "engine/prefs/preference_store.h"
#include "engine/runtime/application.h"

namespace engine::platform {

namespace {

// Has to be owned by a shared_ptr, as Load makes it: shared_from_this in Show throws
// std::bad_weak_ptr otherwise.
class ScriptedAd : public IRewardedAd, public std::enable_shared_from_this<ScriptedAd> {
public:
    ScriptedAd(std::string unit, ScriptedAdsService& service) : m_unit(std::move(unit)), m_service(service) {}

    // Reads the script at the moment of asking, so a change to canShow also affects ads loaded
    // earlier. After its first Show an ad is no longer ready.
    bool CanShowAd() const override { return !m_destroyed && !m_shown && m_service.script.canShow; }
    void SetEvents(RewardedAdEvents events) override { m_events = std::move(events); }
    void Destroy() override { m_destroyed = true; }
    const std::string& AdUnitId() const override { return m_unit; }

    void Show(std::function<void(bool rewarded)> userReward) override
    {
        m_shown = true;
        ++m_service.shows;
        const AdsScript& script = m_service.script;
        if (script.pauseDuringAd)
            Application::SetPaused(true);
        // A weak pointer, so a queued show does not keep alive an ad the game has let go. Its
        // events are then skipped, but the pause below still ends.
        std::weak_ptr<ScriptedAd> weak = shared_from_this();
        // The events and the pause flag are copied now, so a script changed while the ad is up
        // does not separate the pause from its release.
        ServiceQueue::Post(script.showSeconds,
                           [weak, events = script.events, pause = script.pauseDuringAd, userReward] {
                               if (auto ad = weak.lock())
                                   ad->Play(events, userReward);
                               // Released by a further post, so the pause still holds until this
                               // callback has returned.
                               if (pause)
                                   ServiceQueue::Post(0.0, [] { Application::SetPaused(false); });
                           });
    }

private:
    void Play(const std::vector<EAdEvent>& events, const std::function<void(bool)>& userReward)
    {
        // A destroyed ad raises nothing more; the events are copied since a handler may replace them.
        for (EAdEvent event : events) {
            // Checked before each event, as a handler may call Destroy: with PAID, REWARD, CLOSED,
            // destroying the ad in the reward answer means CLOSED is not raised.
            if (m_destroyed)
                return;
            RewardedAdEvents handlers = m_events;
            switch (event) {
            case EAdEvent::PAID:
                if (handlers.paid)
                    handlers.paid();
                break;
            case EAdEvent::REWARD:
            case EAdEvent::NO_REWARD:
                // REWARD passes true and NO_REWARD false; a script with neither never calls
                // userReward.
                if (userReward)
                    userReward(event == EAdEvent::REWARD);
                break;
            case EAdEvent::FAILED:
                if (handlers.fullScreenFailed)
                    handlers.fullScreenFailed("scripted full-screen failure");
                break;
            case EAdEvent::CLOSED:
                if (handlers.fullScreenClosed)
                    handlers.fullScreenClosed();
                break;
            }
        }
    }

    std::string m_unit;
    ScriptedAdsService& m_service;
    RewardedAdEvents m_events;
    bool m_destroyed = false;
    bool m_shown = false;
};

} // namespace

void ScriptedAdsService::Initialize(std::function<void()> done)
{
    ServiceQueue::Post(script.initializeSeconds, std::move(done));
}

void ScriptedAdsService::Load(const std::string& adUnitId,
                              std::function<void(std::shared_ptr<IRewardedAd>, std::optional<std::string>)> answer)
{
    // Recorded ahead of the error check, so failed loads are listed too.
    loadedUnits.push_back(adUnitId);
    if (script.loadError) {
        ServiceQueue::Post(0.0, [answer = std::move(answer)] { answer(nullptr, "scripted load error"); });
        return;
    }
    auto ad = std::make_shared<ScriptedAd>(adUnitId, *this);
    // The queued lambda holds the ad until the answer; after that it lives only if the receiver
    // keeps the pointer.
    ServiceQueue::Post(0.0, [ad, answer = std::move(answer)] { answer(ad, std::nullopt); });
}

void ScriptedAdsService::RequestInfoUpdate(std::function<void(std::optional<std::string>)> answer)
{
    // The outcome is fixed at the call; nullopt means success.
    std::optional<std::string> error;
    if (script.consentUpdateError)
        error = "scripted consent update error";
    ServiceQueue::Post(0.0, [answer = std::move(answer), error] { answer(error); });
}

void ScriptedAdsService::LoadAndShowFormIfRequired(std::function<void(std::optional<std::string>)> answer)
{
    ++consentForms;
    std::optional<std::string> error;
    if (script.consentFormError)
        error = "scripted consent form error";
    const std::optional<TcfValues> tcf = script.tcf;
    ServiceQueue::Post(0.0, [answer = std::move(answer), error, tcf] {
        // Written before the answer, so the callback can read the new values. With an error or no
        // scripted tcf the store stays as it was.
        if (!error && tcf)
            WriteTcf(*tcf);
        answer(error);
    });
}

// Members left at their defaults are written too, so strings of an earlier consent do not linger
// beside new ones. The values are set without a Prefs::Save.
void ScriptedAdsService::WriteTcf(const TcfValues& values)
{
    Prefs::SetInt("IABTCF_gdprApplies", values.gdprApplies);
    Prefs::SetString("IABTCF_PurposeConsents", values.PurposeConsents);
    Prefs::SetString("IABTCF_VendorConsents", values.VendorConsents);
    Prefs::SetString("IABTCF_VendorLegitimateInterests", values.VendorLegitimateInterests);
    Prefs::SetString("IABTCF_PurposeLegitimateInterests", values.PurposeLegitimateInterests);
    Prefs::SetString("IABTCF_AddtlConsent", values.AddtlConsent);
}

} // namespace engine::platform
