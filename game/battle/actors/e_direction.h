// Which way a body faces on screen.
#pragma once

#include "engine/codec/enum_names.h"

namespace korvane {

ENGINE_ENUM(EDirection, DIR_LEFT = 0, DIR_RIGHT = 1);

} // namespace korvane
