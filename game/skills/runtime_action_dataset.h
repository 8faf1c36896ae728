// RuntimeActionDataset: the values of one action clone that skill abilities may change, with the
// totals of the last GetFinal. A new one has Scale 1 and Multiply 1, everything else 0; each kind
// fills its initial values from its authored dataset.
#pragma once

#include <cstdint>

#include "game/skills/skill_ability_operation.h"

namespace korvane {

class RuntimeActionDataset {
public:
    // (base + sum of ABSOLUTE + base × sum of PERCENTAGE) × (1 + sum of MULTIPLY); the pure totals
    // leave out buff operations; operations of any other operate count for nothing. Each call
    // starts again from the base, so applying the same operations twice gives the same result.
    double GetFinal(double base, const SkillAbilityOperations& operations);

    float FinalFloat() const { return static_cast<float>(Final); }
    float PureFinalFloat() const { return static_cast<float>(PureFinal); }

    std::int32_t ProjectileCount = 0;
    std::int32_t BounceCount = 0;
    float SpreadAngleMin = 0.0f; // degrees
    float SpreadAngleMax = 0.0f;
    float TargetingAreaMin = 0.0f;
    float TargetingAreaMax = 0.0f;
    float Scale = 1.0f;

    double Final = 0.0;
    double Absolute = 0.0;
    double Multiply = 1.0;
    double Percentage = 0.0;
    double PureFinal = 0.0;
    double PureAbsolute = 0.0;
    double PureMultiply = 1.0;
    double PurePercentage = 0.0;
};

} // namespace korvane
