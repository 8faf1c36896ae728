#pragma once
// The comparison skill conditions use (a unit's life rate against a threshold).

#include <cstdint>

namespace korvane {

enum class EComparison : std::int32_t { EQUAL = 0, OVER = 1, UNDER = 2 };

class CompareUtil {
public:
    // EQUAL: source equals target exactly; OVER: strictly greater; UNDER: strictly less; any other
    // value: false.
    template <class T> static bool Compare(EComparison comparison, const T& source, const T& target)
    {
        switch (comparison) {
        case EComparison::EQUAL:
            return source == target;
        case EComparison::OVER:
            return target < source;
        case EComparison::UNDER:
            return source < target;
        }
        return false;
    }
};

} // namespace korvane
