// Table classes of rows that exist in the data format but are not registered in Vessa::Tables,
// so nothing loads or reads them.
#pragma once

#include "game/tables/rows/row_dice_own_ability.h"
#include "game/tables/rows/row_sheet1.h"
#include "game/tables/tables.h"

namespace Vessa {

VESSA_DECLARE_TABLE(DiceOwnAbility, std::string)
VESSA_DECLARE_TABLE(Sheet1, std::string)

} // namespace Vessa

PELLAM_TABLE_EXTERN(Vessa::RowDiceOwnAbility)
PELLAM_TABLE_EXTERN(Vessa::RowSheet1)
