#pragma once
// The sample data of the dice detail popup's growth pages in their other states: the cube and
// ability pages of a kind not owned, and the rune page with a rune active.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> DiceGrowthSamples();
// The gallery-only addresses those samples are shown under.
void RegisterDiceGrowthGalleryTemplates();

} // namespace korvane::testing
