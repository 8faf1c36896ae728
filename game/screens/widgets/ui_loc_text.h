#pragma once
// The localised texts and buttons the screens' templates are written with:
//
//   LocText    a text whose Localizer shows the Localize row key (an empty key: the controller
//              sets the row when it knows it);
//   LocButton  a button with such a text as its label, spread over it and centred; the action
//              button has its backdrop "imgBtn" under the label "txtBtn".

#include <optional>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace korvane {

namespace ui {
class Node;
} // namespace ui

// The backdrop of the screens' action buttons.
inline const engine::Color kActionButtonColor{0.25f, 0.55f, 0.35f, 1.0f};
// The label size of a plain localised button.
inline constexpr float kLocButtonFont = 40.0f;
// The label size of an action button.
inline constexpr float kActionButtonFont = 36.0f;

ui::Node LocText(std::string name, std::string key, float font);

// A button labelled by labelName showing key; with a backdrop colour, the image "imgBtn" of that
// colour lies under the label.
ui::Node LocButton(std::string name, std::string labelName, std::string key, engine::Vector2 anchor,
                   engine::Vector2 size, float font = kLocButtonFont,
                   std::optional<engine::Color> backdrop = std::nullopt);
// An action button: the label "txtBtn" at the action size on the action backdrop.
ui::Node LocButton(std::string name, std::string key, engine::Vector2 anchor, engine::Vector2 size);

} // namespace korvane
