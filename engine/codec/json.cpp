#include "engine/codec/json.h"

#include <charconv>
#include <cmath>
#include <string>

namespace engine::codec {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the id means nothing to a reader.
std::string StripExceptionId(const char* what)
{
    std::string_view text(what);
    if (!text.empty() && text.front() == '[') {
        const auto end = text.find("] ");
        if (end != std::string_view::npos) {
            text.remove_prefix(end + 2);
        }
    }
    return std::string(text);
}

} // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error)
{
    try {
        return Json::parse(text.data(), text.data() + text.size());
    } catch (const Json::exception& e) {
        if (error != nullptr) {
            *error = StripExceptionId(e.what());
        }
    } catch (const std::bad_alloc&) {
        if (error != nullptr) {
            *error = "out of memory while parsing JSON";
        }
    }
    return std::nullopt;
}

std::string DumpJson(const Json& value, int indent)
{
    try {
        return value.dump(indent, ' ', false, Json::error_handler_t::replace);
    } catch (const Json::exception&) {
        return {}; // not reached with the replace handler; kept so the function never throws
    }
}

Json FloatToJson(float value)
{
    if (!std::isfinite(value)) {
        return Json(static_cast<double>(value)); // written as null, like any non-finite number
    }
    // The shortest text of the float, read back as a double, dumps as that same short text. Rounding
    // that double back to float gives the original in practice; check, and fall back to the exact
    // widened value (longer text, same float) should it ever not.
    // to_chars/from_chars ignore the locale, unlike printf/strtod.
    char buffer[32];
    const auto written = std::to_chars(buffer, buffer + sizeof(buffer), value);
    double shortest = 0.0;
    const auto read = std::from_chars(buffer, written.ptr, shortest);
    if (written.ec == std::errc{} && read.ec == std::errc{} && static_cast<float>(shortest) == value) {
        return Json(shortest);
    }
    return Json(static_cast<double>(value));
}

const char* JsonKindName(const Json& value)
{
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "integer";
    case Json::value_t::number_float:
        return "float";
    case Json::value_t::string:
        return "string";
    case Json::value_t::array:
        return "array";
    case Json::value_t::object:
        return "object";
    case Json::value_t::binary:
        return "binary";
    case Json::value_t::discarded:
        return "discarded";
    }
    return "unknown";
}

} // namespace engine::codec
