// Currency amounts drawn by bands. Loaded; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

// A plain record: it holds the lists but has no method that draws from them, unlike RowGachaDice
// with its GenerateDice.
struct RowGachaCurrency : Pellam::Table::IRow<std::string> {
    std::string Key;
    std::string CurrencyType;
    // The three lists have independent lengths; code that uses an index from one in another has to
    // check the bounds first.
    std::vector<std::int32_t> ValueRangeMin;
    std::vector<std::int32_t> ValueRangeMax;
    std::vector<std::int32_t> ValueRate;

    RowGachaCurrency() = default;
    RowGachaCurrency(std::string Key, std::string CurrencyType, std::vector<std::int32_t> ValueRangeMin,
                     std::vector<std::int32_t> ValueRangeMax, std::vector<std::int32_t> ValueRate);

    static const Kavro::ClassDescriptor<RowGachaCurrency>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
