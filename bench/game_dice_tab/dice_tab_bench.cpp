// The DICE tab over 60 royal dice kinds of the shipped tables' rows (40 owned, 20 not): building
// its list (the rows from the kinds, and the list view reloaded from the first cell), and a frame
// of the list scrolled on from where it stands, back and forth over its length. A counting global
// operator new checks that the scrolling frames allocate nothing once warm (allocs_per_frame
// should read 0).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/counting_new.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/list_view/list_view.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info_system.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr int kKinds = 60;
constexpr int kOwned = 40;

struct DiceTab {
    engine::HeadlessRunner runner;
    std::vector<std::unique_ptr<DiceClass>> dice;
    std::unique_ptr<DiceInfoSystem> kinds;
    UiTabViewDice* tab = nullptr;
    bool ok = false;

    DiceTab()
    {
        const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
        engine::AssetStore::Main().SetContentRoot(root);
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        engine::Prefs::Reset();
        engine::Screen::Reset();
        ResetGameState();
        RegisterGameScenes();
        if (!Vessa::Tables::LoadFromResources().ok)
            return;
        const Vessa::RowDice* royal = nullptr;
        for (int i = 0; i < static_cast<int>(Vessa::Tables::Dice().Count()); ++i)
            if (const Vessa::RowDice* row = Vessa::Tables::Dice().ElementAt(i); row->DiceType == EDiceType::ROYAL) {
                royal = row;
                break;
            }
        if (!royal)
            return;
        std::vector<Vessa::RowDice> rows;
        for (int i = 0; i < kKinds; ++i) {
            Vessa::RowDice row = *royal;
            row.Key = "bench_dice_" + std::to_string(i);
            row.Grade = static_cast<EDiceGrade>(i % 3);
            rows.push_back(row);
        }
        if (!Vessa::Tables::Dice().Load(std::move(rows)).ok)
            return;
        std::vector<DiceClass*> owned;
        for (int i = 0; i < kOwned; ++i) {
            dice.push_back(std::make_unique<DiceClass>("bench_dice_" + std::to_string(i), 1 + i % 5, 0, i));
            dice.back()->Initialize();
            owned.push_back(dice.back().get());
        }
        kinds = std::make_unique<DiceInfoSystem>(owned);
        engine::GameObject* canvas = ui::Build(ui::Canvas("benchCanvas", 0, {DiceTabPage("viewDICE").Stretch()}));
        tab = canvas ? canvas->GetComponentInChildren<UiTabViewDice>(true) : nullptr;
        if (!tab)
            return;
        tab->Initialize();
        tab->RefreshUi(kinds.get());
        runner.Step(30);
        ok = tab->Rows().size() == static_cast<std::size_t>((kOwned + 2) / 3 + 1 + (kKinds - kOwned + 2) / 3);
    }
};

void BM_DiceTabBuildList(benchmark::State& state)
{
    DiceTab bench;
    if (!bench.ok) {
        state.SkipWithError("the dice tab was not built");
        return;
    }
    for (auto _ : state)
        bench.tab->RefreshUi(bench.kinds.get());
    state.counters["rows"] = benchmark::Counter(static_cast<double>(bench.tab->Rows().size()));
}
BENCHMARK(BM_DiceTabBuildList)->Unit(benchmark::kMillisecond);

void BM_DiceTabScrollFrame(benchmark::State& state)
{
    DiceTab bench;
    engine::ListView* list = bench.ok ? bench.tab->Scroller.Get() : nullptr;
    if (!list || list->ScrollSize() <= 0.0f) {
        state.SkipWithError("the dice tab's list does not scroll");
        return;
    }
    // 40 px a frame, turning at either end.
    float step = 40.0f;
    const auto scroll = [&] {
        float next = list->ScrollPosition() + step;
        if (next > list->ScrollSize() || next < 0.0f) {
            step = -step;
            next = list->ScrollPosition() + step;
        }
        list->SetScrollPosition(next);
        bench.runner.Step(1);
    };
    // Warm: the pools hold every entry and row a full sweep needs, the lists their capacities.
    for (int i = 0; i < 400; ++i)
        scroll();
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        scroll();
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1));
}
BENCHMARK(BM_DiceTabScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane
