/*
 * Holds the arrays of one dice cube as a table row and lists its members in a shared descriptor.
 * The five arrays are meant to be read together by side index, so entry 2 of each one belongs to
 * the same side. Their lengths are not compared here; whoever fills a row has to keep them equal.
 */
#include "game/tables/rows/row_dice_cube.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Each vector is taken by value and then moved, so a caller that passes a temporary copies no
// elements. CubeStatOp and RankBonusStatOp have the same type, as do CubeStatValue and
// RankBonusStatValue, so the compiler cannot catch a mix-up between side values and bonuses.
RowDiceCube::RowDiceCube(std::string Key, std::vector<korvane::EStatOperate> CubeStatOp,
                         std::vector<korvane::EStat> CubeStatType, std::vector<float> CubeStatValue,
                         std::vector<korvane::EStatOperate> RankBonusStatOp, std::vector<float> RankBonusStatValue,
                         std::int32_t RankBonusThreshold) :
      Key(std::move(Key)),
      CubeStatOp(std::move(CubeStatOp)),
      CubeStatType(std::move(CubeStatType)),
      CubeStatValue(std::move(CubeStatValue)),
      RankBonusStatOp(std::move(RankBonusStatOp)),
      RankBonusStatValue(std::move(RankBonusStatValue)),
      RankBonusThreshold(RankBonusThreshold)
{}

const Kavro::ClassDescriptor<RowDiceCube>& RowDiceCube::Descriptor()
{
    static const Kavro::ClassDescriptor<RowDiceCube> descriptor{"RowDiceCube",
                                                                {
                                                                    KAVRO_FIELD(RowDiceCube, 0, Key),
                                                                    KAVRO_FIELD(RowDiceCube, 1, CubeStatOp),
                                                                    KAVRO_FIELD(RowDiceCube, 2, CubeStatType),
                                                                    KAVRO_FIELD(RowDiceCube, 3, CubeStatValue),
                                                                    KAVRO_FIELD(RowDiceCube, 4, RankBonusStatOp),
                                                                    KAVRO_FIELD(RowDiceCube, 5, RankBonusStatValue),
                                                                    KAVRO_FIELD(RowDiceCube, 6, RankBonusThreshold),
                                                                }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDiceCube)
