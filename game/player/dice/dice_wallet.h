#pragma once
// What the dice growth pays with: the stock, check, payment and grant by item key of the
// player's inventory ("gold", "dia", "cube_coin" and the cost columns of the growth tables).

#include "game/progression/inventory/inventory_system.h"

namespace korvane {

using DiceWallet = InventorySystem;

} // namespace korvane
