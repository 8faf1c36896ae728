/*
 * Holds one droppable item as a table row: its texts, asset addresses, content key and drop
 * numbers. The constructor moves the strings and copies the numbers, and the descriptor lists the
 * same ten members in the same order. No drop is rolled here; Probability is only a stored
 * integer, and this code does not fix its scale.
 */
#include "game/tables/rows/row_drop_item.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Amount is the one 64-bit number, so it can exceed 2147483647, while DorpLv, Probability and Tier
// are 32-bit. Integer types convert implicitly, so swapping Amount and Probability would compile,
// and a large amount would then not fit.
RowDropItem::RowDropItem(std::string Key, std::string Desc, std::string ItemType, std::string IconAddr,
                         std::string PrefabAddr, std::string ContentKey, std::int32_t DorpLv, std::int64_t Amount,
                         std::int32_t Probability, std::int32_t Tier) :
      Key(std::move(Key)),
      Desc(std::move(Desc)),
      ItemType(std::move(ItemType)),
      IconAddr(std::move(IconAddr)),
      PrefabAddr(std::move(PrefabAddr)),
      ContentKey(std::move(ContentKey)),
      DorpLv(DorpLv),
      Amount(Amount),
      Probability(Probability),
      Tier(Tier)
{}

const Kavro::ClassDescriptor<RowDropItem>& RowDropItem::Descriptor()
{
    // Each entry pairs a number with a member spelled as declared, DorpLv included, so renaming a
    // member means changing its entry too.
    static const Kavro::ClassDescriptor<RowDropItem> descriptor{"RowDropItem",
                                                                {
                                                                    KAVRO_FIELD(RowDropItem, 0, Key),
                                                                    KAVRO_FIELD(RowDropItem, 1, Desc),
                                                                    KAVRO_FIELD(RowDropItem, 2, ItemType),
                                                                    KAVRO_FIELD(RowDropItem, 3, IconAddr),
                                                                    KAVRO_FIELD(RowDropItem, 4, PrefabAddr),
                                                                    KAVRO_FIELD(RowDropItem, 5, ContentKey),
                                                                    KAVRO_FIELD(RowDropItem, 6, DorpLv),
                                                                    KAVRO_FIELD(RowDropItem, 7, Amount),
                                                                    KAVRO_FIELD(RowDropItem, 8, Probability),
                                                                    KAVRO_FIELD(RowDropItem, 9, Tier),
                                                                }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowDropItem)
