/*
 * Builds a pity row and lists its five fields, numbered 0 to 4, for the table code. The row holds
 * settings only: the running counter is not a member, and nothing here counts draws.
 */
#include "game/tables/rows/row_gacha_pity.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// PityCount is taken without a range check, so zero or a negative count is stored as it comes. The
// two strings and the tag are moved in; the count and the grade are copied.
RowGachaPity::RowGachaPity(std::string Key, std::string DescKey, std::int32_t PityCount, std::string GachaTag,
                           korvane::EDiceGrade ResetTargetGrade) :
      Key(std::move(Key)),
      DescKey(std::move(DescKey)),
      PityCount(PityCount),
      GachaTag(std::move(GachaTag)),
      ResetTargetGrade(ResetTargetGrade)
{}

const Kavro::ClassDescriptor<RowGachaPity>& RowGachaPity::Descriptor()
{
    static const Kavro::ClassDescriptor<RowGachaPity> descriptor{"RowGachaPity",
                                                                 {
                                                                     KAVRO_FIELD(RowGachaPity, 0, Key),
                                                                     KAVRO_FIELD(RowGachaPity, 1, DescKey),
                                                                     KAVRO_FIELD(RowGachaPity, 2, PityCount),
                                                                     KAVRO_FIELD(RowGachaPity, 3, GachaTag),
                                                                     KAVRO_FIELD(RowGachaPity, 4, ResetTargetGrade),
                                                                 }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowGachaPity)
