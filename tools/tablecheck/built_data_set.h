#pragma once

// Reads the built data set (the binary table files the game loads) back into the validator's JSON
// rows, so the same checks run over exactly what the game reads.

#include <string>
#include <vector>

#include "tools/tablecheck/data_set.h"

namespace korvane::tablecheck {

// Reads "<contentDir>/Table/Table<Name>.bytes" of every registered table, unscrambled with the key
// of "<contentDir>/DataAsset/table_setting.asset", and turns each row back into JSON through the row
// classes' descriptors. A file that is missing or does not read becomes an issue and an empty table.
DataSet LoadBuiltDataSet(const std::string& contentDir, std::vector<Issue>& issues);

} // namespace korvane::tablecheck
