/*
 * Gives the RARE, EPIC and LEGEND grades their rich-text form, either as finished text with the
 * localized grade name put in, or as the key of a format that the caller fills; other grades give
 * an empty result.
 */
#include "game/screens/lobby/const_str.h"

#include "engine/codec/enum_names.h"
#include "engine/text/composite_format.h"
#include "game/services/media/localize_controller.h"

namespace korvane {

std::string ConstStr::GradeTextColored(EDiceGrade grade)
{
    std::string_view format;
    switch (grade) {
    case EDiceGrade::RARE:
        format = RICH_TEXT_TIER_RARE;
        break;
    case EDiceGrade::EPIC:
        format = RICH_TEXT_TIER_EPIC;
        break;
    case EDiceGrade::LEGEND:
        format = RICH_TEXT_TIER_LEGEND;
        break;
    default:
        return {};
    }
    const std::string name = LocalizeController::ToLocalize(engine::EnumName(grade));
    // A format that can't be applied gives an empty string here, not an error.
    return engine::Format(format, name).value_or(std::string());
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
    default:
        return {};
    }
}

} // namespace korvane
