// One skill of the dice: its per-level modifiers and attribute tags.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/tables/loader/row.h"
#include "game/tables/rows/shared_enums.h"
#include "game/tables/serialization/class_descriptor.h"

namespace Vessa {

struct RowSkill : Pellam::Table::IRow<std::string> {
    std::string Key;     // skill key
    std::string NameKey; // name key
    std::string DescKey; // description key
    std::string Icon;    // icon address
    // key of the ActiveSkillModifier row for each skill level; the active skill of level L takes entry L - 1,
    // bounded to 0 … MaxLevel
    std::vector<std::string> ActiveSkillModifierKey;
    // attribute tags of the skill
    std::vector<korvane::ESkillAttributeTag> ActiveSkillTag;
    std::vector<std::string> DescActiveSkillTag; // text keys shown for those tags
    bool IsPassive = false;                      // passive-skill flag
    std::int32_t MaxLevel = 0;                   // highest skill level

    RowSkill() = default;
    RowSkill(std::string Key, std::string NameKey, std::string DescKey, std::string Icon,
             std::vector<std::string> ActiveSkillModifierKey, std::vector<korvane::ESkillAttributeTag> ActiveSkillTag,
             std::vector<std::string> DescActiveSkillTag, bool IsPassive, std::int32_t MaxLevel);

    static const Kavro::ClassDescriptor<RowSkill>& Descriptor();
    const std::string& GetKey() const override { return Key; }
};

} // namespace Vessa
