// Seeded errors for the validator's tests: edits of a copy of the shipped data set, named by table,
// row key and field (the finding texts are in issue_texts.h).
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "tests/content/issue_texts.h"
#include "tools/tablecheck/table_check.h"

namespace korvane::tablecheck {

// Applies one fixture edit: remove a row, remove a field, or set a field to a value.
inline void ApplyEdit(DataSet& data, const nlohmann::json& edit)
{
    const std::string table = edit.at("table");
    const std::string key = edit.at("key");
    nlohmann::json rows = data.Rows(table);
    auto it = std::find_if(rows.begin(), rows.end(), [&](const nlohmann::json& row) { return RowKey(row) == key; });
    ASSERT_NE(it, rows.end()) << "fixture names a row that the data set does not have: " << table << ":" << key;
    if (edit.value("remove", false) && !edit.contains("field")) {
        rows.erase(it);
    } else if (edit.value("remove", false)) {
        it->erase(edit.at("field").get<std::string>());
    } else {
        (*it)[edit.at("field").get<std::string>()] = edit.at("value");
    }
    data.SetRows(table, std::move(rows));
}

} // namespace korvane::tablecheck
