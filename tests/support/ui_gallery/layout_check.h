// The layout check of a UI tree as it is laid out now, on the engine's screen:
//   - every visible interactive element (an enabled selectable or touch area) lies inside the screen;
//   - no two of them overlap, unless one lies in a node marked UiLiesOver that the other is not
//     inside (a popup's controls over its screen and over its own backdrop);
//   - no interactive element covers a text that is not inside it (its own label), under the same
//     exception for UiLiesOver;
//   - every drawn text fits its rectangle at its font size, measured as the window draws it;
//   - the name of every interactive element (what scripted touch finds objects by) is carried by
//     no other active node of the tree.
// A fault is one line naming the nodes by their path from the tree's root and their screen
// rectangles (x, y from the bottom-left, width x height, in pixels).
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/present/text_measure.h"

namespace korvane::testing {

std::vector<std::string> CheckLayout(const engine::GameObject* root, engine::TextMeasure& measure);

} // namespace korvane::testing
