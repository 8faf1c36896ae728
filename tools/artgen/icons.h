// The painters of the screens' pictures: item and currency icons, stat and skill icons, feature
// tiles and marks, shop products, slot effects, runes (lit and dim), grade emblems, chapter
// posters and the dungeon's card, in the battle pictures' palette and light.
#pragma once

#include <string>
#include <vector>

#include "tools/artgen/pictures.h"

namespace korvane::artgen {

struct IconPainter {
    std::string atlas;
    std::string sprite;
    Painter painter;
};

std::vector<IconPainter> IconPainters();

} // namespace korvane::artgen
