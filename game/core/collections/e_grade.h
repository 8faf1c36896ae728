#pragma once
// The dice grade of rate items (F lowest).

#include <cstdint>

namespace korvane {

enum class EGrade : std::int32_t { F = 0, D = 1, C = 2, B = 3, A = 4, S = 5 };

} // namespace korvane
