// The cube of a dice kind; the arrays are parallel, one entry per cube side.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/skills/stats/e_stat.h"
#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowDiceCube : Pellam::Table::IRow<std::string> {
    std::string Key;                               // cube key
    std::vector<korvane::EStatOperate> CubeStatOp; // operate kind of each side's stat
    std::vector<korvane::EStat> CubeStatType;      // stat of each side
    // value per step of each side (the side's value is this times its step)
    std::vector<float> CubeStatValue;
    std::vector<korvane::EStatOperate> RankBonusStatOp; // operate kind of each side's bonus
    // bonus of each side, granted once the side's step reaches the threshold
    std::vector<float> RankBonusStatValue;
    std::int32_t RankBonusThreshold = 0; // step from which the bonus applies

    RowDiceCube() = default;
    RowDiceCube(std::string Key, std::vector<korvane::EStatOperate> CubeStatOp,
                std::vector<korvane::EStat> CubeStatType, std::vector<float> CubeStatValue,
                std::vector<korvane::EStatOperate> RankBonusStatOp, std::vector<float> RankBonusStatValue,
                std::int32_t RankBonusThreshold);

    static const Kavro::ClassDescriptor<RowDiceCube>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
