/*
 * Builds shop setting rows and describes their five fields for serialization, in one common order.
 */
#include "game/tables/rows/row_shop_config.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// DailyRandomCost is moved whole, so the order of its prices is kept. Neither its length nor
// DailyRandomResetMax is checked against the other; a caller has to supply a matching pair.
RowShopConfig::RowShopConfig(std::string Key, std::int32_t DailyRandomResetMax, std::int64_t DailyRandomChargeTime,
                             std::vector<std::int32_t> DailyRandomCost, std::string DailyRandomCostKey) :
      Key(std::move(Key)),
      DailyRandomResetMax(DailyRandomResetMax),
      DailyRandomChargeTime(DailyRandomChargeTime),
      DailyRandomCost(std::move(DailyRandomCost)),
      DailyRandomCostKey(std::move(DailyRandomCostKey))
{}

const Kavro::ClassDescriptor<RowShopConfig>& RowShopConfig::Descriptor()
{
    // Initialised once, even if several threads make the first call together, and returned by
    // reference from then on.
    static const Kavro::ClassDescriptor<RowShopConfig> descriptor{
        "RowShopConfig",
        {
            KAVRO_FIELD(RowShopConfig, 0, Key),
            KAVRO_FIELD(RowShopConfig, 1, DailyRandomResetMax),
            KAVRO_FIELD(RowShopConfig, 2, DailyRandomChargeTime),
            KAVRO_FIELD(RowShopConfig, 3, DailyRandomCost),
            KAVRO_FIELD(RowShopConfig, 4, DailyRandomCostKey),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowShopConfig)
