// What a header needs to make its records readable and writable as JSON, without the JSON library:
// the field list macro, the codec and family declarations, the read-error type. The mapping, its
// rule and an example are in engine/codec/json_record.h, which the files that read or write
// include.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace engine::codec {

// Where and why reading failed. Segments are collected innermost first while the failure unwinds.
struct JsonReadError {
    std::string message;
    std::vector<std::string> reversePath; // e.g. {"Key", "[3]", "list"}

    // "$.list[3].Key: expected string, found integer"
    std::string Describe() const;
};

// The JSON form of T: `static void Write(Json& out, const T&)` and
// `static bool Read(const Json& in, T& value, JsonReadError& error)`. json_record.h gives it for
// the built-in kinds, records and families; specialise it for a type with a form of its own.
template <class T, class Enable = void> struct JsonCodec;

// T has a JSON form in this file (json_record.h, or the header of T's own codec, is included).
template <class T>
concept JsonMapped = requires
{
    sizeof(JsonCodec<T>);
};

// Reads json over value: members it lacks leave value's fields as they are. False, with the
// reason in *error, when a member does not fit (value is then partly read). Never throws.
template <class T> bool ReadJsonInto(const Json& json, T& value, std::string* error = nullptr);

// A member kept as its compact JSON text, whatever its kind, for a record whose header should not
// carry JSON values (a reply member that a later step reads in its own way). "null" while unset.
// It is written back as the value the text holds (as null when the text does not read).
struct JsonText {
    std::string text = "null";
};

template <> struct JsonCodec<JsonText> {
    static void Write(Json& out, const JsonText& value);
    static bool Read(const Json& in, JsonText& value, JsonReadError& error);
};

// A member kept as the JSON value it is (its record's header includes engine/codec/json.h).
template <> struct JsonCodec<Json> {
    static void Write(Json& out, const Json& value);
    static bool Read(const Json& in, Json& value, JsonReadError& error);
};

// A family of record types derived from Base, told apart in JSON by a tag member
// ({"type": "Damage", "Amount": 3}). Base names it with a static member function
//   static const engine::codec::JsonFamily<Base>& JsonTypes();
// defined where the derived types are known; std::unique_ptr<Base> and std::shared_ptr<Base>
// (alone or in lists) are then read and written through it. See json_record.h.
template <class Base> class JsonFamily {
public:
    struct Member {
        std::string tag;
        std::type_index type;
        std::unique_ptr<Base> (*make)();
        bool (*read)(const Json& in, Base& value, JsonReadError& error);
        void (*write)(Json& out, const Base& value);
    };

    explicit JsonFamily(std::string tagMember) : m_tagMember(std::move(tagMember)) {}

    // Adds Derived (a record derived from Base) under tag. Defined in json_record.h.
    template <class Derived> JsonFamily& Add(std::string tag);

    const std::string& TagMember() const { return m_tagMember; }
    const Member* FindTag(std::string_view tag) const
    {
        for (const Member& member : m_members) {
            if (member.tag == tag) {
                return &member;
            }
        }
        return nullptr;
    }
    const Member* FindType(std::type_index type) const
    {
        for (const Member& member : m_members) {
            if (member.type == type) {
                return &member;
            }
        }
        return nullptr;
    }

private:
    std::string m_tagMember;
    std::vector<Member> m_members;
};

template <class T>
concept JsonPolymorphic = requires
{
    {
        T::JsonTypes()
        } -> std::same_as<const JsonFamily<T>&>;
};

namespace detail {

std::vector<std::string_view> SplitFieldNames(std::string_view list);

template <class Visitor, class... Fields>
bool VisitFields(const std::vector<std::string_view>& names, Visitor& visitor, Fields&... fields)
{
    [[maybe_unused]] std::size_t i = 0;
    return (visitor(names[i++], fields) && ...);
}

} // namespace detail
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
        return ::engine::codec::detail::VisitFields(JsonFieldNames(), visitor __VA_OPT__(, ) __VA_ARGS__);             \
    }                                                                                                                  \
    template <class EngineJsonVisitor> bool VisitJsonFields(EngineJsonVisitor& visitor) const                          \
    {                                                                                                                  \
        return ::engine::codec::detail::VisitFields(JsonFieldNames(), visitor __VA_OPT__(, ) __VA_ARGS__);             \
    }
