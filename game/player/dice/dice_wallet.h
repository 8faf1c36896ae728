#pragma once
// What the dice growth pays with: the stock, check, payment and grant by item key of the
// player's inventory ("gold", "dia", "cube_coin" and the cost columns of the growth tables).
//
// It has the shape of the inventory's own static operations, and DiceWallet names whichever
// class serves them. Until the inventory is part of the game, a plain count per key stands in
// (nothing is saved); tests set it with SetStock.

#include <cstdint>
#include <string_view>

#include "game/core/util/e_result.h"

namespace korvane {

class DiceStockStandIn {
public:
    static std::int64_t Stock(std::string_view key);
    static bool Enough(std::string_view key, std::int64_t cost) { return Stock(key) >= cost; }
    // SUCCESS, or FAIL_NOT_ENOUGH when the stock is below value (nothing changes then).
    static EResult Pay(std::string_view key, std::int64_t value);
    static bool Add(std::string_view key, std::int64_t value, bool simulate = false);

    static void SetStock(std::string_view key, std::int64_t amount);
    static void Reset();
};

using DiceWallet = DiceStockStandIn;

} // namespace korvane
