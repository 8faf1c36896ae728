// The base of the Kavro value codecs: the codec interface, nesting, the primitive set, strings,
// enumerations and std::optional. Include value_codec.h, which adds the collections.
#pragma once

#include "game/tables/serialization/byte_reader.h"
#include "game/tables/serialization/byte_writer.h"
#include "game/tables/serialization/enum_names.h"
#include "game/tables/serialization/type_info.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavro {

using Serialization::Byte::ByteReader;
using Serialization::Byte::ByteWriter;

// A list (UInt16 count). std::vector is the array; a table file is a List of rows.
template <class T> struct List : std::vector<T> {
    using std::vector<T>::vector;
};

template <class T> inline constexpr bool kAlwaysFalse = false;

// Interface of every codec:
//   kInline       written inline (primitive set), else as a nested blob wherever it is nested
//   kNullCapable  has a null encoding of its own (string, class, containers)
//   kMinSize      fewest bytes one element of this type takes (bounds counts before allocating)
//   Type()        run-time description
//   Write(w, v), WriteNull(w) (null-capable only), Read(r, v) -> false when the stored value was null
template <class T, class Enable = void> struct ValueCodec {
    static_assert(kAlwaysFalse<T>,
                  "Kavro: unsupported type (engine value types, colliders and meshes have no serializer here; "
                  "use a primitive, string, enum, row class, std::optional, std::vector, Kavro::List, set, "
                  "std::deque or map)");
};

namespace Detail {

template <class T> const TypeInfo& MakeTypeInfo(TypeInfo info)
{
    static const TypeInfo stored = std::move(info);
    return stored;
}

void WrapSerializeError(ByteWriter& w, const TypeInfo& type);
void WrapDeserializeError(ByteReader& r, const TypeInfo& type);
// Fails when count elements of minSize bytes each cannot fit in what is left.
bool CheckCount(ByteReader& r, std::int64_t count, std::size_t minSize, std::string_view what);

} // namespace Detail

// Writes a value where it is nested (a field, an element): inline or as a nested blob.
template <class T> void WriteNested(ByteWriter& w, const T& value)
{
    if constexpr (ValueCodec<T>::kInline) {
        ValueCodec<T>::Write(w, value);
    } else {
        const std::size_t mark = w.BeginBlob();
        ValueCodec<T>::Write(w, value);
        w.EndBlob(mark);
        if (!w.Ok()) {
            Detail::WrapSerializeError(w, ValueCodec<T>::Type());
        }
    }
}

// Reads a value where it is nested. Returns false when the stored value was null.
template <class T> bool ReadNested(ByteReader& r, T& value)
{
    if constexpr (ValueCodec<T>::kInline) {
        return ValueCodec<T>::Read(r, value);
    } else {
        const std::int32_t count = r.ReadInt32();
        ByteReader sub = r.Sub(count);
        if (!r.Ok()) {
            return true;
        }
        const bool present = ValueCodec<T>::Read(sub, value);
        if (!sub.Ok()) {
            Detail::WrapDeserializeError(sub, ValueCodec<T>::Type());
        }
        return present;
    }
}

// ---- primitive set ---------------------------------------------------------------------------

#define KAVRO_DETAIL_PRIMITIVE(CppType, Kind, TypeName, Size, WriteCall, ReadCall)                                     \
    template <> struct ValueCodec<CppType> {                                                                           \
        static constexpr bool kInline = true;                                                                          \
        static constexpr bool kNullCapable = false;                                                                    \
        static constexpr std::size_t kMinSize = Size;                                                                  \
        static const TypeInfo& Type()                                                                                  \
        {                                                                                                              \
            return Detail::MakeTypeInfo<CppType>({.kind = EValueKind::Kind, .name = TypeName, .isInline = true});      \
        }                                                                                                              \
        static void Write(ByteWriter& w, const CppType& v) { w.WriteCall(v); }                                         \
        static bool Read(ByteReader& r, CppType& v)                                                                    \
        {                                                                                                              \
            v = r.ReadCall();                                                                                          \
            return true;                                                                                               \
        }                                                                                                              \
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

template <> struct ValueCodec<std::string> {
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

template <class E> struct ValueCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    using Underlying = std::underlying_type_t<E>;
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = false;
    static constexpr std::size_t kMinSize = 4;
    static const TypeInfo& Type()
    {
        const EnumInfo* names = nullptr;
        std::string name = "Enum";
        if constexpr (NamedEnum<E>) {
            names = &EngineEnumInfo(E{});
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

template <class T> struct ValueCodec<std::optional<T>> {
    using Inner = ValueCodec<T>;
    // A type with its own null (string, class, container) keeps its layout; a value type becomes
    // the nullable component (flag, then the value).
    static constexpr bool kOwnNull = Inner::kNullCapable;
    static constexpr bool kInline = kOwnNull && Inner::kInline;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = kInline ? Inner::kMinSize : 4;
    static const TypeInfo& Type()
    {
        if constexpr (kOwnNull) {
            TypeInfo info = Inner::Type();
            info.keepsNull = true;
            return Detail::MakeTypeInfo<std::optional<T>>(std::move(info));
        } else {
            return Detail::MakeTypeInfo<std::optional<T>>({.kind = EValueKind::NULLABLE,
                                                           .name = "Nullable<" + Inner::Type().name + ">",
                                                           .keepsNull = true,
                                                           .element = &Inner::Type()});
        }
    }
    static void WriteNull(ByteWriter& w)
    {
        if constexpr (kOwnNull) {
            Inner::WriteNull(w);
        } else {
            w.WriteByte(1);
        }
    }
    static void Write(ByteWriter& w, const std::optional<T>& v)
    {
        if (!v.has_value()) {
            WriteNull(w);
            return;
        }
        if constexpr (kOwnNull) {
            Inner::Write(w, *v);
        } else {
            w.WriteByte(0);
            WriteNested(w, *v);
        }
    }
    static bool Read(ByteReader& r, std::optional<T>& v)
    {
        v.reset();
        if constexpr (kOwnNull) {
            T inner{};
            if (Inner::Read(r, inner) && r.Ok()) {
                v = std::move(inner);
            }
        } else {
            if (r.ReadByte() == 1 || !r.Ok()) {
                return false;
            }
            T inner{};
            ReadNested(r, inner);
            v = std::move(inner);
        }
        return v.has_value();
    }
};

} // namespace Kavro
