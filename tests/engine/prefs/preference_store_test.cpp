/*
 * Drives the preference store through its public calls and checks values, status, error texts and
 * the files left in its folder. Tests without a folder use a default-constructed store; the folder
 * tests open one on m_folder with Options(), which can carry a callback that runs between writing
 * the temporary file and the rename, so that a test can stop or spoil a save there. Inner scopes
 * close one store before the next Open, since a store opened on a folder that is still held is
 * read-only. The last tests cover the process-wide store and how environment variables pick the
 * data folder.
 */
#include "engine/codec/json.h"
#include "engine/prefs/preference_store.h"

#include "prefs_fixture.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::FilesIn;
using testing::PreferenceStoreFile;
using testing::ReadFile;
using testing::WriteFile;

TEST(PreferenceStore, ValuesKeepTheirType)
{
    PreferenceStore store;
    store.SetInt("i", 42);
    store.SetFloat("f", 0.5f);
    store.SetString("s", "text");
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
    };
    // Each key is read through all three getters, and only the one matching the stored type may
    // give the value. The defaults differ from what is stored, so a conversion would show: "i"
    // holds 42, and GetFloat must give -1.0f, not 42.0f.
    const Case cases[] = {
        {"i", 42, -1.0f, "default"},
        {"f", -1, 0.5f, "default"},
        {"s", -1, -1.0f, "text"},
        {"missing", -1, -1.0f, "default"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(store.GetInt(c.key, -1), c.asInt) << c.key;
        EXPECT_EQ(store.GetFloat(c.key, -1.0f), c.asFloat) << c.key;
        EXPECT_EQ(store.GetString(c.key, "default"), c.asString) << c.key;
    }
    // With no default passed, a missing key reads as 0 or as an empty string.
    EXPECT_EQ(store.GetInt("missing"), 0);
    EXPECT_EQ(store.GetString("missing"), "");

    store.SetString("i", "now a string"); // setting again replaces value and type
    EXPECT_EQ(store.GetInt("i", -1), -1);
    EXPECT_EQ(store.GetString("i"), "now a string");
}

// A string set again is written into the stored one: the new text must replace the old whole,
// and text that is refused must leave the old one.
TEST(PreferenceStore, AStringSetAgainReplacesTheOldTextWhole)
{
    PreferenceStore store;
    // The first text is the longer one, so writing over it without cutting the rest would give "b"
    // followed by 99 letters "a".
    ASSERT_TRUE(store.SetString("record", std::string(100, 'a')));
    ASSERT_TRUE(store.SetString("record", "b"));
    EXPECT_EQ(store.GetString("record"), "b");
    // Here the key holds a number, so there is no stored string to write into; the number must be
    // gone afterwards and GetInt falls back to -1.
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SetString("n", "x"));
    EXPECT_EQ(store.GetString("n"), "x");
    EXPECT_EQ(store.GetInt("n", -1), -1);
    // The byte 0xff never occurs in UTF-8, so the call is refused before it may touch the stored
    // "b".
    EXPECT_FALSE(store.SetString("record", "\xff"));
    EXPECT_EQ(store.GetString("record"), "b");
}

TEST(PreferenceStore, DeleteKeyAndDeleteAll)
{
    PreferenceStore store;
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    EXPECT_TRUE(store.HasKey("a"));
    store.DeleteKey("a");
    // Deleting a key that was never set does nothing; "b" must still be there.
    store.DeleteKey("never there");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("b"));
    // A store without a folder reports a successful Save although it has no file, so callers need
    // no special case for it.
    EXPECT_EQ(store.Status(), EPrefsStatus::IN_MEMORY);
    EXPECT_TRUE(store.Save());
    EXPECT_TRUE(store.FilePath().empty());
}

TEST_F(PreferenceStoreFile, SavedValuesLoadBackWithTheirTypes)
{
    {
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        EXPECT_EQ(store.Status(), EPrefsStatus::NEW);
        EXPECT_TRUE(store.StatusMessage().empty());
        store.SetInt("terms_agreement", 1);
        // The smallest int has no positive counterpart in an int, so number code that drops the
        // sign first would go wrong on it.
        store.SetInt("min", std::numeric_limits<int>::min());
        store.SetFloat("volume", 0.1f);
        // 3.0f has no fraction. Written as a bare 3 it would load as an int, so the file has to
        // keep the type visible; GetInt("whole", -1) below must still give -1.
        store.SetFloat("whole", 3.0f);
        // JSON has no number for NaN or infinity, so these two need a form of their own in the
        // file.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
        store.SetFloat("inf", -std::numeric_limits<float>::infinity());
        store.SetString("Config", R"({"Music":0.5,"Mute":false})");
        store.SetString("unicode", "\xea\xb0\x80\xeb\x82\x98 \"quoted\"\n");
        store.SetString("empty", "");
        ASSERT_TRUE(store.Save()) << store.LastError();
    }
    struct stat info {};
    // The mask 0777 drops the file type bits from st_mode and leaves only the permissions to
    // compare.
    ASSERT_EQ(::stat(StoreFile().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u); // may hold account data: owner only

    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(store.Status(), EPrefsStatus::LOADED);
    EXPECT_EQ(store.GetInt("terms_agreement"), 1);
    EXPECT_EQ(store.GetInt("min"), std::numeric_limits<int>::min());
    // The comparison is exact: 0.1f must come back from its decimal text as the very same float.
    EXPECT_EQ(store.GetFloat("volume"), 0.1f);
    EXPECT_EQ(store.GetFloat("whole", -1.0f), 3.0f);
    EXPECT_EQ(store.GetInt("whole", -1), -1);
    // NaN is unequal even to itself, so EXPECT_EQ would fail on a correct value.
    EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
    EXPECT_EQ(store.GetFloat("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(store.GetString("Config"), R"({"Music":0.5,"Mute":false})");
    EXPECT_EQ(store.GetString("unicode"), "\xea\xb0\x80\xeb\x82\x98 \"quoted\"\n");
    // HasKey and the unused default "x" tell a stored empty string from a missing key.
    EXPECT_TRUE(store.HasKey("empty"));
    EXPECT_EQ(store.GetString("empty", "x"), "");
    // The full listing also shows that a finished save leaves no temporary file behind.
    EXPECT_EQ(FilesIn(m_folder), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PreferenceStoreFile, EntriesOfOtherKindsAreKeptThroughASave)
{
    fs::create_directories(m_folder);
    // The boolean, the list and the number above 2147483647 are kinds that no setter here can
    // make. They must outlive a save that changes only "n".
    WriteFile(StoreFile(), R"({"flag":true,"list":[1,2],"big":9999999999,"n":7})");
    {
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        ASSERT_EQ(store.Status(), EPrefsStatus::LOADED);
        EXPECT_TRUE(store.HasKey("flag"));
        EXPECT_EQ(store.GetInt("flag", -1), -1);
        EXPECT_EQ(store.GetInt("big", -1), -1); // beyond int: the default, but kept
        store.SetInt("n", 8);
        ASSERT_TRUE(store.Save());
    }
    // The file is parsed directly, because the store's getters would give just their defaults for
    // these entries.
    const auto json = codec::ParseJson(ReadFile(StoreFile()));
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["flag"], true);
    EXPECT_EQ((*json)["list"], Json::parse("[1,2]"));
    EXPECT_EQ((*json)["big"], 9999999999);
    EXPECT_EQ((*json)["n"], 8);
}

// The file is written member by member into storage kept from save to save: each save must give
// exactly the pretty JSON of what the store holds then, however the previous text was.
TEST_F(PreferenceStoreFile, EachSaveWritesThePrettyJsonOfTheValuesThen)
{
    fs::create_directories(m_folder);
    // Nested and empty lists and objects at several depths exercise the indentation and the short
    // forms {} and [].
    WriteFile(StoreFile(), R"({"list":[1,[2,{}],{"a":null}],"obj":{"k":{"deep":[]}},"empty":{},"none":[]})");
    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    ASSERT_EQ(store.Status(), EPrefsStatus::LOADED);
    store.SetInt("min", std::numeric_limits<int>::min());
    store.SetFloat("volume", 0.1f);
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("inf", std::numeric_limits<float>::infinity());
    store.SetString("key \"with\" \\ escapes\n", "\xea\xb0\x80 \"quoted\"\t\x01");
    store.SetString("record", std::string(600, 'r'));
    ASSERT_TRUE(store.Save()) << store.LastError();
    const std::string first = ReadFile(StoreFile());
    const auto parsed = codec::ParseJson(first);
    ASSERT_TRUE(parsed.has_value());
    // Parsing the file and dumping it again with an indent of 2 must give the same bytes, which
    // checks layout, escapes and member order together.
    EXPECT_EQ(first, codec::DumpJson(*parsed, 2) + "\n");
    EXPECT_EQ((*parsed)["nan"], Json::parse(R"({"float":"NaN"})"));
    // Widened to double, 0.1f would print as 0.10000000149011612; the file must have the short
    // form. "volume" sorts last, so the closing brace follows it.
    EXPECT_NE(first.find("\"volume\": 0.1\n}\n"), std::string::npos);

    // The next texts are far shorter than the first, so anything left in the reused storage would
    // show after the closing brace.
    store.DeleteAll();
    // "b" is set before "a", yet the file lists "a" first: members are in key order, not in the
    // order of setting.
    store.SetInt("b", 2);
    store.SetString("a", "x");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(StoreFile()), "{\n  \"a\": \"x\",\n  \"b\": 2\n}\n");
    store.DeleteAll();
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(ReadFile(StoreFile()), "{}\n");
}

TEST_F(PreferenceStoreFile, CrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    {
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        store.SetInt("level", 1);
        store.SetString("record", "old");
        ASSERT_TRUE(store.Save());
    }
    const std::string before = ReadFile(StoreFile());
    // Declared outside the scope below because the callback fills it by reference and it is read
    // after that store is gone.
    fs::path leftover;
    {
        // Returning false makes Save give up once the temporary file is written, which leaves the
        // folder as a crash at that moment would.
        PreferenceStore store = PreferenceStore::Open(m_folder, Options([&](const fs::path& temporary) {
                                                          leftover = temporary;
                                                          return false; // the process dies here
                                                      }));
        store.SetInt("level", 2);
        store.SetString("record", std::string(100000, 'n'));
        EXPECT_FALSE(store.Save());
        EXPECT_NE(store.LastError().find("stopped before the rename"), std::string::npos) << store.LastError();
    }
    // Without this check, the later one that Open removes the file could pass with no file ever
    // written.
    ASSERT_TRUE(fs::exists(leftover));
    EXPECT_EQ(leftover.parent_path(), m_folder); // same folder, so the rename would be atomic
    EXPECT_EQ(ReadFile(StoreFile()), before);

    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(store.Status(), EPrefsStatus::LOADED);
    EXPECT_EQ(store.GetInt("level"), 1);
    EXPECT_EQ(store.GetString("record"), "old");
    EXPECT_FALSE(fs::exists(leftover)); // the stale temporary is cleared at start
    EXPECT_EQ(FilesIn(m_folder), std::vector<fs::path>{"prefs.json"});
}

TEST_F(PreferenceStoreFile, FailedRenameKeepsTheOldFileAndTheValuesForALaterSave)
{
    {
        PreferenceStore first = PreferenceStore::Open(m_folder, Options());
        first.SetInt("level", 1);
        ASSERT_TRUE(first.Save());
    }
    const std::string before = ReadFile(StoreFile());

    // The callback holds this by reference, so one and the same store can fail its first save and
    // succeed with the next.
    bool failRename = true;
    PreferenceStore store =
        PreferenceStore::Open(m_folder, Options([&](const fs::path& temporary) {
                                  if (failRename) {
                                      fs::remove(temporary); // the rename then fails (nothing to move)
                                  }
                                  // True lets Save go on to the rename, so the failure comes from
                                  // the rename itself and not from the callback.
                                  return true;
                              }));
    store.SetInt("level", 5);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastError().find("cannot replace"), std::string::npos) << store.LastError();
    EXPECT_EQ(ReadFile(StoreFile()), before);
    EXPECT_EQ(FilesIn(m_folder), std::vector<fs::path>{"prefs.json"});

    failRename = false;
    EXPECT_TRUE(store.Save()); // still unsaved, so the next save writes it
    // The first store is still open, so this one is read-only, but it reads the file as it now is:
    // 5.
    EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).GetInt("level"), 5);
}

TEST_F(PreferenceStoreFile, UnreadableFileIsMovedAsideAndReported)
{
    // In order: a cut-off object, an empty file, valid JSON whose top level is a list or a string,
    // binary bytes, and two objects in a row. The length 3 is needed because the binary text
    // begins with a zero byte, where a plain C string would end.
    const std::string corrupt[] = {"{\"level\": 3", "", "[1,2]", "\"text\"", std::string("\x00\xff{", 3), "{}{}"};
    for (const auto& contents : corrupt) {
        // Clears the moved-aside file of the round before; its name would otherwise be taken and
        // this round's file would get the suffix "-2".
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        WriteFile(StoreFile(), contents);
        PreferenceStore store = PreferenceStore::Open(m_folder, Options());
        EXPECT_EQ(store.Status(), EPrefsStatus::RECOVERED) << contents;
        EXPECT_FALSE(store.FileUnreadable()) << contents; // moved aside: the store starts afresh
        const fs::path aside = m_folder / "prefs.json.corrupt-20251230T064000Z";
        EXPECT_EQ(store.MovedAsidePath(), aside);
        EXPECT_EQ(ReadFile(aside), contents);
        // Open alone creates no new file in the old place; that waits for the Save below.
        EXPECT_FALSE(fs::exists(StoreFile()));
        EXPECT_NE(store.StatusMessage().find(StoreFile().string()), std::string::npos) << store.StatusMessage();
        EXPECT_NE(store.StatusMessage().find(aside.string()), std::string::npos) << store.StatusMessage();
        EXPECT_FALSE(store.HasKey("level"));

        ASSERT_TRUE(store.Save()); // a fresh file; the moved one is left alone
        EXPECT_EQ(ReadFile(aside), contents);
        store = PreferenceStore(); // closed, as at the end of the run
        EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).Status(), EPrefsStatus::LOADED);
    }
}

TEST_F(PreferenceStoreFile, SecondCorruptionInTheSameSecondGetsItsOwnName)
{
    fs::create_directories(m_folder);
    WriteFile(StoreFile(), "first");
    // The returned store is dropped at the end of this statement, which frees the folder for the
    // next Open. The move aside happens within Open, without any save.
    PreferenceStore::Open(m_folder, Options());
    WriteFile(StoreFile(), "second");
    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    // Both moves carry the same time in their names, so the second needs a suffix, and the
    // numbering starts at 2.
    EXPECT_EQ(store.MovedAsidePath(), m_folder / "prefs.json.corrupt-20251230T064000Z-2");
    EXPECT_EQ(ReadFile(m_folder / "prefs.json.corrupt-20251230T064000Z"), "first");
    EXPECT_EQ(ReadFile(m_folder / "prefs.json.corrupt-20251230T064000Z-2"), "second");
}

TEST_F(PreferenceStoreFile, FileThatCannotBeMovedAsideIsNeverOverwritten)
{
    fs::create_directories(m_folder);
    WriteFile(StoreFile(), "{broken");
    // Every name it could be moved to is taken (by earlier moved-aside files, which stay untouched).
    const std::string base = StoreFile().string() + ".corrupt-20251230T064000Z";
    WriteFile(base, "older");
    // The plain name and the suffixes -2 to -100 make 100 taken names, after which the store gives
    // up looking and opens read-only.
    for (int n = 2; n <= 100; ++n) {
        WriteFile(base + "-" + std::to_string(n), "older");
    }
    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(store.Status(), EPrefsStatus::READ_ONLY);
    EXPECT_NE(store.StatusMessage().find("could not be moved aside"), std::string::npos) << store.StatusMessage();
    EXPECT_TRUE(store.FileUnreadable());
    store.SetInt("a", 1);
    EXPECT_FALSE(store.Save());
    EXPECT_NE(store.LastError().find("saving is refused"), std::string::npos);
    EXPECT_EQ(ReadFile(StoreFile()), "{broken");
    EXPECT_EQ(ReadFile(base + "-100"), "older");
}

TEST_F(PreferenceStoreFile, UnusableFolderRefusesToSave)
{
    // Only the parent is created; the folder's own path becomes a regular file, so no folder can
    // be made there.
    fs::create_directories(m_folder.parent_path());
    WriteFile(m_folder, "a file where the folder should be");
    PreferenceStore store = PreferenceStore::Open(m_folder, Options());
    EXPECT_EQ(store.Status(), EPrefsStatus::READ_ONLY);
    EXPECT_FALSE(store.StatusMessage().empty());
    store.SetInt("a", 1);
    EXPECT_EQ(store.GetInt("a"), 1); // still usable for the session
    EXPECT_FALSE(store.Save());
    EXPECT_FALSE(store.LastError().empty());
}

TEST_F(PreferenceStoreFile, ProcessStoreServesTheInstalledStore)
{
    PreferenceStore& installed = Prefs::Install(PreferenceStore::Open(m_folder, Options()));
    // Comparing addresses shows that the static calls work on the installed store itself and not
    // on a copy.
    EXPECT_EQ(&installed, &Prefs::Store());
    Prefs::SetString("Config", "{}");
    Prefs::SetInt("terms_agreement", 2);
    EXPECT_EQ(Prefs::GetInt("terms_agreement"), 2);
    EXPECT_TRUE(Prefs::Save());
    // Reset puts an empty in-memory store in place and gives up the folder; the saved values stay
    // in the file, where the last line finds them.
    Prefs::Reset();
    EXPECT_FALSE(Prefs::HasKey("Config"));
    EXPECT_EQ(Prefs::Store().Status(), EPrefsStatus::IN_MEMORY);
    EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).GetString("Config"), "{}");
}

// Sets or clears an environment variable for a scope.
class ScopedEnv {
public:
    // Keeps the name as a pointer, so it must outlive the object, as string literals do. A null
    // value clears the variable.
    ScopedEnv(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name)) {
            // The text is copied because setenv or unsetenv may invalidate the pointer that getenv
            // returned.
            m_old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty m_old means the variable was not set before, so it is removed again and not left as
    // an empty string.
    ~ScopedEnv() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolder, OverrideThenXdgThenHome)
{
    // Fixes HOME for the whole test, so the results do not depend on who runs it.
    ScopedEnv home("HOME", "/home/player");
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        EXPECT_EQ(ResolveDataFolder(), fs::path("/xdg/data/korvane"));
        // A folder given by the caller wins over the variables and is used as it is, with no
        // subfolder added.
        EXPECT_EQ(ResolveDataFolder(fs::path("/given")), fs::path("/given"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data"); // not absolute: ignored
        EXPECT_EQ(ResolveDataFolder(), fs::path("/home/player/.local/share/korvane"));
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        EXPECT_EQ(ResolveDataFolder(), fs::path("/home/player/.local/share/korvane"));
        // Hides the outer HOME until this scope ends. With neither variable set there is no place
        // to choose, so the result holds no value.
        ScopedEnv noHome("HOME", nullptr);
        EXPECT_FALSE(ResolveDataFolder().has_value());
    }
}

} // namespace
} // namespace engine
