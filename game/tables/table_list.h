// The registered tables of the game, in load order: one X(Name, KeyType) line per table.
//
// Adding a table: include its row header below and add a line, e.g.
//     X(Dice, std::string)
//     X(Stat, EStat)
// That gives the table class Vessa::TableDice (a Pellam::Table::Table<RowDice, std::string>), the
// accessor Vessa::Tables::Dice(), its place in Vessa::Tables::LoadFromResources(), and makes the
// table compiler (tools/tablec) know content/tables/Dice.json.
#pragma once

// Row headers of the registered tables (game/tables/rows/).

#define VESSA_TABLE_LIST(X)
