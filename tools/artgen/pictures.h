// The painters of the generated pictures: one per sprite of the battle's atlases, chosen by the
// atlas's name and the sprite's name, painting into a canvas of the sprite's rectangle. All share
// one palette and one look: soft shading from the upper left, a dark outline, a light rim.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "tools/artgen/canvas.h"

namespace korvane::artgen {

using Painter = std::function<void(Canvas&)>;

// The painter of a sprite, or an empty function when the generator has none for it.
Painter PainterFor(std::string_view atlas, std::string_view sprite);

// The atlases whose sheets the generator paints (their descriptions are content/Atlas/<name>.spriteatlas).
const std::vector<std::string>& PaintedAtlases();

// Whether the sprites of an atlas are tiles laid edge to edge: their sheet repeats each sprite's
// border pixels into the gap around it, so that a scaled tile never samples its neighbour.
bool IsTileAtlas(std::string_view atlas);

} // namespace korvane::artgen
