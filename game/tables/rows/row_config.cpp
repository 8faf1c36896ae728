/*
 * Builds a name and value pair and lists both fields for table serialization.
 */
#include "game/tables/rows/row_config.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

RowConfig::RowConfig(std::string Key, std::string NameKeyv) : Key(std::move(Key)), NameKeyv(std::move(NameKeyv)) {}

const Kavro::ClassDescriptor<RowConfig>& RowConfig::Descriptor()
{
    // The value is described as a string even when its text is a number, so turning it into a
    // number is left to the reader of the row.
    static const Kavro::ClassDescriptor<RowConfig> descriptor{"RowConfig",
                                                              {
                                                                  KAVRO_FIELD(RowConfig, 0, Key),
                                                                  KAVRO_FIELD(RowConfig, 1, NameKeyv),
                                                              }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowConfig)
