#pragma once
// A boost turns a stored charge into bonus rewards. The one kind the game builds is the
// gold-per-kill boost: its charge refills by ChargeValue every ParamForCharge seconds of the game
// clock up to ChargeMax, reward items add charge up to the row's ValueMax, and each cleared
// chapter stage spends charge for bonus gold. The special abilities raise its maximum, its reward
// and its efficiency after every system has loaded.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "engine/text/date_time.h"
#include "engine/text/time_span.h"
#include "game/core/time/armed_timer.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/rewards/reward_container.h"

namespace Vessa {
struct RowBoost;
} // namespace Vessa

namespace korvane {

// One boost in the "Boost" record. LastChargeTimeTicks: UTC ticks of the start of the running
// refill interval (0 before any ran). ChargeMax includes the bonuses in force at the save.
struct BoostData {
    std::string Key;
    std::int64_t ValueCharged = 0;
    std::int64_t ChargeMax = 0;
    std::int64_t LastChargeTimeTicks = 0;
    ENGINE_JSON_FIELDS(Key, ValueCharged, ChargeMax, LastChargeTimeTicks)
};

class Boost {
public:
    explicit Boost(const Vessa::RowBoost& row) : Row(row) {}
    virtual ~Boost() = default;
    Boost(const Boost&) = delete;
    Boost& operator=(const Boost&) = delete;

    virtual void Load(const BoostData& record) = 0;
    virtual BoostData Save() const = 0;
    // Changes the charge by value (negative to spend).
    virtual void OnProcessBoost(std::int64_t value) = 0;
    // The bonus reward for value units, or none.
    virtual std::shared_ptr<RewardContainer> OnGetReward(std::int64_t value) = 0;

    const Vessa::RowBoost& Row;
    // Raised whenever the charge changes.
    engine::Signal<> onUpdated;
};

class GoldPerKillBoost final : public Boost {
public:
    explicit GoldPerKillBoost(const Vessa::RowBoost& row);

    // Catches up the intervals that passed while the game was closed. A saved charge at or above
    // the saved maximum is kept (up to ValueMax) without a catch-up; below it the catch-up fills
    // to that maximum at most and the refill goes on from the interval that was running. A saved
    // interval start after now (the clock was set back) adds nothing and starts the interval now.
    void Load(const BoostData& record) override;
    BoostData Save() const override;
    // A scaled change (the efficiency scales spending too); the refill stops at ChargeMax and
    // starts from now when none runs.
    void OnProcessBoost(std::int64_t value) override;
    // A bonus of the reward item: value × RewardValue × reward scale × efficiency, rounded.
    std::shared_ptr<RewardContainer> OnGetReward(std::int64_t value) override;

    // Charge from items: unscaled, up to the row's ValueMax, the timer untouched.
    void AddCharge(std::int64_t value);
    void IncreaseChargeMaxValue(std::int64_t n);
    void IncreaseRewardScale(float f) { _rewardScale += f; }
    void IncreaseEfficiencyScale(float f) { _efficiencyScale += f; }

    bool CanCharge() const { return ValueCharged < ChargeMax; }
    bool IsTimerRunning() const { return _timer.IsArmed(); }
    engine::DateTime TimerResetTime() const { return _timeTimerReset; }
    engine::TimeSpan ChargeInterval() const { return _chargeInterval; }
    // The time to the next charge.
    engine::TimeSpan RemainTime() const;
    // "<minutes> : <seconds>" of RemainTime.
    std::string strTimer() const;

    std::int64_t ValueCharged = 0;
    std::int64_t ChargeMax = 0;

private:
    // ValueCharged += round(efficiency × value), never below 0 and never raised past ChargeMax
    // (charge from items above it is kept until spent).
    void UpdateCharge(std::int64_t value);
    void UpdateTimer(engine::DateTime start);
    void OnTimer();

    engine::DateTime _timeTimerReset;
    engine::TimeSpan _chargeInterval;
    ArmedTimer _timer;
    float _rewardScale = 1.0f;
    float _efficiencyScale = 1.0f;
};

} // namespace korvane
