#pragma once
// The declarative templates of the stage screens, one builder file each, registered together by
// RegisterStageScreenTemplates (stage_screens.cpp).

#include <string>
#include <utility>

#include "engine/math/vector.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane::stage_templates {

inline constexpr engine::Vector2 kButtonSize{300.0f, 120.0f};

// A label of the stage screens, its text centred in its rectangle.
inline ui::Node Text(std::string name, std::string text = {})
{
    return ui::Text(std::move(name), std::move(text)).Align(engine::ETextAnchor::MIDDLE_CENTER);
}

// A button of the stage screens with its label ("btnHome" shows "Home" in "txtHome").
inline ui::Node LabeledButton(const char* name, const char* text, engine::Vector2 anchor,
                              engine::Vector2 size = kButtonSize)
{
    return ui::Button(name).Label(text).Anchor(anchor).Size(size);
}

ui::Node HudTemplate();
ui::Node ResultPopupTemplate();
ui::Node PausePopupTemplate();
ui::Node MergePopupTemplate();
ui::Node DiceInfoPopupTemplate();
// The grade result views (ui_grade_result_template.cpp), under the given object name.
ui::Node GradeSubStageResultTemplate(std::string name);
ui::Node GradeFinalStageResultTemplate(std::string name);

} // namespace korvane::stage_templates
