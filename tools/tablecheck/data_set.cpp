/*
 * Loads the JSON source of each registered table into memory and answers lookups by table and key.
 * A file that is missing, malformed or not an array becomes an issue plus an empty table, so later
 * checks can still run over the whole set. Rows live in one map, and a second map holds their
 * positions by key. Storing rows through SetRows rebuilds those positions, and Find goes through
 * them to reach a row.
 */
#include "tools/tablecheck/data_set.h"

#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

std::string Issue::Text() const
{
    // A finding inside an asset file has a member path and no field.
    return table + ":" + key + (field.empty() ? "" : ":" + field) + ": " + message;
}

std::string RowKey(const nlohmann::json& row)
{
    if (!row.is_object())
        return "?";
    auto it = row.find("Key");
    if (it == row.end())
        return "?";
    if (it->is_string())
        return it->get<std::string>();
    // A numeric key 5 shows as 5 in a message, but Reindex leaves such a row out of the index, so
    // Find cannot reach it.
    return it->dump();
}

struct DataSet::Store {
    std::map<std::string, nlohmann::json, std::less<>> rows;
    // Table name to key to position in that table's array. Positions, unlike pointers, stay valid
    // when a Store is copied with its rows. std::less<> allows lookup by string_view without
    // building a string.
    std::map<std::string, std::map<std::string, std::size_t, std::less<>>, std::less<>> index;
};

DataSet::DataSet() : m_store(std::make_unique<Store>()) {}
DataSet::~DataSet() = default;
DataSet::DataSet(const DataSet& other) : m_store(std::make_unique<Store>(*other.m_store)) {}
DataSet& DataSet::operator=(const DataSet& other)
{
    if (this != &other)
        m_store = std::make_unique<Store>(*other.m_store);
    return *this;
}
// A moved-from set has no store left, so it may only be destroyed or assigned to.
DataSet::DataSet(DataSet&& other) noexcept = default;
DataSet& DataSet::operator=(DataSet&& other) noexcept = default;

DataSet DataSet::Load(const std::string& dir, std::vector<Issue>& issues)
{
    DataSet set;
    for (const TableSpec& table : Tables()) {
        const std::string path = dir + "/" + table.name + ".json";
        std::ifstream in(path, std::ios::binary);
        nlohmann::json rows = nlohmann::json::array();
        if (!in) {
            issues.push_back(
                {table.name, "-", "-", "missing source file " + path + " (every table must exist, even empty)"});
        } else {
            std::stringstream text;
            text << in.rdbuf();
            nlohmann::json parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
            if (parsed.is_discarded()) {
                issues.push_back({table.name, "-", "-", "not valid JSON: " + path});
            } else if (!parsed.is_array()) {
                issues.push_back({table.name, "-", "-", "the source must be a JSON array of row objects"});
            } else {
                rows = std::move(parsed);
            }
        }
        set.SetRows(table.name, std::move(rows));
    }
    return set;
}

void DataSet::SetRows(const std::string& table, nlohmann::json rows)
{
    m_store->rows[table] = std::move(rows);
    Reindex(table);
}

// Leaves the index alone: after rows are added, removed or reordered, or a key is changed, Find
// works from the old positions until SetRows runs for the table.
nlohmann::json& DataSet::MutableRows(const std::string& table) { return m_store->rows[table]; }

const nlohmann::json& DataSet::Rows(std::string_view table) const
{
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = m_store->rows.find(table);
    return it == m_store->rows.end() ? empty : it->second;
}

const nlohmann::json* DataSet::Find(std::string_view table, std::string_view key) const
{
    auto indexIt = m_store->index.find(table);
    if (indexIt == m_store->index.end())
        return nullptr;
    auto rowIt = indexIt->second.find(key);
    if (rowIt == indexIt->second.end())
        return nullptr;
    return &Rows(table)[rowIt->second];
}

void DataSet::Reindex(const std::string& table)
{
    auto& index = m_store->index[table];
    index.clear();
    const nlohmann::json& rows = m_store->rows[table];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const nlohmann::json& row = rows[i];
        if (!row.is_object())
            continue;
        auto it = row.find("Key");
        if (it == row.end() || !it->is_string())
            continue;
        index.emplace(it->get<std::string>(), i); // the first row of a key wins; duplicates are reported
    }
}

} // namespace korvane::tablecheck
