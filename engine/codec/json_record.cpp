#include "engine/codec/json_record.h"

#include "engine/text/trim.h"

namespace engine::codec {

std::string JsonReadError::Describe() const
{
    std::string place = "$";
    for (auto it = reversePath.rbegin(); it != reversePath.rend(); ++it) {
        if (it->empty() || it->front() != '[') {
            place += '.';
        }
        place += *it;
    }
    return place + ": " + message;
}

void JsonCodec<JsonText>::Write(Json& out, const JsonText& value)
{
    std::optional<Json> json = ParseJson(value.text);
    out = json ? std::move(*json) : Json();
}

bool JsonCodec<JsonText>::Read(const Json& in, JsonText& value, JsonReadError&)
{
    value.text = DumpJson(in);
    return true;
}

namespace detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list)
{
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        names.push_back(Trim(list.substr(0, comma)));
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
    }
    return names;
}

bool FailKind(const char* expected, const Json& in, JsonReadError& error)
{
    error.message = std::string("expected ") + expected + ", found " + JsonKindName(in);
    return false;
}

bool Fail(std::string message, JsonReadError& error)
{
    error.message = std::move(message);
    return false;
}

bool FailRange(const Json& in, const char* typeName, JsonReadError& error)
{
    error.message = DumpJson(in) + " is out of range for this " + typeName;
    return false;
}

} // namespace detail
} // namespace engine::codec
