#pragma once

// The data-set validator: checks the readable sources of the 50 tables against the row classes'
// fields and against the rules the game's systems rely on (every named key exists, parallel arrays
// match, chains end, level keys run "1".."N", configuration values parse), and lists each finding as
// `Table:Key:Field: message`.

#include <string>
#include <vector>

#include "tools/tablecheck/data_set.h"

namespace korvane::tablecheck {

struct CheckOptions {
    // Root folder of the game's assets by address. Empty: addresses are not checked. Otherwise every
    // address whose folder exists under the root must name an existing file there, so the check
    // grows as the asset folders come to exist (DataAsset/ holds settings of several features, so
    // the address's own folder counts, not only the top one; an atlas is the folder of its sprites,
    // whose names it must list). The start-up dice asset is checked too.
    std::string assetRoot;
};

// Runs every check; the findings are grouped by table, in load order.
std::vector<Issue> Check(const DataSet& data, const CheckOptions& options = {});

// Loads `dir` and checks it; load findings come first.
std::vector<Issue> CheckDirectory(const std::string& dir, const CheckOptions& options = {});

} // namespace korvane::tablecheck
