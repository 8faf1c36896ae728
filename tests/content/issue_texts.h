#pragma once
// The texts of a check's issues, in their order, for tests that compare them whole.

#include <string>
#include <vector>

#include "tools/tablecheck/table_check.h"

namespace korvane::tablecheck {

inline std::vector<std::string> Texts(const std::vector<Issue>& issues)
{
    std::vector<std::string> out;
    for (const auto& issue : issues)
        out.push_back(issue.Text());
    return out;
}

} // namespace korvane::tablecheck
