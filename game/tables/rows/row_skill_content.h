// A skill content entry. Loaded; nothing reads these rows.
#pragma once

#include <cstdint>
#include <string>

#include "game/tables/loader/row.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSkillContent : Pellam::Table::IRow<std::string> {
    std::string Key;          // key
    std::string Name;         // name
    std::string IconAddr;     // icon address
    std::string DescKey;      // description key
    std::string SkillAddr;    // skill asset address
    std::string SkillTag;     // skill tag
    std::int32_t MaxLv = 0;   // highest level
    std::string UpgradePrice; // upgrade price
    std::string KeyNextSkill; // key of the next skill

    RowSkillContent() = default;
    RowSkillContent(std::string Key, std::string Name, std::string IconAddr, std::string DescKey, std::string SkillAddr,
                    std::string SkillTag, std::int32_t MaxLv, std::string UpgradePrice, std::string KeyNextSkill);

    static const Kavro::ClassDescriptor<RowSkillContent>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
