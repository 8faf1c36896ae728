// The table class of a row that exists in the data format but is not registered in Vessa::Tables,
// so nothing loads or reads it.
#pragma once

#include "game/tables/rows/row_dice_own_ability.h"
#include "game/tables/tables.h"

namespace Vessa {

VESSA_DECLARE_TABLE(DiceOwnAbility, std::string)

} // namespace Vessa

PELLAM_TABLE_EXTERN(Vessa::RowDiceOwnAbility)
