// The authored data a skill action carries about its casting, and the record it builds when a
// casting starts for the performer's casting routine and its indicator.
#pragma once

#include <string>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "engine/codec/json_math.h"
#include "engine/math/vector.h"

namespace korvane {

// A dataset's field list: the common fields first, then the kind's own.
#define SKILL_ACTION_DATASET_JSON_FIELDS(...)                                                                          \
    ENGINE_JSON_FIELDS(MasterAction, CastingDuration, CastingAnimClipName, ActionAnimClipName, IndicatorPrefab,        \
                       IndicatorOffset, IndicatorScale, IndicatorAngle,                                                \
                       IndicatorAttachToCaster __VA_OPT__(, ) __VA_ARGS__)

// The common authored fields of every skill action kind (each kind's dataset derives from it).
class SkillActionDataset {
public:
    virtual ~SkillActionDataset() = default;

    // For the kinds that read it: whether the action is the master of its handler.
    bool MasterAction = true;
    // Seconds; indicators are shown only when above 0.
    float CastingDuration = 0.0f;
    // The animator state played during the casting; "casting" when empty.
    std::string CastingAnimClipName;
    // The animator state the owner plays when the action acts.
    std::string ActionAnimClipName = "attack";
    // Address of the casting indicator template; empty: no indicator.
    std::string IndicatorPrefab;
    // Local offset when attached to the caster, world offset from the performer otherwise.
    engine::Vector3 IndicatorOffset{};
    engine::Vector3 IndicatorScale = engine::Vector3::One();
    // Degrees; 0 lets the indicator take the casting parameter's angle.
    float IndicatorAngle = 0.0f;
    bool IndicatorAttachToCaster = true;

    SKILL_ACTION_DATASET_JSON_FIELDS()
};

// The kind of region a casting shows (the shape itself is the indicator template's).
ENGINE_ENUM(ERegionType, LINE = 0, ARC = 1, SCATTER = 2, CIRCLE = 3);

struct CastingIndicatorParam {
    CastingIndicatorParam() = default;
    CastingIndicatorParam(ERegionType type, const SkillActionDataset* dataset) : dataSet(dataset), regionType(type) {}

    const SkillActionDataset* dataSet = nullptr; // the action's authored data, shared
    ERegionType regionType = ERegionType::LINE;
    float angle = 0.0f; // degrees, used when the dataset's own angle is 0
    float width = 0.0f;
    float arc = 0.0f; // degrees
    float radius = 0.0f;
    float length = 0.0f;
    int scatterCount = 0;
    // A line keeps turning toward the performer's attack direction.
    bool bLookTarget = false;
};

} // namespace korvane
