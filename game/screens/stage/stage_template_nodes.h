#pragma once
// The parts of the formation editor as nodes of the screen kit, so that the editor's template
// builds them in place under its own names; each is also registered on its own address.

#include <string>

#include "game/ui/build/ui_node.h"

namespace korvane {

// A formation tab: its page with the board ("uiFormationGrid").
ui::Node FormationTabNode(std::string name);
// The dice strip.
ui::Node DiceInventoryNode(std::string name);
// The filter panel.
ui::Node FilterViewNode(std::string name);

} // namespace korvane
