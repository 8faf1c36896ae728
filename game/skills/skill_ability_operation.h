// One modify operation of a skill ability (what a SkillAbility row entry changes), and the role of
// the actions that take abilities. The ability system that makes and groups the operations is
// built over the SkillAbility table.
#pragma once

#include <string>
#include <vector>

#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

struct SkillAbilityOperation {
    SkillAbilityOperation() = default;
    // Numeric types with ABSOLUTE, MULTIPLY or PERCENTAGE read the text as a decimal number with a
    // point as separator (whatever the device language); ADD_MODIFIER keeps the text as the
    // modifier address; anything else keeps 0 and an empty text.
    SkillAbilityOperation(EModifyType type, EModifyOperate operate, const std::string& value);

    EModifyType Type = EModifyType::DAMAGE;
    EModifyOperate Operate = EModifyOperate::ADDRESS;
    std::string StrValue;
    double DoubleValue = 0.0;
    // Left false by every maker, so the pure totals equal the totals.
    bool IsBuffStat = false;
};

using SkillAbilityOperations = std::vector<SkillAbilityOperation>;

// An action whose run-time values abilities change (the projectile kinds and DAMAGE).
class ISkillAbilityTarget {
public:
    virtual ~ISkillAbilityTarget() = default;
    virtual void UpdateAbility(EModifyType type, const SkillAbilityOperations& operations) = 0;
};

} // namespace korvane
