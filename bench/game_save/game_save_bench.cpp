// One frame's save with local data over a late-game store that holds every table: the records of
// all 18 saved systems built from their state (the record mapping), written into the preference
// store, and the store file replaced (written, synced, renamed). The systems are stand-ins with
// records of late-game size and shape (see kLateGame); about 0.1 MB of records in all. A frame
// usually changes a few systems; this is the frame that changes all of them.
//
// Targets: the records built in at most 1 ms, the file replace in at most 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/prefs/preference_store.h"
#include "game/online/local_save_target.h"
#include "game/online/save_queue.h"
#include "game/player/records/game_player_pref.h"
#include "game/player/records/json_record_io.h"

namespace korvane {
namespace {

struct EntryData {
    std::string Key;
    int Level = 0;
    std::int64_t Amount = 0;
    std::int64_t NextClearTicks = 0;
    bool IsComplete = false;
    std::vector<int> Values;
    ENGINE_JSON_FIELDS(Key, Level, Amount, NextClearTicks, IsComplete, Values)
};

struct StandInData : IJsonRawData {
    std::vector<EntryData> Data;
    int activeIndex = 0;
    std::int64_t ResetDailyMissionTicks = 0;
    ENGINE_JSON_FIELDS(Data, activeIndex, ResetDailyMissionTicks)
};

class StandInSystem final : public IJsonSerializable<StandInData> {
public:
    StandInSystem(ETableName table, int entries, int values) :
          IJsonSerializable(JsonRecordIoOf<StandInData>()),
          m_table(table)
    {
        for (int i = 0; i < entries; ++i) {
            EntryData entry;
            entry.Key = std::string(TableNameText(table)) + "_" + std::to_string(i);
            entry.Level = i % 50;
            entry.Amount = 1000003LL * i;
            entry.NextClearTicks = 639'000'000'000'000'000LL + i;
            entry.IsComplete = i % 3 == 0;
            entry.Values.assign(static_cast<std::size_t>(values), i);
            m_state.Data.push_back(std::move(entry));
        }
    }
    StandInData Save() const override { return m_state; }
    void Load(const StandInData* record) override
    {
        if (record)
            m_state = *record;
    }
    ETableName Table() const override { return m_table; }

private:
    ETableName m_table;
    StandInData m_state;
};

// Entries and list lengths per table late in the game, sized on the shipped tables with room to
// grow: every dice kind with its abilities, cube and runes, 300 owned dice before merging, every
// stage, mission and product with its state.
struct TableSize {
    ETableName table;
    int entries;
    int values;
};
constexpr TableSize kLateGame[] = {
    {ETableName::KorvanePlayer, 1, 0},
    {ETableName::Dice, 300, 4},
    {ETableName::DiceInfo, 16, 24},
    {ETableName::Formation, 5, 63},
    {ETableName::SlotEffectGacha, 3, 30},
    {ETableName::Inventory, 20, 0},
    {ETableName::Chapter, 60, 3},
    {ETableName::GradeChallenge, 6, 2},
    {ETableName::Challenge, 8, 2},
    {ETableName::AccountLevelReward, 30, 0},
    {ETableName::Mission, 130, 2},
    {ETableName::Boost, 4, 0},
    {ETableName::Feature, 17, 0},
    {ETableName::Dungeon, 4, 4},
    {ETableName::SpecialAbility, 40, 2},
    {ETableName::Shop, 44, 6},
    {ETableName::Ads, 1, 0},
    {ETableName::Tutorial, 40, 0},
};

class LateGameStore {
public:
    LateGameStore()
    {
        const char* tmp = std::getenv("TMPDIR");
        m_folder =
            std::filesystem::path(tmp && *tmp ? tmp : "/tmp") / ("korvane_save_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_folder);
        engine::Prefs::Install(engine::PreferenceStore::Open(m_folder));
        for (const TableSize& size : kLateGame)
            m_systems.push_back(std::make_unique<StandInSystem>(size.table, size.entries, size.values));
        for (const auto& system : m_systems) {
            m_pointers.push_back(system.get());
            GamePlayerPref::Save(system.get());
        }
        engine::Prefs::Save();
    }
    ~LateGameStore()
    {
        engine::Prefs::Reset();
        std::filesystem::remove_all(m_folder);
    }

    std::span<const IJsonSerializable<>* const> Systems() const { return m_pointers; }
    std::size_t RecordBytes() const
    {
        std::size_t bytes = 0;
        for (const auto* system : m_pointers)
            bytes += system->SaveJson().size();
        return bytes;
    }

private:
    std::filesystem::path m_folder;
    std::vector<std::unique_ptr<StandInSystem>> m_systems;
    std::vector<const IJsonSerializable<>*> m_pointers;
};

// The records of every system as JSON text.
void BM_BuildRecords(benchmark::State& state)
{
    LateGameStore store;
    for (auto _ : state)
        for (const IJsonSerializable<>* system : store.Systems()) {
            std::string text = system->SaveJson();
            benchmark::DoNotOptimize(text);
        }
    state.counters["record_bytes"] = static_cast<double>(store.RecordBytes());
}
BENCHMARK(BM_BuildRecords)->Unit(benchmark::kMillisecond);

// The records built and written into the store's memory (what a frame's batch does).
void BM_RecordsIntoStore(benchmark::State& state)
{
    LateGameStore store;
    for (auto _ : state)
        for (const IJsonSerializable<>* system : store.Systems())
            GamePlayerPref::Save(system);
}
BENCHMARK(BM_RecordsIntoStore)->Unit(benchmark::kMillisecond);

// The store file replaced with every table in it.
void BM_ReplaceStoreFile(benchmark::State& state)
{
    LateGameStore store;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Prefs::SetInt("bench_dirty", static_cast<int>(state.iterations()));
        state.ResumeTiming();
        if (!engine::Prefs::Save())
            state.SkipWithError(engine::Prefs::Store().LastError().c_str());
    }
}
BENCHMARK(BM_ReplaceStoreFile)->Unit(benchmark::kMillisecond);

// A whole frame's flush on the frame thread: every system queued, handed over and written into
// the store, and the store's snapshot handed to its writer (the replace runs there, off the frame).
void BM_FlushFrame(benchmark::State& state)
{
    LateGameStore store;
    SaveQueue queue;
    LocalSaveTarget target(LocalSaveTarget::Options{0.0, [] { return 0.0; }});
    for (auto _ : state) {
        for (const IJsonSerializable<>* system : store.Systems())
            queue.Add(*system);
        queue.FlushTo(target);
        target.WriteIfDue();
    }
}
BENCHMARK(BM_FlushFrame)->Unit(benchmark::kMillisecond);

// The usual frame: a purchase changes the player, the inventory, the missions and the shop (the
// frame thread's part, as above).
void BM_FlushTypicalFrame(benchmark::State& state)
{
    LateGameStore store;
    SaveQueue queue;
    LocalSaveTarget target(LocalSaveTarget::Options{0.0, [] { return 0.0; }});
    const ETableName changed[] = {ETableName::KorvanePlayer, ETableName::Inventory, ETableName::Mission,
                                  ETableName::Shop};
    for (auto _ : state) {
        for (const IJsonSerializable<>* system : store.Systems())
            if (std::find(std::begin(changed), std::end(changed), system->Table()) != std::end(changed))
                queue.Add(*system);
        queue.FlushTo(target);
        target.WriteIfDue();
    }
}
BENCHMARK(BM_FlushTypicalFrame)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
