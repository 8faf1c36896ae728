// The dungeon screens' templates. The popup lists its cards from the top under its title, with a
// close button; a card shows the dungeon's picture at its left, its name, tickets and the rewards
// of the stage in view at its right, and the arrows, start and sweep buttons along its bottom; the
// lock cover and the recharge panel lie over it. The sweep popup shows the tickets, the stage and
// the rewards over a sweep button.
#include <utility>

#include "engine/assets/asset_store.h"
#include "engine/ui/image.h"
#include "game/screens/lobby/meta/ui_dungeon.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// CellViewTemplate uses this for both the rect and the layout size, so the list reserves exactly
// what the card covers. The popup's scroll view is 980 wide, which leaves 20 units beside the
// card. The separator repeats the 960 as a literal and has to change along with it.
constexpr engine::Vector2 kCardSize{960.0f, 520.0f};
const engine::Color kCardColor{0.16f, 0.18f, 0.26f, 1.0f};
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
const engine::Color kButtonColor{0.25f, 0.55f, 0.35f, 1.0f};
const engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.7f};

// Stretches the label over the button's picture, so an anchor or size the caller gave the label is
// replaced and a font is all it needs to bring. The picture has its raycast off, which leaves
// touch to the button node. The name becomes a path segment and must match the field maps and
// OnClick paths of the template that uses it.
ui::Node Button(std::string name, ui::Node label, engine::Vector2 anchor, engine::Vector2 size)
{
    return ui::Button(std::move(name),
                      {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                       std::move(label).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Anchor(anchor)
        .Size(size);
}

// The row is built without children, and the group controller sits on the row node itself. The
// card and the sweep popup bind a field to that node by its name, rtGroupReward in one and
// rewardGroup in the other.
ui::Node RewardRow(std::string name)
{
    return ui::HorizontalLayout(std::move(name)).Controller<reward_views::UiRewardSimpleGroup>();
}

// Builds the recharge panel with a controller of its own, so its purchase click does not go
// through the card's OnClick list. Two controllers nest here: UiCurrencyCost sits on currencyCost
// and looks up ImgIcon and TxtValue from there, while the outer one counts its paths from
// uiChargePurchase and needs the full goBtnPanel/btnPurchase/currencyCost. Moving a node to
// another parent changes these paths.
ui::Node ChargePurchaseNode()
{
    return ui::Rect(
               "uiChargePurchase",
               {
                   ui::Image("imgPanel").Stretch().Color(kPanelColor),
                   LocText("localPurchaseInfo", "info_popup_dungeon_purchase_2", 26.0f)
                       .Anchor({0.5f, 0.78f})
                       .Size({560.0f, 70.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   LocText("localRemainPurchase", "info_dungeon_remain_ticket", 24.0f)
                       .Anchor({0.5f, 0.55f})
                       .Size({560.0f, 40.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::Rect(
                       "goBtnPanel",
                       {ui::Button(
                            "btnPurchase",
                            {ui::Image("imgBtn").Stretch().Color(kButtonColor).Raycast(false),
                             ui::Rect("currencyCost",
                                      {ui::Image("ImgIcon").Anchor({0.15f, 0.5f}).Size({44.0f, 44.0f}).Raycast(false),
                                       ui::Text("TxtValue").Font(28.0f).Anchor({0.62f, 0.5f}).Size({170.0f, 60.0f})})
                                 .Stretch()
                                 .Controller<UiCurrencyCost>(
                                     {{"ImgIcon", &UiCurrencyCost::ImgIcon}, {"TxtValue", &UiCurrencyCost::TxtValue}})})
                            .Anchor({0.5f, 0.5f})
                            .Size({260.0f, 70.0f})})
                       .Anchor({0.5f, 0.2f})
                       .Size({280.0f, 80.0f}),
               })
        .Anchor({0.5f, 0.5f})
        .Size({600.0f, 260.0f})
        .With<UiLiesOver>()
        .With<RaycastCollider>()
        .Controller<UiDungeonChargePurchase>(
            {{"localPurchaseInfo", &UiDungeonChargePurchase::localPurchaseInfo},
             {"localRemainPurchase", &UiDungeonChargePurchase::localRemainPurchase},
             {"goBtnPanel/btnPurchase", &UiDungeonChargePurchase::btnPurchase},
             {"goBtnPanel/btnPurchase/currencyCost", &UiDungeonChargePurchase::currencyCost},
             {"goBtnPanel", &UiDungeonChargePurchase::goBtnPanel}})
        .OnClick("goBtnPanel/btnPurchase", &UiDungeonChargePurchase::OnClickPurchase);
}

// The children run from back to front, so the lock cover and then the recharge panel must stay
// last to lie over the rest. The cover's imgDim keeps its raycast, unlike the card's pictures, so
// it can take touches aimed at the buttons under it. Button paths appear both in the field map and
// in the OnClick calls, and a renamed button has to be changed in both.
ui::Node CellViewTemplate()
{
    // The button row is 940 wide and places its buttons by fractions of that width. Start is
    // centred at 0.36 * 940 = 338.4 and covers 208.4 to 468.4, sweep is centred at 601.6 and
    // covers 471.6 to 731.6. Barely 3 units lie between them, so neither can grow without moving
    // an anchor.
    return ui::Rect(
               "ui_dungeon_cellview",
               {
                   ui::Image("imgBg").Stretch().Color(kCardColor).Raycast(false),
                   ui::Image("imgDungeon").Anchor({0.17f, 0.58f}).Size({280.0f, 280.0f}).Raycast(false),
                   ui::Text("txtDungeonName").Font(40.0f).Anchor({0.64f, 0.86f}).Size({600.0f, 64.0f}),
                   ui::Text("txtRemainTicket").Font(32.0f).Anchor({0.64f, 0.72f}).Size({600.0f, 48.0f}),
                   RewardRow("rtGroupReward").Anchor({0.64f, 0.5f}).Size({600.0f, 150.0f}),
                   ui::Rect("goTimer",
                            {ui::Text("txtTimer").Font(28.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.17f, 0.2f})
                       .Size({280.0f, 48.0f}),
                   ui::Rect(
                       "rtBtnGroup",
                       {Button("btnLeftArrow", ui::Text("txtArrow", "<").Font(40.0f), {0.08f, 0.5f}, {90.0f, 90.0f}),
                        Button("btnChallenge", LocText("txtChallenge", "lk_challenge", 30.0f), {0.36f, 0.5f},
                               {260.0f, 90.0f}),
                        Button("btnSweep", LocText("txtSweep", "dungeon_btn_sweep", 30.0f), {0.64f, 0.5f},
                               {260.0f, 90.0f}),
                        Button("btnRightArrow", ui::Text("txtArrow", ">").Font(40.0f), {0.92f, 0.5f}, {90.0f, 90.0f})})
                       .Anchor({0.5f, 0.1f})
                       .Size({940.0f, 100.0f})
                       .With<UiLiesOver>(),
                   ui::Rect("goDisable",
                            {ui::Image("imgDim").Stretch().Color(kDimColor),
                             ui::Text("txtUnlockCondition")
                                 .Font(32.0f)
                                 .Anchor({0.5f, 0.5f})
                                 .Size({800.0f, 80.0f})
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Stretch()
                       .With<UiLiesOver>(),
                   ChargePurchaseNode(),
               })
        .Size(kCardSize)
        .LayoutSize(kCardSize.x, kCardSize.y)
        .With<RaycastCollider>()
        .Controller<UiDungeonCellView>({{"rtBtnGroup", &UiDungeonCellView::rtBtnGroup},
                                        {"goDisable", &UiDungeonCellView::goDisable},
                                        {"rtGroupReward", &UiDungeonCellView::rtGroupReward},
                                        {"imgDungeon", &UiDungeonCellView::imgDungeon},
                                        {"txtDungeonName", &UiDungeonCellView::txtDungeonName},
                                        {"goDisable/txtUnlockCondition", &UiDungeonCellView::txtUnlockCondition},
                                        {"txtRemainTicket", &UiDungeonCellView::txtRemainTicket},
                                        {"goTimer/txtTimer", &UiDungeonCellView::txtTimer},
                                        {"rtBtnGroup/btnLeftArrow", &UiDungeonCellView::btnLeftArrow},
                                        {"rtBtnGroup/btnRightArrow", &UiDungeonCellView::btnRightArrow},
                                        {"rtBtnGroup/btnSweep", &UiDungeonCellView::btnSweep},
                                        {"rtBtnGroup/btnChallenge", &UiDungeonCellView::btnChallenge},
                                        {"uiChargePurchase", &UiDungeonCellView::uiChargePurchase},
                                        {"goTimer", &UiDungeonCellView::goTimer}})
        .OnClick("rtBtnGroup/btnLeftArrow", &UiDungeonCellView::OnClickLeft)
        .OnClick("rtBtnGroup/btnRightArrow", &UiDungeonCellView::OnClickRight)
        .OnClick("rtBtnGroup/btnChallenge", &UiDungeonCellView::OnClickChallenge)
        .OnClick("rtBtnGroup/btnSweep", &UiDungeonCellView::OnClickSweep);
}

// LayoutSize stands next to Size because the list does not expand its children and needs to know
// their room. Three cards and two separators take 3 * 520 + 2 * 12 = 1584 units, which just fits
// the 1600 high scroll view if the list adds no spacing.
ui::Node SeparatorTemplate()
{
    return ui::Image("ui_dungeon_seperator").Color(kPanelColor).Size({960.0f, 12.0f}).LayoutSize(960.0f, 12.0f);
}

ui::Node PopupTemplate()
{
    // The list is built empty, since cards and separators are templates of their own. Expansion is
    // off on both axes, so a single card keeps its 520 units of height instead of filling the
    // list.
    ui::Node list = ui::VerticalLayout("Content").Stretch().ExpandChildren(false, false);
    // ScrollView sets its content under a Viewport node, which is why the field path reads
    // scrollRect/Viewport/Content although no Viewport is named here.
    return ui::Popup(
               "dungeon_popup",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
                   LocText("txtTitle", "feature_dungeon_name", 52.0f)
                       .Anchor({0.5f, 0.94f})
                       .Size({600.0f, 90.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::ScrollView("scrollRect", std::move(list)).Anchor({0.5f, 0.47f}).Size({980.0f, 1600.0f}),
                   Button("btnClose", LocText("txtClose", "lobby_btn_back", 32.0f), {0.88f, 0.94f}, {200.0f, 90.0f}),
               })
        .Controller<UiDungeonPopup>({{"scrollRect/Viewport/Content", &UiDungeonPopup::content}})
        .OnClick("btnClose", &UiPopup::OnClickBack);
}

ui::Node SweepPopupTemplate()
{
    // The texts, rewards and buttons are siblings of imgPanel, not its children, so their anchors
    // are fractions of the whole popup and moving the panel does not take them along. On a popup
    // 1920 high the panel covers 560 to 1360 and the buttons at 0.35 cover 622 to 722. No click is
    // wired to the backdrop here; btnClose is the way back.
    return ui::Popup(
               "ui_dungeon_popup_sweep",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({900.0f, 800.0f}).Color(kCardColor).Raycast(false),
                   LocText("localStageProgress", "info_dungeon_clear", 40.0f)
                       .Anchor({0.5f, 0.66f})
                       .Size({800.0f, 70.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   LocText("localTicketState", "dungeon_sweep_ticket", 34.0f)
                       .Anchor({0.5f, 0.59f})
                       .Size({800.0f, 60.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   RewardRow("rewardGroup").Anchor({0.5f, 0.47f}).Size({800.0f, 160.0f}),
                   Button("btnConfirmSweep", LocText("txtSweep", "dungeon_btn_sweep", 34.0f), {0.32f, 0.35f},
                          {300.0f, 100.0f}),
                   Button("btnClose", LocText("txtClose", "lobby_btn_back", 34.0f), {0.68f, 0.35f}, {300.0f, 100.0f}),
               })
        .Controller<UiSweepPopup>({{"localTicketState", &UiSweepPopup::localTicketState},
                                   {"localStageProgress", &UiSweepPopup::localStageProgress},
                                   {"rewardGroup", &UiSweepPopup::rewardGroup}})
        .OnClick("btnConfirmSweep", &UiSweepPopup::OnClickSweep)
        .OnClick("btnClose", &UiPopup::OnClickBack);
}

} // namespace

// The builder functions are handed over, not finished nodes, so a template can be built more than
// once. The recharge panel has no address because CellViewTemplate builds it into the card.
void RegisterDungeonTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(dungeon_address::kPopup), PopupTemplate);
    ui::RegisterTemplate(store, std::string(dungeon_address::kCellView), CellViewTemplate);
    ui::RegisterTemplate(store, std::string(dungeon_address::kSeparator), SeparatorTemplate);
    ui::RegisterTemplate(store, std::string(dungeon_address::kSweepPopup), SweepPopupTemplate);
}

} // namespace korvane
