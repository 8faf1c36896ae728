#include "game/skills/stats/e_stat.h"

#include <array>

namespace korvane {

std::string_view ToString(EStat stat)
{
    static constexpr std::array<std::string_view, kStatCount> kNames = {
        "HP",        "RECOVERY",       "ARMOR",          "SHIELD",
        "POWER",     "CRIRATE",        "CRIDAM",         "SKILLCOOLREDUCE",
        "MOVESPEED", "DASHSCALE",      "EXPSCALE",       "GOLDSCALE",
        "BOSSDAM",   "MOVESPEEDSCALE", "ATTRACT_RADIUS", "ENERGY_CONSUME_IN_SEC"};
    const auto index = static_cast<int32_t>(stat);
    return index >= 0 && index < kStatCount ? kNames[static_cast<size_t>(index)] : std::string_view{};
}

std::string_view ToString(EStatOperate operate)
{
    switch (operate) {
    case EStatOperate::ABSOLUTE:
        return "ABSOLUTE";
    case EStatOperate::MULTIPLY:
        return "MULTIPLY";
    case EStatOperate::PERCENTAGE:
        return "PERCENTAGE";
    }
    return {};
}

} // namespace korvane
