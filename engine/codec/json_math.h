// JSON forms of the maths types settings assets hold:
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

namespace engine::codec {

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
