#pragma once
// UiLiesOver: marks a node that lies over what is beneath it on purpose, as a popup lies over its
// screen. The controls the node holds may cover the controls outside it and the node's own touch
// area (the backdrop that takes the touches behind a popup); the layout check lets such overlaps
// pass and reports every other.

#include "engine/core/component.h"

namespace korvane {

class UiLiesOver : public engine::Component {};

} // namespace korvane
