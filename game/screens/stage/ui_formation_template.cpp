// The formation cell: the board's square cell with the master mark of the centre cell and the
// slot-effect visual, both hidden until the cell shows them, and the lock mark over everything.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_template_nodes.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

// Used for the cell's own size, the grid's cell size and BoardSize, which have to agree for a row
// to hold seven cells.
constexpr float kCellSize = 140.0f;

// The gap between neighbouring cells; BoardSize counts it and the layout applies it.
constexpr float kCellSpacing = 10.0f;
// Seven columns and three rows, shared by the board and by the small effect pattern, so both show
// the same shape.
constexpr GridInfo kBoard{7, 3};

// A reference a derived controller inherits from its base.
template <class Derived, class Base, class Field> constexpr Field Derived::*Inherited(Field Base::*field)
{
    return static_cast<Field Derived::*>(field);
}

// There is one gap fewer than there are cells: 7 * 140 + 6 * 10 = 1040 wide and 3 * 140 + 2 * 10 =
// 440 high. The page gets exactly this size.
engine::Vector2 BoardSize()
{
    const auto extent = [](int count) {
        return static_cast<float>(count) * kCellSize + static_cast<float>(count - 1) * kCellSpacing;
    };
    return {extent(kBoard.horizontalCount), extent(kBoard.verticalCount)};
}

// The three overlays ignore raycasts, so a touch on a marked or locked cell still reaches the
// cell's own image. goLock and Anim are declared in UiGridSlot and therefore go through Inherited,
// while goMaster and VfxSlotEffect are the formation slot's own.
ui::Node FormationSlotTemplate()
{
    return ui::Image("formation_gridblock")
        .Child(ui::Image("goMaster").Stretch({8, 8, 8, 8}).Color({0.95f, 0.8f, 0.3f, 1.0f}).Raycast(false).Hidden())
        .Child(ui::Image("VfxSlotEffect").Stretch().Color({0.6f, 0.4f, 1.0f, 0.5f}).Raycast(false).Hidden())
        .Child(ui::Image("goLock").Stretch().Color({0.1f, 0.1f, 0.1f, 0.6f}).Raycast(false).Hidden())
        .Anchor({0.5f, 0.5f})
        .Size({kCellSize, kCellSize})
        .Color({0.85f, 0.8f, 0.7f, 1.0f})
        .With<engine::Animator>([](engine::Animator& animator) {
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kGridSlotAnimator));
        })
        .Controller<UiFormationSlot>({{"goLock", Inherited<UiFormationSlot>(&UiGridSlot::goLock)},
                                      {".", Inherited<UiFormationSlot>(&UiGridSlot::Anim)},
                                      {"goMaster", &UiFormationSlot::goMaster},
                                      {"VfxSlotEffect", &UiFormationSlot::VfxSlotEffect}});
}

} // namespace

// The tab's page holds the board, which lays its pooled cells out in rows of seven.
ui::Node FormationTabNode(std::string name)
{
    // The caller picks only the page's name; the inner name uiFormationGrid stays fixed, so the
    // reference below resolves for the popup's formation_0 as well as for the registered
    // formation_tab.
    return ui::Rect(std::move(name))
        .Anchor({0.5f, 0.5f})
        .Size(BoardSize())
        .Child(ui::GridLayout("uiFormationGrid", {kCellSize, kCellSize})
                   .Stretch()
                   .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
                   .Configure<engine::GridLayoutGroup>(
                       [](engine::GridLayoutGroup& layout) {
                           // Must be the spacing BoardSize reckons with. At 12 instead of 10,
                           // seven cells would need 1052 and no longer fit the 1040 of the page.
                           layout.SetSpacing({kCellSpacing, kCellSpacing});
                       },
                       "space the cells")
                   .Controller<UiFormationGrid>({{".", Inherited<UiFormationGrid>(&UiGrid::GridLayoutGroup)}},
                                                [](UiFormationGrid& grid) { grid.Info = kBoard; }))
        .Controller<UiFormation>({{"uiFormationGrid", &UiFormation::FormationGrid}});
}

namespace {

// The pattern has its own cell size and gap but takes its counts from kBoard.
constexpr float kPatternCellSize = 48.0f;
constexpr float kPatternSpacing = 4.0f;

// The cell's root draws nothing itself; what is seen is imgBg, which the controller holds.
ui::Node PatternCellTemplate()
{
    return ui::Rect("formation_effect_cell")
        .Size({kPatternCellSize, kPatternCellSize})
        .Child(ui::Image("imgBg").Stretch().Raycast(false))
        .Controller<UiFormationEffectExpressionCell>({{"imgBg", &UiFormationEffectExpressionCell::imgBg}});
}

// The pattern over a 7 x 3 board of small cells.
ui::Node PatternTemplate()
{
    const auto extent = [](int count) {
        // Comes to 7 * 48 + 6 * 4 = 360 wide and 3 * 48 + 2 * 4 = 152 high.
        return static_cast<float>(count) * kPatternCellSize + static_cast<float>(count - 1) * kPatternSpacing;
    };
    return ui::GridLayout("formation_effect_info", {kPatternCellSize, kPatternCellSize})
        .Anchor({0.5f, 0.5f})
        .Size({extent(kBoard.horizontalCount), extent(kBoard.verticalCount)})
        .Configure<engine::GridLayoutGroup>(
            [](engine::GridLayoutGroup& layout) {
                // The same gap as in extent above, or the rows would not come out at seven cells.
                layout.SetSpacing({kPatternSpacing, kPatternSpacing});
            },
            "space the cells")
        .Controller<UiFormationEffectInfo>(
            {ui::CellTemplate(std::string(stage_address::kFormationEffectCell), &UiFormationEffectInfo::cellPrefab),
             {".", &UiFormationEffectInfo::gridLayout}},
            [](UiFormationEffectInfo& view) { view.gridSize = kBoard; });
}

} // namespace

// The pattern names its cell by address, so the two are registered together and an opened pattern
// can find its cell.
void RegisterFormationEffectTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(stage_address::kFormationEffectCell), PatternCellTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kFormationEffectInfo), PatternTemplate);
}

// Registers the board's cell and the page, then the effect templates, so one call covers
// everything in the formation view.
void RegisterFormationTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(stage_address::kFormationGridBlock), FormationSlotTemplate);
    // Wrapped in a lambda because FormationTabNode needs a name and a template builder takes no
    // arguments.
    ui::RegisterTemplate(store, std::string(stage_address::kFormationTab),
                         [] { return FormationTabNode("formation_tab"); });
    RegisterFormationEffectTemplates(store);
}

} // namespace korvane
