#pragma once
// Movement steps as authored data (".asset"): each node moves for a Duration after a Delay,
// toward the target, along a fixed direction or along a path text. Nothing in the battle reads
// them yet; monsters walk the Spawn row's MovingPath instead.

#include <string>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "engine/codec/json_math.h"
#include "engine/math/vector.h"

namespace korvane {

ENGINE_ENUM(ESpawnSeqMovingType, MST_TOWARD_TARGET = 0, MST_FIX_DIRECTION = 1, MST_USING_PATH = 2);

struct MovingSeqNode {
    ESpawnSeqMovingType spawnSeqMovingType = ESpawnSeqMovingType::MST_TOWARD_TARGET;
    float Duration = 0.0f; // seconds
    engine::Vector3 FixDirection{};
    std::string PathContext; // waypoint text, with MST_USING_PATH
    float Delay = 0.0f;      // seconds

    ENGINE_JSON_FIELDS(spawnSeqMovingType, Duration, FixDirection, PathContext, Delay)
};

struct MovingSeqAsset {
    std::vector<MovingSeqNode> SeqNodes;

    ENGINE_JSON_FIELDS(SeqNodes)
};

} // namespace korvane
