// The rewarded-video ads service and its consent form. The consent form writes the IAB TCF v2
// values ("IABTCF_*") into the device's key-value store, where the game reads them. Every answer
// and ad event comes back on the main thread (service_queue.h).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine::platform {

struct RewardedAdEvents {
    std::function<void()> paid;
    std::function<void()> impression;
    std::function<void()> clicked;
    std::function<void()> fullScreenOpened;
    std::function<void()> fullScreenClosed;
    std::function<void(const std::string& error)> fullScreenFailed;
};

class IRewardedAd {
public:
    virtual ~IRewardedAd() = default;
    virtual bool CanShowAd() const = 0;
    virtual void SetEvents(RewardedAdEvents events) = 0;
    // userReward: whether the viewer earned the reward.
    virtual void Show(std::function<void(bool rewarded)> userReward) = 0;
    virtual void Destroy() = 0;
    virtual const std::string& AdUnitId() const = 0;
};

class IRewardedAdsService {
public:
    virtual ~IRewardedAdsService() = default;
    virtual void Initialize(std::function<void()> done) = 0;
    // Loads an ad for the unit: the ad, or none with the load error.
    virtual void
    Load(const std::string& adUnitId,
         std::function<void(std::shared_ptr<IRewardedAd> ad, std::optional<std::string> error)> answer) = 0;
};

class IConsentService {
public:
    virtual ~IConsentService() = default;
    // Answers an error text, or none.
    virtual void RequestInfoUpdate(std::function<void(std::optional<std::string> error)> answer) = 0;
    // Loads the form and shows it when consent is required; answers on dismissal.
    virtual void LoadAndShowFormIfRequired(std::function<void(std::optional<std::string> error)> answer) = 0;
};

} // namespace engine::platform
