// The shop's settings (the shop reads the row "default").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowShopConfig : Pellam::Table::IRow<std::string> {
    std::string Key; // key
    // changes (refreshes) of the daily random products allowed per day
    std::int32_t DailyRandomResetMax = 0;
    std::int64_t DailyRandomChargeTime = 0;    // refresh charge time
    std::vector<std::int32_t> DailyRandomCost; // price of each change of a day, in order
    std::string DailyRandomCostKey;            // item key of the refresh price

    RowShopConfig() = default;
    RowShopConfig(std::string Key, std::int32_t DailyRandomResetMax, std::int64_t DailyRandomChargeTime,
                  std::vector<std::int32_t> DailyRandomCost, std::string DailyRandomCostKey);

    static const Kavro::ClassDescriptor<RowShopConfig>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
