#include "game/tables/loader/table.h"

#include <map>

namespace Pellam::Table::Detail {

void LogWarnings(const std::string& label, const std::vector<std::string>& warnings)
{
    if (warnings.empty())
    {
        return;
    }
    std::map<std::string, std::size_t> counts;
    std::vector<const std::string*> order;
    for (const std::string& warning : warnings)
    {
        auto [it, added] = counts.emplace(warning, 0);
        if (added)
        {
            order.push_back(&it->first);
        }
        ++it->second;
    }
    for (const std::string* warning : order)
    {
        const std::size_t count = counts[*warning];
        TableResources::Log(label + ": " + *warning + (count > 1 ? " (" + std::to_string(count) + " rows)" : ""));
    }
}

}  // namespace Pellam::Table::Detail
