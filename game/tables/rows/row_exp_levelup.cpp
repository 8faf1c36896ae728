/*
 * Builds an experience row from a key and a list of doubles, and lists these two fields, numbered
 * 0 and 1, for the table code.
 */
#include "game/tables/rows/row_exp_levelup.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

RowExpLevelup::RowExpLevelup(std::string Key, std::vector<double> Values) :
      Key(std::move(Key)),
      Values(std::move(Values))
{}

const Kavro::ClassDescriptor<RowExpLevelup>& RowExpLevelup::Descriptor()
{
    // A function-local static: the first call builds it and later calls return the same object.
    static const Kavro::ClassDescriptor<RowExpLevelup> descriptor{"RowExpLevelup",
                                                                  {
                                                                      KAVRO_FIELD(RowExpLevelup, 0, Key),
                                                                      KAVRO_FIELD(RowExpLevelup, 1, Values),
                                                                  }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowExpLevelup)
