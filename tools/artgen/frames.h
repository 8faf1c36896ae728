// The painters of the screens' sliced frames: panels, popup frames, buttons and tabs, drawn to be
// cut in nine (their corners within the borders their atlas description gives, their edges and
// centres even along the stretched direction), and the small round and diamond marks. All but the blue button are light
// and neutral, so that the colour a screen gives its panel or button tints them.
#pragma once

#include <vector>

#include "tools/artgen/icons.h"

namespace korvane::artgen {

void AddFrames(std::vector<IconPainter>& out);

} // namespace korvane::artgen
