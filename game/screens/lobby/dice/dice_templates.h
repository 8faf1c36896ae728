#pragma once
// The templates of the dice screens: the DICE tab page, its row and separator cells and the list
// entries of the three grades, the dice detail popup with its four tabs, and the rank-up result
// popup.

#include <string>

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane {

namespace ui {
class Node;
} // namespace ui

// The DICE tab's page under that name, as the lobby's pager holds it.
ui::Node DiceTabPage(std::string name);

// The detail popup (the gallery shows it once per tab).
ui::Node DiceDetailPopupTemplate();

void RegisterDiceScreenTemplates(engine::AssetStore& store);

} // namespace korvane
