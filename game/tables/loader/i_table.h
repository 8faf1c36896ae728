// What every keyed table offers without its row type: its name, its row class, and loading.
#pragma once

#include "game/tables/loader/load_status.h"
#include "game/tables/serialization/type_info.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Pellam::Table {

class ITable {
public:
    virtual ~ITable() = default;

    // Table name without prefix, e.g. "Dice"; the file is "Table" + name + ".bytes".
    virtual std::string_view Name() const = 0;
    virtual std::size_t Count() const = 0;
    virtual const Kavro::ClassInfo& RowClass() const = 0;
    virtual const Kavro::TypeInfo& RowType() const = 0;

    // "Table/Table" + Name() + ".bytes"
    std::string Address() const;

    // Loads the asset at that address through TableResources::ByteSource().
    LoadStatus LoadFromResources(std::string_view address);
    LoadStatus LoadFromResources() { return LoadFromResources(Address()); }
    LoadStatus LoadFromPath(const std::filesystem::path& file);
    // A table file: scrambled with the table key, not compressed.
    LoadStatus LoadFromBinary(std::span<const std::uint8_t> fileBytes);

    // Reads an unscrambled row list as this table's rows and checks their keys, without changing
    // the table (the table compiler's last check). Warnings (missing fields) go to warnings.
    virtual LoadStatus Verify(std::span<const std::uint8_t> listBlob, std::vector<std::string>& warnings) const = 0;

protected:
    // Loads file bytes; errors start with label (the address or path).
    virtual LoadStatus LoadFile(std::span<const std::uint8_t> fileBytes, const std::string& label) = 0;
};

} // namespace Pellam::Table
