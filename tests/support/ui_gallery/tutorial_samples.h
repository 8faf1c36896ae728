#pragma once
// The sample of the tutorial canvas over the screen its first step points at: the lobby with the
// highlight on the home tab's play button and the step's guide text.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> TutorialSamples();
// The gallery-only address that sample is shown under.
void RegisterTutorialGalleryTemplates();

} // namespace korvane::testing
