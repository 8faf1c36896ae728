/*
 * Runs the table download code against real folders and archives: paths, checksums, the download
 * decision, packing and extracting. The fixture gives a test its own folder tree and captures log
 * lines, both set through process-wide state that has to be set up before the first call. Two
 * writers build archives through the zip library directly, since the tests need entry names, link
 * marks and damage that CreateZip is not asked to produce. Extraction is checked as all or
 * nothing: either the entries land beside the archive and the archive goes, or folder and archive
 * stay as they were.
 */
#include "game/tables/loader/table_manager.h"
#include "game/tables/loader/table_resources.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include <unistd.h>

namespace {

using Pellam::Table::TableManager;

class TableManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of each other's
        // folders. Removing the folder first clears what an aborted run with the same id may have
        // left.
        root = std::filesystem::temp_directory_path() / ("table_manager_test_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        TableManager::SetFolders(root / "persistent", root / "cache");
        // The sink captures this fixture, so TearDown has to take it out before the log vector is
        // destroyed.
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
        // The checksum covers the characters alone, without a terminating zero.
        return TableManager::CalculateChecksum({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    }
    // An archive with entries of any name (as a hostile download could hold).
    static void WriteRawZip(const std::filesystem::path& path, const std::vector<std::string>& names)
    {
        // A failed ASSERT in this helper returns from the helper but does not end the calling
        // test, which would go on with an incomplete archive.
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

    struct RawEntry {
        std::string name;
        std::string contents;
        bool link = false; // marked as a symbolic link (Unix mode in the external attributes)
    };
    // An archive of stored (uncompressed) entries, so a test can find and damage their bytes.
    static void WriteStoredZip(const std::filesystem::path& path, const std::vector<RawEntry>& entries)
    {
        zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
        ASSERT_NE(zip, nullptr);
        for (const RawEntry& entry : entries) {
            zip_fileinfo info{};
            // Unix tools keep the file mode in the upper 16 bits of the external attributes.
            // S_IFLNK there marks a link, and the entry's contents are then the path it points to.
            const unsigned long mode = entry.link ? (S_IFLNK | 0777) : (S_IFREG | 0644);
            info.external_fa = mode << 16;
            // The upper byte names the system that made the entry, and 3 is Unix. It tells a
            // reader that the mode in the attributes is to be taken as a Unix mode.
            const unsigned long madeByUnix = (3u << 8) | 20u;
            // Compression method 0 stores the contents as they are, so a test can find their text
            // in the archive file.
            ASSERT_EQ(zipOpenNewFileInZip4_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, 0, 0, 0,
                                              -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, madeByUnix, 0,
                                              0),
                      ZIP_OK);
            if (!entry.contents.empty()) {
                ASSERT_EQ(zipWriteInFileInZip(zip, entry.contents.data(), static_cast<unsigned>(entry.contents.size())),
                          ZIP_OK);
            }
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
        }
        ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
    }
    static std::vector<std::string> NamesIn(const std::filesystem::path& folder)
    {
        std::vector<std::string> names;
        // Directory order is unspecified, so the names are sorted before comparison. Subfolders
        // are listed by name but not entered.
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    std::filesystem::path root;
    std::vector<std::string> log;
};

TEST_F(TableManagerTest, FoldersAndDownloadDecision)
{
    EXPECT_EQ(TableManager::GetPath(3), root / "persistent" / "Table" / "3");
    EXPECT_EQ(TableManager::GetPath(3, "TableDice.bytes"), root / "persistent" / "Table" / "3" / "TableDice.bytes");
    // A blank file name counts as none and gives the folder itself.
    EXPECT_EQ(TableManager::GetPath(3, "  "), TableManager::GetPath(3));

    // The local version is 0 here. A higher server version with no data needs a download, an equal
    // one does not, and a lower one does not either but is logged, which accounts for the single
    // line.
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
    // The CRC of no data is 0, so a missing file must be told apart from an empty one instead of
    // matching this value.
    EXPECT_FALSE(TableManager::CompareChecksum(folder / "missing.bytes", 0));
    // This is the published check value of CRC-32 for these nine digits. It exceeds the signed
    // 32-bit range, so the 64-bit result must stay positive.
    EXPECT_EQ(Crc("123456789"), 0xCBF43926);

    // Preparing an existing folder empties it, so files of an earlier download cannot mix with the
    // new ones.
    ASSERT_TRUE(TableManager::PrepareDownloadFolder(5, folder));
    EXPECT_FALSE(TableManager::HasDownloadData(5));
}

TEST_F(TableManagerTest, ZipPacksTableFilesAndExtractsBesideTheArchive)
{
    Write(root / "src" / "TableA.bytes", "aa");
    Write(root / "src" / "TableB.bytes", std::string(5000, 'b'));
    Write(root / "src" / "skip.txt", "no");
    Write(root / "src" / "sub" / "TableC.bytes", "no");
    // A plain file sits where the archive's folder belongs; CreateZip has to replace it with a
    // folder to succeed.
    Write(root / "blocker", "a file where the archive folder goes");
    const std::filesystem::path archive = root / "blocker" / "tables.zip";
    ASSERT_TRUE(TableManager::CreateZip(root / "src", archive));

    const std::filesystem::path download = root / "download" / "tables.zip";
    std::filesystem::create_directories(download.parent_path());
    // Extraction writes beside the archive, so the archive is moved to an empty folder first. What
    // appears there can then have come from nowhere else.
    std::filesystem::rename(archive, download);
    ASSERT_TRUE(TableManager::ExtractZip(download));
    // A successful extraction deletes the archive.
    EXPECT_FALSE(std::filesystem::exists(download));
    EXPECT_EQ(ReadText(root / "download" / "TableA.bytes"), "aa");
    EXPECT_EQ(ReadText(root / "download" / "TableB.bytes"), std::string(5000, 'b'));
    // Neither the text file nor the subfolder was packed: CreateZip takes the .bytes files
    // directly in the source folder.
    EXPECT_FALSE(std::filesystem::exists(root / "download" / "skip.txt"));
    EXPECT_FALSE(std::filesystem::exists(root / "download" / "sub"));
}

TEST_F(TableManagerTest, ExtractionRefusesEntriesThatEscapeAndWritesNothing)
{
    // The first two archives open with a harmless entry, so writing entries as they are met would
    // leave TableA.bytes behind. "sub/../../escaped.bytes" enters sub, returns and then climbs
    // out. The backslash form is refused too, although a backslash is an ordinary character in a
    // Unix file name.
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
        // The last name in each list is the one that has to be refused, so it labels the failure.
        EXPECT_FALSE(status) << names.back();
        EXPECT_NE(status.error.find("refused entry"), std::string::npos) << status.error;
        EXPECT_FALSE(std::filesystem::exists(root / "in" / "TableA.bytes"));
        EXPECT_FALSE(std::filesystem::exists(root / "escaped.bytes"));
        EXPECT_TRUE(std::filesystem::exists(archive)); // kept: nothing is lost
        std::filesystem::remove(archive);
    }
    EXPECT_FALSE(TableManager::ExtractZip(root / "missing.zip"));
}

// Links already in the target folder are replaced, never written through; files the archive
// does not hold stay.
TEST_F(TableManagerTest, ExtractionReplacesLinksInTheFolderInsteadOfWritingThroughThem)
{
    Write(root / "outside" / "precious.bytes", "precious");
    const std::filesystem::path folder = root / "download";
    Write(folder / "keep.bytes", "kept");
    // Opening this link for writing would overwrite precious.bytes, and writing below the linked
    // folder "sub" would put TableC.bytes into "outside". The two entries of the archive aim at
    // exactly these links.
    std::filesystem::create_symlink(root / "outside" / "precious.bytes", folder / "TableA.bytes");
    std::filesystem::create_directory_symlink(root / "outside", folder / "sub");
    const std::filesystem::path archive = folder / "tables.zip";
    WriteStoredZip(archive, {{"TableA.bytes", "new"}, {"sub/TableC.bytes", "ccc"}});

    ASSERT_TRUE(TableManager::ExtractZip(archive));
    EXPECT_EQ(ReadText(root / "outside" / "precious.bytes"), "precious");
    // The listing also catches a new file in "outside", which the check of the old contents would
    // miss.
    EXPECT_EQ(NamesIn(root / "outside"), std::vector<std::string>{"precious.bytes"});
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "TableA.bytes"));
    EXPECT_EQ(ReadText(folder / "TableA.bytes"), "new");
    EXPECT_FALSE(std::filesystem::is_symlink(folder / "sub"));
    EXPECT_EQ(ReadText(folder / "sub" / "TableC.bytes"), "ccc");
    EXPECT_EQ(ReadText(folder / "keep.bytes"), "kept");
    // The archive is missing from the list because the extraction succeeded; no temporary files
    // may remain either.
    EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"TableA.bytes", "keep.bytes", "sub"}));
}

// Whatever is wrong with an archive, the folder is left exactly as it was and the archive kept.
TEST_F(TableManagerTest, ABadArchiveChangesNothingInTheFolder)
{
    // The limits are the cap for one entry and then the cap for the total. 4000 bytes exceed the
    // entry cap of 1000. Three such entries pass a cap of 5000 one by one but add up to 12000,
    // over the total of 10000.
    const std::string big(4000, 'b');
    struct Case {
        const char* name;
        std::vector<RawEntry> entries;
        // The search takes the first match, and "bbbb" occurs in no entry name, so the contents of
        // the second entry are hit.
        std::string damage; // these bytes of the archive are overwritten with 'X's
        Pellam::Table::ZipLimits limits;
        const char* error;
    };
    const Case cases[] = {
        {"link entry", {{"TableA.bytes", "aa"}, {"TableL.bytes", "/etc/passwd", true}}, "", {}, "link"},
        {"entry over its cap", {{"TableA.bytes", "aa"}, {"TableB.bytes", big}}, "", {1000, 100000}, "too large"},
        {"archive over the total cap",
         {{"TableA.bytes", big}, {"TableB.bytes", big}, {"TableC.bytes", big}},
         "",
         {5000, 10000},
         "too large"},
        {"corrupt later entry", {{"TableA.bytes", "aaaa"}, {"TableB.bytes", "bbbbbbbbbbbb"}}, "bbbb", {}, "corrupt"},
        {"entry named like the archive", {{"TableA.bytes", "aa"}, {"tables.zip", "zz"}}, "", {}, "refused entry"},
    };
    for (const Case& c : cases) {
        const std::filesystem::path folder = root / "case";
        std::filesystem::remove_all(folder);
        // The old file has the name of an entry in the archives, so writing that entry before a
        // later one fails would show up as changed contents.
        Write(folder / "TableA.bytes", "old");
        const std::filesystem::path archive = folder / "tables.zip";
        WriteStoredZip(archive, c.entries);
        if (!c.damage.empty()) {
            std::string bytes = ReadText(archive);
            const std::size_t at = bytes.find(c.damage);
            ASSERT_NE(at, std::string::npos) << c.name;
            // The replacement has the same length, so the offsets in the archive stay valid. The
            // stored checksum is not updated, and that mismatch is what extraction must notice.
            bytes.replace(at, c.damage.size(), std::string(c.damage.size(), 'X'));
            std::ofstream(archive, std::ios::binary | std::ios::trunc) << bytes;
        }
        const auto status = TableManager::ExtractZip(archive, c.limits);
        EXPECT_FALSE(status) << c.name;
        EXPECT_NE(status.error.find(c.error), std::string::npos) << c.name << ": " << status.error;
        // Exactly the two original names may be present, so leftovers of a half-done extraction
        // fail the test as well.
        EXPECT_EQ(NamesIn(folder), (std::vector<std::string>{"TableA.bytes", "tables.zip"})) << c.name;
        EXPECT_EQ(ReadText(folder / "TableA.bytes"), "old") << c.name;
    }
}

// The folders' defaults must not depend on a usable temporary folder: the cache never uses one.
TEST(TableManagerFolders, AnUnusableTmpdirBreaksNothing)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: the defaults are made anew
    // The variable is set in the child process, so the parent's environment is untouched. The
    // child exits with 0 when the download path is not empty and no data is reported for version
    // 1; an escaping exception would end it differently and fail the test.
    EXPECT_EXIT(
        {
            ::setenv("TMPDIR", "/nonexistent/korvane-tmp", 1);
            const bool ok = !TableManager::DownloadPath().empty() && !TableManager::HasDownloadData(1);
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
