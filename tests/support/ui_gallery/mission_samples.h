#pragma once
// The sample data of the mission, account-level reward and mail popups' templates, over the
// game's tables.

#include <vector>

#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

std::vector<TemplateSample> MissionSamples();

} // namespace korvane::testing
