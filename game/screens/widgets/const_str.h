#pragma once
// The shared texts of the dice screens: the rich-text colour format of each dice grade and the
// address of the level dots.

#include <string>
#include <string_view>

#include "game/tables/rows/shared_enums.h"

namespace korvane::ConstStr {

inline constexpr std::string_view DOTS_LV_ADDR_FORMAT = "Atlas/dice_common.spriteatlas[dots_{0}]";
inline constexpr std::string_view RICH_TEXT_TIER_RARE = "<color=#29C5FF>{0}</color>";
inline constexpr std::string_view RICH_TEXT_TIER_EPIC = "<color=#D063F4>{0}</color>";
inline constexpr std::string_view RICH_TEXT_TIER_LEGEND = "<color=#F2B21B>{0}</color>";

// The grade's localised name in its grade colour; "" for a value that is no grade.
std::string GradeTextColored(EDiceGrade grade);
// The key whose text is the grade's name in rich text ("RICH_TEXT_TIER_RARE", ...); "" for a value
// that is no grade.
std::string_view LK_GradeTextColored(EDiceGrade grade);
// The level dots' sprite address for a level.
std::string DotsAddress(int level);

} // namespace korvane::ConstStr
