/*
 * Three ways to load a table that differ in where the bytes come from and in the label put before
 * errors. Each ends in the virtual LoadFile, which the concrete table implements.
 */
#include "game/tables/loader/i_table.h"

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/table_resources.h"

namespace Pellam::Table {

std::string ITable::Address() const { return "Table/Table" + std::string(Name()) + ".bytes"; }

LoadStatus ITable::LoadFromResources(std::string_view address)
{
    ByteSourceResult asset = TableResources::ByteSource().Read(address);
    // A failed read returns before LoadFile, so the table keeps its rows.
    if (!asset.bytes) {
        return LoadStatus::Failure(std::string(address) + ": " + asset.error);
    }
    return LoadFile(*asset.bytes, std::string(address));
}

LoadStatus ITable::LoadFromPath(const std::filesystem::path& file)
{
    ByteSourceResult read = ReadWholeFile(file);
    if (!read.bytes) {
        return LoadStatus::Failure(file.string() + ": " + read.error);
    }
    return LoadFile(*read.bytes, file.string());
}

LoadStatus ITable::LoadFromBinary(std::span<const std::uint8_t> fileBytes)
{
    // There is no address or path here, so errors start with the table's name, such as
    // "TableDice".
    return LoadFile(fileBytes, "Table" + std::string(Name()));
}

} // namespace Pellam::Table
