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
#include "game/screens/widgets/ui_reward_views.h"
#include "game/screens/widgets/ui_titled_list.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

ui::Node RowTemplate()
{
    using T = UiAccountLevelRewardCellView;
    return RewardRowNode<T>("ui_level_reward_cell",
                            {ui::Text("TxtLevel")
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
                                 })},
                            {{"PanelMain/TxtLevel", &T::TxtLevel},
                             {"PanelMain/Scroller", &T::Scroller},
                             ui::CellTemplate(std::string(level_reward_address::kRewardCell), &T::CellRefer)});
}

ui::Node PopupTemplate()
{
    using T = UiAccountLevelRewardPopup;
    return TitledListPopup("level_reward_popup", "level_reward_title", EReceiveAll::YES)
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
