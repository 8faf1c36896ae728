// The preference store when something around it goes wrong: a second writer of the folder, a file
// that cannot be opened or read, texts that JSON cannot carry.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <map>
#include <string>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"
#include "prefs_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::FilesIn;
using testing::PreferenceStoreFile;
using testing::ReadFile;
using testing::WriteFile;

// Another process that keeps the store of a folder open until told to let go.
class StoreInOtherProcess {
public:
    explicit StoreInOtherProcess(const fs::path& folder)
    {
        int ready[2], release[2];
        EXPECT_EQ(::pipe(ready), 0);
        EXPECT_EQ(::pipe(release), 0);
        m_pid = ::fork();
        if (m_pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            PreferenceStore store = PreferenceStore::Open(folder);
            const char status = store.Status() == EPrefsStatus::READ_ONLY ? 'r' : 'w';
            (void)!::write(ready[1], &status, 1);
            char done;
            (void)!::read(release[0], &done, 1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        m_release = release[1];
        char status = 0;
        EXPECT_EQ(::read(ready[0], &status, 1), 1);
        ::close(ready[0]);
        m_childWrites = status == 'w';
    }
    ~StoreInOtherProcess()
    {
        ::close(m_release);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
    }
    bool ChildWrites() const { return m_childWrites; }

private:
    pid_t m_pid = -1;
    int m_release = -1;
    bool m_childWrites = false;
};

TEST_F(PreferenceStoreFile, ASecondStoreOnTheFolderIsReadOnlyAndSaysSo)
{
    {
        PreferenceStore seed = PreferenceStore::Open(m_folder, Options());
        seed.SetInt("kept", 1);
        ASSERT_TRUE(seed.Save());
    }
    PreferenceStore writer = PreferenceStore::Open(m_folder, Options());
    ASSERT_EQ(writer.Status(), EPrefsStatus::LOADED);
    ScopedLogCapture log;
    PreferenceStore second = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(second.Status(), EPrefsStatus::READ_ONLY);
    EXPECT_NE(second.StatusMessage().find("in use"), std::string::npos) << second.StatusMessage();
    EXPECT_TRUE(log.Contains(second.StatusMessage()));
    EXPECT_EQ(second.GetInt("kept"), 1); // it still reads what is there
    EXPECT_FALSE(second.FileUnreadable());
    EXPECT_FALSE(writer.FileUnreadable());

    writer.SetInt("writer", 2);
    second.SetInt("second", 3);
    EXPECT_TRUE(writer.Save()) << writer.LastError();
    EXPECT_FALSE(second.Save());
    EXPECT_NE(second.LastError().find("saving is refused"), std::string::npos) << second.LastError();
    writer = PreferenceStore();

    PreferenceStore after = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(after.Status(), EPrefsStatus::LOADED);
    EXPECT_EQ(after.GetInt("kept"), 1);
    EXPECT_EQ(after.GetInt("writer"), 2);
    EXPECT_FALSE(after.HasKey("second"));
}

TEST_F(PreferenceStoreFile, AStoreHeldByAnotherProcessMakesThisOneReadOnly)
{
    fs::create_directories(m_folder);
    {
        StoreInOtherProcess other(m_folder);
        ASSERT_TRUE(other.ChildWrites());
        ScopedLogCapture log;
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        EXPECT_EQ(store.Status(), EPrefsStatus::READ_ONLY);
        store.SetInt("a", 1);
        EXPECT_FALSE(store.Save());
    }
    EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).Status(), EPrefsStatus::NEW); // released at its exit
}

// A store opened while the writer is between writing its temporary file and renaming it must
// leave that file alone.
TEST_F(PreferenceStoreFile, OpeningDuringASaveLeavesTheWritersTemporaryFile)
{
    PreferenceStore writer = PreferenceStore::Open(m_folder, Options([&](const fs::path& temporary) {
                                                       PreferenceStore reader =
                                                           PreferenceStore::Open(m_folder, Options());
                                                       EXPECT_EQ(reader.Status(), EPrefsStatus::READ_ONLY);
                                                       EXPECT_TRUE(fs::exists(temporary));
                                                       return true;
                                                   }));
    writer.SetString("record", "new");
    ASSERT_TRUE(writer.Save()) << writer.LastError();
    EXPECT_EQ(FilesIn(m_folder), std::vector<fs::path>{"prefs.json"});
    writer = PreferenceStore();
    EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).GetString("record"), "new");
}

// Lowers the limit of open files so that only `spare` more can be opened, for a scope.
class ScopedSpareFiles {
public:
    explicit ScopedSpareFiles(int spare)
    {
        ::getrlimit(RLIMIT_NOFILE, &m_old);
        const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(lowestFree);
        rlimit limited = m_old;
        limited.rlim_cur = static_cast<rlim_t>(lowestFree + spare);
        ::setrlimit(RLIMIT_NOFILE, &limited);
    }
    ~ScopedSpareFiles() { ::setrlimit(RLIMIT_NOFILE, &m_old); }

private:
    rlimit m_old{};
};

// Failing to open or read the file says nothing about its contents: it stays where it is and the
// store refuses to save over it, whichever step fails.
TEST_F(PreferenceStoreFile, AFileThatCannotBeReadIsKeptAndNeverSavedOver)
{
    struct Case {
        const char* name;
        int spareFiles; // -1: no limit; the file is a folder (reading it fails)
    };
    const Case cases[] = {{"a folder in the file's place", -1}, {"no file can be opened", 0}, {"one file", 1}};
    for (const Case& c : cases) {
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const std::string good = R"({"level": 7})";
        if (c.spareFiles < 0) {
            fs::create_directories(StoreFile());
            WriteFile(StoreFile() / "inside", good);
        } else {
            WriteFile(StoreFile(), good);
        }
        std::optional<PreferenceStore> store;
        {
            std::optional<ScopedSpareFiles> limit;
            if (c.spareFiles >= 0)
                limit.emplace(c.spareFiles);
            store.emplace(PreferenceStore::Open(m_folder, Options()));
        }
        EXPECT_EQ(store->Status(), EPrefsStatus::READ_ONLY) << c.name;
        EXPECT_TRUE(store->FileUnreadable()) << c.name; // not a first run: the start-up stops on it
        EXPECT_TRUE(store->MovedAsidePath().empty()) << c.name;
        EXPECT_FALSE(store->StatusMessage().empty()) << c.name;
        store->SetInt("level", 1);
        EXPECT_FALSE(store->Save()) << c.name;
        EXPECT_EQ(FilesIn(m_folder), std::vector<fs::path>{"prefs.json"}) << c.name;
        EXPECT_EQ(ReadFile(c.spareFiles < 0 ? StoreFile() / "inside" : StoreFile()), good) << c.name;
    }
}

TEST(PreferenceStoreText, InvalidUtf8IsRefusedAndNeverMergesKeys)
{
    const std::string invalid[] = {
        "\xff",             // never a UTF-8 byte
        "a\x80",            // a lone continuation byte
        "\xe2\x82",         // a truncated sequence
        "\xc0\xaf",         // an overlong encoding of '/'
        "\xed\xa0\x80",     // a surrogate half
        "\xf4\x90\x80\x80", // beyond U+10FFFF
    };
    for (const std::string& text : invalid) {
        PreferenceStore store;
        ScopedLogCapture log;
        EXPECT_FALSE(store.SetString("key", text)) << text;
        EXPECT_FALSE(store.HasKey("key"));
        EXPECT_NE(store.LastError().find("UTF-8"), std::string::npos) << store.LastError();
        EXPECT_TRUE(log.Contains(store.LastError()));
        EXPECT_FALSE(store.SetInt("key" + text, 1)) << text;
        EXPECT_FALSE(store.SetFloat("key" + text, 1.0f)) << text;
        EXPECT_FALSE(store.SetString(text, "value")) << text;
        EXPECT_FALSE(store.HasKey("key" + text));
        // Within long ASCII runs, at every offset from an eight-byte boundary.
        for (std::size_t before = 0; before < 9; ++before)
            EXPECT_FALSE(store.SetString("key", std::string(8 + before, 'a') + text + std::string(17, 'b'))) << before;
    }
    PreferenceStore store;
    EXPECT_TRUE(store.SetString("\xea\xb0\x80\xf0\x9f\x8e\xb2", "\xc3\xa9"));
    const std::string mixed = std::string(21, 'a') + "\xc3\xa9" + std::string(9, 'b') + "\xf0\x9f\x8e\xb2" + "c";
    EXPECT_TRUE(store.SetString("mixed", mixed));
    EXPECT_EQ(store.GetString("mixed"), mixed);
    EXPECT_TRUE(store.SetInt("plain", 1));
    EXPECT_EQ(store.GetString("\xea\xb0\x80\xf0\x9f\x8e\xb2"), "\xc3\xa9");
}

TEST_F(PreferenceStoreFile, KeysThatDifferOnlyInInvalidBytesStayApart)
{
    {
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        store.SetInt("slot", 1);
        store.SetInt("slot\xfe", 2);
        store.SetInt("slot\xff", 3);
        ASSERT_TRUE(store.Save());
    }
    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(store.GetInt("slot"), 1);
    const auto members = codec::ReadJson<std::map<std::string, codec::JsonText>>(ReadFile(StoreFile()));
    ASSERT_TRUE(members.has_value());
    EXPECT_EQ(members->size(), 1u);
}

} // namespace
} // namespace engine
