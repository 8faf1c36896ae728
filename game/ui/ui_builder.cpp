/*
 * Wraps the screen kit so that a single object can be described, built under a parent and returned
 * in one call.
 */
#include "game/ui/ui_builder.h"

#include "game/ui/build/ui_widgets.h"

namespace korvane::ui_build {

engine::GameObject* Canvas(const std::string& name, int sortingOrder, engine::Transform* parent)
{
    // The ui:: prefix is needed: unqualified, the name would find this function instead of the
    // kit's description.
    return ui::Build(ui::Canvas(name, sortingOrder), parent);
}

engine::GameObject* Panel(const std::string& name, engine::Transform* parent)
{
    return ui::Build(ui::Panel(name), parent);
}

engine::GameObject* Rect(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                         engine::Vector2 size)
{
    // Anchor (0.5, 0.5) with size (200, 80) gives a 200 by 80 rectangle in the middle of the
    // parent.
    return ui::Build(ui::Rect(name).Anchor(anchor).Size(size), parent);
}

UiButton* Button(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size)
{
    return ui::BuildAs<UiButton>(ui::Button(name).Anchor(anchor).Size(size), parent);
}

UiButton* LabeledButton(const std::string& name, const std::string& labelName, const std::string& text,
                        engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 size)
{
    // Label takes the text before the child's name, the reverse of this function's parameters;
    // both are strings, so a swap would still compile.
    return ui::BuildAs<UiButton>(ui::Button(name).Label(text, labelName).Anchor(anchor).Size(size), parent);
}

UiText* Text(const std::string& name, engine::Transform* parent, engine::Vector2 anchor, const std::string& text)
{
    return ui::BuildAs<UiText>(ui::Text(name, text).Anchor(anchor), parent);
}

} // namespace korvane::ui_build
