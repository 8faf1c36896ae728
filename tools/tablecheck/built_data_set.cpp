/*
 * Decodes the built table files back into JSON rows, undoing the table compiler's steps in
 * reverse. LoadBuiltDataSet reads the key once, then for each registered table reads the file,
 * unscrambles it and lets ReadRows decode the row list. Problems are added to issues and the next
 * table still loads; without a key the set comes back empty.
 */
#include "tools/tablecheck/built_data_set.h"

#include <filesystem>

#include <nlohmann/json.hpp>

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/serialization/byte_reader.h"
#include "game/tables/serialization/json_bridge.h"
#include "game/tables/serialization/security_helper.h"
#include "game/tables/tables.h"

namespace korvane::tablecheck {

namespace {

using Kavro::Serialization::Byte::ByteReader;
using Kavro::Serialization::Byte::ReadState;

// The row list of one unscrambled table file: flag 0, row count, then one blob per row.
bool ReadRows(const Pellam::Table::ITable& table, std::span<const std::uint8_t> bytes, nlohmann::json& rows,
              std::string& error)
{
    ReadState state;
    ByteReader r(bytes, state);
    if (r.ReadByte() != 0) {
        error = "the row list is stored as null";
        return false;
    }
    const std::uint16_t count = r.ReadUInt16();
    // A failed read ends the loop at once instead of running on to count.
    for (std::uint16_t i = 0; i < count && r.Ok(); ++i) {
        const std::int32_t size = r.ReadInt32();
        // Sub limits the row to its own size bytes, so a faulty row cannot read into the next one.
        ByteReader row = r.Sub(size);
        nlohmann::json value;
        if (!r.Ok() || !Kavro::Json::ReadValue(table.RowType(), row, value)) {
            error = "row " + std::to_string(i) + " does not read: " + state.error;
            return false;
        }
        rows.push_back(std::move(value));
    }
    // Catches a count that could not be read, where the loop body does not run at all.
    if (!r.Ok()) {
        error = state.error;
        return false;
    }
    if (r.Remaining() != 0) {
        error = std::to_string(r.Remaining()) + " bytes left after the last row";
        return false;
    }
    return true;
}

} // namespace

DataSet LoadBuiltDataSet(const std::string& contentDir, std::vector<Issue>& issues)
{
    DataSet set;
    const std::filesystem::path root(contentDir);
    std::string key;
    const auto setting = Pellam::Table::ReadWholeFile(root / std::string(Pellam::Table::kTableSettingAddress));
    if (!setting.bytes || !Pellam::Table::ParseTableSetting(*setting.bytes, key)) {
        issues.push_back(
            {"-", "-", "-",
             "cannot read the table key from " + (root / std::string(Pellam::Table::kTableSettingAddress)).string()});
        return set;
    }
    for (const Pellam::Table::ITable* table : Vessa::Tables::All()) {
        const std::string name(table->Name());
        // Starts as an array, so a table whose file is missing has no rows instead of a null
        // value.
        nlohmann::json rows = nlohmann::json::array();
        auto file = Pellam::Table::ReadWholeFile(root / table->Address());
        if (!file.bytes) {
            issues.push_back({name, "-", "-", "missing built file " + (root / table->Address()).string()});
        } else {
            std::vector<std::uint8_t> bytes = std::move(*file.bytes);
            std::string error;
            // An empty file skips Decrypt and is left for ReadRows to judge.
            if (!bytes.empty() && !Kavro::Serialization::Security::SecurityHelper::Decrypt(bytes, key)) {
                issues.push_back({name, "-", "-", "cannot unscramble " + table->Address()});
            } else if (!ReadRows(*table, bytes, rows, error)) {
                issues.push_back({name, "-", "-", table->Address() + ": " + error});
                // ReadRows may have added rows before it failed; they are dropped so the checks do
                // not run on half a table.
                rows = nlohmann::json::array();
            }
        }
        set.SetRows(name, std::move(rows));
    }
    return set;
}

} // namespace korvane::tablecheck
