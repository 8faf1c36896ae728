// A dice given as a reward, with fixed level and rank experience.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowRewardDice : Pellam::Table::IRow<std::string> {
    std::string Key;               // key
    std::string DiceKey;           // dice key
    std::int32_t LevelValue = 0;   // level of the dice given
    std::int32_t RankExpValue = 0; // rank experience of the dice given

    RowRewardDice() = default;
    RowRewardDice(std::string Key, std::string DiceKey, std::int32_t LevelValue, std::int32_t RankExpValue);

    static const Kavro::ClassDescriptor<RowRewardDice>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
