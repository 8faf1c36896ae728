/*
 * Supplies the construction and field description of item rows. A row filled through the
 * constructor and one described by Descriptor use the same nine fields in the same order, so a new
 * field has to be added to both.
 */
#include "game/tables/rows/row_item.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// DefaultValue, Min and Max are neighbours of one type, so swapped arguments still compile. They
// are stored as given, with no clamping or comparison here.
RowItem::RowItem(std::string Key, std::string NameKey, std::string DescKey, korvane::EItemType Type, bool Stack,
                 std::int64_t DefaultValue, std::int64_t Min, std::int64_t Max, std::string IconAddr) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      Type(Type),
      Stack(Stack),
      DefaultValue(DefaultValue),
      Min(Min),
      Max(Max),
      IconAddr(std::move(IconAddr))
{}

const Kavro::ClassDescriptor<RowItem>& RowItem::Descriptor()
{
    // The nine entries are numbered 0 to 8 without gaps. A field left out of this list is not part
    // of the descriptor, even if the constructor sets it.
    static const Kavro::ClassDescriptor<RowItem> descriptor{"RowItem",
                                                            {
                                                                KAVRO_FIELD(RowItem, 0, Key),
                                                                KAVRO_FIELD(RowItem, 1, NameKey),
                                                                KAVRO_FIELD(RowItem, 2, DescKey),
                                                                KAVRO_FIELD(RowItem, 3, Type),
                                                                KAVRO_FIELD(RowItem, 4, Stack),
                                                                KAVRO_FIELD(RowItem, 5, DefaultValue),
                                                                KAVRO_FIELD(RowItem, 6, Min),
                                                                KAVRO_FIELD(RowItem, 7, Max),
                                                                KAVRO_FIELD(RowItem, 8, IconAddr),
                                                            }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowItem)
