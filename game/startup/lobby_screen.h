#pragma once
// The lobby's placeholder screen, in the screen kit: the account line and the play button over
// the main canvas.

#include <vector>

#include "game/ui/build/ui_node.h"

namespace korvane {

// The nodes the lobby places on its main canvas, in order.
std::vector<ui::Node> LobbyScreen();

} // namespace korvane
