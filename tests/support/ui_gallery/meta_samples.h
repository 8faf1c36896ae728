#pragma once
// The sample data of the challenge, grade and dungeon screens: their systems over the game's tables.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> MetaSamples();

} // namespace korvane::testing
