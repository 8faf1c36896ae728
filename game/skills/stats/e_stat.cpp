/*
 * Turns both stat enums into text through the header's name tables.
 */
#include "game/skills/stats/e_stat.h"

namespace korvane {

std::string_view ToString(EStat stat) { return engine::EnumName(stat); }

std::string_view ToString(EStatOperate operate) { return engine::EnumName(operate); }

} // namespace korvane
