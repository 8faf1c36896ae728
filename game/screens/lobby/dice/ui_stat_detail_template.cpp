// The stat detail's templates. The level row: one wide button holding the select mark, the level,
// the dice at that level and the count of the player's dice at it. The view: the level list on
// top, the six stat lines in two columns below it, and the cost over the rank-up button.

#include <array>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "game/player/dice/dice_info.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_stat_detail.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

constexpr float kFont = 40.0f;
constexpr float kSmallFont = 30.0f;
constexpr float kLineFont = 26.0f;
const engine::Color kRowColor{0.2f, 0.22f, 0.3f, 1.0f};
// The alpha of 0.6 lets the row colour show through the mark, which stretches over the whole
// button.
const engine::Color kSelectColor{0.35f, 0.55f, 0.95f, 0.6f};

// The controller's paths are counted from the row's root, so a node renamed or moved here needs
// its path changed below as well. The dice node has a controller of its own whose paths start at
// that node, which is why its entry is plain iconDice.
ui::Node LevelRowTemplate()
{
    // The button is 12 units lower than its cell and centred in it, leaving 6 above and 6 below,
    // so the buttons of neighbouring rows do not touch. Across, 980 in a cell of 1000 leaves 10 on
    // each side.
    const float height = UiStatDetail::kCellSize - 12.0f;
    return ui::Rect("ui_stack_dice_to_level",
                    {ui::Button("btnSelect",
                                {
                                    ui::Image("goSelect").Stretch().Color(kSelectColor).Raycast(false),
                                    ui::Text("txtLevel")
                                        .Font(kFont)
                                        .Anchor({0.14f, 0.5f})
                                        .Size({220.0f, 70.0f})
                                        .Align(engine::ETextAnchor::MIDDLE_LEFT),
                                    ui::Rect("uiDiceActor", {IconDiceNode("iconDice", 140.0f)})
                                        .Anchor({0.5f, 0.5f})
                                        .Size({140.0f, 140.0f})
                                        .Controller<UiDiceActor>({{"iconDice", &UiDiceActor::iconDice}}),
                                    ui::Text("txtCount")
                                        .Font(kFont)
                                        .Anchor({0.86f, 0.5f})
                                        .Size({160.0f, 70.0f})
                                        .Align(engine::ETextAnchor::MIDDLE_RIGHT),
                                })
                         .Anchor({0.5f, 0.5f})
                         .Size({980.0f, height})
                         .Color(kRowColor)})
        .Size({1000.0f, UiStatDetail::kCellSize})
        .With<UiLiesOver>()
        .Controller<UiStackDiceToLevel>({{"btnSelect/txtLevel", &UiStackDiceToLevel::TxtLevel},
                                         {"btnSelect/txtCount", &UiStackDiceToLevel::TxtCount},
                                         {"btnSelect/goSelect", &UiStackDiceToLevel::GoSelect},
                                         {"btnSelect/uiDiceActor", &UiStackDiceToLevel::uiDiceActor},
                                         {"btnSelect", &UiStackDiceToLevel::BtnSelect}})
        .OnClick("btnSelect", &UiStackDiceToLevel::OnClick);
}

// Paired by index with UiStatDetail::LevelStats(): entry i names the line of stat i. Both lists
// must keep the same order, and LevelStats() may hold six stats at most, or the loop below would
// read past this array. The same names find the lines again when the view is bound.
constexpr std::array<const char*, 6> kLineNames = {"statHP",      "statARMOR",  "statPOWER",
                                                   "statCRIRATE", "statCRIDAM", "statBOSSDAM"};

// The anchors and sizes are tuned together. With viewRoot as high as the 1700 root, the list
// covers 672 to 1572 from the bottom, the stats 380 to 640, the cost 254 to 324 and the button 59
// to 179. Making one block higher means moving its neighbours.
ui::Node StatDetailTemplate()
{
    std::vector<ui::Node> lines;
    const std::vector<EStat>& stats = UiStatDetail::LevelStats();
    for (std::size_t i = 0; i < stats.size(); ++i) {
        // The first three stats fill the left column from the top, the next three the right one.
        // Stat 4 gives x 0.75 and y 0.83 - 0.33 = 0.5, the middle of the right column. In the 260
        // high block the lines stand about 86 apart, enough for their height of 70.
        const float x = i < 3 ? 0.25f : 0.75f;
        const float y = 0.83f - 0.33f * static_cast<float>(i % 3);
        lines.push_back(StatLineNode(kLineNames[i], stats[i], {510.0f, 70.0f}, kLineFont).Anchor({x, y}));
    }
    return ui::Rect(
               "ui_stat_detail",
               {ui::Panel(
                   "viewRoot",
                   {
                       ui::ScrollList("scrollLevels").Anchor({0.5f, 0.66f}).Size({1000.0f, 900.0f}),
                       ui::Rect("stats", std::move(lines)).Anchor({0.5f, 0.3f}).Size({1040.0f, 260.0f}),
                       ui::Rect("uiCost",
                                {ui::Image("imgIcon").Anchor({0.15f, 0.5f}).Size({56.0f, 56.0f}).Raycast(false),
                                 ui::Text("txtValue").Font(kSmallFont).Anchor({0.62f, 0.5f}).Size({200.0f, 70.0f})})
                           .Anchor({0.5f, 0.17f})
                           .Size({300.0f, 70.0f})
                           .Controller<UiCurrencyCost>(
                               {{"imgIcon", &UiCurrencyCost::ImgIcon}, {"txtValue", &UiCurrencyCost::TxtValue}}),
                       LocButton("btnRankUp", "txtRankUp", "dice_rank_up", {0.5f, 0.07f}, {460.0f, 120.0f}, kFont),
                   })})
        .Size({1080.0f, 1700.0f})
        .Controller<UiStatDetail>(
            {{"viewRoot/scrollLevels", &UiStatDetail::Scroller},
             {"viewRoot/uiCost", &UiStatDetail::UiCost},
             {"viewRoot/btnRankUp", &UiStatDetail::BtnRankUp},
             {"viewRoot/btnRankUp/txtRankUp", &UiStatDetail::BtnLocalize},
             ui::CellTemplate(std::string(dice_address::kStackDiceToLevel), &UiStatDetail::_prefab)},
            [](UiStatDetail& view) {
                // Stats is filled in the order of kLineNames, so its indexes match LevelStats()
                // while every line is found. A line that Find does not return is skipped, and the
                // ones after it move up one place in Stats.
                for (const char* name : kLineNames)
                    if (engine::Transform* line = view.GetTransform()->Find(std::string("viewRoot/stats/") + name))
                        view.Stats.emplace_back(line->GetGameObject()->GetComponent<UiStatExpressionDetail>());
            })
        .OnClick("viewRoot/btnRankUp", &UiStatDetail::OnClickRankUp);
}

} // namespace

// The row's address is also the one StatDetailTemplate gives for _prefab, so the two uses must
// change together or the list loses its cell.
void RegisterStatDetailTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(dice_address::kStackDiceToLevel), LevelRowTemplate);
    ui::RegisterTemplate(store, std::string(dice_address::kStatDetail), StatDetailTemplate);
}

} // namespace korvane
