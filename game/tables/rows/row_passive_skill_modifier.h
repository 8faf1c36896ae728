// One level of a passive skill. Loaded with the other tables; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowPassiveSkillModifier : Pellam::Table::IRow<std::string> {
    std::string Key;               // key
    std::string SkillDesc;         // description key
    std::string SkillAddr;         // skill asset address
    float Value1 = 0;              // first value
    float Value2 = 0;              // second value
    std::string RequireMaterial;   // required material key
    std::int32_t RequireValue = 0; // required amount

    RowPassiveSkillModifier() = default;
    RowPassiveSkillModifier(std::string Key, std::string SkillDesc, std::string SkillAddr, float Value1, float Value2,
                            std::string RequireMaterial, std::int32_t RequireValue);

    static const Kavro::ClassDescriptor<RowPassiveSkillModifier>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
