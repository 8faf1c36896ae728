// The formation editor's template, top to bottom: the five formation tabs over the paged boards,
// the royal count with the automatic formation and merge buttons, the two edit-mode toggles, and
// below them either the dice strip with its filter panel, sort and filter buttons, or the
// slot-effect panel with the ticket counter; the start button sits in the bottom corner. The two
// lower panels share their place and are never shown together.
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_template_nodes.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/drag_detection.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane {

// Called from SlotEffectPanel once the grid's object exists. The caller dereferences the result at
// once, so this must return a grid.
UiGrid* MakeSlotEffectGrid(engine::GameObject& object);

namespace {

// The tabs, the pages and the wiring loop all count to this number, and their names are numbered
// from 0. FormationTab's anchors also assume five: with steps of 0.2, a sixth tab would land at
// 1.1, outside the group.
constexpr int kFormationCount = 5;
// Both the scroller's own size and the layout size of each page, so one page fills the view
// exactly. The 7 x 3 board inside a page measures 1040 x 440 and leaves a margin of 20 on each
// side.
constexpr engine::Vector2 kPageSize{1080.0f, 480.0f};
// The tab group is made 5 * 180 = 900 wide, so the anchor step of 0.2 is again 180 and
// neighbouring tabs touch without overlapping.
constexpr engine::Vector2 kTabSize{180.0f, 80.0f};
constexpr engine::Vector2 kButtonSize{300.0f, 100.0f};
constexpr engine::Vector2 kToggleSize{400.0f, 90.0f};
// Shared by InventoryGo and SlotBuffGo, which also use the same anchor, so switching the edit mode
// swaps one panel for the other in place.
constexpr engine::Vector2 kPanelSize{1080.0f, 980.0f};
// The height has to stay within the 380 of slotEffectRect, which the grid stretches over.
constexpr engine::Vector2 kGachaCellSize{240.0f, 360.0f};
constexpr const char* kPopupAnimator = "Animator/formation_popup.controller";

// The address of an inherited member has the base class's pointer type, even when it is written
// through the derived class, while a reference list wants pointers into the controller's own
// class. Only Derived is named at the call; Base and Field are deduced from the argument.
template <class Derived, class Base, class Field> constexpr Field Derived::*Inherited(Field Base::*field)
{
    return static_cast<Field Derived::*>(field);
}

// One state of a two-state control: a coloured background with its caption as a child, so that
// showing or hiding the named node takes the caption along.
ui::Node Look(const char* name, engine::Color color, const char* text)
{
    return ui::Image(name).Stretch().Color(color).Child(
        ui::Text("txtLabel", text).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
}

// Index 0 gives "tab_0" with the caption "1" at anchor 0.1, and index 4 gives "tab_4" with the
// caption "5" at 0.9. The node name counts from 0 because the popup's wiring step looks the tab up
// by it; only the caption counts from 1.
ui::Node FormationTab(int index)
{
    const std::string number = std::to_string(index + 1);
    return ui::Tab("tab_" + std::to_string(index),
                   ui::Image("goSelect").Stretch().Color({0.95f, 0.8f, 0.3f, 1.0f}).Raycast(false),
                   ui::Image("goUnSelect").Stretch().Color({0.4f, 0.4f, 0.45f, 1.0f}).Raycast(false))
        .Child(ui::Text("txtTab", number).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER))
        .Anchor({0.1f + 0.2f * static_cast<float>(index), 0.5f})
        .Size(kTabSize);
}

ui::Node FormationPager()
{
    std::vector<ui::Node> pages;
    // The board is built in place from FormationTabNode under the name formation_0 to formation_4,
    // and the wiring step in FormationPopupTemplate finds each page by that name.
    for (int i = 0; i < kFormationCount; ++i)
        pages.push_back(FormationTabNode("formation_" + std::to_string(i)).LayoutSize(kPageSize.x, kPageSize.y));
    ui::Node content = ui::HorizontalLayout("Content", std::move(pages)).Stretch().ExpandChildren(false, true);
    // The scroller controller refers to the drag detection through ".", the object itself, so
    // DragDetectionInRect has to be added to this same node. The node names matter as well: the
    // wiring step reaches the pages through FormationScroller/Viewport/Content.
    return ui::ScrollView<UiScrollRect>("FormationScroller", std::move(content), false)
        .With<DragDetectionInRect>()
        .Controller<UiTabViewScrollerDragHandled>(
            {{".", Inherited<UiTabViewScrollerDragHandled>(&UIScrollToSelectionDragHandled::DragDetection)}},
            [](UiTabViewScrollerDragHandled& scroller) {
                // Has to match the horizontal layout of the pages above.
                scroller.scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
            })
        .Anchor({0.5f, 0.78f})
        .Size(kPageSize);
}

// Both looks carry the same caption, so switching the toggle changes only its colour. The height
// is fixed here and the caller gives just x, which keeps the two toggles on one line.
ui::Node EditToggle(const char* name, const char* text, float x)
{
    return ui::Toggle(name, Look("goActive", {0.95f, 0.8f, 0.3f, 1.0f}, text),
                      Look("goDisable", {0.35f, 0.35f, 0.4f, 1.0f}, text))
        .Anchor({x, 0.555f})
        .Size(kToggleSize);
}

// The strip, the filter panel over it, and the sort and filter buttons beside it.
ui::Node InventoryPanel()
{
    // Built hidden, like SlotBuffGo, so neither panel shows until the popup's code picks one. The
    // two sort buttons stretch over the same place and the grade button starts hidden, so at first
    // only the level button can be seen and pressed.
    return ui::Rect("InventoryGo",
                    {
                        FilterViewNode("filterView").Anchor({0.5f, 0.86f}),
                        DiceInventoryNode("uiDiceInventory").Anchor({0.27f, 0.35f}),
                        ui::Rect("goPanelSortBtns",
                                 {ui::Rect("sortBtnGroup",
                                           {ui::Button("btnSortLevel").Label("Level").Stretch(),
                                            ui::Button("btnSortGrade").Label("Grade").Stretch().Hidden()})
                                      .Stretch()
                                      .With<UiButtonGroup>()})
                            .Anchor({0.8f, 0.62f})
                            .Size(kButtonSize),
                        ui::OnOff("onoffFilter", Look("On", {0.95f, 0.8f, 0.3f, 1.0f}, "Filter"),
                                  Look("Off", {0.35f, 0.35f, 0.4f, 1.0f}, "Filter"))
                            .Anchor({0.8f, 0.47f})
                            .Size(kButtonSize)
                            .After([](ui::BuildContext&, engine::GameObject& object) {
                                // A tap turns the filter panel on or off.
                                if (auto* onOff = object.GetComponent<UiOnOff>())
                                    onOff->RaycastTarget = true;
                            }),
                    })
        .Anchor({0.5f, 0.26f})
        .Size(kPanelSize)
        .Hidden();
}

// The gacha cells in one row, and the ticket counter under them.
ui::Node SlotEffectPanel()
{
    // The grid component is added in the After step because MakeSlotEffectGrid needs the finished
    // object, which a node does not have while it is being described.
    ui::Node grid =
        ui::GridLayout("uiSlotBuffGrid", kGachaCellSize)
            .Stretch()
            .ChildAlignment(engine::EChildAlignment::MIDDLE_CENTER)
            .After([](ui::BuildContext& context, engine::GameObject& object) {
                // This grid does not come from a Controller call, so its references are bound by
                // hand: the cell template by its address, and the layout group, which sits on this
                // same object, through ".".
                UiGrid* grid = MakeSlotEffectGrid(object);
                ui::Node::BindInto(context, object, *grid,
                                   ui::References<UiGrid>{ui::CellTemplate(std::string(stage_address::kSlotEffectGacha),
                                                                           &UiGrid::GridSlot),
                                                          {".", &UiGrid::GridLayoutGroup}});
            });
    // The nesting and the names here make up the paths in the popup's reference list, such as
    // SlotBuffGo/goPanelCurrency/currencyGold. Moving or renaming a node means changing its path
    // there too.
    return ui::Rect("SlotBuffGo",
                    {
                        ui::Rect("slotEffectRect", {std::move(grid)}).Anchor({0.5f, 0.7f}).Size({1000.0f, 380.0f}),
                        ui::Rect("goPanelCurrency", {ui::Currency("currencyGold", "slot_effect_ticket")})
                            .Anchor({0.5f, 0.45f})
                            .Size({320.0f, 90.0f}),
                    })
        .Anchor({0.5f, 0.26f})
        .Size(kPanelSize)
        .Hidden();
}

// Describes the whole tree first, then gives the root its animator, pairs tabs with boards, binds
// the popup's references and connects the buttons. Reference and click paths start at the root and
// must follow the node names used by the helpers above. The root is hidden, so a new instance
// stays out of sight until it is opened.
ui::Node FormationPopupTemplate()
{
    std::vector<ui::Node> tabs;
    for (int i = 0; i < kFormationCount; ++i)
        tabs.push_back(FormationTab(i));
    // The editor takes the touches on its own controls only: beside them they reach the HUD's
    // buttons under it (pause, home).
    return ui::Panel(
               "popupFormation",
               {
                   // Left of the HUD's pause button, which stays pressable beside the tabs.
                   ui::TabGroup("FormationTabGroup", std::move(tabs))
                       .Anchor({0.43f, 0.95f})
                       .Size({5 * kTabSize.x, kTabSize.y}),
                   FormationPager(),
                   ui::Rect("goLimitRoyal",
                            {ui::Text("txtLimitRoyal", "0 / 1").Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.15f, 0.62f})
                       .Size({240.0f, 70.0f}),
                   ui::Button("btnAutoFormation").Label("Auto").Anchor({0.5f, 0.62f}).Size(kButtonSize),
                   ui::Button("btnAutoMerge").Label("Merge").Anchor({0.83f, 0.62f}).Size(kButtonSize),
                   EditToggle("editFormationToggle", "Dice", 0.25f),
                   EditToggle("editSlotBuffToggle", "Effects", 0.75f),
                   InventoryPanel(),
                   SlotEffectPanel(),
                   ui::Button("btnVantle").Label("Start").Anchor({0.8f, 0.15f}).Size({300.0f, 120.0f}),
               })
        .With<engine::Animator>([](engine::Animator& animator) {
            // Loaded from the main asset store, whichever store the template was registered in, so
            // the controller has to be found there.
            animator.SetRuntimeAnimatorController(
                engine::AnimatorController::Load(engine::AssetStore::Main(), kPopupAnimator));
        })
        .After([](ui::BuildContext& context, engine::GameObject& object) {
            // Tab i shows the board of formation i.
            for (int i = 0; i < kFormationCount; ++i) {
                // BindInto writes through pointers to members, so this small struct serves as its
                // target. It is made anew for each tab, so no pointer from the previous round can
                // be left in it.
                struct Parts {
                    UiTab* tab = nullptr;
                    UiFormation* view = nullptr;
                } parts;
                const std::string index = std::to_string(i);
                // For i = 2 this finds FormationTabGroup/tab_2 and
                // FormationScroller/Viewport/Content/formation_2.
                ui::Node::BindInto(
                    context, object, parts,
                    ui::References<Parts>{{"FormationTabGroup/tab_" + index, &Parts::tab},
                                          {"FormationScroller/Viewport/Content/formation_" + index, &Parts::view}});
                // A failed lookup can leave a part null, and the line below dereferences the tab.
                // The return leaves the whole step, so the tabs after this one stay unpaired too.
                if (context.Failed())
                    return;
                // The tab carries its board from here on, so a selected tab leads straight to the
                // formation view it stands for.
                parts.tab->view = parts.view;
            }
        })
        .Controller<UiFormationPopup>(
            {{"FormationTabGroup", &UiFormationPopup::FormationTabGroup},
             {"FormationScroller", &UiFormationPopup::FormationScroller},
             {"SlotBuffGo/slotEffectRect/uiSlotBuffGrid", &UiFormationPopup::uiSlotBuffGrid},
             {"SlotBuffGo/slotEffectRect", &UiFormationPopup::slotEffectRect},
             {"InventoryGo/uiDiceInventory", &UiFormationPopup::uiDiceInventory},
             {"editFormationToggle", &UiFormationPopup::editFormationToggle},
             {"editSlotBuffToggle", &UiFormationPopup::editSlotBuffToggle},
             {"InventoryGo", &UiFormationPopup::InventoryGo},
             {"SlotBuffGo", &UiFormationPopup::SlotBuffGo},
             {"SlotBuffGo/goPanelCurrency", &UiFormationPopup::goPanelCurrency},
             {"SlotBuffGo/goPanelCurrency/currencyGold", &UiFormationPopup::currencyGold},
             {"InventoryGo/goPanelSortBtns", &UiFormationPopup::goPanelSortBtns},
             {"InventoryGo/goPanelSortBtns/sortBtnGroup", &UiFormationPopup::sortBtnGroup},
             {"goLimitRoyal/txtLimitRoyal", &UiFormationPopup::txtLimitRoyal},
             {"InventoryGo/onoffFilter", &UiFormationPopup::onoffFilter},
             {"InventoryGo/filterView", &UiFormationPopup::filterView},
             {"btnVantle", &UiFormationPopup::btnVantle}},
            [](UiFormationPopup& popup) {
                // Indexed by effect tier - 1: tiers 1 and 2 share the first sound, and tier 3
                // reads entry 2, the rank-up sound. A fifth tier would need a fifth entry.
                popup.sfxBySlotEffect = {"Sound/fx_gacha_open.wav", "Sound/fx_gacha_open.wav",
                                         "Sound/fx_dice_rankup.wav", "Sound/fx_dice_rankup.wav"};
                // Entry 0 is the step sound of a normal roll and entry 1 that of a special roll.
                popup.sfxSlotEffectRolling = {"Sound/fx_ui_click.wav", "Sound/fx_ui_button_click_1.wav"};
            })
        .OnClick("btnVantle", &UiFormationPopup::OnVantle)
        .OnClick("btnAutoFormation", &UiFormationPopup::OnClickAutoFormation)
        .OnClick("btnAutoMerge", &UiFormationPopup::OnClickAutoMerge)
        .OnClick("InventoryGo/goPanelSortBtns/sortBtnGroup/btnSortLevel", &UiFormationPopup::OnClickSortLevel)
        .OnClick("InventoryGo/goPanelSortBtns/sortBtnGroup/btnSortGrade", &UiFormationPopup::OnClickSortGrade)
        .With<UiLiesOver>()
        .Hidden();
}

} // namespace

// Hands over the builder function rather than a finished node. Only the popup is registered here;
// the slot-effect cell is named by its address and needs a registration of its own.
void RegisterFormationPopupTemplate(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(stage_address::kFormationPopup), FormationPopupTemplate);
}

} // namespace korvane
