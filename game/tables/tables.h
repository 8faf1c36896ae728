// Vessa::Tables: the process-wide holder of the game's keyed data tables. Every table is created
// empty when the holder is first used and is never replaced; loads replace its rows.
#pragma once

#include "game/tables/loader/table.h"
#include "game/tables/loader/table_set.h"
#include "game/tables/table_list.h"

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

// Declares Vessa::Table<Name>: the keyed table of Row<Name> (used for the registered tables, and
// by hand for a table class that is not registered).
#define VESSA_DECLARE_TABLE(Name, KeyType)                                                                             \
    class Table##Name : public ::Pellam::Table::Table<Row##Name, KeyType> {                                            \
    public:                                                                                                            \
        Table##Name() : ::Pellam::Table::Table<Row##Name, KeyType>(#Name) {}                                           \
    };

namespace Vessa {

VESSA_TABLE_LIST(VESSA_DECLARE_TABLE)

class Tables {
public:
#define VESSA_DETAIL_TABLE_ACCESSOR(Name, KeyType) static Table##Name& Name();
    VESSA_TABLE_LIST(VESSA_DETAIL_TABLE_ACCESSOR)
#undef VESSA_DETAIL_TABLE_ACCESSOR

    // Loads every registered table from "Table/Table" + name + ".bytes" in registration order;
    // the error of a failed load names that table.
    static Pellam::Table::LoadStatus LoadFromResources();
    // The same from folder + "/Table" + name + ".bytes".
    static Pellam::Table::LoadStatus LoadFromPath(const std::filesystem::path& folder);

    // Every registered table in load order, and one by name ("Dice"), for the tools.
    static std::span<Pellam::Table::ITable* const> All();
    static Pellam::Table::ITable* Find(std::string_view name);
};

} // namespace Vessa

// Each registered table class is compiled once, in its row class's .cpp file.
#define VESSA_DETAIL_EXTERN_TABLE(Name, KeyType) PELLAM_TABLE_EXTERN(Vessa::Row##Name)
VESSA_TABLE_LIST(VESSA_DETAIL_EXTERN_TABLE)
#undef VESSA_DETAIL_EXTERN_TABLE
