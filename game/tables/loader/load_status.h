// Outcome of a table load: success, or an error text that names the table.
#pragma once

#include <string>
#include <utility>

namespace Pellam::Table {

struct LoadStatus {
    bool ok = true;
    std::string error;

    explicit operator bool() const { return ok; }
    static LoadStatus Success() { return {}; }
    static LoadStatus Failure(std::string message) { return {false, std::move(message)}; }
};

} // namespace Pellam::Table
