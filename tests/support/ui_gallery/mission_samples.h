#pragma once
// The sample data of the mission popup's templates: missions over the game's tables.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> MissionSamples();

} // namespace korvane::testing
