#pragma once
// The sample data of the challenge, grade and dungeon screens: their systems over the game's tables.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> MetaSamples();
// The result popup again under a gallery address of its own, to show a grade sub-stage's result.
void RegisterMetaGalleryTemplates();

} // namespace korvane::testing
