#include "engine/codec/json_record.h"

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

namespace detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list)
{
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        std::string_view name = list.substr(0, comma);
        while (!name.empty() && (name.front() == ' ' || name.front() == '\t' || name.front() == '\n')) {
            name.remove_prefix(1);
        }
        while (!name.empty() && (name.back() == ' ' || name.back() == '\t' || name.back() == '\n')) {
            name.remove_suffix(1);
        }
        names.push_back(name);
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

bool FailRange(const Json& in, const char* typeName, JsonReadError& error)
{
    error.message = DumpJson(in) + " is out of range for this " + typeName;
    return false;
}

} // namespace detail
} // namespace engine::codec
