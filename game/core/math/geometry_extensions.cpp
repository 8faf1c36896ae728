/*
 * Parses vectors from text and converts between quaternions and angles in radians. The text
 * parsers strip the bracket characters by position without checking what they are, split at commas
 * and convert the parts to floats, giving nullopt as soon as one fails. The angle functions hold
 * no state and expect quaternions of unit length.
 */
#include "game/core/math/geometry_extensions.h"

#include <cmath>
#include <string>
#include <vector>

#include "game/core/text/type_extensions.h"

namespace korvane {
namespace {

// The parts are views into text and must not outlive its characters. Empty parts are kept, so
// "a,,b" gives three parts and an empty text gives one.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // The index runs one past the end so that the last part is closed without a trailing
    // separator.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return parts;
}

} // namespace

std::string StringExtension::ReplaceAll(std::string_view text, std::string_view characters,
                                        std::string_view replacement)
{
    std::string out(text);
    // Each character makes its own pass over the previous result, so replaced text can be replaced
    // again: with characters "ab" and replacement "b1", "a" becomes "b1" and then "b11".
    for (char c : characters) {
        std::string next;
        next.reserve(out.size());
        for (char current : out) {
            if (current == c)
                next.append(replacement);
            else
                next.push_back(current);
        }
        out = std::move(next);
    }
    return out;
}

std::optional<engine::Vector2> StringExtension::ToVector2(std::string_view text)
{
    if (text.empty())
        return std::nullopt;
    // Only the leading character goes; a closing bracket stays attached to the last part, so
    // "(120,80)" leaves "80)" for y. Parts after the second are ignored.
    const auto parts = Split(text.substr(1), ',');
    if (parts.size() < 2)
        return std::nullopt;
    auto x = Pellam::Extensions::TypeExtensions::ToFloat(parts[0]);
    auto y = Pellam::Extensions::TypeExtensions::ToFloat(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return engine::Vector2{*x, *y};
}

engine::Vector3 Vector3Extension::Parse(engine::Vector3 vector, std::span<const float> values)
{
    (void)vector;
    if (values.size() == 2)
        return {values[0], values[1], 0.0f};
    if (values.size() == 3)
        return {values[0], values[1], values[2]};
    return engine::Vector3::One();
}

std::optional<engine::Vector3> Vector3Extension::Parse(engine::Vector3 vector, std::string_view text)
{
    (void)vector;
    // Besides rejecting short input, this keeps the unsigned size() - 2 below from wrapping round.
    if (text.size() < 2)
        return std::nullopt;
    const auto parts = Split(text.substr(1, text.size() - 2), ',');
    if (parts.size() < 3)
        return std::nullopt;
    auto x = Pellam::Extensions::TypeExtensions::ToFloat(parts[0]);
    auto y = Pellam::Extensions::TypeExtensions::ToFloat(parts[1]);
    auto z = Pellam::Extensions::TypeExtensions::ToFloat(parts[2]);
    if (!x || !y || !z)
        return std::nullopt;
    return engine::Vector3{*x, *y, *z};
}

float QuaternionExtensions::ComputeXAngle(engine::Quaternion q)
{
    return std::atan2(2.0f * (q.w * q.x + q.y * q.z), 1.0f - 2.0f * (q.x * q.x + q.y * q.y));
}

float QuaternionExtensions::ComputeYAngle(engine::Quaternion q)
{
    const float t = 2.0f * (q.w * q.y - q.z * q.x);
    // t is the sine of the pitch. Rounding can push it slightly past 1, where asin would return
    // NaN, so the limit angle with t's sign is returned instead.
    if (std::fabs(t) >= 1.0f)
        return std::copysign(1.5707964f, t);
    return std::asin(t);
}

float QuaternionExtensions::ComputeZAngle(engine::Quaternion q)
{
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
}

engine::Vector3 QuaternionExtensions::CoputeAngles(engine::Quaternion q)
{
    return {ComputeXAngle(q), ComputeYAngle(q), ComputeZAngle(q)};
}

// Builds the quaternion from half angles; the Compute functions recover the angles while the pitch
// stays within ±π/2. For example, (0, 0, π/2) gives about (0, 0, 0.707, 0.707), from which
// ComputeZAngle gets atan2(1, 0), which is π/2 again.
engine::Quaternion QuaternionExtensions::FromAngles(engine::Vector3 angles)
{
    const float cx = std::cos(angles.x * 0.5f), sx = std::sin(angles.x * 0.5f);
    const float cy = std::cos(angles.y * 0.5f), sy = std::sin(angles.y * 0.5f);
    const float cz = std::cos(angles.z * 0.5f), sz = std::sin(angles.z * 0.5f);
    return {sx * cy * cz - cx * sy * sz, cx * sy * cz + sx * cy * sz, cx * cy * sz - sx * sy * cz,
            cx * cy * cz + sx * sy * sz};
}

} // namespace korvane
