// The account-level reward popup's templates. The popup has its title and back button at the
// top, the list of rows and the claim-all button at the bottom; a row is one button with the
// level on the left, the rewards beside it and the badge in its corner; the highlight frames the
// row of the player's level.
#include "game/screens/lobby/level_reward/level_reward_templates.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/screens/lobby/level_reward/ui_account_level_reward.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

constexpr engine::Vector2 kRowSize{1000.0f, 208.0f};
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
const engine::Color kRowColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kHighlightColor{0.95f, 0.8f, 0.3f, 0.35f};
const engine::Color kDotColor{0.9f, 0.2f, 0.2f, 1.0f};

ui::Node RowTemplate()
{
    using T = UiAccountLevelRewardCellView;
    return ui::Button("ui_level_reward_cell",
                      {ui::Rect("PanelMain",
                                {ui::Image("imgCell").Stretch().Color(kRowColor).Raycast(false),
                                 ui::Text("TxtLevel")
                                     .Font(56.0f)
                                     .Anchor({0.1f, 0.5f})
                                     .Size({150.0f, 90.0f})
                                     .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                 ui::ScrollList("Scroller", engine::EListDirection::HORIZONTAL)
                                     .Anchor({0.58f, 0.5f})
                                     .Size({760.0f, 170.0f})
                                     .After([](ui::BuildContext&, engine::GameObject& object) {
                                         if (auto* list = object.GetComponent<engine::ListView>())
                                             list->SetSpacing(10.0f);
                                     })})
                           .Stretch()
                           .With<engine::CanvasGroup>(),
                       ui::Image("ImgHighLight").Stretch().Color(kHighlightColor).Raycast(false).With<UiLiesOver>(),
                       ui::RedDot("RedDot", ui::Image("dot").Stretch().Color(kDotColor))
                           .Anchor({0.97f, 0.86f})
                           .Size({32.0f, 32.0f})})
        .Size(kRowSize)
        .Controller<T>({{"PanelMain", &T::PanelMain},
                        {"ImgHighLight", &T::ImgHighLight},
                        {"PanelMain/TxtLevel", &T::TxtLevel},
                        {"PanelMain/Scroller", &T::Scroller},
                        {"RedDot", &T::RedDot},
                        ui::CellTemplate(std::string(level_reward_address::kRewardCell), &T::CellRefer)})
        .OnClick(".", &T::OnPointerClick);
}

ui::Node PopupTemplate()
{
    using T = UiAccountLevelRewardPopup;
    return ui::Popup("level_reward_popup",
                     {
                         ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
                         LocText("txtTitle", "level_reward_title", 48.0f)
                             .Anchor({0.5f, 0.96f})
                             .Size({600.0f, 80.0f})
                             .Align(engine::ETextAnchor::MIDDLE_CENTER),
                         LocButton("btnBack", "lobby_btn_back", {0.12f, 0.96f}, {200.0f, 90.0f}),
                         ui::ScrollList("Scroll").Anchor({0.5f, 0.5f}).Size({1020.0f, 1420.0f}),
                         LocButton("btnReceiveAll", "mission_btn_receive_all", {0.5f, 0.06f}, {400.0f, 100.0f}),
                     })
        .Controller<T>({{"Scroll", &T::Scroller},
                        {"btnReceiveAll", &T::btnReceiveAll},
                        ui::CellTemplate(std::string(level_reward_address::kCell), &T::_cellViewPrefab)})
        .OnClick("btnBack", &T::OnClickBack)
        .OnClick("btnReceiveAll", &T::OnBtnGetAllClicked);
}

} // namespace

void RegisterLevelRewardTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(lobby_address::kLevelRewardPopup), PopupTemplate);
    ui::RegisterTemplate(store, std::string(level_reward_address::kCell), RowTemplate);
    ui::RegisterTemplate(store, std::string(level_reward_address::kRewardCell),
                         [] { return RewardListCellNode("ui_level_reward_item_cell"); });
}

} // namespace korvane
