#pragma once
// What a load reply's data stands for: the stored record as the encoded text a save stored (a
// JSON string, decoded), or the record itself (a JSON object); anything else means no record.

#include <optional>
#include <string>

#include "engine/codec/json_fields.h"

namespace korvane {

// An object as its JSON text, with every escaped carriage return and line feed ("\r\n" inside a
// string) taken out; a string decoded (none when it is not Base64 or inflates too far); any
// other value the empty text.
std::optional<std::string> LoadRecordText(const engine::Json& data);
// The same for data kept as its JSON text (none when the text does not read).
std::optional<std::string> LoadRecordText(const engine::codec::JsonText& data);

// text without the four characters backslash, r, backslash, n wherever they stand.
std::string WithoutEscapedLineBreaks(std::string text);

} // namespace korvane
