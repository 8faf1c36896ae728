/*
 * Builds one gacha pool entry and lists its six fields, numbered 0 to 5, for the table code. The
 * pool itself is not assembled here: an entry only carries its GachaTag.
 */
#include "game/tables/rows/row_gacha.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Rate is stored as given whether or not FixedRate is set. With FixedRate, a Rate of 500 stays 500
// and stands for 500 / 10000, or 5 percent; without it the same 500 is a plain weight.
RowGacha::RowGacha(std::string Key, std::string GachaTag, bool FixedRate, std::int32_t Rate,
                   korvane::EItemType ItemType, std::string GachaResultKey) :
      Key(std::move(Key)),
      GachaTag(std::move(GachaTag)),
      FixedRate(FixedRate),
      Rate(Rate),
      ItemType(ItemType),
      GachaResultKey(std::move(GachaResultKey))
{}

const Kavro::ClassDescriptor<RowGacha>& RowGacha::Descriptor()
{
    static const Kavro::ClassDescriptor<RowGacha> descriptor{"RowGacha",
                                                             {
                                                                 KAVRO_FIELD(RowGacha, 0, Key),
                                                                 KAVRO_FIELD(RowGacha, 1, GachaTag),
                                                                 KAVRO_FIELD(RowGacha, 2, FixedRate),
                                                                 KAVRO_FIELD(RowGacha, 3, Rate),
                                                                 KAVRO_FIELD(RowGacha, 4, ItemType),
                                                                 KAVRO_FIELD(RowGacha, 5, GachaResultKey),
                                                             }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowGacha)
