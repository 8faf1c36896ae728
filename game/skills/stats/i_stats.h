// Anything that yields new stat operations (the Dice, DiceRank, DiceStatModifier, FormationAbility,
// Monster, Spawn and StatAbility rows).
#pragma once

#include "game/skills/stats/stat_operation.h"

namespace korvane {

class IStats {
public:
    virtual ~IStats() = default;
    // A list of new operations on every call.
    virtual StatOperationList GetStatOperations() const = 0;
};

} // namespace korvane
