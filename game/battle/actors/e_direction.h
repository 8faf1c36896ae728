// Which way a body faces on screen.
#pragma once

#include "game/tables/serialization/enum_names.h"

namespace korvane {

KAVRO_ENUM(EDirection, DIR_LEFT = 0, DIR_RIGHT = 1);

} // namespace korvane
