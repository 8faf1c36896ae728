// A time reward. Loaded; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowTimeReward : Pellam::Table::IRow<std::string> {
    std::string Key;
    // Needs its initialiser, since a default-constructed row would otherwise hold an indeterminate
    // number; the string and vectors start empty anyway.
    std::int64_t Time = 0;
    std::vector<std::string> ItemRewardTypeKey;
    std::vector<std::int64_t> ItemRewardTime;

    // Declared because the constructor below suppresses the implicit one.
    RowTimeReward() = default;
    RowTimeReward(std::string Key, std::int64_t Time, std::vector<std::string> ItemRewardTypeKey,
                  std::vector<std::int64_t> ItemRewardTime);

    static const Kavro::ClassDescriptor<RowTimeReward>& Descriptor();
    // The reference points into this row and must not outlive it.
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
