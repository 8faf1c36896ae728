// The table compiler: turns a readable table source (content/tables/<Name>.json, an array of row
// objects) into the binary table file "Table/Table<Name>.bytes", checking every value against the
// row class's field descriptors. Errors read "file:row:field: message" (row = position in the
// array, 0 first, as the loaded row's Index).
#pragma once

#include "game/tables/loader/i_table.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane::tablec {

struct CompileResult {
    std::vector<std::uint8_t> fileBytes; // the scrambled row list; empty when there are errors
    std::vector<std::string> errors;
    bool Ok() const { return errors.empty(); }
};

// Compiles one source text for that table. sourceName is how errors name the file.
CompileResult CompileTable(const Pellam::Table::ITable& table, std::string_view sourceText, std::string_view sourceName,
                           std::string_view tableKey);

using TableLookup = std::function<const Pellam::Table::ITable*(std::string_view name)>;

// The command line:
//   tablec --setting <table_setting.asset> --out <content folder> <source.json>...
// Each source <Name>.json becomes <content folder>/Table/Table<Name>.bytes (written whole through
// a temporary file). A source with errors writes nothing and removes an older output, so a stale
// file never stands in for a broken source. Returns the exit code (0 when every source compiled).
int Run(const std::vector<std::string>& args, const TableLookup& lookup, std::ostream& errors);

} // namespace korvane::tablec
