/*
 * Writes load warnings to the table log, one entry per warning, each prefixed with its label.
 */
#include "game/tables/loader/table.h"

namespace Pellam::Table::Detail {

void LogWarnings(const std::string& label, const std::vector<std::string>& warnings)
{
    for (const std::string& warning : warnings) {
        TableResources::Log(label + ": " + warning);
    }
}

} // namespace Pellam::Table::Detail
