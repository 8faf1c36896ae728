#pragma once
// The sample data of the dice kind's stat detail, its skill page and skill cell, and the detail
// popup's info tab with a royal kind's formation effect.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> DiceStatSamples();
// The gallery-only address the info tab with the formation effect is shown under.
void RegisterDiceStatGalleryTemplates();

} // namespace korvane::testing
