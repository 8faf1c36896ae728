#pragma once

// What the validator knows of the row classes, read from their descriptors: for each registered
// table its fields in id order with their types, and the member names of every enumeration a field
// holds. Sources name enumeration values by member name; arrays are JSON arrays.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace korvane::tablecheck {

enum class EFieldType { STRING, INT, LONG, FLOAT, DOUBLE, BOOL, ENUM };

struct FieldSpec {
    std::string name;
    EFieldType type;
    bool isArray;
    std::string enumName; // for ENUM fields
};

struct TableSpec {
    std::string name;
    std::vector<FieldSpec> fields;

    const FieldSpec* Field(std::string_view fieldName) const;
};

struct EnumSpec {
    std::string name;
    std::vector<std::pair<std::string, int>> members;

    std::optional<int> Value(std::string_view member) const;
};

// The 50 registered tables, in load order.
const std::vector<TableSpec>& Tables();
const TableSpec* FindTable(std::string_view name);
const EnumSpec* FindEnum(std::string_view name);

} // namespace korvane::tablecheck
