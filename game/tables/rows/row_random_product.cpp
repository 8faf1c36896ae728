/*
 * Builds random product rows and describes their fields for serialization. The constructor fills a
 * row from loose values, while the descriptor pairs each member with a number. Both follow the
 * member order of the struct, so a new column has to be added to the struct, the constructor and
 * the descriptor together.
 */
#include "game/tables/rows/row_random_product.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Parameters share their names with the members: in each initializer the outer name is the member
// and the inner one the parameter. Strings are taken by value and moved, so a caller passing
// temporaries pays for no copy. Key, NameKey and DescKey are neighbouring strings, so swapped
// arguments still compile.
RowRandomProduct::RowRandomProduct(std::string Key, std::string NameKey, std::string DescKey,
                                   korvane::ERequireCondition RequireCondition, std::string RequireValue,
                                   std::string IconAddr, std::string Tag, std::int32_t Rate, std::string CostType,
                                   std::int32_t CostValue, korvane::EProductContentType ProductContentType,
                                   std::string ItemKey, std::int32_t ItemValue) :
      Key(std::move(Key)),
      NameKey(std::move(NameKey)),
      DescKey(std::move(DescKey)),
      RequireCondition(RequireCondition),
      RequireValue(std::move(RequireValue)),
      IconAddr(std::move(IconAddr)),
      Tag(std::move(Tag)),
      Rate(Rate),
      CostType(std::move(CostType)),
      CostValue(CostValue),
      ProductContentType(ProductContentType),
      ItemKey(std::move(ItemKey)),
      ItemValue(ItemValue)
{}

const Kavro::ClassDescriptor<RowRandomProduct>& RowRandomProduct::Descriptor()
{
    // Built once, at the first call, and kept until the program ends, so the returned reference
    // stays valid between calls.
    static const Kavro::ClassDescriptor<RowRandomProduct> descriptor{
        "RowRandomProduct",
        {
            KAVRO_FIELD(RowRandomProduct, 0, Key),
            KAVRO_FIELD(RowRandomProduct, 1, NameKey),
            KAVRO_FIELD(RowRandomProduct, 2, DescKey),
            KAVRO_FIELD(RowRandomProduct, 3, RequireCondition),
            KAVRO_FIELD(RowRandomProduct, 4, RequireValue),
            KAVRO_FIELD(RowRandomProduct, 5, IconAddr),
            KAVRO_FIELD(RowRandomProduct, 6, Tag),
            KAVRO_FIELD(RowRandomProduct, 7, Rate),
            KAVRO_FIELD(RowRandomProduct, 8, CostType),
            KAVRO_FIELD(RowRandomProduct, 9, CostValue),
            KAVRO_FIELD(RowRandomProduct, 10, ProductContentType),
            KAVRO_FIELD(RowRandomProduct, 11, ItemKey),
            KAVRO_FIELD(RowRandomProduct, 12, ItemValue),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowRandomProduct)
