#include "game/tables/loader/table_manager.h"
#include "game/tables/loader/table_resources.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace {

using Pellam::Table::TableManager;

class TableManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        root = std::filesystem::temp_directory_path() / ("table_manager_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        TableManager::SetFolders(root / "persistent", root / "cache");
        Pellam::Table::TableResources::SetLogSink([this](std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override
    {
        Pellam::Table::TableResources::SetLogSink(nullptr);
        std::filesystem::remove_all(root);
    }
    static void Write(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    static std::string ReadText(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static std::int64_t Crc(const std::string& text)
    {
        return TableManager::CalculateChecksum({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    // An archive with entries of any name (as a hostile download could hold).
    static void WriteRawZip(const std::filesystem::path& path, const std::vector<std::string>& names)
    {
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (const std::string& name : names) {
            const zip_fileinfo info{};
            ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6),
                      ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zip, "x", 1), ZIP_OK);
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }

    std::filesystem::path root;
    std::vector<std::string> log;
};

TEST_F(TableManagerTest, FoldersAndDownloadDecision)
{
    EXPECT_EQ(TableManager::GetPath(3), root / "persistent" / "Table" / "3");
    EXPECT_EQ(TableManager::GetPath(3, "TableDice.bytes"), root / "persistent" / "Table" / "3" / "TableDice.bytes");
    EXPECT_EQ(TableManager::GetPath(3, "  "), TableManager::GetPath(3));

    EXPECT_TRUE(TableManager::IsRequireDownload(5, 0));
    EXPECT_FALSE(TableManager::IsRequireDownload(0, 0));
    EXPECT_FALSE(TableManager::IsRequireDownload(-2, 0));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "로컬 버전이 서버버전보다 높습니다. local:0 server:-2");

    std::filesystem::path folder;
    ASSERT_TRUE(TableManager::PrepareDownloadFolder(5, folder));
    EXPECT_FALSE(TableManager::HasDownloadData(5));
    Write(folder / "TableB.bytes", "bbb");
    Write(folder / "TableA.bytes", "aa");
    Write(folder / "notes.txt", "ignored");
    EXPECT_TRUE(TableManager::HasDownloadData(5));
    // Contents in sorted name order: A then B; other files do not count.
    EXPECT_FALSE(TableManager::IsRequireDownload(5, Crc("aabbb")));
    EXPECT_TRUE(TableManager::IsRequireDownload(5, Crc("bbbaa")));
    EXPECT_TRUE(TableManager::CompareChecksum(folder / "TableB.bytes", Crc("bbb")));
    EXPECT_FALSE(TableManager::CompareChecksum(folder / "missing.bytes", 0));
    EXPECT_EQ(Crc("123456789"), 0xCBF43926);

    ASSERT_TRUE(TableManager::PrepareDownloadFolder(5, folder));
    EXPECT_FALSE(TableManager::HasDownloadData(5));
}

TEST_F(TableManagerTest, ZipPacksTableFilesAndExtractsBesideTheArchive)
{
    Write(root / "src" / "TableA.bytes", "aa");
    Write(root / "src" / "TableB.bytes", std::string(5000, 'b'));
    Write(root / "src" / "skip.txt", "no");
    Write(root / "src" / "sub" / "TableC.bytes", "no");
    Write(root / "blocker", "a file where the archive folder goes");
    const std::filesystem::path archive = root / "blocker" / "tables.zip";
    ASSERT_TRUE(TableManager::CreateZip(root / "src", archive));

    const std::filesystem::path download = root / "download" / "tables.zip";
    std::filesystem::create_directories(download.parent_path());
    std::filesystem::rename(archive, download);
    ASSERT_TRUE(TableManager::ExtractZip(download));
    EXPECT_FALSE(std::filesystem::exists(download));
    EXPECT_EQ(ReadText(root / "download" / "TableA.bytes"), "aa");
    EXPECT_EQ(ReadText(root / "download" / "TableB.bytes"), std::string(5000, 'b'));
    EXPECT_FALSE(std::filesystem::exists(root / "download" / "skip.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "download" / "sub"));
}

TEST_F(TableManagerTest, ExtractionRefusesEntriesThatEscapeAndWritesNothing)
{
    const std::vector<std::vector<std::string>> archives = {
        {"TableA.bytes", "../escaped.bytes"},
        {"TableA.bytes", "sub/../../escaped.bytes"},
        {"/tmp/absolute.bytes"},
        {"..\\escaped.bytes"},
    };
    for (const auto& names : archives) {
        const std::filesystem::path archive = root / "in" / "tables.zip";
        std::filesystem::create_directories(archive.parent_path());
        WriteRawZip(archive, names);
        const auto status = TableManager::ExtractZip(archive);
        EXPECT_FALSE(status) << names.back();
        EXPECT_NE(status.error.find("refused entry"), std::string::npos) << status.error;
        EXPECT_FALSE(std::filesystem::exists(root / "in" / "TableA.bytes"));
        EXPECT_FALSE(std::filesystem::exists(root / "escaped.bytes"));
        EXPECT_TRUE(std::filesystem::exists(archive)); // kept: nothing is lost
        std::filesystem::remove(archive);
    }
    EXPECT_FALSE(TableManager::ExtractZip(root / "missing.zip"));
}

// The folders' defaults must not depend on a usable temporary folder: the cache never uses one.
TEST(TableManagerFolders, AnUnusableTmpdirBreaksNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: the defaults are made anew
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", "/nonexistent/korvane-tmp", 1);
            const bool ok = !TableManager::DownloadPath().empty() && !TableManager::HasDownloadData(1);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
