/*
 * Ties one drop key to a list of item keys, which are held as strings and not resolved or checked
 * here.
 */
#include "game/tables/rows/row_drop.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// An empty list or a repeated item key is kept as passed, in the same order.
RowDrop::RowDrop(std::string Key, std::vector<std::string> ItemKey) : Key(std::move(Key)), ItemKey(std::move(ItemKey))
{}

const Kavro::ClassDescriptor<RowDrop>& RowDrop::Descriptor()
{
    static const Kavro::ClassDescriptor<RowDrop> descriptor{"RowDrop",
                                                            {
                                                                KAVRO_FIELD(RowDrop, 0, Key),
                                                                KAVRO_FIELD(RowDrop, 1, ItemKey),
                                                            }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDrop)
