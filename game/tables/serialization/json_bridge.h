// JSON import and export of serialisable values, driven by their run-time type description:
// the table compiler turns table sources into the binary format with it, and the validator and
// tests turn binary records back into JSON.
//
// JSON forms: numbers for numeric types (range-checked), true/false, texts, an enumeration by
// member name (a flag set may join names with "|"), arrays, lists, sets and queues as JSON arrays,
// classes as objects with fields by name, dictionaries as objects (text or enumeration keys) or as
// arrays of [key, value] pairs. null is a stored null where the format has one.
#pragma once

#include "game/tables/serialization/byte_reader.h"
#include "game/tables/serialization/byte_writer.h"
#include "game/tables/serialization/type_info.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace Kavro::Json {

struct JsonError {
    std::string path;    // where in the value: "Stats[2]", "Reward.Key"; empty for the value itself
    std::string message; // what is wrong
};

struct ImportOptions {
    // A class object must name every field that is not optional.
    bool requireAllFields = true;
};

// Writes the value as a Serialize of that type would (the top-level form). False with error set
// when the JSON does not fit the type; the writer then holds a partial value.
bool WriteValue(const TypeInfo& type, const nlohmann::json& value, Serialization::Byte::ByteWriter& w, JsonError& error,
                const ImportOptions& options = {});

// Reads a value written in the top-level form of that type into JSON. False on a read error
// (in the reader's state).
bool ReadValue(const TypeInfo& type, Serialization::Byte::ByteReader& r, nlohmann::json& out);

// The text of an enumeration value: its member name, names joined by "|" when it is a combination
// of members, else nothing.
std::string EnumValueText(const EnumInfo& info, std::int64_t value);

} // namespace Kavro::Json
