/*
 * Builds template nodes whose text comes from a Localize key rather than a fixed string. Both
 * button forms end in the longer LocButton, which gets its label from LocText, so a change to
 * LocText reaches every button made here.
 */
#include "game/screens/widgets/ui_loc_text.h"

#include <utility>
#include <vector>

#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {

ui::Node LocText(std::string name, std::string key, float font)
{
    // The node keeps its own copy of the key and hands it to the Localizer that With adds.
    return ui::Text(std::move(name)).Font(font).With<Localizer>([key = std::move(key)](Localizer& localizer) {
        localizer.Key = key;
    });
}

ui::Node LocButton(std::string name, std::string labelName, std::string key, engine::Vector2 anchor,
                   engine::Vector2 size, float font, std::optional<engine::Color> backdrop)
{
    // The backdrop goes in before the label, so it lies under it; with no colour given, the label
    // is the only child.
    std::vector<ui::Node> children;
    if (backdrop)
        children.push_back(ui::Image("imgBtn").Stretch().Color(*backdrop).Raycast(false));
    children.push_back(
        LocText(std::move(labelName), std::move(key), font).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
    return ui::Button(std::move(name), std::move(children)).Anchor(anchor).Size(size);
}

ui::Node LocButton(std::string name, std::string key, engine::Vector2 anchor, engine::Vector2 size)
{
    return LocButton(std::move(name), "txtBtn", std::move(key), anchor, size, kActionButtonFont, kActionButtonColor);
}

} // namespace korvane
