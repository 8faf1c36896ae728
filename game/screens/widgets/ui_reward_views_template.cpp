// The reward cells: a body that pops in, holding the currency panel (the item's icon) and the dice
// panel (the dice icon; in the full cell also its rank and the rank experience it brings), the
// amount under them and a bonus mark in the corner. Touches pass through them.
#include "engine/assets/asset_store.h"
#include "engine/ui/icon_caption.h"
#include "engine/ui/image.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/ui/build/ui_widgets.h"

namespace korvane::reward_views {

namespace {

const engine::Color kCellColor{0.22f, 0.25f, 0.34f, 1.0f};
const engine::Color kBonusColor{0.95f, 0.6f, 0.1f, 1.0f};

} // namespace

ui::Node RewardCellNode(std::string name, bool full)
{
    const float side = full ? 200.0f : 150.0f;
    const float icon = side * 0.6f;
    // In the full cell the rank row along the top edge leaves the dice icon a little less room, so
    // that the row stays clear of it and of the cell's edge.
    const float diceIcon = full ? side * 0.55f : icon;
    std::vector<ui::Node> dicePanel = {IconDiceNode("iconDice", diceIcon).Anchor({0.5f, 0.55f})};
    if (full)
        dicePanel.push_back(ui::Rect("goRankExp",
                                     {ui::Text("txtRank").Font(24.0f).Anchor({0.15f, 0.9f}).Size({50.0f, 32.0f}),
                                      ui::Text("txtRankExp").Font(24.0f).Anchor({0.62f, 0.9f}).Size({120.0f, 32.0f})})
                                .Stretch());
    ui::Node currency =
        ui::Rect("panelCurrency",
                 {ui::Image("IconCurrency").Anchor({0.5f, 0.55f}).Size({icon, icon}).With<engine::IconCaption>()})
            .Stretch()
            .Controller<UiRewardPanelCurrency>({{"IconCurrency", &UiRewardPanelCurrency::IconCurrency}});
    ui::Node dice =
        ui::Rect("panelDice", std::move(dicePanel))
            .Stretch()
            .Controller<UiRewardPanelDice>(
                full ? ui::References<UiRewardPanelDice>{{"iconDice", &UiRewardPanelDice::iconDice},
                                                         {"goRankExp", &UiRewardPanelDice::goRankExp},
                                                         {"goRankExp/txtRank", &UiRewardPanelDice::txtRank},
                                                         {"goRankExp/txtRankExp", &UiRewardPanelDice::txtRankExp}}
                     : ui::References<UiRewardPanelDice>{{"iconDice", &UiRewardPanelDice::iconDice}});
    return ui::Rect(
               std::move(name),
               {ui::Rect(
                    "PanelBody",
                    {ui::Image("imgBg").Stretch().Color(kCellColor).Raycast(false),
                     ui::Text("TxtValue")
                         .Font(full ? 36.0f : 28.0f)
                         .Anchor({0.5f, 0.13f})
                         .Size({side, side * 0.24f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER),
                     std::move(currency), std::move(dice),
                     ui::Image("goBonus").Anchor({0.86f, 0.86f}).Size({side * 0.2f, side * 0.2f}).Color(kBonusColor)})
                    .Stretch()})
        .Size({side, side})
        .Controller<UiRewardCell>(
            {{"PanelBody", &UiRewardCell::PanelBody},
             {"PanelBody/TxtValue", &UiRewardCell::TxtValue},
             {"PanelBody/goBonus", &UiRewardCell::goBonus}},
            [](UiRewardCell& cell) {
                engine::Transform* body = cell.GetTransform()->Find("PanelBody");
                // The dice's body names the dice, as the currency's icon names its item.
                if (engine::Transform* dice = body ? body->Find("panelDice/iconDice/imgBody") : nullptr)
                    dice->GetGameObject()->AddComponent<engine::IconCaption>();
                for (const char* path : {"panelCurrency", "panelDice"})
                    if (engine::Transform* panel = body ? body->Find(path) : nullptr)
                        cell.RewardPanels.emplace_back(panel->GetGameObject()->GetComponent<UiRewardPanel>());
            });
}

} // namespace korvane::reward_views

namespace korvane {

void RegisterRewardViewTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(widget_address::kRewardFullCell),
                         [] { return reward_views::RewardCellNode("uireward_full_cell", true); });
    ui::RegisterTemplate(store, std::string(widget_address::kRewardSimpleCell),
                         [] { return reward_views::RewardCellNode("uireward_simple_cell", false); });
}

} // namespace korvane
