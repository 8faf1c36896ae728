/*
 * Turns a dice grade or level into the text or address the screens show. GradeTextColored puts the
 * localised name into a colour format held in code, while LK_GradeTextColored returns a key for
 * text that is already coloured.
 */
#include "game/screens/widgets/const_str.h"

#include <array>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/text/composite_format.h"
#include "game/services/media/localize_controller.h"

namespace korvane {

namespace {

std::string_view GradeFormat(EDiceGrade grade)
{
    switch (grade) {
    case EDiceGrade::RARE:
        return ConstStr::RICH_TEXT_TIER_RARE;
    case EDiceGrade::EPIC:
        return ConstStr::RICH_TEXT_TIER_EPIC;
    case EDiceGrade::LEGEND:
        return ConstStr::RICH_TEXT_TIER_LEGEND;
    }
    return {};
}

} // namespace

std::string ConstStr::GradeTextColored(EDiceGrade grade)
{
    const std::string_view format = GradeFormat(grade);
    if (format.empty())
        return {};
    const std::string name = LocalizeController::ToLocalize(engine::EnumName(grade));
    const std::array<engine::FormatArg, 1> args{engine::FormatArg(name)};
    // If the format cannot be applied, the plain name is returned without its colour.
    return engine::Format(format, args).value_or(name);
}

std::string_view ConstStr::LK_GradeTextColored(EDiceGrade grade)
{
    switch (grade) {
    case EDiceGrade::RARE:
        return "RICH_TEXT_TIER_RARE";
    case EDiceGrade::EPIC:
        return "RICH_TEXT_TIER_EPIC";
    case EDiceGrade::LEGEND:
        return "RICH_TEXT_TIER_LEGEND";
    }
    return {};
}

// Level 3 gives "Atlas/dice_common.spriteatlas[dots_3]". The level is not checked against the
// sprites that exist.
std::string ConstStr::DotsAddress(int level)
{
    const std::array<engine::FormatArg, 1> args{engine::FormatArg(level)};
    return engine::Format(DOTS_LV_ADDR_FORMAT, args).value_or(std::string());
}

} // namespace korvane
