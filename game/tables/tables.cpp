/*
 * Owns the single set of game tables and forwards the static calls of Tables to it. The table list
 * is expanded three times here: into the members of Holder, into their registration, and into the
 * accessors. Whatever is called first creates the holder with its tables still empty, so a load
 * has to run before rows can be read.
 */
#include "game/tables/tables.h"

namespace Vessa {

namespace {

// The set is declared after the tables, so it is destroyed before them and does not outlive what
// was registered in it.
struct Holder {
#define VESSA_DETAIL_TABLE_MEMBER(Name, KeyType) Table##Name Name;
    VESSA_TABLE_LIST(VESSA_DETAIL_TABLE_MEMBER)
#undef VESSA_DETAIL_TABLE_MEMBER
    Pellam::Table::TableSet set;

    // Members are constructed before this body runs, so each table is complete when it is
    // registered. Registration follows the list, which gives the load order.
    Holder()
    {
#define VESSA_DETAIL_TABLE_REGISTER(Name, KeyType) set.Register(Name);
        VESSA_TABLE_LIST(VESSA_DETAIL_TABLE_REGISTER)
#undef VESSA_DETAIL_TABLE_REGISTER
    }
};

Holder& Instance()
{
    // A function-local static is created on the first call, which makes the tables usable from the
    // initialisers of other static objects whatever order those run in.
    static Holder holder;
    return holder;
}

} // namespace

// For Dice this gives "TableDice& Tables::Dice() { return Instance().Dice; }". The reference stays
// valid across loads, because the table is a member of the static holder.
#define VESSA_DETAIL_TABLE_ACCESSOR(Name, KeyType)                                                                     \
    Table##Name& Tables::Name() { return Instance().Name; }
VESSA_TABLE_LIST(VESSA_DETAIL_TABLE_ACCESSOR)
#undef VESSA_DETAIL_TABLE_ACCESSOR

Pellam::Table::LoadStatus Tables::LoadFromResources() { return Instance().set.LoadFromResources(); }

Pellam::Table::LoadStatus Tables::LoadFromPath(const std::filesystem::path& folder)
{
    return Instance().set.LoadFromPath(folder);
}

std::span<Pellam::Table::ITable* const> Tables::All() { return Instance().set.All(); }

Pellam::Table::ITable* Tables::Find(std::string_view name) { return Instance().set.Find(name); }

} // namespace Vessa
