// The start-up load of a late-game player's dice: the "Dice" record with 300 owned dice and the
// "DiceInfo" record with every kind of the shipped tables at its top rank, full cubes, four
// abilities and every rune at its last level, read into the owned-dice and dice-kind systems as
// load steps 2 and 3 do (records parsed, dice built with their level chains and skills, kinds
// built, loaded and their bonuses handed to every member).
//
// Target: at most 15 ms on one core.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/dice/dice_system.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

constexpr int kDiceCount = 300;

bool LoadShippedTables(std::string* error)
{
    const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
    engine::AssetStore::Main().SetContentRoot(root);
    Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
    const Pellam::Table::LoadStatus status = Vessa::Tables::LoadFromResources();
    *error = status.error;
    return status.ok;
}

// The last level's row of a rune: its key with the highest digit the table holds.
std::string LastRuneLevel(const std::string& first)
{
    std::string key = first;
    while (const Vessa::RowDiceRune* row = Vessa::Tables::DiceRune().Get(key)) {
        if (!row->UpgradeCheck)
            break;
        const std::string next = key.substr(0, key.size() - 1) + static_cast<char>(key.back() + 1);
        if (!Vessa::Tables::DiceRune().Get(next))
            break;
        key = next;
    }
    return key;
}

DiceSystemData LateGameDice()
{
    DiceSystemData record;
    const auto& kinds = Vessa::Tables::Dice();
    for (int uid = 0; uid < kDiceCount; ++uid) {
        const Vessa::RowDice& row = *kinds.ElementAt(uid % static_cast<int>(kinds.Count()));
        record.DiceData.push_back({row.Key, uid, 1 + uid % std::max(1, row.LevelMax)});
    }
    return record;
}

DiceInfoSystemData LateGameKinds()
{
    DiceInfoSystemData record;
    const auto& kinds = Vessa::Tables::Dice();
    const auto& abilities = Vessa::Tables::DiceAbility();
    for (std::size_t k = 0; k < kinds.Count(); ++k) {
        const Vessa::RowDice& row = *kinds.ElementAt(static_cast<std::int64_t>(k));
        DiceInfoData info;
        info.DiceKey = row.Key;
        info.Rank = row.RankMax;
        info.RankExp = 1234;
        info.CubeData.SideData = {{16}, {16}, {16}};
        for (int slot = 0; slot < 4; ++slot) {
            const auto* ability = abilities.ElementAt((static_cast<std::int64_t>(k) + slot) %
                                                      static_cast<std::int64_t>(abilities.Count()));
            info.AbilityData.Abilities.push_back({ability->Key, slot == 0, 0.05 + 0.01 * slot});
        }
        bool first = true;
        for (const std::string& rune : row.Rune) {
            const std::string last = LastRuneLevel(rune);
            info.RuneSystemData.RuneDatas.push_back({last, last.back() - '0', first});
            first = false;
        }
        record.Infos.push_back(std::move(info));
    }
    return record;
}

void BM_LoadLateGameDice(benchmark::State& state)
{
    engine::Log::SetSink([](engine::ELogLevel, std::string_view) {});
    std::string error;
    if (!LoadShippedTables(&error)) {
        state.SkipWithError(("the shipped tables do not load: " + error).c_str());
        return;
    }
    const std::string diceText = engine::codec::WriteJson(LateGameDice());
    const std::string kindsText = engine::codec::WriteJson(LateGameKinds());
    std::unique_ptr<DiceSystem> dice;
    std::unique_ptr<DiceInfoSystem> kinds;
    for (auto _ : state) {
        // The previous run's systems go outside the measured time: that is not the load.
        state.PauseTiming();
        kinds.reset();
        dice.reset();
        state.ResumeTiming();
        dice = std::make_unique<DiceSystem>();
        if (!dice->LoadJson(diceText, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        kinds = std::make_unique<DiceInfoSystem>(dice->DiceList());
        if (!kinds->LoadJson(kindsText, &error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(kinds->DiceInfoList().back()->GetStatValue(EStat::HP));
    }
    kinds.reset();
    state.counters["dice"] = kDiceCount;
    state.counters["record_bytes"] = static_cast<double>(diceText.size() + kindsText.size());
}

BENCHMARK(BM_LoadLateGameDice)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace korvane
