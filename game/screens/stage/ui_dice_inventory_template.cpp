// The dice strip: a vertical recycling list of rows 100 high, each a line of five square strip
// cells; swipes over the strip fling the list, and the list's recycled rows hide their dice.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/core/input/swipe_detection.h"
#include "game/screens/stage/stage_template_nodes.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane {
namespace {

constexpr float kCellSize = 90.0f;
constexpr float kCellSpacing = 10.0f;
constexpr int kColumns = 5;
// Five cells and the four gaps between them: 5 * 90 + 4 * 10 = 490. CellViewTemplate gives each
// row exactly this width, so a change to the column count, cell size or spacing has to go through
// these constants.
constexpr float kRowWidth = kColumns * kCellSize + (kColumns - 1) * kCellSpacing;
// The strip is 30 wider than a row (520 against 490) and five rows high, which at 100 a row makes
// 500.
constexpr engine::Vector2 kStripSize{kRowWidth + 30.0f, 5 * UiDiceInventory::kRowSize};

// A reference a derived controller inherits from its base.
template <class Derived, class Base, class Field> constexpr Field Derived::*Inherited(Field Base::*field)
{
    // &UiGridSlot::goLock has the type of a pointer into UiGridSlot, even when it is written for a
    // derived class. The cast turns it into a pointer into Derived, so that it can stand in that
    // controller's reference list.
    return static_cast<Field Derived::*>(field);
}

// The lock overlay starts hidden and takes no raycasts, so when it is shown a touch still lands on
// the slot image beneath it. Both references are declared in UiGridSlot, hence the Inherited
// casts.
ui::Node InventorySlotTemplate()
{
    return ui::Image("dice_inventory_slot")
        .Child(ui::Image("goLock").Stretch().Color({0.1f, 0.1f, 0.1f, 0.6f}).Raycast(false).Hidden())
        .Anchor({0.5f, 0.5f})
        .Size({kCellSize, kCellSize})
        .Color({0.78f, 0.74f, 0.66f, 1.0f})
        .With<engine::Animator>([](engine::Animator& animator) {
            // The controller is loaded from the main store, not from the store passed to
            // RegisterDiceInventoryTemplates, so its address has to resolve there.
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), stage_address::kGridSlotAnimator));
        })
        .Controller<UiInventorySlot>({{"goLock", Inherited<UiInventorySlot>(&UiGridSlot::goLock)},
                                      {".", Inherited<UiInventorySlot>(&UiGridSlot::Anim)}});
}

// One list row. The grid stretches over the whole row; a cell of 90 centred in a height of 100
// leaves 5 above and 5 below.
ui::Node CellViewTemplate()
{
    return ui::Rect("dice_inventory_cellview")
        .Size({kRowWidth, UiDiceInventory::kRowSize})
        .Child(ui::GridLayout("Grid", {kCellSize, kCellSize})
                   .Stretch()
                   .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
                   .Configure<engine::GridLayoutGroup>(
                       [](engine::GridLayoutGroup& layout) {
                           layout.SetSpacing({kCellSpacing, kCellSpacing});
                       },
                       "space the cells")
                   .Controller<UiGrid>({ui::CellTemplate(std::string(stage_address::kInventorySlot), &UiGrid::GridSlot),
                                        {".", &UiGrid::GridLayoutGroup}},
                                       [](UiGrid& grid) {
                                           // One line of kColumns slots per row view. It has to
                                           // agree with kRowWidth, which has room for just that
                                           // many.
                                           grid.Info = GridInfo{kColumns, 1};
                                       }))
        .Controller<UiDiceInventoryCellView>({{"Grid", &UiDiceInventoryCellView::Grid}});
}

} // namespace

ui::Node DiceInventoryNode(std::string name)
{
    return ui::Rect(std::move(name))
        .Anchor({0.5f, 0.5f})
        .Size(kStripSize)
        .With<SwipeDetection>()
        .Child(ui::ScrollList("Scroller").Stretch())
        .Controller<UiDiceInventory>(
            {{"Scroller", &UiDiceInventory::Scroller},
             {".", &UiDiceInventory::swipeDetection},
             ui::CellTemplate(std::string(stage_address::kDiceInventoryCellView), &UiDiceInventory::_prefab)},
            [](UiDiceInventory& strip) {
                // Both Get() results are used without a check, so the references listed above must
                // be bound before this setup runs.
                strip.swipeDetection.Get()->swipePerformed.Connect(engine::BindLive(
                    &strip, [](UiDiceInventory& live, engine::Vector2 delta) { live.OnSwipeDetected(delta); }));
                engine::ListView* list = strip.Scroller.Get();
                list->CellViewWillRecycle().Connect(
                    engine::BindLive(&strip, [](UiDiceInventory& live, engine::ListCellView* view) {
                        live.OnCellViewWillRecycle(view);
                    }));
                list->CellViewVisibilityChanged().Connect(
                    engine::BindLive(&strip, [](UiDiceInventory& live, engine::ListCellView* view) {
                        live.OnCellViewVisibilityChanged(view);
                    }));
            });
}

void RegisterDiceInventoryTemplates(engine::AssetStore& store)
{
    // The templates find each other by address: the strip names the row view as its cell, and the
    // row's grid names the slot. All three registrations are therefore needed for a filled strip.
    ui::RegisterTemplate(store, std::string(stage_address::kInventorySlot), InventorySlotTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kDiceInventoryCellView), CellViewTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kDiceInventory),
                         [] { return DiceInventoryNode("dice_inventory"); });
}

} // namespace korvane
