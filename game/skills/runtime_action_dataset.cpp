/*
 * Adds up a list of modify operations by operate and folds the sums with a base value into one
 * result, once with and once without buff operations.
 */
#include "game/skills/runtime_action_dataset.h"

namespace korvane {

double RuntimeActionDataset::GetFinal(double base, const SkillAbilityOperations& operations)
{
    Final = PureFinal = 0.0;
    Absolute = PureAbsolute = 0.0;
    Multiply = PureMultiply = 1.0;
    Percentage = PurePercentage = 0.0;
    for (const SkillAbilityOperation& operation : operations) {
        double* total = nullptr;
        double* pure = nullptr;
        switch (operation.Operate) {
        case EModifyOperate::ABSOLUTE:
            total = &Absolute;
            pure = &PureAbsolute;
            break;
        case EModifyOperate::MULTIPLY:
            total = &Multiply;
            pure = &PureMultiply;
            break;
        case EModifyOperate::PERCENTAGE:
            total = &Percentage;
            pure = &PurePercentage;
            break;
        default:
            continue; // an address has no number to add
        }
        *total += operation.DoubleValue;
        if (!operation.IsBuffStat)
            *pure += operation.DoubleValue;
    }
    // Multipliers add up on top of 1 instead of compounding: base 100 with ABSOLUTE 20, PERCENTAGE
    // 0.5 and MULTIPLY 0.1 and 0.2 gives (20 + 100 + 50) × 1.3 = 221.
    PureFinal = (PureAbsolute + base + PurePercentage * base) * PureMultiply;
    Final = (Absolute + base + Percentage * base) * Multiply;
    return Final;
}

} // namespace korvane
