// The saved-record rules every system shares: the JSON form of a record, what a stored text that
// lacks members or does not read gives, enumerations by number, the kept-as-is record and the
// copy kept of an unreadable one.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/device_clock.h"
#include "game/player/records/game_player_pref.h"
#include "game/player/records/json_record_io.h"
#include "game/player/records/pass_through_record.h"
#include "game/player/records/saved_enum.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

// The tests run the shared record rules on a small sample system that counts its loads and notes
// whether it was given a record. Text goes in through LoadJson, which maps it to a SampleData and
// hands that to Load, and comes out through SaveJson, which maps the result of Save. The later
// tests cover the record that keeps its text unparsed, handles that outlive their system, and
// GamePlayerPref storing a system's text or setting an unreadable one aside in a file.
ENGINE_ENUM(ESampleKind, NONE = -1, FIRST = 0, SECOND = 1);

struct SampleEntry {
    std::string Key;
    int Count = 0;
    ENGINE_JSON_FIELDS(Key, Count)
};

// A member missing from the stored text takes the default given here. Level uses 7 so that a
// default from this class can be told from a plain zero.
struct SampleData : IJsonRawData {
    int Level = 7; // a class default other than the type's
    std::vector<SampleEntry> Entries;
    SavedEnum<ESampleKind> Kind = ESampleKind::FIRST;
    ENGINE_JSON_FIELDS(Level, Entries, Kind)
};

// The base class does the JSON work through the io object passed to it; this class only supplies
// and accepts the record. Load replaces the whole state and does not merge, and a null record,
// which means nothing was stored, leaves the state alone.
class SampleSystem final : public IJsonSerializable<SampleData> {
public:
    SampleSystem() : IJsonSerializable(JsonRecordIoOf<SampleData>()) {}
    SampleData Save() const override { return state; }
    void Load(const SampleData* record) override
    {
        ++loads;
        loadedNone = record == nullptr;
        if (record)
            state = *record;
    }
    // The table's name is also the key under which GamePlayerPref::Save stores the system.
    ETableName Table() const override { return ETableName::Boost; }

    SampleData state;
    int loads = 0;
    bool loadedNone = false;
};

TEST(SavedRecord, IsWrittenWithItsFieldsInOrderAndEnumerationsAsNumbers)
{
    SampleSystem system;
    EXPECT_EQ(system.SaveJson(), R"({"Level":7,"Entries":[],"Kind":0})");
    system.state.Entries = {{"a", 2}};
    system.state.Kind = ESampleKind::NONE;
    EXPECT_EQ(system.SaveJson(), R"({"Level":7,"Entries":[{"Key":"a","Count":2}],"Kind":-1})");
    EXPECT_EQ(system.tableName(), "Boost");
}

TEST(SavedRecord, StoredTextsThatRead)
{
    struct Case {
        const char* stored;
        bool none;
        int level;
        std::size_t entries;
        ESampleKind kind;
    };
    const Case cases[] = {
        {"", true, 7, 0, ESampleKind::FIRST},                // nothing stored
        {"{}", false, 7, 0, ESampleKind::FIRST},             // missing: the class defaults
        {R"({"Level":3})", false, 3, 0, ESampleKind::FIRST}, // a missing array reads empty
        {R"({"Entries":[{"Key":"x"}],"Kind":1})", false, 7, 1, ESampleKind::SECOND},
        {R"({"Level":null,"Future":[1,2]})", false, 7, 0, ESampleKind::FIRST}, // null and unknown members
    };
    for (const Case& c : cases) {
        SampleSystem system;
        // 99 and the "built" entry match neither the class defaults nor a stored text. For "{}"
        // the level must therefore become 7 from the record, not stay at 99.
        system.state.Level = 99; // what the system was built with
        system.state.Entries = {{"built", 1}};
        std::string error;
        ASSERT_TRUE(system.LoadJson(c.stored, &error)) << c.stored << ": " << error;
        // Load is called even when nothing is stored, so a system can tell a first start from a
        // stored record.
        EXPECT_EQ(system.loads, 1) << c.stored;
        EXPECT_EQ(system.loadedNone, c.none) << c.stored;
        if (c.none)
            continue; // the system keeps what it was built with
        EXPECT_EQ(system.state.Level, c.level) << c.stored;
        EXPECT_EQ(system.state.Entries.size(), c.entries) << c.stored;
        EXPECT_EQ(system.state.Kind, c.kind) << c.stored;
    }
}

TEST(SavedRecord, StoredTextsThatDoNotReadLeaveTheSystemAsBuilt)
{
    struct Case {
        const char* stored;
        const char* error; // the start of the reason
    };
    // A reason begins with the path of the member that failed, "$" being the record itself. For
    // text that is no JSON the wording is left open, and only a non-empty reason is required.
    const Case cases[] = {
        {"not json", ""},
        {R"({"Level":"x"})", "$.Level: expected integer, found string"},
        {R"([1,2])", "$: expected object, found array"},
        {R"({"Entries":{"Key":"a"}})", "$.Entries: expected array, found object"},
        {R"({"Kind":5})", "$.Kind: 5 is not a member of ESampleKind"},
        {R"({"Kind":"SECOND"})", "$.Kind: expected integer, found string"},
        {R"({"Level":4294967296})", "$.Level: 4294967296 is out of range"},
        {"null", "$: expected object, found null"},
    };
    for (const Case& c : cases) {
        SampleSystem system;
        std::string error;
        EXPECT_FALSE(system.LoadJson(c.stored, &error)) << c.stored;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.stored << " gave: " << error;
        EXPECT_FALSE(error.empty()) << c.stored;
        // The text is mapped in full before Load is called, so a bad member cannot leave the
        // system half replaced.
        EXPECT_EQ(system.loads, 0) << c.stored;
    }
}

TEST(SavedRecord, KeptAsIsRecordGivesItsTextBackByteForByte)
{
    // The odd spacing, the trailing zero of 1.50, the escape and 1e3 are all forms that parsing
    // and writing again could change.
    const std::string stored = "{ \"Data\" : [1.50, \"\\u00e9\"],\n\t\"x\":1e3 }";
    for (const std::string& text : {stored, std::string("not json at all"), std::string()}) {
        PassThroughRecord record(ETableName::Dice);
        ASSERT_TRUE(record.LoadJson(text, nullptr));
        EXPECT_EQ(record.SaveJson(), text);
        EXPECT_EQ(record.tableName(), "Dice");
    }
}

TEST(SavedRecord, HandleReadsNoneOnceTheSystemIsGone)
{
    auto system = std::make_unique<SampleSystem>();
    const IJsonSerializable<>::Handle handle = system->GetHandle();
    const SampleSystem copy = *system; // a copy is a system of its own
    EXPECT_EQ(handle.Get(), system.get());
    // A copied system must not carry over the handle of its source, or that handle would lead to
    // the wrong object.
    EXPECT_NE(copy.GetHandle().Get(), system.get());
    // The handle does not own the system; after this it has to read null, not a dangling pointer.
    system.reset();
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(IJsonSerializable<>::Handle().Get(), nullptr);
}

TEST(GamePlayerPrefRecords, SystemRecordGoesUnderItsTableNameUnlessEmpty)
{
    // This test has no fixture, so it empties the store itself before and after.
    engine::Prefs::Reset();
    SampleSystem system;
    EXPECT_TRUE(GamePlayerPref::Save(&system));
    EXPECT_EQ(GamePlayerPref::LoadText("Boost"), R"({"Level":7,"Entries":[],"Kind":0})");
    // Never loaded, so its text is empty. Saving it, or a null system, counts as success but
    // creates no key.
    PassThroughRecord nothingStored(ETableName::Dice);
    EXPECT_TRUE(GamePlayerPref::Save(&nothingStored));
    EXPECT_TRUE(GamePlayerPref::Save(nullptr));
    EXPECT_FALSE(engine::Prefs::HasKey("Dice"));
    engine::Prefs::Reset();
}

TEST(GamePlayerPrefRecords, UnreadableTextIsCopiedBesideTheStoreUnderItsTableAndTheTime)
{
    testing::SavedStore store;
    store.Seed({});
    engine::ManualDeviceClock clock;
    // 05:06:07 UTC on 4 March 2026 appears in the file names below as 20260304T050607Z.
    clock.SetUtcNow(engine::UtcTime(std::chrono::sys_days(std::chrono::year(2026) / 3 / 4)) + std::chrono::hours(5) +
                    std::chrono::minutes(6) + std::chrono::seconds(7));
    const engine::IDeviceClock* previous = engine::DeviceClock::Set(&clock);
    const std::string text = "{\"Level\":\"x\"}\n\xc3\xa9 trailing";
    const auto first = GamePlayerPref::KeepUnreadable("KorvanePlayer", text);
    const auto second = GamePlayerPref::KeepUnreadable("KorvanePlayer", "other");
    // Put back before the assertions: a failing ASSERT returns at once and would leave the global
    // clock pointing at a local object.
    engine::DeviceClock::Set(previous);

    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->filename(), "KorvanePlayer.unreadable-20260304T050607Z.json");
    EXPECT_EQ(second->filename(), "KorvanePlayer.unreadable-20260304T050607Z-2.json"); // never replaced
    EXPECT_EQ(first->parent_path(), store.Folder());
    // The line break, the non-ASCII bytes and the text after the object must all survive in the
    // copy.
    EXPECT_EQ(testing::SavedStore::ReadFile(*first), text);

    engine::Prefs::Reset(); // a store without a file keeps no copy
    EXPECT_FALSE(GamePlayerPref::KeepUnreadable("Dice", text));
}

} // namespace
} // namespace korvane
