// Field descriptors: a serialisable class declares its fields once, and that one declaration
// drives the binary reader and writer, the table compiler's JSON import and export, and the
// validator.
//
// How a row class declares itself (header):
//
//     #include "game/tables/loader/row.h"                     // Pellam::Table::IRow
//     #include "game/tables/serialization/class_descriptor.h"
//
//     namespace Vessa {
//
//     ENGINE_ENUM(EStat, HP, POWER, ARMOR = 5, NONE = -1);     // enum class EStat : std::int32_t + names
//
//     struct RowExample : Pellam::Table::IRow<std::string>
//     {
//         std::string Key;                             // field 0 is the key
//         int32_t Grade = 0;
//         std::vector<EStat> Stats;                    // arrays are std::vector (null reads as empty)
//         std::optional<std::string> Note;             // std::optional keeps a stored null
//
//         static const Kavro::ClassDescriptor<RowExample>& Descriptor();
//         const std::string& GetKey() const override { return Key; }
//     };
//
//     }  // namespace Vessa
//
// and (source):
//
//     const Kavro::ClassDescriptor<RowExample>& RowExample::Descriptor()
//     {
//         static const Kavro::ClassDescriptor<RowExample> descriptor{"RowExample", {
//             KAVRO_FIELD(RowExample, 0, Key),
//             KAVRO_FIELD(RowExample, 1, Grade),
//             KAVRO_FIELD(RowExample, 2, Stats),
//             KAVRO_FIELD_OPTIONAL(RowExample, 3, Note),   // optional: only the missing-field message differs
//         }};
//         return descriptor;
//     }
//
// Field ids are bytes, unique within the class; the field name is the member's name (it is the
// JSON name in the table sources). Fields are written in declaration order. The class must be
// default-constructible: a field missing from a record keeps its default.
#pragma once

#include "game/tables/serialization/type_info.h"
#include "game/tables/serialization/value_codec.h"

#include <bitset>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <vector>

namespace Kavro {

template <class TClass> struct FieldDescriptor {
    FieldInfo info;
    void (*write)(ByteWriter&, const TClass&) = nullptr;
    void (*read)(ByteReader&, TClass&) = nullptr;
};

// A field of TClass stored in the member MemberPtr (which may belong to a base of TClass).
template <class TClass, auto MemberPtr>
FieldDescriptor<TClass> FieldOf(std::uint8_t id, std::string_view name, bool optional = false)
{
    using Member = std::remove_cvref_t<decltype(std::declval<TClass&>().*MemberPtr)>;
    FieldDescriptor<TClass> field;
    field.info = FieldInfo{.id = id, .name = name, .optional = optional, .type = &ValueCodec<Member>::Type};
    field.write = [](ByteWriter& w, const TClass& object) { WriteNested<Member>(w, object.*MemberPtr); };
    field.read = [](ByteReader& r, TClass& object) { ReadNested<Member>(r, object.*MemberPtr); };
    return field;
}

template <class TClass> class ClassDescriptor : public ClassInfo {
public:
    ClassDescriptor(std::string_view name, std::initializer_list<FieldDescriptor<TClass>> fields) :
          ClassInfo(name, Infos(fields)),
          m_fields(fields)
    {}

    std::span<const FieldDescriptor<TClass>> Accessors() const { return m_fields; }

    // Field count, then id and value of every field, in declaration order.
    void WriteFields(ByteWriter& w, const TClass& object) const
    {
        w.WriteByte(static_cast<std::uint8_t>(m_fields.size()));
        for (const FieldDescriptor<TClass>& field : m_fields) {
            w.WriteByte(field.info.id);
            field.write(w, object);
            if (!w.Ok()) {
                w.WrapError("field " + std::string(field.info.name) + ": ");
                return;
            }
        }
    }

    // Field count, then id and value of each stored field (into a default-constructed object). An undeclared id fails
    // the record (its value has no length to skip); a declared field that is not stored keeps its default and is
    // reported in the read state's warnings.
    void ReadFields(ByteReader& r, TClass& object) const
    {
        const std::uint8_t count = r.ReadByte();
        std::bitset<256> seen; // by position in m_fields (at most 255 fields)
        for (std::uint8_t i = 0; i < count && r.Ok(); ++i) {
            const std::uint8_t id = r.ReadByte();
            const int index = IndexOfId(id);
            if (!r.Ok()) {
                return;
            }
            if (index < 0 || seen[static_cast<std::size_t>(index)]) {
                r.Fail(std::to_string(id) + " not found!");
                return;
            }
            seen[static_cast<std::size_t>(index)] = true;
            const FieldDescriptor<TClass>& field = m_fields[static_cast<std::size_t>(index)];
            field.read(r, object);
            if (!r.Ok()) {
                r.WrapError("field " + std::to_string(id) + " (" + std::string(field.info.name) + "): ");
                return;
            }
        }
        for (std::size_t k = 0; k < m_fields.size(); ++k) {
            if (!seen[k]) {
                const FieldInfo& field = m_fields[k].info;
                r.Warn(std::string(Name()) + "." + std::string(field.name) + ": " + std::to_string(field.id) +
                       (field.optional ? " is optional!" : " is not optional and not set!"));
            }
        }
    }

private:
    static std::vector<FieldInfo> Infos(std::initializer_list<FieldDescriptor<TClass>> fields)
    {
        std::vector<FieldInfo> infos;
        infos.reserve(fields.size());
        for (const auto& field : fields) {
            infos.push_back(field.info);
        }
        return infos;
    }

    std::vector<FieldDescriptor<TClass>> m_fields;
};

template <class T>
concept DescribedClass = std::is_class_v<T> && requires
{
    {
        T::Descriptor()
        } -> std::convertible_to<const ClassDescriptor<T>&>;
};

// The class component: flag (0 present, 1 null), inheritance count (0: no class of ours declares a
// derived serialisable class), then the fields.
template <DescribedClass T> struct ValueCodec<T> {
    static constexpr bool kInline = false;
    static constexpr bool kNullCapable = true;
    static constexpr std::size_t kMinSize = 4;
    static const ClassInfo& Info() { return T::Descriptor(); }
    static const TypeInfo& Type()
    {
        return Detail::MakeTypeInfo<T>(
            {.kind = EValueKind::CLASS, .name = std::string(T::Descriptor().Name()), .classInfo = &Info});
    }
    static void WriteNull(ByteWriter& w) { w.WriteByte(1); }
    static void Write(ByteWriter& w, const T& object)
    {
        const ClassDescriptor<T>& descriptor = T::Descriptor();
        if (!descriptor.DeclarationError().empty()) {
            w.Fail(descriptor.DeclarationError());
            return;
        }
        w.WriteByte(0);
        w.WriteByte(0);
        descriptor.WriteFields(w, object);
    }
    static bool Read(ByteReader& r, T& object)
    {
        const ClassDescriptor<T>& descriptor = T::Descriptor();
        if (!descriptor.DeclarationError().empty()) {
            r.Fail(descriptor.DeclarationError());
            return true;
        }
        if (r.ReadByte() == 1 || !r.Ok()) {
            object = T{};
            return false;
        }
        const std::uint8_t inheritance = r.ReadByte();
        if (inheritance != 0 && r.Ok()) {
            r.Fail("Type: " + std::string(descriptor.Name()) + " has no derived class for inheritance index " +
                   std::to_string(r.ReadByte()));
            return true;
        }
        descriptor.ReadFields(r, object);
        return true;
    }
};

} // namespace Kavro

#define KAVRO_FIELD(Class, id, Member) ::Kavro::FieldOf<Class, &Class::Member>(id, #Member)
#define KAVRO_FIELD_OPTIONAL(Class, id, Member) ::Kavro::FieldOf<Class, &Class::Member>(id, #Member, true)
