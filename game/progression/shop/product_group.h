#pragma once
// The products of one shop category, in table order. The daily random group also offers paid
// rerolls (all its products drawn again at a rising price, a few times a day) that a daily
// recharge on the game clock restores.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/player/records/saved_enum.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

class KorvaneShopProduct;
class ShopSystem;
class Timer;

struct ProductGroupData {
    SavedEnum<EProductCategory> Category = EProductCategory::DICE;
    int CountChangeDisplay = 0;
    // UTC ticks of the next recharge; 0 for a group without rerolls.
    std::int64_t TimeChargeChangeDisplayCount = 0;
    ENGINE_JSON_FIELDS(Category, CountChangeDisplay, TimeChargeChangeDisplayCount)
};

class ProductGroup {
public:
    ProductGroup(ShopSystem& shop, EProductCategory category, std::vector<KorvaneShopProduct*> products);
    ~ProductGroup();
    ProductGroup(const ProductGroup&) = delete;
    ProductGroup& operator=(const ProductGroup&) = delete;

    const std::vector<KorvaneShopProduct*>& Products() const { return _products; }

    // FAILURE without rerolls, FAIL_EXCEED_LIMIT when none is left, else SUCCESS.
    EResult CanChangeDisplay() const;
    // A paid reroll: checked, paid, then every product is drawn again with its full stock. A
    // refused or failed payment changes nothing. The shop is saved after a payment attempt.
    EResult TryChangeDisplay();
    int GetCostChangeDisplay() const;
    const std::string& GetCostKeyChangeDisplay() const { return CostKeyChangeDisplay; }
    // Time to the recharge, "HH:MM:SS" with whole days in the hours.
    std::string RemainTimeCharge() const;
    // Gives the group its rerolls and arms the daily recharge at chargeTime (ticks after midnight).
    void InitChangeDisplayInfo(int max, std::string costKey, std::vector<int> costs, std::int64_t chargeTime);
    // The daily random group gets its rerolls back and draws its products again; others ignore it.
    void ChargeCountChangeDisplay();

    void Load(const ProductGroupData& record);
    ProductGroupData Save() const;

    const EProductCategory Category;
    int CountChangeDisplay = 0;
    bool UseChangeDisplay = false;
    std::string CostKeyChangeDisplay;
    std::vector<int> CostChangeDisplay;
    engine::Signal<ProductGroup&> onUpdated;
    engine::Signal<ProductGroup&> onDisplayChanged;

private:
    void Redraw();
    void ArmChargeTimer();
    void ClearChargeTimer();

    ShopSystem& _shop;
    std::vector<KorvaneShopProduct*> _products;
    std::shared_ptr<Timer> _timer;
    int _max = 0;
    // The configured time of day before the first arming, then the next recharge's UTC ticks.
    std::int64_t _chargeTime = 0;
    int _costStep = 0;
};

} // namespace korvane
