/*
 * Constructs package rows and describes their four fields for serialization, leaving the parallel
 * arrays exactly as they were supplied.
 */
#include "game/tables/rows/row_package.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Lengths are not checked against each other here. Entry i of all three vectors belongs to one
// content, so sorting or erasing in one vector alone would pair a key with the wrong kind or
// amount.
RowPackage::RowPackage(std::string Key, std::vector<korvane::EProductContentType> ProductContentType,
                       std::vector<std::string> ItemKey, std::vector<std::int32_t> ItemValue) :
      Key(std::move(Key)),
      ProductContentType(std::move(ProductContentType)),
      ItemKey(std::move(ItemKey)),
      ItemValue(std::move(ItemValue))
{}

const Kavro::ClassDescriptor<RowPackage>& RowPackage::Descriptor()
{
    // Each array is a single field, so the numbers stop at 3 however many contents a package has.
    static const Kavro::ClassDescriptor<RowPackage> descriptor{"RowPackage",
                                                               {
                                                                   KAVRO_FIELD(RowPackage, 0, Key),
                                                                   KAVRO_FIELD(RowPackage, 1, ProductContentType),
                                                                   KAVRO_FIELD(RowPackage, 2, ItemKey),
                                                                   KAVRO_FIELD(RowPackage, 3, ItemValue),
                                                               }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowPackage)
