/*
 * Forwards item queries to two lookups kept in shared statics; each is tested before the call,
 * because calling an empty std::function throws.
 */
#include "game/ui/kit/item_amounts.h"

namespace korvane {

void ItemAmounts::Install(StockLookup stock, AmountLookup amount)
{
    s_stock = std::move(stock);
    s_amount = std::move(amount);
}

std::int64_t ItemAmounts::Stock(std::string_view key) { return s_stock ? s_stock(key) : 0; }

std::optional<engine::Observable<std::int64_t>> ItemAmounts::ReactiveProp(std::string_view key)
{
    if (!s_amount)
        return std::nullopt;
    return s_amount(key);
}

} // namespace korvane
