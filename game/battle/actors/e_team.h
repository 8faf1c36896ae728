// The two sides of a battle: dice units are TEAM_PLAYER, monsters TEAM_ALIEN, and a projectile
// takes its caster's side.
#pragma once

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(ETeam, TEAM_PLAYER = 0, TEAM_ALIEN = 1);

} // namespace korvane
