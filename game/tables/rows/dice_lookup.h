// The Dice row of a key, for the rows that make dice (the gacha dice's level clamp).
#pragma once

#include <string_view>

namespace Vessa {

struct RowDice;

// The row of the Dice table with that key, or none.
const RowDice* FindDiceRow(std::string_view key);

} // namespace Vessa
