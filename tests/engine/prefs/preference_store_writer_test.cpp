// The store's writer thread: a save handed over returns before the disk is done, the newest
// snapshot wins over the ones that still wait, a blocking save and a closing store wait for what
// was handed over, and the outcome of each write is seen by the store's own thread.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/prefs/preference_store.h"
#include "prefs_fixture.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using testing::PreferenceStoreFile;
using testing::ReadFile;

// A disk that holds each replace before its rename until the test lets it go (or a few seconds
// pass, so that a replace on the test's own thread fails the test instead of hanging it). It keeps
// which thread wrote and the "n" of each file it saw.
class SlowDisk {
public:
    BeforeRenameHook Hook()
    {
        return [this](const fs::path& temporary) {
            const std::string text = ReadFile(temporary);
            std::unique_lock<std::mutex> lock(m_mutex);
            m_threads.push_back(std::this_thread::get_id());
            m_written.push_back(text);
            m_arrived.notify_all();
            m_released.wait_for(lock, std::chrono::seconds(3), [this] { return m_open; });
            return !m_fail;
        };
    }
    void Open()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_open = true;
        }
        m_released.notify_all();
    }
    void Fail(bool fail)
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_fail = fail;
    }
    // Waits until count writes have reached the rename.
    bool WaitForWrites(std::size_t count)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_arrived.wait_for(lock, std::chrono::seconds(3), [&] { return m_written.size() >= count; });
    }
    std::vector<std::thread::id> Threads()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_threads;
    }
    std::vector<std::string> Written()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return m_written;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::condition_variable m_released;
    std::vector<std::thread::id> m_threads;
    std::vector<std::string> m_written;
    bool m_open = false;
    bool m_fail = false;
};

std::string FileOf(int n) { return "{\n  \"n\": " + std::to_string(n) + "\n}\n"; }

TEST_F(PreferenceStoreFile, ASaveInTheBackgroundReturnsWhileTheDiskIsBusyAndTheNewestSnapshotWins)
{
    SlowDisk disk;
    PreferenceStore store = PreferenceStore::Open(m_folder, Options(disk.Hook()));
    store.SetInt("n", 1);
    const auto handed = std::chrono::steady_clock::now();
    ASSERT_TRUE(store.SaveInBackground());
    EXPECT_LT(std::chrono::steady_clock::now() - handed, std::chrono::seconds(1));
    ASSERT_TRUE(disk.WaitForWrites(1));
    EXPECT_TRUE(store.Writing());
    EXPECT_EQ(store.SavedVersion(), 0u);

    // While the first replace is held, two more snapshots come: only the newer is written.
    store.SetInt("n", 2);
    ASSERT_TRUE(store.SaveInBackground());
    store.SetInt("n", 3);
    ASSERT_TRUE(store.SaveInBackground());
    disk.Open();
    store.WaitForWrites();
    EXPECT_FALSE(store.Writing());
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{FileOf(1), FileOf(3)}));
    for (const std::thread::id thread : disk.Threads())
        EXPECT_NE(thread, std::this_thread::get_id());
    EXPECT_EQ(store.SavedVersion(), store.Version());
    EXPECT_FALSE(store.WriteFailed());
    EXPECT_EQ(ReadFile(StoreFile()), FileOf(3));

    ASSERT_TRUE(store.SaveInBackground()); // nothing changed: nothing is written
    store.WaitForWrites();
    EXPECT_EQ(disk.Written().size(), 2u);
}

TEST_F(PreferenceStoreFile, AFailedBackgroundWriteIsSeenAndTheNextSaveWritesTheValuesAgain)
{
    SlowDisk disk;
    disk.Open();
    disk.Fail(true);
    PreferenceStore store = PreferenceStore::Open(m_folder, Options(disk.Hook()));
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SaveInBackground());
    store.WaitForWrites();
    EXPECT_TRUE(store.WriteFailed());
    EXPECT_NE(store.LastError().find("stopped before the rename"), std::string::npos) << store.LastError();
    EXPECT_EQ(store.SavedVersion(), 0u);
    EXPECT_FALSE(fs::exists(StoreFile()));

    disk.Fail(false);
    ASSERT_TRUE(store.SaveInBackground()); // unchanged, but not in the file yet
    store.WaitForWrites();
    EXPECT_FALSE(store.WriteFailed());
    EXPECT_TRUE(store.LastError().empty());
    EXPECT_EQ(store.SavedVersion(), store.Version());
    EXPECT_EQ(ReadFile(StoreFile()), FileOf(1));
}

// The quit path: what was handed over reaches the file before the store (and its folder lock) go.
TEST_F(PreferenceStoreFile, AStoreThatClosesOrIsReplacedFinishesItsWritesFirst)
{
    {
        PreferenceStore store = PreferenceStore::Open(m_folder, Options([](const fs::path&) {
                                                          std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                                          return true;
                                                      }));
        store.SetInt("n", 1);
        ASSERT_TRUE(store.SaveInBackground());
    }
    EXPECT_EQ(ReadFile(StoreFile()), FileOf(1));

    PreferenceStore store = PreferenceStore::Open(m_folder, Options([](const fs::path&) {
                                                      std::this_thread::sleep_for(std::chrono::milliseconds(50));
                                                      return true;
                                                  }));
    store.SetInt("n", 2);
    ASSERT_TRUE(store.SaveInBackground());
    store = PreferenceStore(); // as Prefs::Reset and Prefs::Install do
    EXPECT_EQ(ReadFile(StoreFile()), FileOf(2));
    EXPECT_EQ(PreferenceStore::Open(m_folder, Options()).Status(), EPrefsStatus::LOADED);
}

TEST_F(PreferenceStoreFile, ABlockingSaveWaitsForTheWritesHandedOverBeforeIt)
{
    SlowDisk disk;
    PreferenceStore store = PreferenceStore::Open(m_folder, Options(disk.Hook()));
    store.SetInt("n", 1);
    ASSERT_TRUE(store.SaveInBackground());
    ASSERT_TRUE(disk.WaitForWrites(1));
    store.SetInt("n", 2);
    std::thread opener([&disk] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        disk.Open();
    });
    EXPECT_TRUE(store.Save()) << store.LastError();
    opener.join();
    EXPECT_EQ(disk.Written(), (std::vector<std::string>{FileOf(1), FileOf(2)}));
    EXPECT_EQ(ReadFile(StoreFile()), FileOf(2));
}

TEST(PreferenceStore, AnInMemoryStoreHoldsEveryVersionItHas)
{
    PreferenceStore store;
    store.SetInt("n", 1);
    store.SetString("s", "x");
    EXPECT_EQ(store.Version(), 2u);
    EXPECT_EQ(store.SavedVersion(), 2u);
    EXPECT_TRUE(store.SaveInBackground());
    EXPECT_FALSE(store.Writing());
}

} // namespace
} // namespace engine
