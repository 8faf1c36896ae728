/*
 * Walks the registered tables in order, to find one by name or to load them until one fails.
 */
#include "game/tables/loader/table_set.h"

namespace Pellam::Table {

// Linear search: of two tables with one name, the first registered wins.
ITable* TableSet::Find(std::string_view name) const
{
    for (ITable* table : m_tables) {
        if (table->Name() == name) {
            return table;
        }
    }
    return nullptr;
}

LoadStatus TableSet::LoadFromResources() const
{
    for (ITable* table : m_tables) {
        LoadStatus status = table->LoadFromResources();
        if (!status) {
            return status;
        }
    }
    return LoadStatus::Success();
}

LoadStatus TableSet::LoadFromPath(const std::filesystem::path& folder) const
{
    for (ITable* table : m_tables) {
        // For a table named "Dice" this is folder/TableDice.bytes.
        LoadStatus status = table->LoadFromPath(folder / ("Table" + std::string(table->Name()) + ".bytes"));
        if (!status) {
            return status;
        }
    }
    return LoadStatus::Success();
}

} // namespace Pellam::Table
