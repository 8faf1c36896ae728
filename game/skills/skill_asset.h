// SkillAsset: the authored side of a skill (a settings asset loaded by address): key, tags,
// targeting, cool time, perform delay, an optional execution condition and the targeting
// parameters. Shared, read-only data; each unit's skill applies its own copy.
//
// The JSON form: {"Key": "...", "SkillTag": "ACTIVE", "TargetingType": "TT_SINGLE", "CoolTime": 2,
// "PerformDelay": 0, "UseExecutionCondition": true, "ExecutionImmediately": true,
// "TypeConditionExecutive": "CASTER_DEATH", "ConditionDataset": {"Type": "ConditionDatasetCasterDeath"},
// "targetingParam": {"RadiusMin": 0, "RadiusMax": 8, "TargetTeam": "UNIT_TARGET_TEAM_ENEMY", ...}}.
// Enumerations by member name (or number); a missing member keeps its default.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "game/skills/skill_condition.h"
#include "game/skills/targeting/skill_targeting_param.h"
#include "game/tables/serialization/enum_names.h"

namespace korvane {

KAVRO_ENUM(ESkillTag, DEFAULT = 1, ACTIVE = 2, PASSIVE = 4, RANGE = 8, CURSE = 16, MELEE = 32, NONE = 128);
// Only TT_NONE is told apart: any other value makes the skill need a target.
KAVRO_ENUM(ETargetingType, TT_NONE = -1, TT_SINGLE = 0, TT_AREA = 2, TT_RECT = 4);

struct SkillAsset {
    std::string Key;
    ESkillTag SkillTag = ESkillTag::ACTIVE;
    ETargetingType TargetingType = ETargetingType::TT_SINGLE;
    float CoolTime = 0.1f;     // seconds
    float PerformDelay = 0.0f; // seconds
    bool UseExecutionCondition = false;
    bool ExecutionImmediately = false;
    std::shared_ptr<const korvane::ConditionDataset> ConditionDataset;
    ETypeConditionExecutive TypeConditionExecutive = ETypeConditionExecutive::NONE;
    SkillTargetingParam targetingParam;
};

// Throws nlohmann::json::exception (or std::invalid_argument for an unknown member name) on a
// member of the wrong kind; the asset store reports that as an asset that does not fit.
void from_json(const nlohmann::json& json, SkillAsset& asset);
void from_json(const nlohmann::json& json, SkillTargetingParam& param);

} // namespace korvane
