// The mail screens' templates. The mailbox is a panel with its title, the list of mails (or the
// empty-mailbox notice in its place), and the close and receive-all buttons at the bottom; a row
// is one button with the title and the expiry over the rewards. The contents popup shows the
// title, the body and the reward panel in one column, the receive button under them.
#include "game/screens/lobby/mail/mail_templates.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/progression/features/feature.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/mail/ui_mail.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

const engine::Color kDimColor{0.0f, 0.0f, 0.0f, 0.7f};
const engine::Color kPanelColor{0.14f, 0.16f, 0.23f, 1.0f};
const engine::Color kRowColor{0.2f, 0.23f, 0.32f, 1.0f};
// Shared by the contents popup's column and the title, body and reward panel inside it, so their
// edges line up. The popup's panel is 900 wide, which leaves (900 - 800) / 2 = 50 units free at
// each side.
constexpr float kContentWidth = 800.0f;

// A horizontal recycling list of reward cells.
ui::Node RewardRow(std::string name, engine::Vector2 anchor, engine::Vector2 size)
{
    // What is built here is the bare list: a controller has to set itself as the data source and
    // reload it before cells appear, and the cell prefab comes from that controller's CellTemplate
    // entry. The name passed in must also appear in the caller's binding paths.
    return ui::ScrollList(std::move(name), engine::EListDirection::HORIZONTAL)
        .Anchor(anchor)
        .Size(size)
        .After([](ui::BuildContext&, engine::GameObject& object) {
            if (auto* list = object.GetComponent<engine::ListView>())
                list->SetSpacing(10.0f);
        });
}

ui::Node MailCellTemplate()
{
    using T = UiMailCell;
    // The root is itself the button, hence the path "." for the click. The height of 220 has to
    // agree with UiMailCell::CellSize, which the mailbox reports to its list as the row's length:
    // a taller row with the old CellSize would run into the next one. The title's key is empty
    // because RefreshUi sets it for each mail, while the period keeps its key and gets just an
    // argument.
    return ui::Button("ui_mail_cell",
                      {ui::Image("imgCell").Stretch().Color(kRowColor).Raycast(false),
                       LocText("txtTitle", "", 32.0f).Anchor({0.3f, 0.85f}).Size({520.0f, 50.0f}),
                       LocText("txtPeriod", "mail_period", 24.0f).Anchor({0.78f, 0.85f}).Size({360.0f, 40.0f}),
                       RewardRow("Rewards", {0.5f, 0.37f}, {840.0f, 150.0f})})
        .Size({900.0f, 220.0f})
        .Controller<T>({{"txtTitle", &T::localTitle},
                        {"txtPeriod", &T::localPeriod},
                        {"Rewards", &T::scroller},
                        ui::CellTemplate(std::string(mail_address::kMailRewardCell), &T::_cellPrefab)})
        .OnClick(".", &T::OnClickSelf);
}

ui::Node MailPopupTemplate()
{
    using T = UiMailPopup;
    // goList and goEmptyMail share the same centre, since UiMailPopup::RefreshUi turns one on and
    // the other off. The scroll list sits inside goList, so its binding path holds both names. A
    // node renamed here must be renamed in the Controller and OnClick paths too, which are plain
    // strings the compiler can't check.
    return ui::Popup(
               "popup_mail",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({960.0f, 1500.0f}).Color(kPanelColor).Raycast(false),
                   LocText("txtTitle", "mail_title", 48.0f)
                       .Anchor({0.5f, 0.85f})
                       .Size({600.0f, 80.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::Rect("goList", {ui::ScrollList("scrollMail").Stretch()})
                       .Anchor({0.5f, 0.5f})
                       .Size({920.0f, 1120.0f}),
                   LocText("goEmptyMail", "mail_empty", 36.0f)
                       .Anchor({0.5f, 0.5f})
                       .Size({800.0f, 80.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   LocButton("btnClose", "mail_btn_close", {0.3f, 0.18f}, {340.0f, 100.0f}),
                   LocButton("btnReceiveAll", "mission_btn_receive_all", {0.7f, 0.18f}, {340.0f, 100.0f}),
               })
        .Controller<T>({{"goList/scrollMail", &T::_scroller},
                        {"goList", &T::goList},
                        {"goEmptyMail", &T::goEmptyMail},
                        ui::CellTemplate(std::string(mail_address::kMailCell), &T::_cellPrefab)})
        .OnClick("btnClose", &T::OnClickBack)
        .OnClick("btnReceiveAll", &T::OnClickReceiveAll);
}

ui::Node MailContentTemplate()
{
    using T = UiMailContentPopup;
    // The column hangs from its top edge: with the pivot at y = 1 and the anchor at 0.77, the top
    // stays put and extra height goes downward. Its height starts at 0 and is fitted to the
    // children: a body of 200 units gives 80 + 200 + 160 plus two gaps of 20, so 480. The receive
    // button is outside the column and keeps its place whatever the body's length.
    return ui::Popup(
               "popup_mail_content",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kDimColor),
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({900.0f, 1100.0f}).Color(kPanelColor).Raycast(false),
                   // Title, body and rewards in one column from the top: the body is as tall as
                   // its text, and the reward panel follows it.
                   ui::VerticalLayout(
                       "RtLayoutGroup",
                       {LocText("txtTitle", "", 44.0f)
                            .LayoutSize(kContentWidth, 80.0f)
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                        LocText("txtContent", "", 32.0f).LayoutSize(kContentWidth, -1.0f),
                        ui::Rect("goPanelReward", {RewardRow("Rewards", {0.5f, 0.5f}, {kContentWidth, 150.0f})})
                            .LayoutSize(kContentWidth, 160.0f)})
                       .Spacing(20.0f)
                       .ExpandChildren(false, false)
                       .ChildAlignment(engine::EChildAlignment::UPPER_CENTER)
                       .Anchor({0.5f, 0.77f})
                       .Pivot({0.5f, 1.0f})
                       .Size({kContentWidth, 0.0f})
                       .FitContent(false, true)
                       .After([](ui::BuildContext&, engine::GameObject& object) {
                           if (auto* group = object.GetComponent<engine::HorizontalOrVerticalLayoutGroup>()) {
                               // The group has to control both sizes for the children's LayoutSize
                               // values to take effect; the body's -1 fixes no height and leaves
                               // it to the text.
                               group->SetChildControlWidth(true);
                               group->SetChildControlHeight(true);
                           }
                       }),
                   LocButton("btnReceive", "mission_btn_receive", {0.5f, 0.26f}, {340.0f, 100.0f}),
               })
        .Controller<T>({{"RtLayoutGroup/txtTitle", &T::localTitle},
                        {"RtLayoutGroup/txtContent", &T::localContent},
                        {"RtLayoutGroup/goPanelReward", &T::goPanelReward},
                        {"RtLayoutGroup/goPanelReward/Rewards", &T::rewardScroller},
                        {"RtLayoutGroup", &T::RtLayoutGroup},
                        ui::CellTemplate(std::string(mail_address::kMailRewardCell), &T::_cellPrefab)})
        .OnClick("btnReceive", &T::OnClickReceive);
}

} // namespace

void RegisterMailTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(lobby_address::kMailPopup), MailPopupTemplate);
    ui::RegisterTemplate(store, std::string(mail_address::kMailCell), MailCellTemplate);
    ui::RegisterTemplate(store, std::string(mail_address::kMailContent), MailContentTemplate);
    // Both the mail row and the contents popup name this address in their CellTemplate. The lambda
    // supplies the node name that the shared builder needs, because a template is registered as a
    // callable without arguments.
    ui::RegisterTemplate(store, std::string(mail_address::kMailRewardCell),
                         [] { return RewardListCellNode("ui_mail_reward_cell"); });
}

} // namespace korvane
