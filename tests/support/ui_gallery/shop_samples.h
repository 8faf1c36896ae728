#pragma once
// The sample data of the shop's templates: a shop over the game's tables.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> ShopSamples();

} // namespace korvane::testing
