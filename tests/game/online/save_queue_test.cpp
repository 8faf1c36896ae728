// The save queue and the local-data save target: one entry per table in the order of first
// queuing, records built at the hand-off, a frame's changes in one file replace, the spacing of
// file replaces, and the flush of the network controller after the late updates, at pause and
// after a failed load.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "game/online/local_save_target.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/online/save_queue.h"
#include "game/player/records/json_record_io.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane {
namespace {

struct CounterData : IJsonRawData {
    int Count = 0;
    ENGINE_JSON_FIELDS(Count)
};

// Minimal save system whose record is one integer, so the number found in a batch or on disk tells
// which state of the system was captured. The table name comes from the constructor, which lets
// two instances share a name.
class CounterSystem final : public IJsonSerializable<CounterData> {
public:
    explicit CounterSystem(ETableName table) : IJsonSerializable(JsonRecordIoOf<CounterData>()), m_table(table) {}
    CounterData Save() const override
    {
        // Save() is const, hence the mutable counter. It lets a test tell a system that was merely
        // queued from one whose record was built.
        ++builds;
        CounterData record;
        record.Count = count;
        return record;
    }
    // A null record puts the counter back to 0 instead of leaving the old value.
    void Load(const CounterData* record) override { count = record ? record->Count : 0; }
    ETableName Table() const override { return m_table; }

    int count = 0;
    mutable int builds = 0;

private:
    ETableName m_table;
};

// Records which systems each batch held, and with which record.
class RecordingTarget final : public ISaveTarget {
public:
    // SaveJson() runs inside this call, so the text shows the state at the hand-off. Name and
    // record are joined without a separator: table Dice with count 5 gives Dice{"Count":5}.
    void SaveBatch(std::span<const IJsonSerializable<>* const> systems) override
    {
        std::vector<std::string> batch;
        for (const IJsonSerializable<>* system : systems)
            batch.push_back(std::string(system->tableName()) + system->SaveJson());
        // An empty batch would be stored too, so a needless hand-over shows up as one more element
        // in batches.
        batches.push_back(batch);
    }
    void Commit() override { ++commits; }

    std::vector<std::vector<std::string>> batches;
    int commits = 0;
};

using Batch = std::vector<std::string>;

TEST(SaveQueue, KeepsOneEntryPerTableInTheOrderOfFirstQueuingAndBuildsRecordsAtTheHandOff)
{
    CounterSystem dice(ETableName::Dice), player(ETableName::KorvanePlayer);
    // Its count stays 0. Had its Add replaced the queued entry, the batch below would hold
    // Dice{"Count":0} instead of the 5 of the first system.
    CounterSystem secondDice(ETableName::Dice); // another system under a queued name
    SaveQueue queue;
    RecordingTarget target;
    // Five values go through one entry. As the record is built only at the flush, the last one, 5,
    // is the one handed over.
    for (int i = 1; i <= 5; ++i) {
        dice.count = i;
        queue.Add(dice);
    }
    queue.Add(player);
    queue.Add(secondDice);
    EXPECT_EQ(queue.Count(), 2u);
    EXPECT_EQ(dice.builds, 0); // nothing is built while queued
    queue.FlushTo(target);
    EXPECT_EQ(target.batches, (std::vector<Batch>{{R"(Dice{"Count":5})", R"(KorvanePlayer{"Count":0})"}}));
    EXPECT_EQ(queue.Count(), 0u);
    queue.FlushTo(target); // an empty queue hands nothing over
    EXPECT_EQ(target.batches.size(), 1u);
}

TEST(SaveQueue, SkipsSystemsThatAreGoneAndTakesNothingOnceClosed)
{
    SaveQueue queue;
    RecordingTarget target;
    CounterSystem kept(ETableName::Shop);
    auto gone = std::make_unique<CounterSystem>(ETableName::Mission);
    queue.Add(*gone);
    queue.Add(kept);
    // The system is destroyed while its entry is still queued, so the queue does not keep it
    // alive. The flush has to notice this and pass on the rest, here Shop alone.
    gone.reset();
    queue.FlushTo(target);
    EXPECT_EQ(target.batches, (std::vector<Batch>{{R"(Shop{"Count":0})"}}));

    queue.Add(kept);
    // Close both drops the entry already queued and refuses the Add after it; the single count of
    // 0 covers both, and the flush then adds no second batch.
    queue.Close();
    queue.Add(kept);
    EXPECT_EQ(queue.Count(), 0u);
    queue.FlushTo(target);
    EXPECT_EQ(target.batches.size(), 1u);
}

class LocalSaveTargetTest : public ::testing::Test {
protected:
    // Tutorial belongs to no system of this fixture. It is there to show that replacing the file
    // keeps the entries a batch does not mention.
    void SetUp() override { store.Seed({{"Tutorial", "{\"kept\": true}"}}); }
    // Turns a braced list into a vector that SaveBatch can view as a span. The vector is a
    // temporary that dies at the end of the calling statement, so the span is valid for that one
    // call.
    std::vector<const IJsonSerializable<>*> Batch(std::initializer_list<const IJsonSerializable<>*> systems)
    {
        return systems;
    }

    testing::SavedStore store;
    CounterSystem dice{ETableName::Dice};
    CounterSystem player{ETableName::KorvanePlayer};
    // The clock of the targets: they read it through a lambda that captures the fixture, so a test
    // moves time by assigning here and needs no sleeping.
    double now = 0.0;
};

TEST_F(LocalSaveTargetTest, EachBatchReplacesTheFileOnceWithAllItsRecords)
{
    LocalSaveTarget target(LocalSaveTarget::Options{0.0, [this] { return now; }});
    dice.count = 3;
    target.SaveBatch(Batch({&dice, &player}));
    // With a spacing of 0.0 a write is due whenever something is pending, so this one call puts
    // both records of the batch into a single replace.
    target.WriteIfDue();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_FALSE(target.HasPendingWrite());
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":3})");
    EXPECT_EQ(store.OnDisk("KorvanePlayer"), R"({"Count":0})");
    EXPECT_EQ(store.OnDisk("Tutorial"), "{\"kept\": true}");
}

TEST_F(LocalSaveTargetTest, SpacedWritesComeOnceTheTimeIsUpAndAlwaysAtCommit)
{
    LocalSaveTarget target(LocalSaveTarget::Options{0.5, [this] { return now; }});
    struct Step {
        double at;
        int count; // 0: no batch this frame
        int writes;
        const char* onDisk;
    };
    // With a spacing of 0.5, the batch of 0.1 is held at 0.1 and 0.3 and goes out at 0.5, which is
    // 0.5 after the write at 0.0. The batch of 0.6 comes only 0.1 after that second write, so it
    // is still waiting when the table ends.
    const Step steps[] = {
        {0.0, 1, 1, R"({"Count":1})"},                                // the first batch writes at once
        {0.1, 2, 1, R"({"Count":1})"},                                // then waits
        {0.3, 0, 1, R"({"Count":1})"}, {0.5, 0, 2, R"({"Count":2})"}, // the waiting records go without a new batch
        {0.6, 3, 2, R"({"Count":2})"},
    };
    for (const Step& step : steps) {
        // The clock has to move before WriteIfDue, which decides by it whether the spacing has
        // passed.
        now = step.at;
        if (step.count) {
            dice.count = step.count;
            target.SaveBatch(Batch({&dice}));
        }
        target.WriteIfDue();
        EXPECT_EQ(store.Writes(), step.writes) << "at " << step.at;
        EXPECT_EQ(store.OnDisk("Dice"), step.onDisk) << "at " << step.at;
    }
    // The clock still stands at 0.6, so WriteIfDue would go on waiting; Commit ignores the spacing
    // and makes the third write.
    target.Commit();
    EXPECT_EQ(store.Writes(), 3);
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":3})");
}

TEST_F(LocalSaveTargetTest, FailedWriteIsLoggedOnceAndTriedAgainWithTheRecordsKept)
{
    bool fail = true;
    // The hook is handed over when a store is opened, so the installed store is dropped and
    // another one opened on the same folder. This comes before the target is used, so that its
    // writes meet the failing hook.
    engine::Prefs::Reset();
    engine::PreferenceStoreOptions options;
    options.beforeRename = [&fail](const std::filesystem::path&) { return !fail; };
    engine::Prefs::Install(engine::PreferenceStore::Open(store.Folder(), std::move(options)));
    LocalSaveTarget target(LocalSaveTarget::Options{0.0, [this] { return now; }});
    std::vector<bool> notices;
    target.SetOnFailingChanged([&notices](bool failing) { notices.push_back(failing); });
    engine::ScopedLogCapture log;
    // Waiting inside the loop lets each attempt finish before the next begins, so these are two
    // separate failures and not one write carrying both batches.
    for (int i = 1; i <= 2; ++i) {
        dice.count = i;
        target.SaveBatch(Batch({&dice}));
        target.WriteIfDue();
        engine::Prefs::Store().WaitForWrites(); // the replace runs on the store's writer
    }
    // A third attempt without a new batch: it can only use the records the target kept from the
    // failed ones.
    target.WriteIfDue();
    engine::Prefs::Store().WaitForWrites();
    EXPECT_TRUE(target.HasPendingWrite());
    EXPECT_TRUE(target.IsFailing());
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    EXPECT_EQ(notices, std::vector<bool>{true}); // once, however many writes fail
    EXPECT_EQ(store.OnDisk("Dice"), std::nullopt);
    fail = false;
    target.WriteIfDue();
    engine::Prefs::Store().WaitForWrites();
    EXPECT_FALSE(target.HasPendingWrite());
    // The value is 2, not 1: the later batch took the place of the earlier record while both were
    // waiting.
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":2})");
    // Nothing is pending any more, yet the target gets one more call before its failing state is
    // checked. The result comes from the store's writer, and this call gives the target the chance
    // to take it in.
    target.WriteIfDue();
    EXPECT_FALSE(target.IsFailing());
    EXPECT_EQ(notices, (std::vector<bool>{true, false})); // and again once it is written
}

// The frame hands the replace over and goes on: a disk that takes seconds holds no frame.
TEST_F(LocalSaveTargetTest, AWriteOnASlowDiskLeavesTheFrameAtOnce)
{
    // Shared between the test and the thread that replaces the file; the mutex guards both open
    // and writer. It is held by shared_ptr because the store keeps the hook, which therefore must
    // not refer to locals of the test.
    struct SlowDisk {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
        std::thread::id writer;
    };
    auto disk = std::make_shared<SlowDisk>();
    engine::Prefs::Reset();
    engine::PreferenceStoreOptions options;
    options.beforeRename = [disk](const std::filesystem::path&) {
        std::unique_lock<std::mutex> lock(disk->mutex);
        disk->writer = std::this_thread::get_id();
        // The predicate covers the case where open was set before the wait began, when the
        // notification would be missed. The limit of 3 seconds keeps a failing test from hanging,
        // and it is well above the 1 second allowed below: a replace on the calling thread would
        // use up the full 3 and fail that check.
        disk->opened.wait_for(lock, std::chrono::seconds(3), [&] { return disk->open; });
        return true;
    };
    engine::Prefs::Install(engine::PreferenceStore::Open(store.Folder(), std::move(options)));
    LocalSaveTarget target(LocalSaveTarget::Options{0.0, [this] { return now; }});
    dice.count = 4;
    target.SaveBatch(Batch({&dice}));
    const auto frame = std::chrono::steady_clock::now();
    target.WriteIfDue();
    EXPECT_LT(std::chrono::steady_clock::now() - frame, std::chrono::seconds(1));
    {
        // The inner scope releases the mutex before the notification, so the woken writer can take
        // it at once.
        const std::lock_guard<std::mutex> lock(disk->mutex);
        disk->open = true;
    }
    disk->opened.notify_all();
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":4})");
    // The writer thread stored its id under this mutex, so it is read under it as well.
    const std::lock_guard<std::mutex> lock(disk->mutex);
    EXPECT_NE(disk->writer, std::this_thread::get_id());
}

class NetworkControllerSaveTest : public ::testing::Test {
protected:
    // NetworkManager keeps static state that some tests change (isLocalData, running), so it is
    // reset before and after each test. One frame is stepped so that the controller has been
    // through a frame before the test body uses it.
    void SetUp() override
    {
        NetworkManager::Reset();
        store.Seed({});
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        runner.Step();
    }
    void TearDown() override { NetworkManager::Reset(); }

    testing::SavedStore store;
    engine::HeadlessRunner runner;
    // Not owned: the component belongs to the game object created in SetUp.
    NetworkController* network = nullptr;
    CounterSystem dice{ETableName::Dice};
    CounterSystem shop{ETableName::Shop};
};

TEST_F(NetworkControllerSaveTest, AFramesChangesLeaveInOneWriteAtItsFlush)
{
    for (int i = 1; i <= 5; ++i) {
        dice.count = i;
        network->Save(dice);
        network->Save(shop);
    }
    // Ten calls to Save have only queued two tables; the write comes with the flush in the next
    // step.
    EXPECT_EQ(store.Writes(), 0);
    runner.Step();
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":5})");
    EXPECT_EQ(store.OnDisk("Shop"), R"({"Count":0})");
    EXPECT_EQ(dice.builds, 1);
    runner.Step(3); // nothing queued: nothing written
    EXPECT_EQ(store.Writes(), 1);
}

TEST_F(NetworkControllerSaveTest, AChangeQueuedBeforeAPauseIsOnDisk)
{
    dice.count = 7;
    network->Save(dice);
    // No frame is stepped after Save, so only the pause itself can have brought the record to
    // disk.
    engine::Application::SetPaused(true);
    EXPECT_EQ(store.OnDisk("Dice"), R"({"Count":7})");
    engine::Application::SetPaused(false);
}

TEST_F(NetworkControllerSaveTest, ABatchSavedAtOnceIsWrittenInOneReplace)
{
    dice.count = 2;
    const IJsonSerializable<>* batch[] = {&dice, &shop};
    // This overload skips the wait for the frame's flush: the write is already counted with no
    // step in between.
    network->Save(batch);
    EXPECT_EQ(store.Writes(), 1);
    EXPECT_EQ(store.OnDisk(),
              (std::map<std::string, std::string>{{"Dice", R"({"Count":2})"}, {"Shop", R"({"Count":0})"}}));
}

TEST_F(NetworkControllerSaveTest, NothingIsWrittenOnceSavingStopped)
{
    network->Save(dice);
    // Dice was queued before the stop and is dropped with it. The calls below then try the other
    // ways to disk: a later Save, a batch, a frame and a pause.
    network->StopSaving();
    network->Save(shop);
    const IJsonSerializable<>* batch[] = {&dice};
    network->Save(batch);
    runner.Step();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(store.OnDisk(), (std::map<std::string, std::string>{}));
}

TEST_F(NetworkControllerSaveTest, WithTheBackendTheQueueWaitsForTheRequestRunner)
{
    // The changes are now meant for the backend, whose request runner is not running. Neither the
    // frame nor the pause may fall back to the local file, and the entry has to stay queued.
    NetworkManager::Settings().isLocalData = false;
    network->Save(dice);
    runner.Step();
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(store.OnDisk(), (std::map<std::string, std::string>{}));
    EXPECT_TRUE(network->Queue().Contains(ETableName::Dice));
}

TEST_F(NetworkControllerSaveTest, TheBackendTargetTakesTheFlushOnlyWhileTheRequestRunnerRuns)
{
    NetworkManager::Settings().isLocalData = false;
    auto owned = std::make_unique<RecordingTarget>();
    // Taken before the move, as owned is null afterwards. The controller owns the target from then
    // on.
    RecordingTarget& backend = *owned;
    network->SetBackendSaveTarget(std::move(owned));

    dice.count = 3;
    network->Save(dice);
    runner.Step();
    EXPECT_TRUE(backend.batches.empty());
    EXPECT_TRUE(network->Queue().Contains(ETableName::Dice));

    // The entry that waited through the earlier frame goes out with the next flush; it need not be
    // queued again.
    NetworkManager::SetRunning(true);
    runner.Step();
    EXPECT_EQ(backend.batches, (std::vector<Batch>{{R"(Dice{"Count":3})"}}));
    EXPECT_EQ(network->Queue().Count(), 0u);

    // Stopped again (a logout): queued systems wait, and a pause commits nothing.
    NetworkManager::SetRunning(false);
    network->Save(shop);
    engine::Application::SetPaused(true);
    engine::Application::SetPaused(false);
    EXPECT_EQ(backend.batches.size(), 1u);
    EXPECT_EQ(backend.commits, 0);
    EXPECT_TRUE(network->Queue().Contains(ETableName::Shop));

    // A batch saved at once is handed over regardless; the request layer holds it.
    const IJsonSerializable<>* batch[] = {&dice};
    network->Save(batch);
    EXPECT_EQ(backend.batches.size(), 2u);
    // In backend mode none of these saves reaches the local file.
    EXPECT_EQ(store.OnDisk(), (std::map<std::string, std::string>{}));
}

} // namespace
} // namespace korvane
