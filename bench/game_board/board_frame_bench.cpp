// A warm frame of the formation editor's board: the 7 x 3 grid from its template on a screen
// canvas, every cell holding one of 21 dice of the shipped tables and showing its pooled body
// (bodies reads 21), its layout rebuilt (a cell's
// state changes every frame) and the cells drawing their contents. A counting global operator new
// checks that such frames allocate nothing once warm (allocs_per_frame should read 0); the frame's
// draw list, built by a builder kept across frames as the presenter keeps one, is counted on its
// own (draw_list_allocs_per_frame, 0 once warm too).
//
// The same for the dice strip beside it: 200 dice in rows of five, a warm frame with a cell's
// state changing and the layout rebuilt (allocs_per_frame; its draw list counted on its own as
// above), and a frame that scrolls the list by part of a row, whose row views are recycled:
// row_views counts the row objects the list ever made, which stays at what one screen shows.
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
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/dice/dice_templates.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/stage/ui_dice_inventory.h"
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

// Steps the scene a frame at a time and builds its draw list with a builder kept across frames,
// counting the frame's allocations and the draw list's apart (allocs_per_frame,
// draw_list_allocs_per_frame).
template <class TScene> void CountFrames(benchmark::State& state, TScene& scene, engine::DrawListBuilder& drawList)
{
    for (int i = 0; i < 3; ++i) // warm: the builder's lists take their sizes
        benchmark::DoNotOptimize(drawList.Build().size());
    long long frames = 0;
    long long drawAllocations = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        scene.Frame(static_cast<int>(frames));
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
}

void BM_BoardFrame(benchmark::State& state)
{
    Board board;
    if (!board.ok) {
        state.SkipWithError("the board did not build");
        return;
    }
    engine::DrawListBuilder drawList;
    CountFrames(state, board, drawList);
    state.counters["cells"] = static_cast<double>(board.grid->Slots().size());
    int bodies = 0;
    for (const auto& dice : board.dice)
        bodies += dice->HeldActor() ? 1 : 0;
    state.counters["bodies"] = bodies;
    state.counters["draw_items"] = static_cast<double>(drawList.Build().size());
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

constexpr int kStripDice = 200;

struct Strip {
    engine::HeadlessRunner runner;
    UiDiceInventory* strip = nullptr;
    engine::ListView* list = nullptr;
    std::vector<std::unique_ptr<DiceClass>> dice;
    bool ok = false;

    Strip()
    {
        const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
        engine::AssetStore::Main().SetContentRoot(root);
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        if (!Vessa::Tables::LoadFromResources().ok)
            return;
        engine::Screen::Reset();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Strip", 0));
        RegisterGridTemplates(engine::AssetStore::Main());
        RegisterDiceInventoryTemplates(engine::AssetStore::Main());
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kDiceInventory, canvas->GetTransform());
        strip = object ? object->GetComponent<UiDiceInventory>() : nullptr;
        list = strip ? strip->Scroller.Get() : nullptr;
        if (!list)
            return;
        const auto& kinds = Vessa::Tables::Dice();
        std::vector<DiceClass*> shown;
        for (int i = 0; i < kStripDice; ++i) {
            const Vessa::RowDice& row = *kinds.ElementAt(i % static_cast<int>(kinds.Count()));
            dice.push_back(std::make_unique<DiceClass>(row.Key, 1 + i % 3, 0, i));
            dice.back()->Initialize();
            shown.push_back(dice.back().get());
        }
        strip->Initialize(shown);
        for (int i = 0; i < 30; ++i)
            Frame(i);
        ok = true;
    }

    // One visible cell's state flipped and the layout rebuilt.
    void Frame(int frame)
    {
        if (UiGridSlot* cell = strip->GetGridSlot({static_cast<float>(frame % 5), 0.0f}))
            cell->UpdateState(frame % 2 ? EGridSlotState::HIGHLIGHT_BUFF : EGridSlotState::NORMAL);
        engine::LayoutRebuilder::MarkLayoutForRebuild(strip->GetRectTransform());
        runner.Step(1);
    }

    // The list moved on by 37 units (wrapping at the end), so rows leave and enter the screen.
    void ScrollFrame(int frame)
    {
        const float span = list->ScrollSize();
        list->SetScrollPosition(span > 0.0f ? static_cast<float>(frame * 37 % static_cast<int>(span)) : 0.0f);
        runner.Step(1);
    }

    int RowViews() const
    {
        return static_cast<int>(list->Container()->GetComponentsInChildren<UiDiceInventoryCellView>(true).size());
    }
};

void BM_StripFrame(benchmark::State& state)
{
    Strip strip;
    if (!strip.ok) {
        state.SkipWithError("the strip did not build");
        return;
    }
    engine::DrawListBuilder drawList;
    CountFrames(state, strip, drawList);
    state.counters["rows"] = static_cast<double>(strip.strip->CellViewData().size());
    state.counters["row_views"] = static_cast<double>(strip.RowViews());
}
BENCHMARK(BM_StripFrame)->Unit(benchmark::kMicrosecond);

void BM_StripScrollFrame(benchmark::State& state)
{
    Strip strip;
    if (!strip.ok) {
        state.SkipWithError("the strip did not build");
        return;
    }
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        strip.ScrollFrame(static_cast<int>(frames));
        g_counting = false;
        ++frames;
    }
    const double count = static_cast<double>(frames ? frames : 1);
    state.counters["allocs_per_frame"] = benchmark::Counter(static_cast<double>(g_allocations - before) / count);
    state.counters["row_views"] = static_cast<double>(strip.RowViews());
}
BENCHMARK(BM_StripScrollFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane
