// An ordered set of tables loaded together (the mechanism behind Vessa::Tables).
#pragma once

#include "game/tables/loader/i_table.h"

#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

namespace Pellam::Table {

class TableSet {
public:
    // Tables load in registration order. The set does not own them.
    void Register(ITable& table) { m_tables.push_back(&table); }
    std::span<ITable* const> All() const { return m_tables; }
    ITable* Find(std::string_view name) const;

    // Loads every table from "Table/Table" + name + ".bytes". Stops at the first failure, whose
    // error names the table; tables before it stay loaded, the rest keep their previous rows.
    LoadStatus LoadFromResources() const;
    // The same from folder + "/Table" + name + ".bytes".
    LoadStatus LoadFromPath(const std::filesystem::path& folder) const;

private:
    std::vector<ITable*> m_tables;
};

} // namespace Pellam::Table
