// Checks of the actions inside one modifier asset: the template addresses they name have
// builders, a casting shows an indicator template, a summon names a SpawnSeq row, and every
// projectile can move and ends.
#pragma once

#include <functional>
#include <string>

#include "game/skills/skill_modifier.h"

namespace korvane::tablecheck {

struct ActionCheckContext {
    // Whether a SpawnSeq row of that key exists.
    std::function<bool(const std::string&)> hasSpawnSeq;
    // Reports a finding at a member path of the modifier file.
    std::function<void(const std::string& path, std::string message)> report;
};

// Whether a projectile, effect or indicator template address has a builder.
bool HasTemplateBuilder(const std::string& address);

void CheckModifierActions(const SkillModifier& modifier, const ActionCheckContext& context);

// Whether any action of the modifier is of the type.
bool HasActionOfType(const SkillModifier& modifier, ESkillActionType type);

} // namespace korvane::tablecheck
