// The dice templates: the controller "Dice/dicecontroller.prefab", one body per Dice row's
// PrefabAddr (and the editor's default body), the master indicator and the shield bubble. A body
// has a trigger collider on a kinematic 2D body, its animator on "Animator/dice.controller", a
// body root with the "body" sprite and the level dots.
#pragma once

#include <string_view>

#include "engine/assets/asset_store.h"

namespace korvane {

inline constexpr std::string_view kDiceStateTableAddress = "Animator/dice.controller";
// The states a dice body plays: in the formation tween, on hits, at death, as a ghost, while casting
// and when a skill acts.
inline constexpr std::string_view kDiceRequiredStates[] = {"idle", "damage", "death", "ghost", "casting", "attack"};

// Registers the controller, the master indicator, the shield and a body for every Dice row of the
// loaded table that has none yet.
void RegisterDiceTemplates(engine::AssetStore& store);

} // namespace korvane
