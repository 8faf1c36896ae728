/*
 * Builds a currency row and lists its five fields, numbered 0 to 4, for the table code; it draws
 * no amount itself.
 */
#include "game/tables/rows/row_gacha_currency.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The last three parameters have the same type, so lists passed in the wrong order compile without
// a message. The order is minimum, maximum, rate, as in the members and the descriptor.
RowGachaCurrency::RowGachaCurrency(std::string Key, std::string CurrencyType, std::vector<std::int32_t> ValueRangeMin,
                                   std::vector<std::int32_t> ValueRangeMax, std::vector<std::int32_t> ValueRate) :
      Key(std::move(Key)),
      CurrencyType(std::move(CurrencyType)),
      ValueRangeMin(std::move(ValueRangeMin)),
      ValueRangeMax(std::move(ValueRangeMax)),
      ValueRate(std::move(ValueRate))
{}

const Kavro::ClassDescriptor<RowGachaCurrency>& RowGachaCurrency::Descriptor()
{
    static const Kavro::ClassDescriptor<RowGachaCurrency> descriptor{
        "RowGachaCurrency",
        {
            KAVRO_FIELD(RowGachaCurrency, 0, Key),
            KAVRO_FIELD(RowGachaCurrency, 1, CurrencyType),
            KAVRO_FIELD(RowGachaCurrency, 2, ValueRangeMin),
            KAVRO_FIELD(RowGachaCurrency, 3, ValueRangeMax),
            KAVRO_FIELD(RowGachaCurrency, 4, ValueRate),
        }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowGachaCurrency)
