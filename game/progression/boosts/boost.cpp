/*
 * Runs the gold-per-kill charge: a timer refills it up to ChargeMax, OnProcessBoost changes it and
 * OnGetReward works out the bonus. Each timer run adds one ChargeValue and starts the next while
 * there is room. Save stores the charge, its maximum and the interval's start, from which Load
 * credits the intervals that passed while the game was closed. Integer sums and products saturate
 * instead of wrapping.
 */
#include "game/progression/boosts/boost.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/log/log.h"
#include "game/core/time/time_manager.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// The nearest 64-bit integer, halves to even; saturating.
std::int64_t RoundHalfEven(float value)
{
    if (std::isnan(value))
        return 0;
    // The bound lies just under 2^63 (about 9.223e18), so the cast below stays in range. In the
    // default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
    if (value >= 9.2e18f)
        return kMax;
    if (value <= -9.2e18f)
        return -kMax;
    return static_cast<std::int64_t>(std::nearbyint(value));
}

std::int64_t SaturatingMultiply(std::int64_t a, std::int64_t b)
{
    std::int64_t product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return (a < 0) != (b < 0) ? -kMax : kMax;
    return product;
}

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // A sum overflows only when both operands have the same sign, so the sign of b alone gives the
    // direction.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? kMax : -kMax;
    return sum;
}

engine::TimeSpan ParseInterval(const Vessa::RowBoost& row)
{
    double seconds = 0.0;
    const std::string& text = row.ParamForCharge;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // Written as a negation so that NaN, which from_chars accepts, is refused too. The zero span
    // returned here is what UpdateTimer and Load recognise as no refill.
    if (error != std::errc() || end != text.data() + text.size() || !(seconds > 0.0)) {
        engine::Log::Error("the Boost row \"" + row.Key + "\" has the charge interval \"" + text +
                           "\", which is not a number of seconds above 0; it does not refill");
        return engine::TimeSpan();
    }
    return engine::TimeSpan::FromSeconds(seconds);
}

} // namespace

GoldPerKillBoost::GoldPerKillBoost(const Vessa::RowBoost& row) :
      Boost(row),
      ValueCharged(row.DefaultValue),
      ChargeMax(row.ChargeMax),
      _chargeInterval(ParseInterval(row))
{}

void GoldPerKillBoost::UpdateCharge(std::int64_t value)
{
    const std::int64_t change = RoundHalfEven(_efficiencyScale * static_cast<float>(value));
    std::int64_t next = SaturatingAdd(ValueCharged, change);
    // A gain stops at ChargeMax but never pulls down a charge that is already above it. With a
    // maximum of 100, 90 plus 20 gives 100, and 150 plus 20 stays 150. Losses skip this cap and
    // stop at 0.
    if (change > 0)
        next = std::min(next, std::max(ChargeMax, ValueCharged));
    ValueCharged = std::max<std::int64_t>(next, 0);
    onUpdated.Emit();
}

void GoldPerKillBoost::AddCharge(std::int64_t value)
{
    // Limited by the row's ValueMax rather than ChargeMax, so this can fill beyond what the timer
    // reaches. The inner max keeps the upper bound from falling below 0, which clamp does not
    // allow.
    ValueCharged =
        std::clamp<std::int64_t>(SaturatingAdd(ValueCharged, value), 0, std::max<std::int64_t>(Row.ValueMax, 0));
    onUpdated.Emit();
}

void GoldPerKillBoost::UpdateTimer(engine::DateTime start)
{
    _timer.Clear();
    // The start is kept even when there is no interval, since Save and RemainTime read it.
    _timeTimerReset = start;
    if (_chargeInterval.Ticks() <= 0)
        return;
    _timer.Arm(Timer::CreateEndTimeReserve(start + _chargeInterval, [this] { OnTimer(); }));
}

void GoldPerKillBoost::OnTimer()
{
    UpdateCharge(Row.ChargeValue);
    if (ValueCharged < ChargeMax)
        UpdateTimer(TimeManager::Now());
}

void GoldPerKillBoost::OnProcessBoost(std::int64_t value)
{
    UpdateCharge(value);
    // A timer that is already running is left alone; restarting it on each call would keep pushing
    // the refill back.
    if (ValueCharged >= ChargeMax)
        _timer.Clear();
    else if (!_timer.IsArmed())
        UpdateTimer(TimeManager::Now());
}

std::shared_ptr<RewardContainer> GoldPerKillBoost::OnGetReward(std::int64_t value)
{
    if (Row.RewardType != ERewardType::ITEM)
        return nullptr;
    const Vessa::RowItem* item = Vessa::Tables::Item().Get(Row.RewardKey);
    if (!item) {
        engine::Log::Error("the Boost row \"" + Row.Key + "\" rewards \"" + Row.RewardKey +
                           "\", which has no Item row; no bonus is given");
        return nullptr;
    }
    // The container starts with a count of 0 and then receives the scaled amount. For value 10,
    // RewardValue 5, a reward scale of 1.5 and an efficiency scale of 2, that is 50, then 75, then
    // 150.
    std::shared_ptr<RewardContainer> reward = RewardContainer::Create(item->Type, item->Key, 0, true);
    if (reward) {
        const float units = static_cast<float>(SaturatingMultiply(value, Row.RewardValue));
        reward->AddCount(RoundHalfEven(_efficiencyScale * (_rewardScale * units)));
    }
    return reward;
}

void GoldPerKillBoost::IncreaseChargeMaxValue(std::int64_t n)
{
    ChargeMax = SaturatingAdd(ChargeMax, n);
    // A full charge has no timer running, so raising the maximum from 100 to 150 at a charge of
    // 100 has to start one.
    if (ValueCharged < ChargeMax && !_timer.IsArmed())
        UpdateTimer(TimeManager::Now());
}

engine::TimeSpan GoldPerKillBoost::RemainTime() const
{
    return _chargeInterval - (TimeManager::Now() - _timeTimerReset);
}

std::string GoldPerKillBoost::strTimer() const
{
    const engine::TimeSpan remain = RemainTime();
    // The numbers are not padded: 7 minutes and 5 seconds read "7 : 5".
    return std::to_string(remain.Minutes()) + " : " + std::to_string(remain.Seconds());
}

BoostData GoldPerKillBoost::Save() const
{
    return BoostData{Row.Key, ValueCharged, ChargeMax, _timeTimerReset.Ticks()};
}

void GoldPerKillBoost::Load(const BoostData& record)
{
    _timer.Clear();
    const std::int64_t savedMax = record.ChargeMax;
    const std::int64_t saved =
        std::clamp<std::int64_t>(record.ValueCharged, 0, std::max<std::int64_t>(Row.ValueMax, 0));
    const engine::DateTime now = TimeManager::Now();
    const engine::DateTime last(std::max<std::int64_t>(record.LastChargeTimeTicks, 0), engine::EDateTimeKind::UTC);
    // The saved maximum, which includes raises from before, applies while the time away is
    // credited. The row's value replaces it at the end, so that raises applied after loading are
    // not counted twice.
    ChargeMax = savedMax;
    if (saved >= savedMax) {
        // Charge from items above the maximum stays; the timer has nothing to add.
        ValueCharged = saved;
    } else if (last > now) {
        engine::Log::Warning("the gold boost's saved interval starts after now (the clock was set back); it starts "
                             "again now");
        ValueCharged = saved;
        UpdateTimer(now);
    } else if (_chargeInterval.Ticks() <= 0) {
        ValueCharged = saved;
    } else {
        // Only whole intervals count. With a 600-second interval begun 1500 seconds ago, the
        // quotient is 2.5 and n is 2; a ChargeValue of 10 takes a saved 30 to 50, if the maximum
        // allows.
        const float quotient = static_cast<float>((now - last).TotalSeconds() / _chargeInterval.TotalSeconds());
        const float whole = std::floor(quotient);
        // As a float the limit is 2^31, so any smaller value fits the 32-bit cast.
        const std::int32_t n =
            whole >= 2147483647.0f ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(whole);
        ValueCharged =
            std::clamp<std::int64_t>(SaturatingAdd(saved, SaturatingMultiply(Row.ChargeValue, n)), 0, savedMax);
        // The timer restarts from the last completed interval, not from now, so the remaining 300
        // seconds of that example still count towards the next refill.
        if (ValueCharged < ChargeMax)
            UpdateTimer(last + engine::TimeSpan::FromTicks(SaturatingMultiply(_chargeInterval.Ticks(), n)));
    }
    // The special abilities add their bonus again once every system has loaded.
    ChargeMax = Row.ChargeMax;
}

} // namespace korvane
