/*
 * Forwards to the Dice table, so callers need only RowDice's declaration.
 */
#include "game/tables/rows/dice_lookup.h"

#include "game/tables/tables.h"

namespace Vessa {

const RowDice* FindDiceRow(std::string_view key) { return Tables::Dice().Get(key); }

} // namespace Vessa
