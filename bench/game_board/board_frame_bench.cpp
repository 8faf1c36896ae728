// A warm frame of the formation editor's board: the 7 x 3 grid from its template on a screen
// canvas, every cell holding one of 21 dice of the shipped tables and showing its pooled body
// (bodies reads 21), its layout rebuilt (a cell's
// state changes every frame) and the cells drawing their contents. A counting global operator new
// checks that such frames allocate nothing once warm (allocs_per_frame should read 0); the frame's
// draw list, built by a builder kept across frames as the presenter keeps one, is counted on its
// own (draw_list_allocs_per_frame, 0 once warm too).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "bench/support/counting_new.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/present/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/dice/dice_templates.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/stage/ui_grid.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr int kCells = 21;

struct Board {
    engine::HeadlessRunner runner;
    UiGrid* grid = nullptr;
    std::vector<std::unique_ptr<DiceClass>> dice;
    bool ok = false;

    Board()
    {
        const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
        engine::AssetStore::Main().SetContentRoot(root);
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        if (!Vessa::Tables::LoadFromResources().ok)
            return;
        engine::Screen::Reset();
        // The dice show their own pooled bodies in their cells.
        RegisterDiceTemplates(engine::AssetStore::Main());
        (void)ResourceController::instance();
        // A camera that sees every layer, so the bodies' sprites are in the draw list too.
        engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Board", 0));
        RegisterGridTemplates(engine::AssetStore::Main());
        engine::GameObject* board =
            engine::AssetStore::Main().Instantiate(stage_address::kGrid, canvas->GetTransform());
        grid = board ? board->GetComponent<UiGrid>() : nullptr;
        if (!grid)
            return;
        grid->Initialize(GridInfo{7, 3}, false);
        const auto& kinds = Vessa::Tables::Dice();
        for (int i = 0; i < kCells; ++i) {
            const Vessa::RowDice& row = *kinds.ElementAt(i % static_cast<int>(kinds.Count()));
            dice.push_back(std::make_unique<DiceClass>(row.Key, 1, 0, i));
            dice.back()->Initialize();
            grid->UpdateContent(std::nullopt, std::make_shared<DiceSlotContent>(dice.back().get()));
        }
        for (int i = 0; i < 30; ++i) // warm up: layout, list capacities
            Frame(i);
        ok = true;
    }

    void Frame(int frame)
    {
        // One cell lit and one content's state flipped each frame, so the layout and the draws
        // have work to do.
        const int at = frame % kCells;
        grid->Slots()[static_cast<std::size_t>(at)]->UpdateState(frame % 2 ? EGridSlotState::HIGHLIGHT_BUFF
                                                                           : EGridSlotState::NORMAL);
        grid->UpdateContentState(frame % 2 ? ESlotContentState::GHOST : ESlotContentState::NORMAL);
        engine::LayoutRebuilder::MarkLayoutForRebuild(grid->GetRectTransform());
        runner.Step(1);
    }
};

void BM_BoardFrame(benchmark::State& state)
{
    Board board;
    if (!board.ok) {
        state.SkipWithError("the board did not build");
        return;
    }
    engine::DrawListBuilder drawList;
    for (int i = 0; i < 3; ++i) // warm: the builder's lists take their sizes
        benchmark::DoNotOptimize(drawList.Build().size());
    long long frames = 0;
    long long drawAllocations = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        board.Frame(static_cast<int>(frames));
        g_counting = false;
        const long long stepped = g_allocations;
        g_counting = true;
        benchmark::DoNotOptimize(drawList.Build().size());
        g_counting = false;
        drawAllocations += g_allocations - stepped;
        ++frames;
    }
    const double count = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before - drawAllocations) / count);
    state.counters["draw_list_allocs_per_frame"] = benchmark::Counter(static_cast<double>(drawAllocations) / count);
    state.counters["cells"] = static_cast<double>(board.grid->Slots().size());
    int bodies = 0;
    for (const auto& dice : board.dice)
        bodies += dice->HeldActor() ? 1 : 0;
    state.counters["bodies"] = bodies;
    state.counters["draw_items"] = static_cast<double>(drawList.Build().size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane
