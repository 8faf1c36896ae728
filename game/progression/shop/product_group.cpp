/*
 * Runs the paid rerolls of a product group and the daily timer that restores them.
 * InitChangeDisplayInfo has to come before Load, which ignores the record of a group without
 * rerolls. A reroll moves along the price list and redraws the products; the timer, or a due time
 * found at load, resets count and price step and arms the next day. The timer's callback captures
 * the group, so the destructor takes it off the clock.
 */
#include "game/progression/shop/product_group.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/core/text/time_extensions.h"
#include "game/core/time/time_manager.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/shop/shop_product.h"
#include "game/progression/shop/shop_system.h"

namespace korvane {

ProductGroup::ProductGroup(ShopSystem& shop, EProductCategory category, std::vector<KorvaneShopProduct*> products) :
      Category(category),
      _shop(shop),
      _products(std::move(products))
{}

ProductGroup::~ProductGroup() { ClearChargeTimer(); }

EResult ProductGroup::CanChangeDisplay() const
{
    if (!UseChangeDisplay)
        return EResult::FAILURE;
    return CountChangeDisplay <= 0 ? EResult::FAIL_EXCEED_LIMIT : EResult::SUCCESS;
}

int ProductGroup::GetCostChangeDisplay() const
{
    // The step comes from the reroll count while the list is configured apart from it, so a list
    // shorter than the count is caught here instead of being read past its end.
    if (_costStep < 0 || _costStep >= static_cast<int>(CostChangeDisplay.size())) {
        engine::Log::Error("the reroll price " + std::to_string(_costStep) + " of the shop group " +
                           std::string(engine::EnumName(Category)) + " is not configured; 0 is answered");
        return 0;
    }
    return CostChangeDisplay[static_cast<std::size_t>(_costStep)];
}

EResult ProductGroup::TryChangeDisplay()
{
    // Rerolls past the day's last one would redraw for the last price again.
    if (const EResult can = CanChangeDisplay(); can != EResult::SUCCESS)
        return can;
    const int cost = GetCostChangeDisplay();
    // Too little currency returns before the payment, so nothing is queued for saving on this
    // path.
    if (!InventorySystem::Enough(CostKeyChangeDisplay, cost))
        return EResult::FAIL_NOT_ENOUGH_CURRENCY;
    const EResult paid = InventorySystem::Pay(CostKeyChangeDisplay, cost);
    if (paid == EResult::SUCCESS) {
        Redraw();
        // With three rerolls the steps are 0, 1 and 2. The last one leaves the step at 2, as 3
        // would lie past a list of three prices.
        const bool last = CountChangeDisplay == 1;
        --CountChangeDisplay;
        if (last)
            ArmChargeTimer();
        else
            _costStep = _max - CountChangeDisplay;
        onDisplayChanged.Emit(*this);
    }
    _shop.QueueSave();
    return paid;
}

std::string ProductGroup::RemainTimeCharge() const
{
    // Without a timer the stored time stands in; after an arming it holds the same ticks as the
    // timer.
    const engine::DateTime next(_timer ? _timer->time.Ticks() : _chargeTime, engine::EDateTimeKind::UTC);
    return TimeExtensions::ToHHMMSS(next - TimeManager::Now());
}

void ProductGroup::InitChangeDisplayInfo(int max, std::string costKey, std::vector<int> costs, std::int64_t chargeTime)
{
    _max = CountChangeDisplay = max;
    UseChangeDisplay = true;
    CostKeyChangeDisplay = std::move(costKey);
    CostChangeDisplay = std::move(costs);
    _chargeTime = chargeTime;
    // This turns _chargeTime from a time of day into the absolute ticks of the next recharge.
    ArmChargeTimer();
    _costStep = _max - CountChangeDisplay;
}

void ProductGroup::Redraw()
{
    // UpdateContent also refills the product's stock, so a sold-out product can be bought again
    // after a redraw.
    for (KorvaneShopProduct* product : _products)
        product->UpdateContent();
}

void ProductGroup::ChargeCountChangeDisplay()
{
    // Load and the timer both come through here, so the category check covers both.
    if (Category != EProductCategory::RANDOM_DAILY)
        return;
    _costStep = 0;
    CountChangeDisplay = _max;
    Redraw();
    ArmChargeTimer();
    onDisplayChanged.Emit(*this);
}

void ProductGroup::ArmChargeTimer()
{
    // Dropping the old timer first keeps one recharge pending at a time, however often this is
    // called.
    ClearChargeTimer();
    // An absolute time gives the same time of day.
    const std::int64_t timeOfDay = _chargeTime % engine::TimeSpan::TicksPerDay;
    _timer = Timer::CreateDailyReserve(engine::TimeSpan(timeOfDay), [this] {
        _timer = nullptr; // the clock has taken it off its list
        ChargeCountChangeDisplay();
        _shop.QueueSave();
    });
    TimeManager::AddTimer(_timer);
    _chargeTime = _timer->time.Ticks();
}

void ProductGroup::ClearChargeTimer()
{
    if (_timer)
        TimeManager::RemoveTimer(_timer);
    _timer = nullptr;
}

void ProductGroup::Load(const ProductGroupData& record)
{
    if (!UseChangeDisplay)
        return;
    // A record from a larger configured count is cut to the present one, which keeps the price
    // step from going negative.
    CountChangeDisplay = std::clamp(record.CountChangeDisplay, 0, _max);
    _costStep = _max - CountChangeDisplay;
    if (record.TimeChargeChangeDisplayCount > 0)
        _chargeTime = record.TimeChargeChangeDisplayCount;
    // A record with time 0 counts as long overdue and recharges at once; the max keeps negative
    // ticks out of the DateTime.
    if (engine::DateTime(std::max<std::int64_t>(record.TimeChargeChangeDisplayCount, 0), engine::EDateTimeKind::UTC) <=
        TimeManager::Now())
        ChargeCountChangeDisplay();
}

ProductGroupData ProductGroup::Save() const
{
    ProductGroupData record;
    record.Category = Category;
    record.CountChangeDisplay = CountChangeDisplay;
    // Read from the live timer, so a group with none pending stores 0.
    record.TimeChargeChangeDisplayCount = UseChangeDisplay && _timer ? _timer->time.Ticks() : 0;
    return record;
}

} // namespace korvane
