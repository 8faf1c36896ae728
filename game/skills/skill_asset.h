// SkillAsset: the authored side of a skill (a settings asset "Skill/<key>.asset" loaded by
// address): key, tags, targeting, cool time, perform delay, an optional execution condition, the
// targeting parameters and the addresses of its modifier assets. Shared, read-only data.
//
// The JSON form: {"Key": "...", "SkillTag": "ACTIVE", "TargetingType": "TT_SINGLE", "CoolTime": 2,
// "PerformDelay": 0, "UseExecutionCondition": true, "ExecutionImmediately": true,
// "TypeConditionExecutive": "CASTER_DEATH", "ConditionDataset": {"Type": "ConditionDatasetCasterDeath"},
// "targetingParam": {"RadiusMin": 0, "RadiusMax": 8, "TargetTeam": "UNIT_TARGET_TEAM_ENEMY", ...},
// "modifierAsset": ["Skill/Modifier/mod_bolt.asset"]}.
// Enumerations by member name (or number); a missing member keeps its default, and a member of
// the wrong kind or an unknown name makes the asset one that does not load (logged by the store).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "game/skills/performer/skill_condition.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace korvane {

ENGINE_ENUM(ESkillTag, DEFAULT = 1, ACTIVE = 2, PASSIVE = 4, RANGE = 8, CURSE = 16, MELEE = 32, NONE = 128);
// Only TT_NONE is told apart: any other value makes the skill need a target.
ENGINE_ENUM(ETargetingType, TT_NONE = -1, TT_SINGLE = 0, TT_AREA = 2, TT_RECT = 4);

struct SkillAsset {
    std::string Key;
    ESkillTag SkillTag = ESkillTag::ACTIVE;
    ETargetingType TargetingType = ETargetingType::TT_SINGLE;
    float CoolTime = 0.1f;     // seconds
    float PerformDelay = 0.0f; // seconds
    bool UseExecutionCondition = false;
    bool ExecutionImmediately = false;
    std::shared_ptr<korvane::ConditionDataset> ConditionDataset;
    ETypeConditionExecutive TypeConditionExecutive = ETypeConditionExecutive::NONE;
    SkillTargetingParam targetingParam;
    // Addresses of the skill's modifier assets, in order: each is a SkillModifierAsset of its own,
    // so that a skill ability can add the same modifier to a bound skill.
    std::vector<std::string> modifierAsset;

    ENGINE_JSON_FIELDS(Key, SkillTag, TargetingType, CoolTime, PerformDelay, UseExecutionCondition,
                       ExecutionImmediately, ConditionDataset, TypeConditionExecutive, targetingParam, modifierAsset)
};

} // namespace korvane
