/*
 * Provides the constructor and field descriptor of a plain name and value pair.
 */
#include "game/tables/rows/row_option.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// Both arguments are strings, so their order is all that separates name from value; the value
// stays unparsed text.
RowOption::RowOption(std::string Key, std::string Value) : Key(std::move(Key)), Value(std::move(Value)) {}

const Kavro::ClassDescriptor<RowOption>& RowOption::Descriptor()
{
    // Key is field 0 and Value is field 1.
    static const Kavro::ClassDescriptor<RowOption> descriptor{"RowOption",
                                                              {
                                                                  KAVRO_FIELD(RowOption, 0, Key),
                                                                  KAVRO_FIELD(RowOption, 1, Value),
                                                              }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowOption)
