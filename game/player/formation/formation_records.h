#pragma once
// The saved forms of the formation board: one deployed dice, one formation, the five formations.

#include <cstdint>
#include <vector>

#include "engine/codec/json_fields.h"
#include "game/core/grid/grid_records.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

struct DiceDeployedSaveData {
    std::int32_t Uid = 0;
    GridCoordinate Coord;
    ENGINE_JSON_FIELDS(Uid, Coord)
};

struct FormationData {
    std::int32_t Index = 0;
    std::vector<DiceDeployedSaveData> DeployedDatas;
    ENGINE_JSON_FIELDS(Index, DeployedDatas)
};

// Table "Formation".
struct FormationSystemData : IJsonRawData {
    std::vector<FormationData> list;
    std::int32_t activeIndex = 0;
    ENGINE_JSON_FIELDS(list, activeIndex)
};

} // namespace korvane
