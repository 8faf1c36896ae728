// The one mapping between C++ records and JSON, for settings assets, saved records and backend
// messages. A record lists its fields once (ENGINE_JSON_FIELDS, from json_fields.h, which is all a
// header needs):
//
//   struct KorvanePlayerData {
//       int Level = 1;
//       std::int64_t LevelExp = 0;
//       EUserGrade Grade = EUserGrade::E5;            // named with ENGINE_ENUM: written "E5"
//       std::vector<DiceData> Dices;                  // records nest
//       std::map<EStat, float> Bonus;                 // {"HP": 1.5}
//       std::optional<std::string> Nickname;          // null while unset
//       ENGINE_JSON_FIELDS(Level, LevelExp, Grade, Dices, Bonus, Nickname)
//   };
//
//   std::string text = codec::WriteJson(data);                      // {"Level":1,"LevelExp":0,...}
//   std::optional<KorvanePlayerData> back = codec::ReadJson<KorvanePlayerData>(text, &error);
//
// The rule, for every reader:
//   - a record is written as an object with its fields under their names, in the order listed;
//   - reading fills a default-constructed record (or, with ReadJsonInto, an existing one): a
//     missing member, or a null one, keeps the field's value; members the record does not know are
//     ignored;
//   - a member of the wrong kind, an out-of-range number or an unknown enumeration name fails the
//     whole read with a message naming its place ("$.Dices[3].Key: expected string, found
//     integer"), and the reader gets nothing;
//   - nothing throws: reads return false / nullopt, writes cannot fail.
//
// Field types: bool, integers (range-checked on reading), float, double, std::string, Json (kept
// as it is), enumerations (by member name when declared with ENGINE_ENUM / ENGINE_ENUM_NAMES, names
// joined by "|" for a flag set, a number also read; else as their number), std::vector<T> (any allocator),
// std::optional<T>, std::map<K, T> (an object; K a text, an enumeration or an integer), other
// records, std::unique_ptr / std::shared_ptr of a family base, and any type with its own JsonCodec
// specialisation. A record derived from another lists the base's fields too, in the order they
// are to be written. A record with a member `void OnAfterDeserialize()` has it called once its
// fields are read (to rebuild a lookup, to clamp values).
//
// A list of types told apart by a tag member, [{"type": "Damage", "Amount": 3}, {"type": "Heal"}]:
//
//   struct SkillEffect {                                     // in the header
//       virtual ~SkillEffect() = default;
//       static const engine::codec::JsonFamily<SkillEffect>& JsonTypes();
//   };
//   struct DamageEffect : SkillEffect { int Amount = 0; ENGINE_JSON_FIELDS(Amount) };
//   std::vector<std::unique_ptr<SkillEffect>> Effects;       // a field of some record
//
//   const engine::codec::JsonFamily<SkillEffect>& SkillEffect::JsonTypes()   // in a .cpp
//   {
//       static const auto family = engine::codec::JsonFamily<SkillEffect>("type")
//                                      .Add<DamageEffect>("Damage").Add<HealEffect>("Heal");
//       return family;
//   }
//
// An unknown or missing tag fails the read like a wrong kind ("$.Effects[1].type: ...").
// Files that read or write a record (including through AssetStore::Load<Record>) include this
// header; headers that only declare records include json_fields.h. The templates here reach JSON
// values only through the functions of detail below (json_record.cpp), so this header does not
// bring in the JSON library; a file that builds or inspects Json values itself, or calls ToJson,
// includes engine/codec/json.h too.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace engine::codec {

// How a JSON text read into a value (ReadJsonTextParts).
enum class EJsonTextRead { READ, NOT_JSON, NOT_FITTING };

// The JSON kind of a value for messages (as declared in json.h).
const char* JsonKindName(const Json& value);

namespace detail {

// Failures: set error.message and return false.
bool FailKind(const char* expected, const Json& in, JsonReadError& error);
bool FailRange(const Json& in, const char* typeName, JsonReadError& error);
bool Fail(std::string message, JsonReadError& error);

// Reading a value. Each checks the kind (and range) and fails as the rule says.
bool IsNull(const Json& in);
bool IsObject(const Json& in);
bool IsBoolean(const Json& in);
bool ReadBool(const Json& in, bool& value, JsonReadError& error);
// A whole number within [min, max]; a whole number written with a fraction part or exponent
// (3.0, 1e3) is accepted.
bool ReadSigned(const Json& in, std::int64_t min, std::int64_t max, std::int64_t& value, JsonReadError& error);
bool ReadUnsigned(const Json& in, std::uint64_t max, std::uint64_t& value, JsonReadError& error);
bool ReadFloat(const Json& in, float& value, JsonReadError& error);
bool ReadDouble(const Json& in, double& value, JsonReadError& error);
bool ReadString(const Json& in, std::string& value, JsonReadError& error);
// The text of a string value, or null for any other kind.
const std::string* StringOf(const Json& in);
// An array's length (failing for any other kind) and its items.
bool ReadArraySize(const Json& in, std::size_t& size, JsonReadError& error);
const Json& ArrayItem(const Json& in, std::size_t index);
// An object's member count (failing for any other kind) and its members in order.
bool ReadObjectSize(const Json& in, std::size_t& size, JsonReadError& error);
const std::string& MemberName(const Json& in, std::size_t index);
const Json& MemberValue(const Json& in, std::size_t index);
// The member `name` of an object, or null when it is missing or null. Members written by us come
// in field order: `next` is where the previous field was found plus one, looked at first.
const Json* FindField(const Json& object, std::string_view name, std::size_t& next);
// The text of the tag member of a family member's object; null (with the failure in error) when
// it is missing or not a string.
const std::string* ReadTag(const Json& object, const std::string& tagMember, JsonReadError& error);

// Writing a value: each replaces out.
void WriteNull(Json& out);
void WriteBool(Json& out, bool value);
void WriteSigned(Json& out, std::int64_t value);
void WriteUnsigned(Json& out, std::uint64_t value);
void WriteFloat(Json& out, float value);
void WriteDouble(Json& out, double value);
void WriteString(Json& out, const std::string& value);
void WriteString(Json& out, std::string&& value);
// An empty array or object with room for `size` entries, and an entry appended to it (the
// reference is good until the next one is appended). Names given to AppendMember are unique.
void BeginArray(Json& out, std::size_t size);
Json& AppendItem(Json& array);
void BeginObject(Json& out, std::size_t size);
Json& AppendMember(Json& object, std::string name);
// A family member's fields as written (an object) made into its tagged form: the tag first, then
// the fields other than one named like the tag member.
void FinishTagged(Json& out, const std::string& tagMember, const std::string& tag);

// A value given by a write function, as compact JSON text; text parsed and read by a read function
// (false with the reason, syntax or mapping, in *error).
using WriteFn = void (*)(Json& out, const void* value);
using ReadFn = bool (*)(const Json& in, void* value, JsonReadError& error);
std::string WriteText(WriteFn write, const void* value);
bool ReadText(std::string_view text, ReadFn read, void* value, std::string* error);
bool ReadValue(const Json& json, ReadFn read, void* value, std::string* error);
EJsonTextRead ReadTextParts(std::string_view text, ReadFn read, void* value, std::string& parseError,
                            JsonReadError& error);

template <class T> void WriteErased(Json& out, const void* value)
{
    JsonCodec<T>::Write(out, *static_cast<const T*>(value));
}
template <class T> bool ReadErased(const Json& in, void* value, JsonReadError& error)
{
    return JsonCodec<T>::Read(in, *static_cast<T*>(value), error);
}

template <class T, class = void> struct IsRecord : std::false_type {};
template <class T> struct IsRecord<T, std::void_t<decltype(T::JsonFieldNames())>> : std::true_type {};

// Reads a whole-number JSON value into the integer type T, refusing fractions and overflow.
template <class T> bool ReadInteger(const Json& in, T& value, JsonReadError& error)
{
    using Limits = std::numeric_limits<T>;
    if constexpr (std::is_signed_v<T>) {
        std::int64_t v = 0;
        if (!ReadSigned(in, Limits::min(), Limits::max(), v, error)) {
            return false;
        }
        value = static_cast<T>(v);
    } else {
        std::uint64_t v = 0;
        if (!ReadUnsigned(in, Limits::max(), v, error)) {
            return false;
        }
        value = static_cast<T>(v);
    }
    return true;
}

} // namespace detail

template <> struct JsonCodec<bool> {
    static void Write(Json& out, bool value) { detail::WriteBool(out, value); }
    static bool Read(const Json& in, bool& value, JsonReadError& error) { return detail::ReadBool(in, value, error); }
};

template <class T> struct JsonCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Write(Json& out, T value)
    {
        if constexpr (std::is_signed_v<T>) {
            detail::WriteSigned(out, static_cast<std::int64_t>(value));
        } else {
            detail::WriteUnsigned(out, static_cast<std::uint64_t>(value));
        }
    }
    static bool Read(const Json& in, T& value, JsonReadError& error) { return detail::ReadInteger(in, value, error); }
};

// Enumerations: a named one by its member name (or names joined by "|"), a member's number also
// read; one without names as its number.
template <class T> struct JsonCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using Underlying = std::underlying_type_t<T>;
    static void Write(Json& out, T value)
    {
        if constexpr (NamedEnum<T>) {
            std::string text = EngineEnumInfo(T{}).ValueText(static_cast<std::int64_t>(value));
            if (!text.empty()) {
                detail::WriteString(out, std::move(text));
                return;
            }
        }
        JsonCodec<Underlying>::Write(out, static_cast<Underlying>(value));
    }
    static bool Read(const Json& in, T& value, JsonReadError& error)
    {
        if constexpr (NamedEnum<T>) {
            if (const std::string* text = detail::StringOf(in)) {
                return ReadName(*text, value, error);
            }
        }
        Underlying raw{};
        if (!detail::ReadInteger(in, raw, error)) {
            return false;
        }
        return ReadNumber(raw, value, error);
    }
    // A named enumeration takes a number only when it is a member's or a flag set of members.
    static bool ReadNumber(Underlying raw, T& value, [[maybe_unused]] JsonReadError& error)
    {
        if constexpr (NamedEnum<T>) {
            const EnumInfo& info = EngineEnumInfo(T{});
            if (info.ValueText(static_cast<std::int64_t>(raw)).empty()) {
                return detail::Fail(std::to_string(raw) + " is not a member of " + std::string(info.Name()), error);
            }
        }
        value = static_cast<T>(raw);
        return true;
    }
    static bool ReadName(std::string_view text, T& value, JsonReadError& error)
    {
        const EnumInfo& info = EngineEnumInfo(T{});
        std::string unknown;
        const auto parsed = info.ParseText(text, &unknown);
        if (!parsed) {
            return detail::Fail("\"" + unknown + "\" is not a member of " + std::string(info.Name()), error);
        }
        value = static_cast<T>(*parsed);
        return true;
    }
};

template <> struct JsonCodec<float> {
    static void Write(Json& out, float value) { detail::WriteFloat(out, value); }
    static bool Read(const Json& in, float& value, JsonReadError& error) { return detail::ReadFloat(in, value, error); }
};

template <> struct JsonCodec<double> {
    static void Write(Json& out, double value) { detail::WriteDouble(out, value); }
    static bool Read(const Json& in, double& value, JsonReadError& error)
    {
        return detail::ReadDouble(in, value, error);
    }
};

template <> struct JsonCodec<std::string> {
    static void Write(Json& out, const std::string& value) { detail::WriteString(out, value); }
    static bool Read(const Json& in, std::string& value, JsonReadError& error)
    {
        return detail::ReadString(in, value, error);
    }
};

template <class T, class A> struct JsonCodec<std::vector<T, A>> {
    static void Write(Json& out, const std::vector<T, A>& values)
    {
        detail::BeginArray(out, values.size());
        for (const auto& v : values) {
            JsonCodec<T>::Write(detail::AppendItem(out), v);
        }
    }
    static bool Read(const Json& in, std::vector<T, A>& values, JsonReadError& error)
    {
        std::size_t size = 0;
        if (!detail::ReadArraySize(in, size, error)) {
            return false;
        }
        std::vector<T, A> result;
        result.reserve(size);
        for (std::size_t i = 0; i < size; ++i) {
            T item{}; // read into a T rather than result[i], which std::vector<bool> cannot lend
            if (!JsonCodec<T>::Read(detail::ArrayItem(in, i), item, error)) {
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
            detail::WriteNull(out);
        }
    }
    static bool Read(const Json& in, std::optional<T>& value, JsonReadError& error)
    {
        if (detail::IsNull(in)) {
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

namespace detail {

// Map keys as member names: texts as they are, enumerations as member names (or numbers),
// integers in decimal.
template <class K> struct JsonKey {
    static_assert(std::is_same_v<K, std::string> || std::is_enum_v<K> || std::is_integral_v<K>,
                  "a JSON map key is a text, an enumeration or an integer");

    static std::string Write(const K& key)
    {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            if constexpr (NamedEnum<K>) {
                std::string text = EngineEnumInfo(K{}).ValueText(static_cast<std::int64_t>(key));
                if (!text.empty()) {
                    return text;
                }
            }
            return std::to_string(static_cast<std::int64_t>(key));
        } else {
            return std::to_string(key);
        }
    }
    static bool Read(const std::string& text, K& key, [[maybe_unused]] JsonReadError& error)
    {
        if constexpr (std::is_same_v<K, std::string>) {
            key = text;
            return true;
        } else if constexpr (std::is_enum_v<K>) {
            std::underlying_type_t<K> raw{};
            if (ReadNumber(text, raw)) {
                return JsonCodec<K>::ReadNumber(raw, key, error);
            }
            if constexpr (NamedEnum<K>) {
                return JsonCodec<K>::ReadName(text, key, error);
            } else {
                return Fail("\"" + text + "\" is not a number", error);
            }
        } else {
            return ReadNumber(text, key) || Fail("\"" + text + "\" is not a whole number in range", error);
        }
    }
    template <class N> static bool ReadNumber(const std::string& text, N& number)
    {
        const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
        return failure == std::errc() && end == text.data() + text.size() && !text.empty();
    }
};

} // namespace detail

template <class K, class T, class Compare, class Allocator> struct JsonCodec<std::map<K, T, Compare, Allocator>> {
    using Map = std::map<K, T, Compare, Allocator>;
    static void Write(Json& out, const Map& values)
    {
        detail::BeginObject(out, values.size());
        for (const auto& [key, value] : values) {
            // Map keys are unique and their texts too, so members are appended without a lookup.
            JsonCodec<T>::Write(detail::AppendMember(out, detail::JsonKey<K>::Write(key)), value);
        }
    }
    static bool Read(const Json& in, Map& values, JsonReadError& error)
    {
        std::size_t size = 0;
        if (!detail::ReadObjectSize(in, size, error)) {
            return false;
        }
        Map result;
        for (std::size_t i = 0; i < size; ++i) {
            const std::string& name = detail::MemberName(in, i);
            K key{};
            T value{};
            if (!detail::JsonKey<K>::Read(name, key, error) ||
                !JsonCodec<T>::Read(detail::MemberValue(in, i), value, error)) {
                error.reversePath.push_back(name);
                return false;
            }
            result.insert_or_assign(std::move(key), std::move(value));
        }
        values = std::move(result);
        return true;
    }
};

namespace detail {

// Records declared with ENGINE_JSON_FIELDS: their fields as object members.
template <class T> void WriteFields(Json& out, const T& record)
{
    BeginObject(out, T::JsonFieldNames().size());
    auto visit = [&out](std::string_view name, const auto& field) {
        using Field = std::remove_cv_t<std::remove_reference_t<decltype(field)>>;
        // Field names are unique C++ members, so the member is appended without a lookup.
        JsonCodec<Field>::Write(AppendMember(out, std::string(name)), field);
        return true;
    };
    record.VisitJsonFields(visit);
}

template <class T> bool ReadFields(const Json& in, T& record, JsonReadError& error)
{
    std::size_t size = 0;
    if (!ReadObjectSize(in, size, error)) {
        return false;
    }
    std::size_t next = 0;
    auto visit = [&](std::string_view name, auto& field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const Json* member = FindField(in, name, next);
        if (member == nullptr) {
            return true; // missing or null: the field keeps its value
        }
        if (!JsonCodec<Field>::Read(*member, field, error)) {
            error.reversePath.emplace_back(name);
            return false;
        }
        return true;
    };
    if (!record.VisitJsonFields(visit)) {
        return false;
    }
    if constexpr (requires { record.OnAfterDeserialize(); }) {
        record.OnAfterDeserialize();
    }
    return true;
}

} // namespace detail

template <class T> struct JsonCodec<T, std::enable_if_t<detail::IsRecord<T>::value>> {
    static void Write(Json& out, const T& record) { detail::WriteFields(out, record); }
    static bool Read(const Json& in, T& record, JsonReadError& error) { return detail::ReadFields(in, record, error); }
};

template <class Base> template <class Derived> JsonFamily<Base>& JsonFamily<Base>::Add(std::string tag)
{
    static_assert(std::is_base_of_v<Base, Derived>, "a family member derives from the family's base");
    m_members.push_back(Member{
        std::move(tag),
        std::type_index(typeid(Derived)),
        []() -> std::unique_ptr<Base> { return std::make_unique<Derived>(); },
        [](const Json& in, Base& value, JsonReadError& error) {
            return JsonCodec<Derived>::Read(in, static_cast<Derived&>(value), error);
        },
        [](Json& out, const Base& value) { JsonCodec<Derived>::Write(out, static_cast<const Derived&>(value)); },
    });
    return *this;
}

namespace detail {

// A family member as an object that starts with its tag, or null for none.
template <class Base> void WriteTagged(Json& out, const Base* value)
{
    if (value == nullptr) {
        WriteNull(out);
        return;
    }
    const JsonFamily<Base>& family = Base::JsonTypes();
    const auto* member = family.FindType(std::type_index(typeid(*value)));
    if (member == nullptr) {
        WriteNull(out); // a type left out of its family: a programming error, written as none
        return;
    }
    member->write(out, *value);
    FinishTagged(out, family.TagMember(), member->tag);
}

template <class Base> bool ReadTagged(const Json& in, std::unique_ptr<Base>& value, JsonReadError& error)
{
    if (IsNull(in)) {
        value.reset();
        return true;
    }
    const JsonFamily<Base>& family = Base::JsonTypes();
    const std::string* tagText = ReadTag(in, family.TagMember(), error);
    if (tagText == nullptr) {
        return false;
    }
    const auto* member = family.FindTag(*tagText);
    if (member == nullptr) {
        Fail("\"" + *tagText + "\" is not a known type", error);
        error.reversePath.push_back(family.TagMember());
        return false;
    }
    std::unique_ptr<Base> made = member->make();
    if (!member->read(in, *made, error)) {
        return false;
    }
    value = std::move(made);
    return true;
}

} // namespace detail

template <JsonPolymorphic Base> struct JsonCodec<std::unique_ptr<Base>> {
    static void Write(Json& out, const std::unique_ptr<Base>& value) { detail::WriteTagged(out, value.get()); }
    static bool Read(const Json& in, std::unique_ptr<Base>& value, JsonReadError& error)
    {
        return detail::ReadTagged(in, value, error);
    }
};

template <JsonPolymorphic Base> struct JsonCodec<std::shared_ptr<Base>> {
    static void Write(Json& out, const std::shared_ptr<Base>& value) { detail::WriteTagged(out, value.get()); }
    static bool Read(const Json& in, std::shared_ptr<Base>& value, JsonReadError& error)
    {
        std::unique_ptr<Base> read;
        if (!detail::ReadTagged(in, read, error)) {
            return false;
        }
        value = std::move(read);
        return true;
    }
};

template <class T> bool ReadJsonInto(const Json& json, T& value, std::string* error)
{
    return detail::ReadValue(json, &detail::ReadErased<T>, &value, error);
}

// Parses text and reads it over value, as ReadJsonInto does with a parsed value; false with the
// reason (syntax or mapping) in *error. Never throws.
template <class T> bool ReadJsonTextInto(std::string_view text, T& value, std::string* error = nullptr)
{
    return detail::ReadText(text, &detail::ReadErased<T>, &value, error);
}

// As ReadJsonTextInto, telling a text that is not JSON (NOT_JSON, the parser's reason in
// parseError) from JSON that does not fit (NOT_FITTING, the place and reason in error).
template <class T>
EJsonTextRead ReadJsonTextParts(std::string_view text, T& value, std::string& parseError, JsonReadError& error)
{
    return detail::ReadTextParts(text, &detail::ReadErased<T>, &value, parseError, error);
}

// A T read from a JSON value (starting from a default-constructed T), or nullopt with the reason
// in *error.
template <class T> std::optional<T> FromJson(const Json& json, std::string* error = nullptr)
{
    T value{};
    if (!ReadJsonInto(json, value, error)) {
        return std::nullopt;
    }
    return value;
}

// The compact JSON text of a value.
template <class T> std::string WriteJson(const T& value) { return detail::WriteText(&detail::WriteErased<T>, &value); }

// A T parsed from JSON text, or nullopt with the reason (syntax or mapping) in *error. Never throws.
template <class T> std::optional<T> ReadJson(std::string_view text, std::string* error = nullptr)
{
    T value{};
    if (!ReadJsonTextInto(text, value, error)) {
        return std::nullopt;
    }
    return value;
}

} // namespace engine::codec
