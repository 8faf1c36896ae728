// Near-equality checks for maths tests, with the tolerance in the failure message.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {
// These printers live in the engine namespace so that argument-dependent lookup finds them when
// gtest formats a failed comparison.
inline std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << "(" << v.x << ", " << v.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, Vector3 v)
{
    return os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
inline std::ostream& operator<<(std::ostream& os, Quaternion q)
{
    return os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")";
}
inline std::ostream& operator<<(std::ostream& os, Color c)
{
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}
} // namespace engine

inline ::testing::AssertionResult Near(engine::Vector3 a, engine::Vector3 b, float tol = 1e-4f)
{
    // The tolerance applies to each component, not to the distance, and is inclusive. A NaN
    // component makes its comparison false, so it fails.
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << a << " vs " << b << " (tolerance " << tol << ")";
}

// Euler angles compared on the circle, so 359.9999 matches 0.
inline ::testing::AssertionResult NearDegrees(engine::Vector3 a, engine::Vector3 b, float tol = 1e-3f)
{
    auto close = [tol](float p, float q) {
        // Wraps the difference to -180..180; the added 540 keeps the fmod input positive for
        // differences above -540. For 359.9999 against 0, 899.9999 leaves 179.9999, and taking
        // away 180 gives a distance of 0.0001.
        const float d = std::fabs(std::fmod(p - q + 540.0f, 360.0f) - 180.0f);
        return d <= tol;
    };
    if (close(a.x, b.x) && close(a.y, b.y) && close(a.z, b.z))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a << " vs " << b << " (tolerance " << tol << " degrees)";
}
