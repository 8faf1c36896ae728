#pragma once
// The automatic deployment the formation editor proposes: a royal master on the centre, dice that
// suit the slot effects on their cells, the rest by grade and level on the open cells nearest the
// centre, within the royal limit. It only builds the list; the editor applies it.

#include <cstdint>
#include <vector>

#include "game/player/formation/formation.h"

namespace korvane {

// One slot-effect gacha of the active preset that holds an effect: its tier, the skill tags a dice
// needs to suit it, and the cells it lies on.
struct AutoDeployEffect {
    int Tier = 0;
    std::int32_t DiceTag = 0;
    std::vector<GridCoordinate> Coords;
};

// Empty (logged) when no royal is owned or the centre is closed: no master, no formation.
std::vector<DiceDeployedData> AutoDeployFormation(const Formation& formation, const std::vector<DiceClass*>& owned,
                                                  const std::vector<AutoDeployEffect>& effects);

} // namespace korvane
