// The board and its cell: the cell is a square that takes the touch, with its lock mark over it
// and an animator playing its shown state; the board lays its cells out in rows of seven.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/render/particle_system.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_icon_border_effect.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr float kCellSize = 140.0f;
constexpr float kCellSpacing = 10.0f;
// One source for both the board's rect in BoardSize and the Info handed to UiGrid, so the drawn
// size and the counts the grid works with change together.
constexpr GridInfo kBoard{7, 3};

// There is one gap fewer than there are cells in each direction. Seven columns give 7 * 140 + 6 *
// 10 = 1040 and three rows give 3 * 140 + 2 * 10 = 440. A count of zero would come out as -10, so
// both counts have to be at least one.
engine::Vector2 BoardSize()
{
    const auto extent = [](int count) {
        return static_cast<float>(count) * kCellSize + static_cast<float>(count - 1) * kCellSpacing;
    };
    return {extent(kBoard.horizontalCount), extent(kBoard.verticalCount)};
}

ui::Node FadeParticles(std::string name)
{
    return ui::Rect(std::move(name)).With<engine::ParticleSystem>([](engine::ParticleSystem& particles) {
        // Neither play-on-awake nor looping: waking the cell starts no burst, and one that is
        // started runs for its half second and ends by itself.
        particles.SetPlayOnAwake(false);
        particles.SetLoop(false);
        particles.SetDuration(0.5f);
    });
}

// Hidden until the cell's slot-effect states show it.
ui::Node BorderEffect()
{
    // Both images refuse raycasts, so a touch on them still reaches the cell's own image
    // underneath. The icon is inset 16 units on each side while the overlay reaches the panel's
    // edges.
    return ui::Panel("iconBorderEffect")
        .Add({
            ui::Image("imgIcon").Stretch({16, 16, 16, 16}).Raycast(false),
            ui::Image("imgIconOverlay").Stretch().Raycast(false),
            FadeParticles("fadeIn"),
            FadeParticles("fadeOut"),
        })
        .Controller<UiIconBorderEffect>({{"imgIcon", &UiIconBorderEffect::imgIcon},
                                         {"imgIconOverlay", &UiIconBorderEffect::imgIconOverlay},
                                         {"fadeIn", &UiIconBorderEffect::fadeIn},
                                         {"fadeOut", &UiIconBorderEffect::fadeOut}});
}

// The lock is added after the border effect and lets touches through. The "." entry binds to the
// root node itself, so the animator has to sit here and not on a child.
ui::Node GridSlotTemplate()
{
    return ui::Image("grid_slot")
        .Child(BorderEffect())
        .Child(ui::Image("goLock").Stretch().Color({0.1f, 0.1f, 0.1f, 0.6f}).Raycast(false).Hidden())
        .Anchor({0.5f, 0.5f})
        .Size({kCellSize, kCellSize})
        .Color({0.85f, 0.8f, 0.7f, 1.0f})
        .With<engine::Animator>([](engine::Animator& animator) {
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kGridSlotAnimator));
        })
        .Controller<UiGridSlot>({{"goLock", &UiGridSlot::goLock},
                                 {".", &UiGridSlot::Anim},
                                 {"iconBorderEffect", &UiGridSlot::iconBorderEffect}});
}

ui::Node GridTemplate()
{
    return ui::GridLayout("grid", {kCellSize, kCellSize})
        .Anchor({0.5f, 0.5f})
        .Size(BoardSize())
        .Configure<engine::GridLayoutGroup>(
            [](engine::GridLayoutGroup& layout) {
                // Must be the spacing BoardSize counted with; a wider gap would no longer fit
                // seven cells into the 1040 units.
                layout.SetSpacing({kCellSpacing, kCellSpacing});
            },
            "space the cells")
        .Controller<UiGrid>({ui::CellTemplate(std::string(stage_address::kGridSlot), &UiGrid::GridSlot),
                             {".", &UiGrid::GridLayoutGroup}},
                            [](UiGrid& grid) { grid.Info = kBoard; });
}

} // namespace

void RegisterGridTemplates(engine::AssetStore& store)
{
    // The board names its cell by this same address, so both registrations belong together.
    ui::RegisterTemplate(store, std::string(stage_address::kGridSlot), GridSlotTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kGrid), GridTemplate);
}

} // namespace korvane
