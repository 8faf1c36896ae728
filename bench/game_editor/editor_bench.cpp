// The formation editor of a player with 40 dice of the shipped tables, the first formation holding
// the royal master and four more, and the slot-effect gachas of the shipped tables: an opening of
// the editor (the HUD's data refilled, the five boards, the strip and the panels refilled, and the frame
// that draws the active formation), and a warm frame of a drag (a board dice held and moved from
// cell to cell, each frame hovering a new cell). A counting global operator new counts what each
// allocates: allocs_per_open counts the opening's first frame and the frames of the rest of its
// refresh (allocs_settle those frames alone), allocs_per_frame a drag frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/counting_new.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_hud.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr int kDice = 40;
// The frames an opening is given after its first for the rest of its refresh (its fade-in wait is a
// quarter second); they are not timed.
constexpr int kOpenFrames = 20;

struct Editor {
    engine::HeadlessRunner runner;
    std::unique_ptr<engine::UiTestDriver> ui;
    KorvanePlayer* player = nullptr;
    UiFormationPopup* popup = nullptr;
    UiHud* hud = nullptr;
    bool ok = false;

    Editor()
    {
        const std::filesystem::path root = KORVANE_BENCH_CONTENT_DIR;
        engine::AssetStore::Main().SetContentRoot(root);
        Pellam::Table::TableResources::SetByteSource(std::make_shared<Pellam::Table::FolderByteSource>(root));
        if (!Vessa::Tables::LoadFromResources().ok)
            return;
        engine::Screen::Reset();
        ui = std::make_unique<engine::UiTestDriver>(runner);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = ui::Build(ui::Canvas("Editor", 0));
        // The pointer selector that picks the cells up and carries them, as in the stage.
        auto* selector = engine::GameObject::Create("InputSelectController")->AddComponent<InputSelectController>();
        selector->SetGR(canvas->GetComponent<engine::GraphicRaycaster>());
        selector->Initialize();
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        DiceSystem& dice = player->MakeDiceSys();
        const auto& kinds = Vessa::Tables::Dice();
        const Vessa::RowDice* royal = nullptr;
        for (int i = 0; i < kDice; ++i) {
            const Vessa::RowDice& row = *kinds.ElementAt(i % static_cast<int>(kinds.Count()));
            DiceClass& added = dice.AddDice(std::make_unique<DiceClass>(row.Key, 1 + i % 3, 0, i));
            if (!royal && row.DiceType != EDiceType::NORMAL)
                royal = &row;
            (void)added;
        }
        player->MakeDiceInfoSys();
        FormationSystem& formations = player->MakeFormationSys();
        player->MakeSlotEffectGachaSys();
        std::vector<DiceDeployedData> board;
        int normals = 0;
        for (DiceClass* owned : dice.DiceList()) {
            const bool isRoyal = owned->Row() && owned->Row()->DiceType != EDiceType::NORMAL;
            if (isRoyal && board.empty())
                board.insert(board.begin(), DiceDeployedData(owned, formations.ActiveFormation().CenterCoord()));
            else if (!isRoyal && normals < 4)
                board.emplace_back(owned, GridCoordinate{normals++, 0});
        }
        formations.ActiveFormation().UpdateFormation(board);
        hud = engine::GameObject::Create("hud")->AddComponent<UiHud>();
        RegisterStageScreenTemplates(engine::AssetStore::Main());
        // Without the stage's popup controller the dice-info popup of a picked-up dice would take
        // the editor's place in its layer: the drag is measured without it.
        UiFormationPopup::SetDiceInfoView({});
        engine::GameObject* object =
            engine::AssetStore::Main().Instantiate(stage_address::kFormationPopup, canvas->GetTransform());
        popup = object ? object->GetComponent<UiFormationPopup>() : nullptr;
        if (!popup)
            return;
        for (int i = 0; i < 5; ++i) // warm up: the pools of the cells, the list capacities
            Open();
        popup->editFormationToggle.Get()->setIsOn(true);
        runner.Step(kOpenFrames);
        Open(); // and once with the strip on screen, whose rows the placing mode shows

        ok = popup->uiFormationGrid() != nullptr;
    }

    // The show with the HUD's data for an opening (reloaded as a new object) and the frame whose
    // end draws the active formation.
    void Show()
    {
        UiPopup::ShowPopup(popup, hud->FormationDataFor(popup), false, false, false);
        runner.Step(1);
    }
    // The rest of the refresh (the fade-in wait and the slot effects drawn).
    void Settle() { runner.Step(kOpenFrames); }
    void Open()
    {
        Show();
        Settle();
    }

    engine::Vector2 CellCenter(int h, int v) const
    {
        return *engine::UiTestDriver::ScreenCenterOf(popup->GetFormationSlot({float(h), float(v)})->GetGameObject());
    }
};

void BM_EditorOpen(benchmark::State& state)
{
    Editor editor;
    if (!editor.ok) {
        state.SkipWithError("the editor did not build");
        return;
    }
    long long opens = 0;
    long long settle = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        editor.Show();
        state.PauseTiming();
        const long long shown = g_allocations;
        editor.Settle();
        settle += g_allocations - shown;
        g_counting = false;
        state.ResumeTiming();
        ++opens;
    }
    const double count = static_cast<double>(opens ? opens : 1);
    state.counters["allocs_per_open"] = benchmark::Counter(static_cast<double>(g_allocations - before) / count);
    state.counters["allocs_settle"] = benchmark::Counter(static_cast<double>(settle) / count);
}
BENCHMARK(BM_EditorOpen)->Unit(benchmark::kMicrosecond);

void BM_EditorDragFrame(benchmark::State& state)
{
    Editor editor;
    if (!editor.ok) {
        state.SkipWithError("the editor did not build");
        return;
    }
    // A board dice picked up (held past the selection delay) and carried over the empty row below.
    editor.ui->Press(editor.CellCenter(0, 0));
    editor.ui->Step(30);
    std::vector<engine::Vector2> over;
    for (int h = 0; h < 7; ++h)
        over.push_back(editor.CellCenter(h, 2));
    for (int i = 0; i < 30; ++i) { // warm up
        editor.ui->Move(over[static_cast<std::size_t>(i % 7)]);
        editor.ui->Step(1);
    }
    long long frames = 0;
    const long long before = g_allocations;
    for (auto _ : state) {
        g_counting = true;
        editor.ui->Move(over[static_cast<std::size_t>(frames % 7)]);
        editor.ui->Step(1);
        g_counting = false;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(g_allocations - before) / static_cast<double>(frames ? frames : 1));
    state.counters["held"] = InputSelectController::HasInstance() && InputSelectController::instance()->Current();
}
BENCHMARK(BM_EditorDragFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace korvane
