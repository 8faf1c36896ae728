// Run-time description of serialisable types: what the table compiler, the JSON bridge and the
// validator walk to read and write values without knowing the C++ types.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/enum_names.h"

namespace Kavro {

enum class EValueKind : std::uint8_t {
    BYTE,
    BOOL,
    INT16,
    INT32,
    INT64,
    UINT16,
    UINT32,
    UINT64,
    FLOAT,
    DOUBLE,
    CHAR,
    STRING,
    ENUM,       // underlying integer in `element`, names in `enumInfo`
    CLASS,      // fields in `classInfo`
    NULLABLE,   // flag, then `element` (a value type that may be null)
    ARRAY,      // one-dimensional array of `element`
    LIST,       // list of `element` (UInt16 count)
    HASH_SET,   // set of `element` (UInt16 count, one nested blob)
    QUEUE,      // queue of `element` (UInt16 count, one nested blob)
    DICTIONARY, // keys `element`, values `value`
};

// Names of the members of one enumeration (see ENGINE_ENUM in engine/codec/enum_names.h).
using engine::EnumEntry;
using engine::EnumInfo;

class ClassInfo;

struct TypeInfo {
    EValueKind kind = EValueKind::INT32;
    std::string name;       // "Int32", "String", "EStat", "RowDice", "Int32[]", "List<RowDice>" ...
    bool isInline = false;  // written inline (the primitive set); else as a nested blob
    bool keepsNull = false; // null is kept (std::optional); else a stored null reads as empty
    const TypeInfo* element = nullptr;
    const TypeInfo* value = nullptr;
    const EnumInfo* enumInfo = nullptr;        // ENUM: nullptr when the enum has no names
    const ClassInfo& (*classInfo)() = nullptr; // CLASS (resolved lazily: types may nest)
};

struct FieldInfo {
    std::uint8_t id = 0;
    std::string_view name;
    bool optional = false;
    const TypeInfo& (*type)() = nullptr;

    const TypeInfo& Type() const { return type(); }
};

// The fields of one serialisable class in declaration order.
class ClassInfo {
public:
    std::string_view Name() const { return m_name; }
    std::span<const FieldInfo> Fields() const { return m_fields; }
    const FieldInfo* FindById(std::uint8_t id) const;
    const FieldInfo* FindByName(std::string_view name) const;
    // Position of the field with that id in Fields(), or -1.
    int IndexOfId(std::uint8_t id) const { return m_indexById[id]; }
    // A declaration error (two fields with one id or name); reads and writes of the class fail
    // with it. Empty when the declaration is sound.
    const std::string& DeclarationError() const { return m_declarationError; }

protected:
    ClassInfo(std::string_view name, std::vector<FieldInfo> fields);

private:
    std::string_view m_name;
    std::vector<FieldInfo> m_fields;
    std::array<int, 256> m_indexById{};
    std::string m_declarationError;
};

} // namespace Kavro
