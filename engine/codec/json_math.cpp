/*
 * Turns vectors, colours, curves and gradients into JSON and back by way of small local structs
 * that the record codec already handles. Write copies a value into its struct and passes that on;
 * Read fills the struct, then builds the value from it. The vector and colour readers also take a
 * plain number array. Each Read assigns value as its last step before returning true, so a failed
 * read leaves the caller's value untouched.
 */
#include "engine/codec/json_math.h"

#include <string>
#include <vector>

#include "engine/codec/json.h"
#include "engine/codec/json_record.h"

namespace engine::codec {
namespace {

// Member names here are the stored JSON names, and their order must match the positional braces in
// Write. After a rename, old data still reads without an error, but the field silently keeps its
// starting value.
struct Vector2Form {
    float x = 0.0f;
    float y = 0.0f;
    ENGINE_JSON_FIELDS(x, y)
};

struct Vector3Form {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    ENGINE_JSON_FIELDS(x, y, z)
};

struct ColorForm {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    ENGINE_JSON_FIELDS(r, g, b, a)
};

struct KeyframeForm {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
    ENGINE_JSON_FIELDS(time, value, inTangent, outTangent)
};

// color goes through JsonCodec<Color>, so a key takes either colour shape: {"color": [1, 0, 0],
// "time": 0.5} gives alpha 1 at time 0.5.
struct ColorKeyForm {
    Color color;
    float time = 0.0f;
    ENGINE_JSON_FIELDS(color, time)
};

struct AlphaKeyForm {
    float alpha = 1.0f;
    float time = 0.0f;
    ENGINE_JSON_FIELDS(alpha, time)
};

// mode stays text here, so the record codec accepts whatever string it finds and the Gradient
// reader has to check it.
struct GradientForm {
    std::string mode = "BLEND";
    std::vector<ColorKeyForm> colorKeys;
    std::vector<AlphaKeyForm> alphaKeys;
    ENGINE_JSON_FIELDS(mode, colorKeys, alphaKeys)
};

} // namespace

void JsonCodec<Vector2>::Write(Json& out, const Vector2& value)
{
    JsonCodec<Vector2Form>::Write(out, Vector2Form{value.x, value.y});
}

bool JsonCodec<Vector2>::Read(const Json& in, Vector2& value, JsonReadError& error)
{
    if (in.is_array()) {
        // Checked before parsing so that parts[0] and parts[1] below exist.
        if (in.size() != 2)
            return detail::Fail("a 2D vector array has 2 numbers", error);
        std::vector<float> parts;
        if (!JsonCodec<std::vector<float>>::Read(in, parts, error))
            return false;
        value = Vector2(parts[0], parts[1]);
        return true;
    }
    // Seeding the form with the current value is what lets a missing member keep it: reading {"y":
    // 5} over (1, 2) gives (1, 5).
    Vector2Form form{value.x, value.y};
    if (!JsonCodec<Vector2Form>::Read(in, form, error))
        return false;
    value = Vector2(form.x, form.y);
    return true;
}

void JsonCodec<Vector3>::Write(Json& out, const Vector3& value)
{
    JsonCodec<Vector3Form>::Write(out, Vector3Form{value.x, value.y, value.z});
}

bool JsonCodec<Vector3>::Read(const Json& in, Vector3& value, JsonReadError& error)
{
    if (in.is_array()) {
        if (in.size() < 2 || in.size() > 3) {
            return detail::Fail("a vector array has 2 or 3 numbers", error);
        }
        std::vector<float> parts;
        if (!JsonCodec<std::vector<float>>::Read(in, parts, error)) {
            return false;
        }
        // The array form replaces the whole vector: [1, 2] read over (7, 8, 9) gives (1, 2, 0),
        // not z 9.
        value = Vector3(parts[0], parts[1], parts.size() == 3 ? parts[2] : 0.0f);
        return true;
    }
    Vector3Form form{value.x, value.y, value.z};
    if (!JsonCodec<Vector3Form>::Read(in, form, error)) {
        return false;
    }
    value = Vector3(form.x, form.y, form.z);
    return true;
}

void JsonCodec<Color>::Write(Json& out, const Color& value)
{
    JsonCodec<ColorForm>::Write(out, ColorForm{value.r, value.g, value.b, value.a});
}

bool JsonCodec<Color>::Read(const Json& in, Color& value, JsonReadError& error)
{
    if (in.is_array()) {
        if (in.size() < 3 || in.size() > 4) {
            return detail::Fail("a colour array has 3 or 4 numbers", error);
        }
        std::vector<float> channels;
        if (!JsonCodec<std::vector<float>>::Read(in, channels, error)) {
            return false;
        }
        value = Color(channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1.0f);
        return true;
    }
    // Unlike the vectors, the form is not seeded from value, so {"r": 1} gives (1, 0, 0, 0), alpha
    // included, whereas the array [1, 0, 0] gets alpha 1.
    ColorForm form;
    if (!JsonCodec<ColorForm>::Read(in, form, error)) {
        return false;
    }
    value = Color(form.r, form.g, form.b, form.a);
    return true;
}

void JsonCodec<AnimationCurve>::Write(Json& out, const AnimationCurve& value)
{
    std::vector<KeyframeForm> keys;
    for (const Keyframe& key : value.Keys()) {
        keys.push_back({key.time, key.value, key.inTangent, key.outTangent});
    }
    JsonCodec<std::vector<KeyframeForm>>::Write(out, keys);
}

bool JsonCodec<AnimationCurve>::Read(const Json& in, AnimationCurve& value, JsonReadError& error)
{
    // Every key starts from a fresh form, so {"time": 2, "value": 5} gets zero tangents. One bad
    // key fails the whole curve, with a place such as "$[1].value".
    std::vector<KeyframeForm> forms;
    if (!JsonCodec<std::vector<KeyframeForm>>::Read(in, forms, error)) {
        return false;
    }
    std::vector<Keyframe> keys;
    keys.reserve(forms.size());
    for (const KeyframeForm& form : forms) {
        keys.emplace_back(form.time, form.value, form.inTangent, form.outTangent);
    }
    value = AnimationCurve(std::move(keys));
    return true;
}

void JsonCodec<Gradient>::Write(Json& out, const Gradient& value)
{
    GradientForm form;
    // Any mode other than FIXED is written as BLEND, so a new mode needs a name here and in Read.
    form.mode = value.Mode() == EGradientMode::FIXED ? "FIXED" : "BLEND";
    for (const GradientColorKey& key : value.ColorKeys()) {
        form.colorKeys.push_back({key.color, key.time});
    }
    for (const GradientAlphaKey& key : value.AlphaKeys()) {
        form.alphaKeys.push_back({key.alpha, key.time});
    }
    JsonCodec<GradientForm>::Write(out, form);
}

bool JsonCodec<Gradient>::Read(const Json& in, Gradient& value, JsonReadError& error)
{
    GradientForm form;
    if (!JsonCodec<GradientForm>::Read(in, form, error)) {
        return false;
    }
    // The match is exact, so "fixed" in lower case is refused.
    if (form.mode != "BLEND" && form.mode != "FIXED") {
        detail::Fail("\"" + form.mode + "\" is not a gradient mode (BLEND or FIXED)", error);
        // The record codec has already returned, so it cannot add this segment; callers further
        // out append theirs after it.
        error.reversePath.emplace_back("mode");
        return false;
    }
    std::vector<GradientColorKey> colors;
    for (const ColorKeyForm& key : form.colorKeys) {
        colors.emplace_back(key.color, key.time);
    }
    std::vector<GradientAlphaKey> alphas;
    for (const AlphaKeyForm& key : form.alphaKeys) {
        alphas.emplace_back(key.alpha, key.time);
    }
    Gradient gradient;
    gradient.SetKeys(std::move(colors), std::move(alphas));
    gradient.SetMode(form.mode == "FIXED" ? EGradientMode::FIXED : EGradientMode::BLEND);
    value = std::move(gradient);
    return true;
}

} // namespace engine::codec
