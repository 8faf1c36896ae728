#pragma once
// Vectors and angles read from authored data: the tutorial's highlight sizes, the spawn rows' gap
// and loop offsets, and roll/pitch/yaw conversions of quaternions (radians).

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace korvane {

class StringExtension {
public:
    // Every occurrence of each of `characters` is replaced by `replacement`.
    static std::string ReplaceAll(std::string_view text, std::string_view characters, std::string_view replacement);
    // Drops the first character, splits the rest at commas and reads the first two parts as x
    // and y: "(120,80" gives (120, 80). nullopt when a part is missing or not a number by itself.
    static std::optional<engine::Vector2> ToVector2(std::string_view text);
};

class Vector3Extension {
public:
    // (v0, v1, 0) for two values, (v0, v1, v2) for three, (1, 1, 1) for any other count; the
    // vector passed in is not used.
    static engine::Vector3 Parse(engine::Vector3 vector, std::span<const float> values);
    // "(x,y,z)": the first and last characters dropped, three comma-separated numbers.
    static std::optional<engine::Vector3> Parse(engine::Vector3 vector, std::string_view text);
};

class QuaternionExtensions {
public:
    // Roll about x, pitch about y, yaw about z, applied in the order z, y, x.
    static float ComputeXAngle(engine::Quaternion q);
    // ±π/2 when the pitch is at or beyond the pole.
    static float ComputeYAngle(engine::Quaternion q);
    static float ComputeZAngle(engine::Quaternion q);
    static engine::Vector3 CoputeAngles(engine::Quaternion q);
    static engine::Quaternion FromAngles(engine::Vector3 angles);
};

} // namespace korvane
