// JSON forms of the maths types settings assets hold:
//   Vector2         {"x": 1, "y": 0.5} (a missing member keeps its value) or [x, y]; written as the object;
//   Vector3         {"x": 1, "y": 0.5, "z": 0} (a missing member keeps its value) or [x, y] / [x, y, z]
//                   (z 0 when left out); written as the object;
//   Color           {"r": 1, "g": 0.5, "b": 0, "a": 1} (a missing channel is 0) or [r, g, b] / [r, g, b, a]
//                   (alpha 1 when left out); written as the object;
//   AnimationCurve  [{"time", "value", "inTangent", "outTangent"}] (a missing number is 0);
//   Gradient        {"mode": "BLEND" | "FIXED", "colorKeys": [{"color", "time"}], "alphaKeys": [{"alpha", "time"}]}
//                   (alpha 1 and times 0 when left out).
// Include it with json_record.h where a record with such a field is read or written.
#pragma once

#include "engine/codec/json_fields.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"

namespace engine::codec {

template <> struct JsonCodec<Vector2> {
    static void Write(Json& out, const Vector2& value);
    static bool Read(const Json& in, Vector2& value, JsonReadError& error);
};

template <> struct JsonCodec<Vector3> {
    static void Write(Json& out, const Vector3& value);
    static bool Read(const Json& in, Vector3& value, JsonReadError& error);
};

template <> struct JsonCodec<Color> {
    static void Write(Json& out, const Color& value);
    static bool Read(const Json& in, Color& value, JsonReadError& error);
};

template <> struct JsonCodec<AnimationCurve> {
    static void Write(Json& out, const AnimationCurve& value);
    static bool Read(const Json& in, AnimationCurve& value, JsonReadError& error);
};

template <> struct JsonCodec<Gradient> {
    static void Write(Json& out, const Gradient& value);
    static bool Read(const Json& in, Gradient& value, JsonReadError& error);
};

} // namespace engine::codec
