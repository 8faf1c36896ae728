/*
 * Does the JSON library work behind the record templates: kind and range checks, access to members
 * by position, building of values, and the entry points that parse or print text. A read enters
 * through ReadText, ReadTextParts or ReadValue, which call the typed codec through a ReadFn; that
 * codec comes back to the small readers here for each value. Failure travels up as false with a
 * message in JsonReadError, and the codecs it passes through append the path segments.
 */
#include "engine/codec/json_record.h"

#include <cmath>

#include "engine/codec/json.h"
#include "engine/text/trim.h"

namespace engine::codec {

std::string JsonReadError::Describe() const
{
    std::string place = "$";
    for (auto it = reversePath.rbegin(); it != reversePath.rend(); ++it) {
        // Index segments such as "[3]" attach without a dot. The empty test must come first, since
        // front() on an empty string is undefined.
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

// Takes any kind, so it cannot fail. A null record member never gets here, because FindField
// reports it as missing and the earlier text stays; a null list item does, and becomes "null".
bool JsonCodec<JsonText>::Read(const Json& in, JsonText& value, JsonReadError&)
{
    value.text = DumpJson(in);
    return true;
}

void JsonCodec<Json>::Write(Json& out, const Json& value) { out = value; }

bool JsonCodec<Json>::Read(const Json& in, Json& value, JsonReadError&)
{
    value = in;
    return true;
}

namespace detail {

// The names are views into list, so its text must outlive them; ENGINE_JSON_FIELDS passes a string
// literal. For "x, y" the first pass yields "x", the second trims " y" to "y". An empty list
// yields no names.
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

// Sets the message but not the path, which the enclosing codecs add. The constant false lets a
// reader fail with a single return statement.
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

bool IsNull(const Json& in) { return in.is_null(); }
bool IsObject(const Json& in) { return in.is_object(); }
bool IsBoolean(const Json& in) { return in.is_boolean(); }

bool ReadBool(const Json& in, bool& value, JsonReadError& error)
{
    if (!in.is_boolean()) {
        return FailKind("boolean", in, error);
    }
    value = in.get<bool>();
    return true;
}

namespace {

// A whole number held as a double, within [min, max] of an integer type (max + 1 is the first
// double beyond it).
bool ReadWholeDouble(const Json& in, double min, double max, double& value, JsonReadError& error)
{
    const double d = in.get<double>();
    // 2.5 is reported as the wrong kind rather than out of range, since no integer type could hold
    // it.
    if (!std::isfinite(d) || std::trunc(d) != d) {
        return FailKind("integer", in, error);
    }
    // For the 64-bit signed maximum the conversion to double already gives 2^63 and adding 1
    // changes nothing; >= still refuses 2^63 itself, which keeps the caller's cast back to an
    // integer defined.
    if (d < min || d >= max + 1.0) {
        return FailRange(in, "integer field", error);
    }
    value = d;
    return true;
}

} // namespace

bool ReadSigned(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& value, JsonReadError& error)
{
    // Must come before the is_number_integer test, which is also true for unsigned values; reading
    // 2^63 as a signed number there would turn it negative. min is not compared, so this relies on
    // min being zero or less, as the type limits from ReadInteger are.
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(max)) {
            return FailRange(in, "integer field", error);
        }
        value = static_cast<std::int64_t>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if (v < min || v > max) {
            return FailRange(in, "integer field", error);
        }
        value = v;
        return true;
    }
    if (in.is_number_float()) {
        double d = 0.0;
        if (!ReadWholeDouble(in, static_cast<double>(min), static_cast<double>(max), d, error)) {
            return false;
        }
        value = static_cast<std::int64_t>(d);
        return true;
    }
    return FailKind("integer", in, error);
}

bool ReadUnsigned(const Json& in, std::uint64_t max, std::uint64_t& value, JsonReadError& error)
{
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > max) {
            return FailRange(in, "integer field", error);
        }
        value = v;
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        // The sign is tested before the cast, as -1 would otherwise become 2^64 - 1 and pass for a
        // 64-bit field.
        if (v < 0 || static_cast<std::uint64_t>(v) > max) {
            return FailRange(in, "integer field", error);
        }
        value = static_cast<std::uint64_t>(v);
        return true;
    }
    if (in.is_number_float()) {
        double d = 0.0;
        if (!ReadWholeDouble(in, 0.0, static_cast<double>(max), d, error)) {
            return false;
        }
        value = static_cast<std::uint64_t>(d);
        return true;
    }
    return FailKind("integer", in, error);
}

bool ReadFloat(const Json& in, float& value, JsonReadError& error)
{
    if (!in.is_number()) {
        return FailKind("number", in, error);
    }
    // Doubles from FLT_MAX up to half a float step above it still round to FLT_MAX; beyond is overflow.
    constexpr double kFloatLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
    const double d = in.get<double>();
    // The limit lies exactly halfway between FLT_MAX and 2^128, and such a tie rounds up to
    // infinity, hence >=. So 1e39 is refused, while a value that is already infinite or NaN passes
    // through.
    if (std::isfinite(d) && std::fabs(d) >= kFloatLimit) {
        return FailRange(in, "float field", error);
    }
    value = static_cast<float>(d);
    return true;
}

bool ReadDouble(const Json& in, double& value, JsonReadError& error)
{
    if (!in.is_number()) {
        return FailKind("number", in, error);
    }
    value = in.get<double>();
    return true;
}

bool ReadString(const Json& in, std::string& value, JsonReadError& error)
{
    if (!in.is_string()) {
        return FailKind("string", in, error);
    }
    value = in.get_ref<const std::string&>();
    return true;
}

// The pointer refers into in and is good only while that value lives unchanged.
const std::string* StringOf(const Json& in) { return in.is_string() ? &in.get_ref<const std::string&>() : nullptr; }

bool ReadArraySize(const Json& in, std::size_t& size, JsonReadError& error)
{
    if (!in.is_array()) {
        return FailKind("array", in, error);
    }
    size = in.get_ref<const Json::array_t&>().size();
    return true;
}

// No kind or bounds check: call it after ReadArraySize has succeeded, with an index below that
// size.
const Json& ArrayItem(const Json& in, std::size_t index) { return in.get_ref<const Json::array_t&>()[index]; }

bool ReadObjectSize(const Json& in, std::size_t& size, JsonReadError& error)
{
    if (!in.is_object()) {
        return FailKind("object", in, error);
    }
    size = in.get_ref<const Json::object_t&>().size();
    return true;
}

const std::string& MemberName(const Json& in, std::size_t index)
{
    // The Container qualifier selects access by position; the ordered map's own operator[] takes a
    // key.
    return in.get_ref<const Json::object_t&>().Container::operator[](index).first;
}

const Json& MemberValue(const Json& in, std::size_t index)
{
    return in.get_ref<const Json::object_t&>().Container::operator[](index).second;
}

// object must already be known to be an object. With fields a, b, c and members a, c: a is found
// at 0 and next becomes 1; b is not at 1, the full scan fails and next stays 1; c is then found at
// 1 directly.
const Json* FindField(const Json& object, std::string_view name, std::size_t& next)
{
    const auto& members = object.get_ref<const Json::object_t&>();
    const Json* member = nullptr;
    if (next < members.size() && members.Container::operator[](next).first == name) {
        member = &members.Container::operator[](next).second;
        ++next;
    } else {
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (members.Container::operator[](i).first == name) {
                member = &members.Container::operator[](i).second;
                next = i + 1;
                break;
            }
        }
    }
    // A null member counts as missing, but next has already moved past it, so the following field
    // still matches at once.
    return member == nullptr || member->is_null() ? nullptr : member;
}

const std::string* ReadTag(const Json& object, const std::string& tagMember, JsonReadError& error)
{
    if (!object.is_object()) {
        FailKind("object", object, error);
        return nullptr;
    }
    const auto found = object.find(tagMember);
    // The end test comes first because found may not be dereferenced there. The tag name is added
    // to the path here, giving "$.type: missing".
    if (found == object.end() || !found->is_string()) {
        Fail(found == object.end() ? std::string("missing")
                                   : "expected string, found " + std::string(JsonKindName(*found)),
             error);
        error.reversePath.push_back(tagMember);
        return nullptr;
    }
    return &found->get_ref<const std::string&>();
}

void WriteNull(Json& out) { out = nullptr; }
void WriteBool(Json& out, bool value) { out = value; }
void WriteSigned(Json& out, std::int64_t value) { out = value; }
void WriteUnsigned(Json& out, std::uint64_t value) { out = value; }
void WriteFloat(Json& out, float value) { out = FloatToJson(value); }
void WriteDouble(Json& out, double value) { out = value; }
void WriteString(Json& out, const std::string& value) { out = value; }
void WriteString(Json& out, std::string&& value) { out = std::move(value); }

void BeginArray(Json& out, std::size_t size)
{
    out = Json::array();
    out.get_ref<Json::array_t&>().reserve(size);
}

// The new item is null until its codec writes it. Staying within the size given to BeginArray
// avoids moving the earlier items.
Json& AppendItem(Json& array) { return array.get_ref<Json::array_t&>().emplace_back(); }

void BeginObject(Json& out, std::size_t size)
{
    out = Json::object();
    out.get_ref<Json::object_t&>().reserve(size);
}

Json& AppendMember(Json& object, std::string name)
{
    // Appending to the underlying container skips the ordered map's search for an equal name, so a
    // repeated name would be stored twice.
    return object.get_ref<Json::object_t&>().Container::emplace_back(std::move(name), Json()).second;
}

void FinishTagged(Json& out, const std::string& tagMember, const std::string& tag)
{
    // The fields are moved aside so that the tag can go in first: {"Amount": 3} with tag "Damage"
    // under "type" becomes {"type": "Damage", "Amount": 3}. If the codec wrote something other
    // than an object, only the tag remains.
    Json fields = std::move(out);
    out = Json::object();
    auto& members = out.get_ref<Json::object_t&>();
    members.Container::emplace_back(tagMember, tag);
    if (fields.is_object()) {
        auto& written = fields.get_ref<Json::object_t&>();
        members.reserve(written.size() + 1);
        for (auto& [name, field] : written) {
            // Without this test a field named like the tag member would appear twice, as these
            // appends do not look for duplicates.
            if (name != tagMember) {
                members.Container::emplace_back(name, std::move(field));
            }
        }
    }
}

// value must point to the very type that write was instantiated for, since the callback casts it
// back unchecked; the same holds for read below.
std::string WriteText(WriteFn write, const void* value)
{
    Json json;
    write(json, value);
    return DumpJson(json);
}

bool ReadValue(const Json& json, ReadFn read, void* value, std::string* error)
{
    JsonReadError failure;
    if (!read(json, value, failure)) {
        // The path is turned into text only when the caller wants the reason.
        if (error != nullptr) {
            *error = failure.Describe();
        }
        return false;
    }
    return true;
}

bool ReadText(std::string_view text, ReadFn read, void* value, std::string* error)
{
    const std::optional<Json> json = ParseJson(text, error);
    // A parse failure stops here with the parser's reason in error and value untouched; a mapping
    // failure may leave value partly read.
    return json && ReadValue(*json, read, value, error);
}

EJsonTextRead ReadTextParts(std::string_view text, ReadFn read, void* value, std::string& parseError,
                            JsonReadError& error)
{
    const std::optional<Json> json = ParseJson(text, &parseError);
    if (!json) {
        return EJsonTextRead::NOT_JSON;
    }
    // error is handed over as it is, not flattened by Describe, so the caller can still use the
    // path and message separately.
    return read(*json, value, error) ? EJsonTextRead::READ : EJsonTextRead::NOT_FITTING;
}

} // namespace detail
} // namespace engine::codec
