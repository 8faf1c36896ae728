// The ability page: four slot rows (the stat icon with its two scrolling copies, grade, value and
// lock, or the rank the slot needs), the unique-ability row (the stats it asks for, its own stat
// and value), the re-roll cost and button with the text that says why it is off.

#include <array>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"
#include "game/screens/lobby/dice/ui_tab_ability.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// Sizes here are fixed lengths, while the anchors further down are fractions of the parent. A
// resized panel therefore moves the rows apart or together but does not scale them.
constexpr float kFont = 36.0f;
constexpr float kSmallFont = 26.0f;
// Neighbouring rows sit 0.16 of the panel's height apart, so rows of 104 stay clear of each other
// only while the panel is at least 104 / 0.16 = 650 high. A change to either number has to be
// checked against the other.
constexpr float kSlotHeight = 104.0f;
// One number serves the icon's window, both scrolling copies and the offset of the second copy. In
// a window that reaches from -40 to 40, a copy centred at 80 covers 40 to 120, so it starts
// exactly at the edge. A smaller offset would show a strip of it at rest, a larger one would leave
// a gap between the copies.
constexpr float kIcon = 80.0f;

// Builds one row and binds it to its cell view. The binding paths are plain strings that start
// below "ability<index>" and repeat the nesting of the tree, so a node that is renamed or moved
// needs its path changed in the binding list, in the setup function and in the click binding
// alike.
ui::Node AbilitySlot(int index, float y)
{
    const engine::Vector2 iconAnchor{0.07f, 0.5f};
    // Each slot's lock has a name of its own, so that a touch by name finds one.
    const std::string lockName = "btnLock" + std::to_string(index);
    // goActive and goInactive both stretch over the whole body, and goInactive comes later among
    // the children. The frame stands first so that it is drawn behind both, and it takes no
    // raycasts, which leaves touches to the lock.
    return ui::Rect(
               "ability" + std::to_string(index),
               {ui::Rect("panelBody",
                         {
                             ui::Image("imgFrame").Stretch().Color({0.18f, 0.2f, 0.28f, 1.0f}).Raycast(false),
                             ui::Rect("goActive",
                                      {
                                          // The icon's window: during a re-roll the two copies scroll
                                          // through it, the main one over the icon at rest and the
                                          // other one icon higher; what leaves the window is cut off.
                                          ui::Rect("iconWindow",
                                                   {
                                                       ui::Image("iconStat").Stretch().Raycast(false),
                                                       ui::Image("iconBlurMain")
                                                           .Anchor({0.5f, 0.5f})
                                                           .Size({kIcon, kIcon})
                                                           .Color({1.0f, 1.0f, 1.0f, 0.0f})
                                                           .Raycast(false),
                                                       ui::Image("iconBlurSub")
                                                           .Anchor({0.5f, 0.5f})
                                                           .Position({0.0f, kIcon})
                                                           .Size({kIcon, kIcon})
                                                           .Color({1.0f, 1.0f, 1.0f, 0.0f})
                                                           .Raycast(false),
                                                   })
                                              .Anchor(iconAnchor)
                                              .Size({kIcon, kIcon})
                                              .With<engine::RectMask2D>(),
                                          ui::Text("txtTier")
                                              .Font(kFont)
                                              .Anchor({0.3f, 0.5f})
                                              .Size({260.0f, 60.0f})
                                              .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                          ui::Text("txtValue")
                                              .Font(kFont)
                                              .Anchor({0.6f, 0.5f})
                                              .Size({260.0f, 60.0f})
                                              .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                          ui::Button(lockName).Label("Lock").Anchor({0.9f, 0.5f}).Size({150.0f, 80.0f}),
                                      })
                                 .Stretch(),
                             ui::Rect("goInactive",
                                      {ui::Text("txtActiveCondition")
                                           .Font(kFont)
                                           .Anchor({0.5f, 0.5f})
                                           .Size({600.0f, 60.0f})
                                           .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                                 .Stretch()
                                 .With<UiLiesOver>(),
                         })
                    .Stretch()})
        .Anchor({0.5f, y})
        .Size({1000.0f, kSlotHeight})
        .Controller<UiDiceAbilityCellView>(
            {{"panelBody", &UiDiceAbilityCellView::PanelBody},
             {"panelBody/goActive", &UiDiceAbilityCellView::goActive},
             {"panelBody/goInactive", &UiDiceAbilityCellView::goInactive},
             {"panelBody/goActive/iconWindow/iconStat", &UiDiceAbilityCellView::iconStat},
             {"panelBody/goActive/txtTier", &UiDiceAbilityCellView::txtTier},
             {"panelBody/goActive/txtValue", &UiDiceAbilityCellView::txtValue},
             {"panelBody/goInactive/txtActiveCondition", &UiDiceAbilityCellView::txtActiveCondition},
             {"panelBody/goActive/" + lockName, &UiDiceAbilityCellView::btnLock}},
            [](UiDiceAbilityCellView& slot) {
                // The lock answers in both looks: its look says whether the slot is locked.
                if (UiButton* lock = slot.btnLock.Get())
                    lock->SetFocus();
                // The two blurred copies go into an indexed member, which the path list above does
                // not cover, so they are looked up by hand once the row exists.
                engine::Transform* root = slot.GetTransform();
                // The order is part of the contract: index 0 of IconStatBlurred is the copy that
                // lies over the resting icon, index 1 the one that starts an icon higher. Swapping
                // the names would swap the two copies for the cell view.
                const std::array<const char*, 2> names = {"iconBlurMain", "iconBlurSub"};
                // A copy that is not found leaves its entry as it was, and the other one is still
                // filled.
                for (std::size_t i = 0; i < names.size(); ++i)
                    if (engine::Transform* icon = root->Find(std::string("panelBody/goActive/iconWindow/") + names[i]))
                        slot.IconStatBlurred[i] = icon->GetGameObject()->GetComponent<engine::Image>();
            })
        .OnClick("panelBody/goActive/" + lockName, &UiDiceAbilityCellView::OnToggleLock);
}

// Its height is a fraction of the panel like that of the ability rows. The two condition icons are
// missing from the binding list because they are gathered into a list by the setup function.
ui::Node UniqueSlot(float y)
{
    // AbilityTabView finds this row again under exactly this name. With another name here the page
    // would still be drawn, but its UniqueAbilityCellViews would stay empty.
    return ui::Rect("uniqueAbility0",
                    {
                        ui::Image("imgOverlay").Stretch().Color({0.25f, 0.2f, 0.32f, 1.0f}).Raycast(false),
                        ui::Image("iconCondition0").Anchor({0.07f, 0.5f}).Size({kIcon, kIcon}).Raycast(false),
                        ui::Image("iconCondition1").Anchor({0.17f, 0.5f}).Size({kIcon, kIcon}).Raycast(false),
                        ui::Text("txtArrow", ">").Font(kFont).Anchor({0.27f, 0.5f}).Size({60.0f, 60.0f}),
                        ui::Image("imgAbilityStatIcon").Anchor({0.37f, 0.5f}).Size({kIcon, kIcon}).Raycast(false),
                        ui::Text("txtValue")
                            .Font(kFont)
                            .Anchor({0.7f, 0.5f})
                            .Size({500.0f, 60.0f})
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                    })
        .Anchor({0.5f, y})
        .Size({1000.0f, kSlotHeight})
        .Controller<UiDiceUniqueAbilityCellView>(
            {{"imgOverlay", &UiDiceUniqueAbilityCellView::ImgOverlay},
             {"imgAbilityStatIcon", &UiDiceUniqueAbilityCellView::ImgAbilityStatIcon},
             {"txtValue", &UiDiceUniqueAbilityCellView::TxtValue}},
            [](UiDiceUniqueAbilityCellView& slot) {
                // Filled from left to right, so entry 0 is the icon at 0.07 and entry 1 the one at
                // 0.17. An icon that is not found is skipped, which would move the later one up.
                for (const char* name : {"iconCondition0", "iconCondition1"})
                    if (engine::Transform* icon = slot.GetTransform()->Find(name))
                        slot.ConditionStatIcons.emplace_back(icon->GetGameObject()->GetComponent<engine::Image>());
            });
}

// Leaves the anchor unset, so the caller places the result.
ui::Node Cost(std::string name, engine::Vector2 size)
{
    // Both parts scale with the given size. For 300 by 70 the icon is 70 * 0.8 = 56 square and the
    // text 300 * 0.65 = 195 wide and 70 high.
    return ui::Rect(std::move(name),
                    {ui::Image("imgIcon").Anchor({0.15f, 0.5f}).Size({size.y * 0.8f, size.y * 0.8f}).Raycast(false),
                     ui::Text("txtValue").Font(kSmallFont).Anchor({0.62f, 0.5f}).Size({size.x * 0.65f, size.y})})
        .Size(size)
        .Controller<UiCurrencyCost>({{"imgIcon", &UiCurrencyCost::ImgIcon}, {"txtValue", &UiCurrencyCost::TxtValue}});
}

} // namespace

// Puts the rows, the cost and the button under one "viewRoot" panel, then binds the tab. The rows
// carry their own controllers, and the tab collects these from the built objects in its setup
// function.
ui::Node AbilityTabView(const std::string& name)
{
    std::vector<ui::Node> content;
    // The centres run down the panel in steps of 0.16: slot 0 at 0.91, slot 1 at 0.75, slot 2 at
    // 0.59, slot 3 at 0.43.
    for (int i = 0; i < AbilitySystem::kSlotCount; ++i)
        content.push_back(AbilitySlot(i, 0.91f - 0.16f * static_cast<float>(i)));
    // This is the next step of the same spacing, 0.43 - 0.16 = 0.27. A fifth ability slot would
    // land on this row, so a larger kSlotCount needs a new layout.
    content.push_back(UniqueSlot(0.27f));
    content.push_back(Cost("txtCost", {300.0f, 70.0f}).Anchor({0.2f, 0.1f}));
    // The two texts share a button 130 high. Centred at 0.68 and 0.22 of it they lie 59.8 apart,
    // more than half their summed heights (46), so they do not touch. The lower text starts with
    // no key and is bound as LocalizerInactiveBtn, which gives the tab access to it.
    content.push_back(ui::Button("btnRoll",
                                 {LocText("txtRoll", "ability_change", kFont)
                                      .Anchor({0.5f, 0.68f})
                                      .Size({380.0f, 56.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                  LocText("txtInactive", "", 22.0f)
                                      .Anchor({0.5f, 0.22f})
                                      .Size({380.0f, 36.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                          .Anchor({0.65f, 0.1f})
                          .Size({420.0f, 130.0f}));
    return ui::Rect(name, {ui::Panel("viewRoot", std::move(content))})
        .Stretch()
        .Controller<UiTabViewDiceAbility>(
            {{"viewRoot/txtCost", &UiTabViewDiceAbility::TxtCost},
             {"viewRoot/btnRoll", &UiTabViewDiceAbility::BtnRoll},
             {"viewRoot/btnRoll/txtInactive", &UiTabViewDiceAbility::LocalizerInactiveBtn}},
            [](UiTabViewDiceAbility& tab) {
                // The search starts at the page's own root, so each path needs the "viewRoot/"
                // prefix.
                engine::Transform* root = tab.GetTransform();
                // Appending in index order makes position i of AbilityCellViews the row
                // "ability<i>". That holds as long as no row is missing, since a skipped row would
                // shift those after it.
                for (int i = 0; i < AbilitySystem::kSlotCount; ++i)
                    if (engine::Transform* slot = root->Find("viewRoot/ability" + std::to_string(i)))
                        tab.AbilityCellViews.emplace_back(slot->GetGameObject()->GetComponent<UiDiceAbilityCellView>());
                if (engine::Transform* slot = root->Find("viewRoot/uniqueAbility0"))
                    tab.UniqueAbilityCellViews.emplace_back(
                        slot->GetGameObject()->GetComponent<UiDiceUniqueAbilityCellView>());
            })
        .OnClick("viewRoot/btnRoll", &UiTabViewDiceAbility::OnClickChangeAbility);
}

} // namespace korvane
