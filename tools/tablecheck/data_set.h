#pragma once

// The readable sources of the data set in memory: one JSON array of row objects per table, read from
// `<dir>/<Name>.json`, with the rows indexed by their key text.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace korvane::tablecheck {

// One finding: `Table:Key:Field: message`; key and field are "-" when the finding is about a whole
// table or a whole row. A finding inside an asset file reads `<address>:<member path>: message`
// (the address as table, the path as key, no field).
struct Issue {
    std::string table;
    std::string key;
    std::string field;
    std::string message;

    std::string Text() const;
};

// The rows are JSON values (nlohmann/json.hpp where they are read); this header only names them.
class DataSet {
public:
    DataSet();
    ~DataSet();
    DataSet(const DataSet& other);
    DataSet& operator=(const DataSet& other);
    DataSet(DataSet&& other) noexcept;
    DataSet& operator=(DataSet&& other) noexcept;

    // Reads every registered table from `dir`; a missing or unreadable file becomes an issue and an
    // empty table. Rows that are not objects are kept out of the index.
    static DataSet Load(const std::string& dir, std::vector<Issue>& issues);

    // Replaces the rows of `table` (tests use it to seed errors).
    void SetRows(const std::string& table, nlohmann::json rows);
    // The rows of a table (an empty array for an unknown table).
    const nlohmann::json& Rows(std::string_view table) const;
    nlohmann::json& MutableRows(const std::string& table);
    // The row whose "Key" text is `key`, or nullptr. Keys that are enumeration members are texts too.
    const nlohmann::json* Find(std::string_view table, std::string_view key) const;
    bool Has(std::string_view table, std::string_view key) const { return Find(table, key) != nullptr; }

private:
    struct Store; // the rows of each table and their index by key

    void Reindex(const std::string& table);

    std::unique_ptr<Store> m_store;
};

// The key text of a row for messages ("?" when it has none).
std::string RowKey(const nlohmann::json& row);

} // namespace korvane::tablecheck
