#pragma once
// The player's own save record: the account level, the experience inside it and the grade.
// A new record is written {"Level":1,"LevelExp":0,"Grade":0}.

#include <cstdint>

#include "engine/codec/json_fields.h"
#include "game/player/records/i_json_serializable.h"
#include "game/player/records/saved_enum.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

struct KorvanePlayerData : IJsonRawData {
    int Level = 1;
    std::int64_t LevelExp = 0;
    SavedEnum<EUserGrade> Grade = EUserGrade::E5;
    ENGINE_JSON_FIELDS(Level, LevelExp, Grade)
};

} // namespace korvane
