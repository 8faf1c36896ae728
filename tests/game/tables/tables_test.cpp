/*
 * Checks the program-wide table registry and the byte source that reads table files from a content
 * folder. Registry entries must agree with their own name, address and row class. The byte source
 * is tried on a temporary folder and then asked to locate the built content folder.
 */
#include "game/tables/tables.h"

#include "game/tables/loader/byte_source.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include <unistd.h>

namespace {

TEST(Tables, EveryRegisteredTableIsFoundByNameAtItsAddress)
{
    std::set<std::string> names;
    for (Pellam::Table::ITable* table : Vessa::Tables::All()) {
        const std::string name(table->Name());
        // insert reports false in second when the name is already in the set, which exposes a
        // table registered twice.
        EXPECT_TRUE(names.insert(name).second) << "registered twice: " << name;
        EXPECT_EQ(Vessa::Tables::Find(name), table);
        EXPECT_EQ(table->Address(), "Table/Table" + name + ".bytes");
        EXPECT_TRUE(table->RowClass().DeclarationError().empty()) << table->RowClass().DeclarationError();
    }
    EXPECT_EQ(Vessa::Tables::Find("NoSuchTable"), nullptr);
}

TEST(FolderByteSource, ReadsFilesInsideTheContentFolderOnly)
{
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("byte_source_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "content" / "Table");
    // The temporary stream closes at the end of the statement, so the bytes are on disk before
    // Read runs.
    std::ofstream(root / "content" / "Table" / "TableA.bytes", std::ios::binary) << "abc";
    // This file really exists, so the refusal below must come from the path check and not from a
    // missing file.
    std::ofstream(root / "secret.txt") << "outside";
    Pellam::Table::FolderByteSource source(root / "content");

    const auto read = source.Read("Table/TableA.bytes");
    ASSERT_TRUE(read.bytes) << read.error;
    EXPECT_EQ(*read.bytes, (std::vector<std::uint8_t>{'a', 'b', 'c'}));
    EXPECT_FALSE(source.Read("Table/Missing.bytes").bytes);
    for (const char* address : {"../secret.txt", "Table/../../secret.txt", "/etc/passwd", ""}) {
        const auto refused = source.Read(address);
        EXPECT_FALSE(refused.bytes) << address;
        EXPECT_NE(refused.error.find("is not inside the content folder"), std::string::npos) << refused.error;
    }
    std::filesystem::remove_all(root);
}

TEST(FolderByteSource, FindsTheBuiltContentFolderAboveTheExecutable)
{
    // This test runs from <build>/tests/game/tables; <build>/tests holds other "content" folders.
    const std::filesystem::path root = Pellam::Table::FolderByteSource::FindContentRoot();
    EXPECT_TRUE(std::filesystem::is_regular_file(root / Pellam::Table::FolderByteSource::kContentMarker)) << root;
}

} // namespace
