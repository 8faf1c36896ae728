// Builds the class record of a row from its type description alone, with a distinct non-default
// value in every field, the way a table file stores it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/tables/serialization/type_info.h"

namespace Vessa::Test {

// flag 0, inheritance count 0, field count, then id and value of every field in declaration
// order. Enumerations get valid members, arrays two elements, texts "<field>#<salt>".
std::vector<std::uint8_t> BuildRecord(const Kavro::ClassInfo& info, int salt);

} // namespace Vessa::Test
