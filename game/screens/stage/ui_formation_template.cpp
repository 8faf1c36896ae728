// The formation cell: the board's square cell with the master mark of the centre cell and the
// slot-effect visual, both hidden until the cell shows them, and the lock mark over everything.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr float kCellSize = 140.0f;

// A reference the cell inherits from the grid cell.
template <class Field> constexpr Field UiFormationSlot::*Inherited(Field UiGridSlot::*field)
{
    return static_cast<Field UiFormationSlot::*>(field);
}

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
        .Controller<UiFormationSlot>({{"goLock", Inherited(&UiGridSlot::goLock)},
                                      {".", Inherited(&UiGridSlot::Anim)},
                                      {"goMaster", &UiFormationSlot::goMaster},
                                      {"VfxSlotEffect", &UiFormationSlot::VfxSlotEffect}});
}

} // namespace

void RegisterFormationTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(stage_address::kFormationGridBlock), FormationSlotTemplate);
}

} // namespace korvane
