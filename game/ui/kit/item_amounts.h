#pragma once
// ItemAmounts: what the currency widgets read of the player's items, by item key: the amount held
// and its observable (a new subscriber gets the current amount at once, then every change). The
// inventory installs its answers when the player is loaded; until then, and for a key without an
// entry, a key holds 0 and has no observable.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/reactive/observable.h"

namespace korvane {

class ItemAmounts {
public:
    using StockLookup = std::function<std::int64_t(std::string_view key)>;
    using AmountLookup = std::function<std::optional<engine::Observable<std::int64_t>>(std::string_view key)>;

    static void Install(StockLookup stock, AmountLookup amount);
    // Back to no inventory.
    static void Reset() { Install({}, {}); }

    static std::int64_t Stock(std::string_view key);
    static bool Enough(std::string_view key, std::int64_t cost) { return Stock(key) >= cost; }
    static std::optional<engine::Observable<std::int64_t>> ReactiveProp(std::string_view key);

private:
    static inline StockLookup s_stock;
    static inline AmountLookup s_amount;
};

} // namespace korvane
