// How each C++ type is written and read in the Kavro format (the serializer's components).
//
//   primitive   uint8_t, bool, int16/32/64, uint16/32/64, float, double, char, std::string: inline
//   nullable    std::optional<T> of a value type (number, enum): flag, then the value
//   enumeration enum (class) types: the underlying integer
//   class       types with a static Descriptor() (see class_descriptor.h): flag, record
//   array       std::vector<T>: flag, rank 1, length, lower bound 0, elements
//   list        Kavro::List<T>: flag, UInt16 count, elements
//   hash set    std::unordered_set<T>, std::set<T>: flag, UInt16 count, one nested blob of elements
//   queue       std::deque<T>: flag, UInt16 count, one nested blob of elements
//   dictionary  std::map<K, V>, std::unordered_map<K, V>: flag, Int32 count, key array, value array
//
// Null: std::string, the containers and classes read a stored null as empty (or default); wrap
// them in std::optional to keep the null. Elements of the primitive set are inline, every other
// element or field value is a nested blob (Int32 byte count, then the bytes).
//
// A type outside this list (engine value types, colliders, meshes, signed bytes ...) fails to
// compile with "Kavro: unsupported type". Specialise ValueCodec to add one.
#pragma once

#include "game/tables/serialization/byte_reader.h"
#include "game/tables/serialization/byte_writer.h"
#include "game/tables/serialization/enum_names.h"
#include "game/tables/serialization/type_info.h"

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Kavro {

using Serialization::Byte::ByteReader;
using Serialization::Byte::ByteWriter;

// A list (UInt16 count). std::vector is the array; a table file is a List of rows.
template <class T>
struct List : std::vector<T>
{
    using std::vector<T>::vector;
};

template <class T>
inline constexpr bool kAlwaysFalse = false;

// Interface of every codec:
//   kInline       written inline (primitive set), else as a nested blob wherever it is nested
//   kNullCapable  has a null encoding of its own (string, class, containers)
//   kMinSize      fewest bytes one element of this type takes (bounds counts before allocating)
//   Type()        run-time description
//   Write(w, v), WriteNull(w) (null-capable only), Read(r, v) -> false when the stored value was null
template <class T, class Enable = void>
struct ValueCodec
{
    static_assert(kAlwaysFalse<T>,
                  "Kavro: unsupported type (engine value types, colliders and meshes have no serializer here; "
                  "use a primitive, string, enum, row class, std::optional, std::vector, Kavro::List, set, "
                  "std::deque or map)");
};

namespace Detail {

template <class T>
const TypeInfo& MakeTypeInfo(TypeInfo info)
{
    static const TypeInfo stored = std::move(info);
    return stored;
}

void WrapSerializeError(ByteWriter& w, const TypeInfo& type);
void WrapDeserializeError(ByteReader& r, const TypeInfo& type);
// Fails when count elements of minSize bytes each cannot fit in what is left.
bool CheckCount(ByteReader& r, std::int64_t count, std::size_t minSize, std::string_view what);

}  // namespace Detail

// Writes a value where it is nested (a field, an element): inline or as a nested blob.
template <class T>
void WriteNested(ByteWriter& w, const T& value)
{
    if constexpr (ValueCodec<T>::kInline)
    {
        ValueCodec<T>::Write(w, value);
    }
    else
    {
        const std::size_t mark = w.BeginBlob();
        ValueCodec<T>::Write(w, value);
        w.EndBlob(mark);
        if (!w.Ok())
        {
            Detail::WrapSerializeError(w, ValueCodec<T>::Type());
        }
    }
}

// Reads a value where it is nested. Returns false when the stored value was null.
template <class T>
bool ReadNested(ByteReader& r, T& value)
{
    if constexpr (ValueCodec<T>::kInline)
    {
        return ValueCodec<T>::Read(r, value);
    }
    else
    {
        const std::int32_t count = r.ReadInt32();
        ByteReader sub = r.Sub(count);
        if (!r.Ok())
        {
            return true;
        }
        const bool present = ValueCodec<T>::Read(sub, value);
        if (!sub.Ok())
        {
            Detail::WrapDeserializeError(sub, ValueCodec<T>::Type());
        }
        return present;
    }
}

// ---- primitive set ---------------------------------------------------------------------------

#define KAVRO_DETAIL_PRIMITIVE(CppType, Kind, TypeName, Size, WriteCall, ReadCall)         \
    template <>                                                                           \
    struct ValueCodec<CppType>                                                            \
    {                                                                                     \
        static constexpr bool kInline = true;                                             \
        static constexpr bool kNullCapable = false;                                       \
        static constexpr std::size_t kMinSize = Size;                                     \
        static const TypeInfo& Type()                                                     \
        {                                                                                 \
            return Detail::MakeTypeInfo<CppType>({.kind = EValueKind::Kind, .name = TypeName, .isInline = true}); \
        }                                                                                 \
        static void Write(ByteWriter& w, const CppType& v) { w.WriteCall(v); }            \
        static bool Read(ByteReader& r, CppType& v)                                       \
        {                                                                                 \
            v = r.ReadCall();                                                             \
            return true;                                                                  \
        }                                                                                 \
    };

KAVRO_DETAIL_PRIMITIVE(std::uint8_t, BYTE, "Byte", 1, WriteByte, ReadByte)
KAVRO_DETAIL_PRIMITIVE(bool, BOOL, "Boolean", 1, WriteBool, ReadBool)
KAVRO_DETAIL_PRIMITIVE(std::int16_t, INT16, "Int16", 2, WriteInt16, ReadInt16)
KAVRO_DETAIL_PRIMITIVE(std::int32_t, INT32, "Int32", 4, WriteInt32, ReadInt32)
KAVRO_DETAIL_PRIMITIVE(std::int64_t, INT64, "Int64", 8, WriteInt64, ReadInt64)
KAVRO_DETAIL_PRIMITIVE(std::uint16_t, UINT16, "UInt16", 2, WriteUInt16, ReadUInt16)
KAVRO_DETAIL_PRIMITIVE(std::uint32_t, UINT32, "UInt32", 4, WriteUInt32, ReadUInt32)
KAVRO_DETAIL_PRIMITIVE(std::uint64_t, UINT64, "UInt64", 8, WriteUInt64, ReadUInt64)
KAVRO_DETAIL_PRIMITIVE(float, FLOAT, "Single", 4, WriteFloat, ReadFloat)
KAVRO_DETAIL_PRIMITIVE(double, DOUBLE, "Double", 8, WriteDouble, ReadDouble)
KAVRO_DETAIL_PRIMITIVE(char, CHAR, "Char", 1, WriteChar, ReadChar)
#undef KAVRO_DETAIL_PRIMITIVE

template <>
struct ValueCodec<std::string>
{
    static constexpr bool kInline = true;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<std::string>({.kind = EValueKind::STRING, .name = "String", .isInline = true});
    }
    static void Write(ByteWriter& w, const std::string& v) { w.WriteString(v); }
    static void WriteNull(ByteWriter& w) { w.WriteNullString(); }
    static bool Read(ByteReader& r, std::string& v)
    {
        bool isNull = false;
        v = r.ReadString(&isNull);
        return !isNull;
    }
};

// ---- enumeration -----------------------------------------------------------------------------

template <class E>
struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>>
{
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = false;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        const EnumInfo* names = nullptr;
        std::string name = "Enum";
        if constexpr (NamedEnum<E>)
        {
            names = &KavroEnumInfo(E{});
            name = std::string(names->Name());
        }
        return Detail::MakeTypeInfo<E>({.kind = EValueKind::ENUM,
                                        .name = std::move(name),
                                        .element = &ValueCodec<Underlying>::Type(),
                                        .enumInfo = names});
    }
    static void Write(ByteWriter& w, const E& v) { ValueCodec<Underlying>::Write(w, static_cast<Underlying>(v)); }
    static bool Read(ByteReader& r, E& v)
    {
        Underlying raw{};
        ValueCodec<Underlying>::Read(r, raw);
        v = static_cast<E>(raw);
        return true;
    }
};

// ---- nullable and optional -------------------------------------------------------------------

template <class T>
struct ValueCodec<std::optional<T>>
{
    using Inner = ValueCodec<T>;
    // A type with its own null (string, class, container) keeps its layout; a value type becomes
    // the nullable component (flag, then the value).
    static constexpr bool kOwnNull = Inner::kNullCapable;
    static constexpr bool kInline = kOwnNull && Inner::kInline;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = kInline ? Inner::kMinSize : 4;
    static const TypeInfo& Type()
    {
        if constexpr (kOwnNull)
        {
            TypeInfo info = Inner::Type();
            info.keepsNull = true;
            return Detail::MakeTypeInfo<std::optional<T>>(std::move(info));
        }
        else
        {
            return Detail::MakeTypeInfo<std::optional<T>>({.kind = EValueKind::NULLABLE,
                                                           .name = "Nullable<" + Inner::Type().name + ">",
                                                           .keepsNull = true,
                                                           .element = &Inner::Type()});
        }
    }
    static void WriteNull(ByteWriter& w)
    {
        if constexpr (kOwnNull)
        {
            Inner::WriteNull(w);
        }
        else
        {
            w.WriteByte(1);
        }
    }
    static void Write(ByteWriter& w, const std::optional<T>& v)
    {
        if (!v.has_value())
        {
            WriteNull(w);
            return;
        }
        if constexpr (kOwnNull)
        {
            Inner::Write(w, *v);
        }
        else
        {
            w.WriteByte(0);
            WriteNested(w, *v);
        }
    }
    static bool Read(ByteReader& r, std::optional<T>& v)
    {
        v.reset();
        if constexpr (kOwnNull)
        {
            T inner{};
            if (Inner::Read(r, inner) && r.Ok())
            {
                v = std::move(inner);
            }
        }
        else
        {
            if (r.ReadByte() == 1 || !r.Ok())
            {
                return false;
            }
            T inner{};
            ReadNested(r, inner);
            v = std::move(inner);
        }
        return v.has_value();
    }
};

// ---- arrays and collections --------------------------------------------------------------------

namespace Detail {

template <class T>
void WriteArrayBody(ByteWriter& w, const T& items)
{
    w.WriteByte(0);
    w.WriteInt32(1);  // rank
    w.WriteInt32(static_cast<std::int32_t>(items.size()));
    w.WriteInt32(0);  // lower bound
    for (const auto& item : items)
    {
        using Element = std::decay_t<decltype(item)>;
        WriteNested<Element>(w, item);
    }
}

// Reads rank, length and lower bound; gives the length, or -1 after an error.
std::int64_t ReadArrayHeader(ByteReader& r, std::size_t elementMinSize);

template <class Element, class Container, class Add>
void ReadElements(ByteReader& r, std::int64_t count, Container& items, Add add)
{
    for (std::int64_t i = 0; i < count && r.Ok(); ++i)
    {
        Element element{};
        ReadNested(r, element);
        if (!r.Ok())
        {
            r.WrapError("element " + std::to_string(i) + ": ");
            return;
        }
        add(items, std::move(element));
    }
}

}  // namespace Detail

template <class T, class Alloc>
struct ValueCodec<std::vector<T, Alloc>>
{
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<std::vector<T, Alloc>>(
            {.kind = EValueKind::ARRAY, .name = ValueCodec<T>::Type().name + "[]", .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const std::vector<T, Alloc>& v)
    {
        if (v.size() > static_cast<std::size_t>(INT32_MAX))
        {
            w.Fail("array of " + std::to_string(v.size()) + " elements is too long");
            return;
        }
        Detail::WriteArrayBody(w, v);
    }
    static bool Read(ByteReader& r, std::vector<T, Alloc>& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok())
        {
            return false;
        }
        const std::int64_t length = Detail::ReadArrayHeader(r, ValueCodec<T>::kMinSize);
        if (length < 0)
        {
            return true;
        }
        v.reserve(static_cast<std::size_t>(length));
        Detail::ReadElements<T>(r, length, v, [](auto& items, T&& e) { items.push_back(std::move(e)); });
        return true;
    }
};

template <class T>
struct ValueCodec<List<T>>
{
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<List<T>>({.kind = EValueKind::LIST,
                                              .name = "List<" + ValueCodec<T>::Type().name + ">",
                                              .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const List<T>& v)
    {
        if (v.size() > UINT16_MAX)
        {
            w.Fail("List count " + std::to_string(v.size()) + " exceeds 65535");
            return;
        }
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(v.size()));
        for (const T& item : v)
        {
            WriteNested(w, item);
        }
    }
    static bool Read(ByteReader& r, List<T>& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok())
        {
            return false;
        }
        const std::uint16_t count = r.ReadUInt16();
        if (!Detail::CheckCount(r, count, ValueCodec<T>::kMinSize, "list"))
        {
            return true;
        }
        v.reserve(count);
        Detail::ReadElements<T>(r, count, v, [](auto& items, T&& e) { items.push_back(std::move(e)); });
        return true;
    }
};

namespace Detail {

// Hash set and queue: flag, UInt16 count, then one nested blob holding every element.
template <class Container, class T, EValueKind Kind, class Add>
struct BlobCollectionCodec
{
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        const char* prefix = Kind == EValueKind::QUEUE ? "Queue<" : "HashSet<";
        return MakeTypeInfo<Container>(
            {.kind = Kind, .name = prefix + ValueCodec<T>::Type().name + ">", .element = &ValueCodec<T>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const Container& v)
    {
        if (v.size() > UINT16_MAX)
        {
            w.Fail(Type().name + " count " + std::to_string(v.size()) + " exceeds 65535");
            return;
        }
        w.WriteByte(0);
        w.WriteUInt16(static_cast<std::uint16_t>(v.size()));
        const std::size_t mark = w.BeginBlob();
        for (const T& item : v)
        {
            WriteNested(w, item);
        }
        w.EndBlob(mark);
    }
    static bool Read(ByteReader& r, Container& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok())
        {
            return false;
        }
        const std::uint16_t count = r.ReadUInt16();
        const std::int32_t blobSize = r.ReadInt32();
        ByteReader blob = r.Sub(blobSize);
        if (!CheckCount(blob, count, ValueCodec<T>::kMinSize, Type().name))
        {
            return true;
        }
        ReadElements<T>(blob, count, v, Add{});
        return true;
    }
};

struct InsertInto
{
    template <class C, class T>
    void operator()(C& items, T&& e) const { items.insert(std::forward<T>(e)); }
};
struct PushBack
{
    template <class C, class T>
    void operator()(C& items, T&& e) const { items.push_back(std::forward<T>(e)); }
};

template <class Map, class K, class V>
struct DictionaryCodec
{
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        return MakeTypeInfo<Map>({.kind = EValueKind::DICTIONARY,
                                  .name = "Dictionary<" + ValueCodec<K>::Type().name + "," + ValueCodec<V>::Type().name + ">",
                                  .element = &ValueCodec<K>::Type(),
                                  .value = &ValueCodec<V>::Type()});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const Map& v)
    {
        if (v.size() > static_cast<std::size_t>(INT32_MAX))
        {
            w.Fail("dictionary too large");
            return;
        }
        w.WriteByte(0);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        std::size_t mark = w.BeginBlob();
        w.WriteByte(0);
        w.WriteInt32(1);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        w.WriteInt32(0);
        for (const auto& entry : v)
        {
            WriteNested<K>(w, entry.first);
        }
        w.EndBlob(mark);
        mark = w.BeginBlob();
        w.WriteByte(0);
        w.WriteInt32(1);
        w.WriteInt32(static_cast<std::int32_t>(v.size()));
        w.WriteInt32(0);
        for (const auto& entry : v)
        {
            WriteNested<V>(w, entry.second);
        }
        w.EndBlob(mark);
    }
    static bool Read(ByteReader& r, Map& v)
    {
        v.clear();
        if (r.ReadByte() == 1 || !r.Ok())
        {
            return false;
        }
        const std::int32_t count = r.ReadInt32();
        if (!CheckCount(r, count, 2, "dictionary"))
        {
            return true;
        }
        std::vector<K> keys;
        std::vector<V> values;
        ReadNested(r, keys);
        ReadNested(r, values);
        if (!r.Ok())
        {
            return true;
        }
        if (keys.size() != static_cast<std::size_t>(count) || values.size() != static_cast<std::size_t>(count))
        {
            r.Fail("dictionary of " + std::to_string(count) + " entries holds " + std::to_string(keys.size()) +
                   " keys and " + std::to_string(values.size()) + " values");
            return true;
        }
        for (std::size_t i = 0; i < keys.size(); ++i)
        {
            if (!v.emplace(std::move(keys[i]), std::move(values[i])).second)
            {
                r.Fail("dictionary holds a key twice (entry " + std::to_string(i) + ")");
                return true;
            }
        }
        return true;
    }
};

}  // namespace Detail

template <class T, class H, class Eq, class A>
struct ValueCodec<std::unordered_set<T, H, Eq, A>>
    : Detail::BlobCollectionCodec<std::unordered_set<T, H, Eq, A>, T, EValueKind::HASH_SET, Detail::InsertInto>
{
};
template <class T, class C, class A>
struct ValueCodec<std::set<T, C, A>> : Detail::BlobCollectionCodec<std::set<T, C, A>, T, EValueKind::HASH_SET, Detail::InsertInto>
{
};
template <class T, class A>
struct ValueCodec<std::deque<T, A>> : Detail::BlobCollectionCodec<std::deque<T, A>, T, EValueKind::QUEUE, Detail::PushBack>
{
};
template <class K, class V, class C, class A>
struct ValueCodec<std::map<K, V, C, A>> : Detail::DictionaryCodec<std::map<K, V, C, A>, K, V>
{
};
template <class K, class V, class H, class Eq, class A>
struct ValueCodec<std::unordered_map<K, V, H, Eq, A>> : Detail::DictionaryCodec<std::unordered_map<K, V, H, Eq, A>, K, V>
{
};

}  // namespace Kavro
