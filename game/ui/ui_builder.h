#pragma once
// Single-object helpers over the screen kit (game/ui/build), for builders not yet written as
// trees and for tests that place a few objects by hand.

#include <string>

#include "engine/core/game_object.h"
#include "engine/math/vector.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace ui_build {

// A root canvas (overlay, sorting order given) with a raycaster, spanning the screen.
engine::GameObject* Canvas(const std::string& name, int sortingOrder, engine::Transform* parent = nullptr);
// A child with a RectTransform stretched over its parent.
engine::GameObject* Panel(const std::string& name, engine::Transform* parent);
// A child rectangle of the given size centred at anchor (0..1 of the parent).
engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size);
// A clickable rectangle: a raycast area and the game's button.
UiButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size);
// The same with a label child named labelName showing text.
UiButton* LabeledButton(const std::string& name, const std::string& labelName, const std::string& text,
                        engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size);
// A label rectangle.
UiText* Text(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, const std::string& text = {});

} // namespace ui_build
} // namespace korvane
