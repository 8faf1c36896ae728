#pragma once
// The ad-free period: rewards of item type REMOVE_ADS add days to it. While it runs BlockAds is
// set, and every rewarded-ad request is answered as watched without an ad. The expiry timer on the
// game clock ends it; the remove-ads popup shows that timer's remaining time. Saved as "Ads".

#include <cstdint>
#include <memory>

#include "engine/codec/json_fields.h"
#include "engine/text/time_span.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

class Timer;

struct AdsSystemData : IJsonRawData {
    // UTC ticks of the end of the period; 0 when there is none.
    std::int64_t BlockPeriodTicks = 0;
    ENGINE_JSON_FIELDS(BlockPeriodTicks)
};

class AdsSystem : public IJsonSerializable<AdsSystemData> {
public:
    // Ads show until a period is added or loaded.
    AdsSystem();
    ~AdsSystem() override;

    // Ads are removed (one flag for the process).
    static bool BlockAds() { return s_blockAds; }

    // Extends the period from its end, or starts one now when there is none, and saves.
    void AddExpirationPeriod(engine::TimeSpan period);
    // The running expiry timer, or none while ads are not removed.
    const std::shared_ptr<korvane::Timer>& Timer() const { return _timer; }
    std::int64_t ExpirationPeriodTicks() const { return _expirationPeriodTicks; }

    AdsSystemData Save() const override;
    // Takes the stored end (a negative one reads as 0) and arms the timer: an end that passed while
    // the game was closed, and a stored 0, end at the clock's next timer pass, which saves 0.
    void Load(const AdsSystemData* record) override;
    ETableName Table() const override { return ETableName::Ads; }

private:
    void ArmTimer();
    void ClearTimer();
    void OnBlockAdsExpired();
    void QueueSave() const;

    static inline bool s_blockAds = false;
    std::int64_t _expirationPeriodTicks = 0;
    std::shared_ptr<korvane::Timer> _timer;
};

} // namespace korvane
