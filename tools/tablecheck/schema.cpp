// The validator's view of the registered tables, read from the row classes' descriptors: each
// table's fields in id order with their kinds, and the members of every enumeration a field holds.
#include "tools/tablecheck/schema.h"

#include <map>
#include <stdexcept>

#include "game/tables/tables.h"

namespace korvane::tablecheck {

namespace {

// Enumerations are kept once per name, however many fields hold them. The transparent std::less<>
// lets FindEnum search with a string_view without building a std::string first.
struct Schema {
    std::vector<TableSpec> tables;
    std::map<std::string, EnumSpec, std::less<>> enums;
};

// `where` is the "Table.Field" name put in the exception text, so a row class with an unsupported
// field can be found from the message alone.
EFieldType FieldTypeOf(const Kavro::TypeInfo& type, const std::string& where)
{
    switch (type.kind) {
    case Kavro::EValueKind::STRING:
        return EFieldType::STRING;
    case Kavro::EValueKind::INT32:
        return EFieldType::INT;
    case Kavro::EValueKind::INT64:
        return EFieldType::LONG;
    case Kavro::EValueKind::FLOAT:
        return EFieldType::FLOAT;
    case Kavro::EValueKind::DOUBLE:
        return EFieldType::DOUBLE;
    case Kavro::EValueKind::BOOL:
        return EFieldType::BOOL;
    case Kavro::EValueKind::ENUM:
        // An ENUM without its enumInfo falls through to the throw below, so FieldOf can
        // dereference enumInfo for whatever comes back as ENUM.
        if (type.enumInfo != nullptr)
            return EFieldType::ENUM;
        break;
    default:
        break;
    }
    // A row field the validator cannot check is a programming error in the row class.
    throw std::logic_error(where + ": the validator does not check fields of type " + type.name);
}

FieldSpec FieldOf(const Kavro::FieldInfo& field, std::string_view table, Schema& schema)
{
    const std::string where = std::string(table) + "." + std::string(field.name);
    const Kavro::TypeInfo* type = &field.Type();
    const bool isArray = type->kind == Kavro::EValueKind::ARRAY;
    // Just one array level is unwrapped: a list of INT32 becomes INT with isArray set, while an
    // array of arrays reaches FieldTypeOf as ARRAY and throws.
    if (isArray)
        type = type->element;
    FieldSpec described{std::string(field.name), FieldTypeOf(*type, where), isArray, {}};
    if (described.type == EFieldType::ENUM) {
        described.enumName = std::string(type->enumInfo->Name());
        EnumSpec& members = schema.enums[described.enumName];
        // operator[] creates a blank entry the first time a name is seen. A later field of the
        // same enumeration finds the name already set and skips the filling, which would otherwise
        // append the members twice.
        if (members.name.empty()) {
            members.name = described.enumName;
            for (const Kavro::EnumEntry& entry : type->enumInfo->Entries())
                members.members.emplace_back(std::string(entry.name), static_cast<int>(entry.value));
        }
    }
    return described;
}

const Schema& BuildSchema()
{
    // Built on the first call and then never changed, so the pointers that FindTable and FindEnum
    // return stay valid while the program runs. If FieldOf throws, the static stays uninitialised
    // and the next call builds it again.
    static const Schema schema = [] {
        Schema built;
        for (const Pellam::Table::ITable* table : Vessa::Tables::All()) {
            TableSpec described{std::string(table->Name()), {}};
            for (const Kavro::FieldInfo& field : table->RowClass().Fields())
                described.fields.push_back(FieldOf(field, table->Name(), built));
            built.tables.push_back(std::move(described));
        }
        return built;
    }();
    return schema;
}

} // namespace

const std::vector<TableSpec>& Tables() { return BuildSchema().tables; }

const TableSpec* FindTable(std::string_view name)
{
    for (const TableSpec& table : Tables()) {
        if (table.name == name)
            return &table;
    }
    return nullptr;
}

const EnumSpec* FindEnum(std::string_view name)
{
    const auto& enums = BuildSchema().enums;
    const auto found = enums.find(name);
    return found == enums.end() ? nullptr : &found->second;
}

const FieldSpec* TableSpec::Field(std::string_view fieldName) const
{
    for (const FieldSpec& field : fields) {
        if (field.name == fieldName)
            return &field;
    }
    return nullptr;
}

// An unknown member gives nullopt rather than 0, because 0 can itself be a member's value.
std::optional<int> EnumSpec::Value(std::string_view member) const
{
    for (const auto& [memberName, value] : members) {
        if (memberName == member)
            return value;
    }
    return std::nullopt;
}

} // namespace korvane::tablecheck
