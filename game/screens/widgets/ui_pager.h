#pragma once
// The lobby's horizontal pagers:
//
//   GrowContentFromLeft  the content of a horizontal scroll view grows to what it holds, one page
//                        after another from the left edge;
//   PagerFromLeft        a pager that moves its pages itself (after the global drag detector: its
//                        scroll view takes no drags of its own, and a horizontal drag settles on a
//                        page), its content growing from the left.

#include <string>
#include <vector>

#include "game/ui/build/ui_node.h"

namespace engine {
class GameObject;
} // namespace engine

namespace korvane {

void GrowContentFromLeft(engine::GameObject& scrollView);
ui::Node PagerFromLeft(std::string name, std::vector<ui::Node> pages);

} // namespace korvane
