// Mapping between C++ records and JSON objects. A record lists its fields once:
//
//   struct KorvanePlayerData {
//     int Level = 1;
//     std::int64_t LevelExp = 0;
//     EUserGrade Grade = EUserGrade::E5;
//     ENGINE_JSON_FIELDS(Level, LevelExp, Grade)
//   };
//
// and is written as {"Level":1,"LevelExp":0,"Grade":0}: members under the field names, in the order
// listed. Reading fills a default-constructed record: a missing member (or a null one) keeps the
// field's default, members the record does not know are ignored, and a member of the wrong kind
// fails with a message naming its place ("$.list[3].Key: expected string, found integer").
//
// Supported field types: bool, integers (range-checked on reading), float, double, std::string,
// enumerations (as their integer value), std::vector<T>, std::optional<T> (null when empty), Json,
// other records, and any type with its own JsonCodec specialisation. A record derived from another
// lists the base's fields too, in the order they are to be written.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/codec/json.h"

namespace engine::codec {

// Where and why reading failed. Segments are collected innermost first while the failure unwinds.
struct JsonReadError {
    std::string message;
    std::vector<std::string> reversePath; // e.g. {"Key", "[3]", "list"}

    // "$.list[3].Key: expected string, found integer"
    std::string Describe() const;
};

// The JSON form of T: `static void Write(Json& out, const T&)` and
// `static bool Read(const Json& in, T& value, JsonReadError& error)`. Specialise it for a type with
// a custom form (a derived member written but ignored on reading, for example).
template <class T, class Enable = void> struct JsonCodec;

namespace detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list);
bool FailKind(const char* expected, const Json& in, JsonReadError& error);
bool FailRange(const Json& in, const char* typeName, JsonReadError& error);

template <class T, class = void> struct IsRecord : std::false_type {};
template <class T> struct IsRecord<T, std::void_t<decltype(T::JsonFieldNames())>> : std::true_type {};

template <class Visitor, class... Fields>
bool VisitFields(const std::vector<std::string_view>& names, Visitor& visitor, Fields&... fields)
{
    std::size_t i = 0;
    return (visitor(names[i++], fields) && ...);
}

// Reads a whole-number JSON value into the integer type T, refusing fractions and overflow.
template <class T> bool ReadInteger(const Json& in, T& value, JsonReadError& error)
{
    using Limits = std::numeric_limits<T>;
    if (in.is_number_unsigned()) {
        const auto v = in.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(Limits::max())) {
            return FailRange(in, "integer field", error);
        }
        value = static_cast<T>(v);
        return true;
    }
    if (in.is_number_integer()) {
        const auto v = in.get<std::int64_t>();
        if constexpr (std::is_signed_v<T>) {
            if (v < static_cast<std::int64_t>(Limits::min()) || v > static_cast<std::int64_t>(Limits::max())) {
                return FailRange(in, "integer field", error);
            }
        } else if (v < 0 || static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Limits::max())) {
            return FailRange(in, "integer field", error);
        }
        value = static_cast<T>(v);
        return true;
    }
    if (in.is_number_float()) {
        // A whole number written with a fraction part or exponent (3.0, 1e3) is accepted.
        const double d = in.get<double>();
        if (!std::isfinite(d) || std::trunc(d) != d) {
            return FailKind("integer", in, error);
        }
        if (d < static_cast<double>(Limits::min()) || d >= static_cast<double>(Limits::max()) + 1.0) {
            return FailRange(in, "integer field", error);
        }
        value = static_cast<T>(d);
        return true;
    }
    return FailKind("integer", in, error);
}

} // namespace detail

template <> struct JsonCodec<bool> {
    static void Write(Json& out, bool value) { out = value; }
    static bool Read(const Json& in, bool& value, JsonReadError& error)
    {
        if (!in.is_boolean()) {
            return detail::FailKind("boolean", in, error);
        }
        value = in.get<bool>();
        return true;
    }
};

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Json& out, T value)
    {
        if constexpr (std::is_signed_v<T>) {
            out = static_cast<std::int64_t>(value);
        } else {
            out = static_cast<std::uint64_t>(value);
        }
    }
    static bool Read(const Json& in, T& value, JsonReadError& error) { return detail::ReadInteger(in, value, error); }
};

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T value) { JsonCodec<Underlying>::Write(out, static_cast<Underlying>(value)); }
    static bool Read(const Json& in, T& value, JsonReadError& error)
    {
        Underlying raw{};
        if (!detail::ReadInteger(in, raw, error)) {
            return false;
        }
        value = static_cast<T>(raw);
        return true;
    }
};

template <> struct JsonCodec<float> {
    static void Write(Json& out, float value) { out = FloatToJson(value); }
    static bool Read(const Json& in, float& value, JsonReadError& error)
    {
        if (!in.is_number()) {
            return detail::FailKind("number", in, error);
        }
        // Doubles from FLT_MAX up to half a float step above it still round to FLT_MAX; beyond is overflow.
        constexpr double kFloatLimit = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;
        const double d = in.get<double>();
        if (std::isfinite(d) && std::fabs(d) >= kFloatLimit) {
            return detail::FailRange(in, "float field", error);
        }
        value = static_cast<float>(d);
        return true;
    }
};

template <> struct JsonCodec<double> {
    static void Write(Json& out, double value) { out = value; }
    static bool Read(const Json& in, double& value, JsonReadError& error)
    {
        if (!in.is_number()) {
            return detail::FailKind("number", in, error);
        }
        value = in.get<double>();
        return true;
    }
};

template <> struct JsonCodec<std::string> {
    static void Write(Json& out, const std::string& value) { out = value; }
    static bool Read(const Json& in, std::string& value, JsonReadError& error)
    {
        if (!in.is_string()) {
            return detail::FailKind("string", in, error);
        }
        value = in.get_ref<const std::string&>();
        return true;
    }
};

template <> struct JsonCodec<Json> {
    static void Write(Json& out, const Json& value) { out = value; }
    static bool Read(const Json& in, Json& value, JsonReadError&)
    {
        value = in;
        return true;
    }
};

template <class T> struct JsonCodec<std::vector<T>> {
    static void Write(Json& out, const std::vector<T>& values)
    {
        out = Json::array();
        auto& array = out.get_ref<Json::array_t&>();
        array.reserve(values.size());
        for (const auto& v : values) {
            JsonCodec<T>::Write(array.emplace_back(), v);
        }
    }
    static bool Read(const Json& in, std::vector<T>& values, JsonReadError& error)
    {
        if (!in.is_array()) {
            return detail::FailKind("array", in, error);
        }
        const auto& array = in.get_ref<const Json::array_t&>();
        std::vector<T> result;
        result.reserve(array.size());
        for (std::size_t i = 0; i < array.size(); ++i) {
            T item{}; // read into a T rather than result[i], which std::vector<bool> cannot lend
            if (!JsonCodec<T>::Read(array[i], item, error)) {
                error.reversePath.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            result.push_back(std::move(item));
        }
        values = std::move(result);
        return true;
    }
};

template <class T> struct JsonCodec<std::optional<T>> {
    static void Write(Json& out, const std::optional<T>& value)
    {
        if (value) {
            JsonCodec<T>::Write(out, *value);
        } else {
            out = nullptr;
        }
    }
    static bool Read(const Json& in, std::optional<T>& value, JsonReadError& error)
    {
        if (in.is_null()) {
            value.reset();
            return true;
        }
        T inner{};
        if (!JsonCodec<T>::Read(in, inner, error)) {
            return false;
        }
        value = std::move(inner);
        return true;
    }
};

// Records declared with ENGINE_JSON_FIELDS.
template <class T> struct JsonCodec<T, std::enable_if_t<detail::IsRecord<T>::value>> {
    static void Write(Json& out, const T& record)
    {
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        members.reserve(T::JsonFieldNames().size());
        auto visit = [&members](std::string_view name, const auto& field) {
            using Field = std::remove_cv_t<std::remove_reference_t<decltype(field)>>;
            // Field names are unique C++ members, so the member is appended without a lookup.
            auto& slot = members.Container::emplace_back(std::string(name), Json()).second;
            JsonCodec<Field>::Write(slot, field);
            return true;
        };
        record.VisitJsonFields(visit);
    }

    static bool Read(const Json& in, T& record, JsonReadError& error)
    {
        if (!in.is_object()) {
            return detail::FailKind("object", in, error);
        }
        const auto& members = in.get_ref<const Json::object_t&>();
        std::size_t next = 0; // members written by us come in field order: look there first
        auto visit = [&](std::string_view name, auto& field) {
            using Field = std::remove_reference_t<decltype(field)>;
            const Json* member = nullptr;
            if (next < members.size() && members.Container::operator[](next).first == name) {
                member = &members.Container::operator[](next).second;
                ++next;
            } else {
                const auto it = members.find(std::string(name));
                if (it != members.end()) {
                    member = &it->second;
                    next = static_cast<std::size_t>(it - members.begin()) + 1;
                }
            }
            if (member == nullptr || member->is_null()) {
                return true; // missing or null: the field keeps its default
            }
            if (!JsonCodec<Field>::Read(*member, field, error)) {
                error.reversePath.emplace_back(name);
                return false;
            }
            return true;
        };
        return record.VisitJsonFields(visit);
    }
};

// The JSON value of anything JsonCodec knows.
template <class T> Json ToJson(const T& value)
{
    Json out;
    JsonCodec<T>::Write(out, value);
    return out;
}

// A T read from a JSON value (starting from a default-constructed T), or nullopt with the reason
// in *error.
template <class T> std::optional<T> FromJson(const Json& json, std::string* error = nullptr)
{
    T value{};
    JsonReadError failure;
    if (!JsonCodec<T>::Read(json, value, failure)) {
        if (error != nullptr) {
            *error = failure.Describe();
        }
        return std::nullopt;
    }
    return value;
}

// The compact JSON text of a value.
template <class T> std::string WriteJson(const T& value) { return DumpJson(ToJson(value)); }

// A T parsed from JSON text, or nullopt with the reason (syntax or mapping) in *error. Never throws.
template <class T> std::optional<T> ReadJson(std::string_view text, std::string* error = nullptr)
{
    std::optional<Json> json = ParseJson(text, error);
    if (!json) {
        return std::nullopt;
    }
    return FromJson<T>(*json, error);
}

} // namespace engine::codec

// Declares a record's JSON fields, in the order they are written. Put it inside the struct, after
// the fields; each argument is the name of a data member, which is also its JSON member name.
#define ENGINE_JSON_FIELDS(...)                                                                                        \
    static const std::vector<std::string_view>& JsonFieldNames()                                                       \
    {                                                                                                                  \
        static const std::vector<std::string_view> names = ::engine::codec::detail::SplitFieldNames(#__VA_ARGS__);     \
        return names;                                                                                                  \
    }                                                                                                                  \
    template <class EngineJsonVisitor> bool VisitJsonFields(EngineJsonVisitor& visitor)                                \
    {                                                                                                                  \
        return ::engine::codec::detail::VisitFields(JsonFieldNames(), visitor, __VA_ARGS__);                           \
    }                                                                                                                  \
    template <class EngineJsonVisitor> bool VisitJsonFields(EngineJsonVisitor& visitor) const                          \
    {                                                                                                                  \
        return ::engine::codec::detail::VisitFields(JsonFieldNames(), visitor, __VA_ARGS__);                           \
    }
