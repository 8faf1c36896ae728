// A skill ability applied by slot effects, runes and abilities; the first three arrays are parallel.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/rows/table_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSkillAbility : Pellam::Table::IRow<std::string> {
    std::string Key;                               // key
    std::vector<korvane::EModifyType> ModifyType;  // what each entry modifies
    std::vector<korvane::EModifyOperate> ModifyOp; // how each entry applies
    // value of each entry as text: read as a number for the numeric modify types when the operate kind is
    // ABSOLUTE, MULTIPLY or PERCENTAGE, used as text for ADD_MODIFIER
    std::vector<std::string> Value;
    std::string ProjectileAddr; // projectile template address
    std::string EffectAddr;     // effect template address
    std::string HitEffectAddr;  // hit-effect template address
    // body point where the effect is attached
    korvane::EBodyPointType AttachPoint = korvane::EBodyPointType::NONE;

    RowSkillAbility() = default;
    RowSkillAbility(std::string Key, std::vector<korvane::EModifyType> ModifyType,
                    std::vector<korvane::EModifyOperate> ModifyOp, std::vector<std::string> Value,
                    std::string ProjectileAddr, std::string EffectAddr, std::string HitEffectAddr,
                    korvane::EBodyPointType AttachPoint);

    static const Kavro::ClassDescriptor<RowSkillAbility>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
