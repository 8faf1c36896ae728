/*
 * Keeps the end of the ad-free period as ticks, together with a timer that ends it and a
 * process-wide flag. Adding a period and loading one both go through ArmTimer, which brings the
 * flag and timer in line with the ticks. Expiry resets all three and saves.
 */
#include "game/progression/ads/ads_system.h"

#include "engine/log/log.h"
#include "game/core/time/time_manager.h"
#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"

namespace korvane {

// The flag is static and outlives an instance, so a new system clears what an earlier one left.
AdsSystem::AdsSystem() : IJsonSerializable(JsonRecordIoOf<AdsSystemData>()) { s_blockAds = false; }

// The timer's callback holds this object, so the timer must leave the clock first.
AdsSystem::~AdsSystem() { ClearTimer(); }

void AdsSystem::AddExpirationPeriod(engine::TimeSpan period)
{
    // With 3 days left, adding 7 gives an end 10 days from now.
    const std::int64_t base = _expirationPeriodTicks != 0 ? _expirationPeriodTicks : TimeManager::Now().Ticks();
    _expirationPeriodTicks = (engine::DateTime(base) + period).Ticks();
    ArmTimer();
    QueueSave();
}

void AdsSystem::ArmTimer()
{
    ClearTimer();
    s_blockAds = _expirationPeriodTicks > 0;
    _timer = korvane::Timer::CreateEndTimeReserve(engine::DateTime(_expirationPeriodTicks, engine::EDateTimeKind::UTC),
                                                  [this] { OnBlockAdsExpired(); });
    TimeManager::AddTimer(_timer);
}

void AdsSystem::ClearTimer()
{
    if (!_timer)
        return;
    TimeManager::RemoveTimer(_timer);
    _timer = nullptr;
}

void AdsSystem::OnBlockAdsExpired()
{
    // The timer goes before the save, because Save reads the end from it and writes 0 when there
    // is none.
    ClearTimer();
    _expirationPeriodTicks = 0;
    s_blockAds = false;
    QueueSave();
}

AdsSystemData AdsSystem::Save() const
{
    AdsSystemData record;
    record.BlockPeriodTicks = _timer ? _timer->time.Ticks() : 0;
    return record;
}

void AdsSystem::Load(const AdsSystemData* record)
{
    if (!record)
        return;
    _expirationPeriodTicks = record->BlockPeriodTicks;
    if (_expirationPeriodTicks < 0) {
        engine::Log::Warning("the stored end of the ad-free period (" + std::to_string(_expirationPeriodTicks) +
                             " ticks) is before 0; it reads as no period");
        _expirationPeriodTicks = 0;
    }
    ArmTimer();
}

void AdsSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
