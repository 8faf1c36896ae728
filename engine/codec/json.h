// JSON text and values for saved records, settings and backend messages (nlohmann-json underneath).
// Objects keep their members in insertion order so a record is written in declaration order.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/codec/json_fields.h"
#include "engine/codec/json_fwd.h"

namespace engine::codec {

// Parses text as exactly one JSON document (surrounding whitespace allowed). nullopt for anything
// else, with a message giving line and column in *error when error is not null. Never throws.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Compact text, or pretty-printed with `indent` spaces per level when indent >= 0. Doubles are
// written in their shortest form that reads back to the same double; a non-finite number is
// written as null; invalid UTF-8 inside strings is replaced by U+FFFD. Never throws.
std::string DumpJson(const Json& value, int indent = -1);

// A float as the JSON number with the shortest decimal form that reads back to the same float:
// 0.1f is written "0.1", not "0.10000000149011612".
Json FloatToJson(float value);

// The JSON kind of a value for messages: "null", "boolean", "integer", "float", "string", "array"
// or "object".
const char* JsonKindName(const Json& value);

// The JSON value of anything JsonCodec knows (engine/codec/json_record.h for records and the
// built-in kinds).
template <class T> Json ToJson(const T& value)
{
    Json out;
    JsonCodec<T>::Write(out, value);
    return out;
}

} // namespace engine::codec
