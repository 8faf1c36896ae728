// Stat keys and operate kinds of the stat model. Table rows hold both as Int32 values.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/codec/enum_names.h"

namespace korvane {

// The keys of the Stat table; a stat system's list index equals the value.
enum class EStat : int32_t {
    HP = 0,
    RECOVERY = 1,
    ARMOR = 2,
    SHIELD = 3,
    POWER = 4,
    CRIRATE = 5,
    CRIDAM = 6,
    SKILLCOOLREDUCE = 7,
    MOVESPEED = 8,
    DASHSCALE = 9,
    EXPSCALE = 10,
    GOLDSCALE = 11,
    BOSSDAM = 12,
    MOVESPEEDSCALE = 13,
    ATTRACT_RADIUS = 14,
    ENERGY_CONSUME_IN_SEC = 15,
};

inline constexpr int32_t kStatCount = 16;

enum class EStatOperate : int32_t {
    ABSOLUTE = 0,
    MULTIPLY = 1,
    PERCENTAGE = 2,
};

// Names as written in data (table sources, settings assets) and diagnostics.
ENGINE_ENUM_NAMES(EStat, HP, RECOVERY, ARMOR, SHIELD, POWER, CRIRATE, CRIDAM, SKILLCOOLREDUCE, MOVESPEED, DASHSCALE,
                  EXPSCALE, GOLDSCALE, BOSSDAM, MOVESPEEDSCALE, ATTRACT_RADIUS, ENERGY_CONSUME_IN_SEC);
ENGINE_ENUM_NAMES(EStatOperate, ABSOLUTE, MULTIPLY, PERCENTAGE);

// Member names as written in data sources and diagnostics; "" for values outside the enumeration.
std::string_view ToString(EStat stat);
std::string_view ToString(EStatOperate operate);

} // namespace korvane
