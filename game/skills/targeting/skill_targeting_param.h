// How a skill finds its targets: a distance band around an origin, the sides and kinds it accepts
// and how one target is chosen. Authored inside skill assets; the actor picker interprets it.
// It sits below the actors so that the picker can read it while the skills call the picker.
#pragma once

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "game/skills/targeting/e_actor_tag.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

// Where a targeting starts.
ENGINE_ENUM(ETargetDescription, CASTER = 0, TARGET = 1, POSITION = 2);

// Which sides a targeting accepts (CUSTOM and NONE accept nobody).
ENGINE_ENUM(EUnitTargetTeam, UNIT_TARGET_TEAM_BOTH = 0, UNIT_TARGET_TEAM_CUSTOM = 1, UNIT_TARGET_TEAM_ENEMY = 2,
            UNIT_TARGET_TEAM_FRIENDLY = 3, UNIT_TARGET_TEAM_NONE = 4);

// How one target is chosen among the candidates.
ENGINE_ENUM(EPickTargetOption, NEAREST = 0, RANDOM_IN_RANGE = 1);

// Unit state filter of a targeting; carried with the skill data, not read.
ENGINE_ENUM(EUnitStateFlags, UNIT_TARGET_FLAG_NONE = 1);

struct SkillTargetingParam {
    // The distance band, inclusive at both ends, in world units.
    float RadiusMin = 0.0f;
    float RadiusMax = 0.0f;
    ETargetDescription OriginType = ETargetDescription::CASTER;
    EBodyPointType OriginPointType = EBodyPointType::BODY;
    EUnitTargetTeam TargetTeam = EUnitTargetTeam::UNIT_TARGET_TEAM_ENEMY;
    EActorTag TargetActorTagFlags = EActorTag::AT_CHARACTER;
    EUnitStateFlags StateMask = EUnitStateFlags::UNIT_TARGET_FLAG_NONE;
    // Skip candidates already marked by a finder of the same name.
    bool ExceptTargeted = false;
    // Read by bouncing projectiles.
    bool IgnoreBounceTargeted = true;
    EPickTargetOption PickTargetOption = EPickTargetOption::NEAREST;
    EBodyPointType TargetPointType = EBodyPointType::BODY;

    ENGINE_JSON_FIELDS(RadiusMin, RadiusMax, OriginType, OriginPointType, TargetTeam, TargetActorTagFlags, StateMask,
                       ExceptTargeted, IgnoreBounceTargeted, PickTargetOption, TargetPointType)
};

} // namespace korvane
