/*
 * Builds the lookup from serialize id to field position for one class and checks its declaration
 * on the way. The constructor does all the work, and the finders then only read what it built.
 * Problems are kept as text instead of being thrown, and the first one found is the one that
 * stays.
 */
#include "game/tables/serialization/type_info.h"

namespace Kavro {

// The class name and the field names are held as views, so the text behind them must outlive this
// object.
ClassInfo::ClassInfo(std::string_view name, std::vector<FieldInfo> fields) : m_name(name), m_fields(std::move(fields))
{
    // Position 0 is a valid field, so -1 marks an unused id.
    m_indexById.fill(-1);
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        const FieldInfo& field = m_fields[i];
        // The first field with an id keeps it. With ids 3, 7, 3 the table maps 3 to position 0 and
        // 7 to position 1, and the third field sets the error and is skipped before the name
        // check.
        if (m_indexById[field.id] >= 0) {
            if (m_declarationError.empty()) {
                m_declarationError = "Type: " + std::string(m_name) +
                    " already contains a field with serialize id: " + std::to_string(field.id);
            }
            continue;
        }
        // Comparing with the earlier fields alone is enough to meet each pair once.
        for (std::size_t k = 0; k < i; ++k) {
            if (m_fields[k].name == field.name && m_declarationError.empty()) {
                m_declarationError =
                    "Type: " + std::string(m_name) + " already contains a field named " + std::string(field.name);
            }
        }
        m_indexById[field.id] = static_cast<int>(i);
    }
    // Ids 0 to 255 would allow 256 distinct fields, but the limit is one lower, so a class that
    // uses every id is refused too.
    if (m_fields.size() > 255 && m_declarationError.empty()) {
        m_declarationError = "Type: " + std::string(m_name) + " has more than 255 fields";
    }
}

const FieldInfo* ClassInfo::FindById(std::uint8_t id) const
{
    // A one-byte id cannot run past the 256 entries, so no range check is needed.
    const int index = m_indexById[id];
    return index < 0 ? nullptr : &m_fields[static_cast<std::size_t>(index)];
}

const FieldInfo* ClassInfo::FindByName(std::string_view name) const
{
    for (const FieldInfo& field : m_fields) {
        if (field.name == name) {
            return &field;
        }
    }
    return nullptr;
}

} // namespace Kavro
