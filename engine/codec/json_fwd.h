// The JSON value type by name only, for headers that declare readers and writers without reading
// a value themselves. Include engine/codec/json.h (values) or engine/codec/json_record.h (records)
// where JSON is built or read.
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace engine {

// A JSON value whose object members keep insertion order; 64-bit integers are held exactly.
using Json = nlohmann::ordered_json;

} // namespace engine
