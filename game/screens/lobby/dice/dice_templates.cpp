// The dice screens' templates. The DICE tab: the royal and normal view buttons over the list of
// rows; a row holds up to three entries, each a card with the kind's picture, rank and rank bar,
// or, for a locked kind, its unlock text. The detail popup: header (name, grade, rank, rank bar),
// the picture between the level buttons, the stats in two columns, the four tab buttons over their
// pages, and the previous, next and back buttons. The result popup: the card, three stat lines,
// the cube coins and the button group.

#include "game/screens/lobby/dice/dice_templates.h"

#include <array>
#include <cctype>

#include "engine/assets/asset_store.h"
#include "engine/codec/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/slider.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_dice_skill_tab.h"
#include "game/screens/lobby/dice/ui_rank_up_result.h"
#include "game/screens/lobby/dice/ui_stat_detail.h"
#include "game/screens/lobby/dice/ui_tab_ability.h"
#include "game/screens/lobby/dice/ui_tab_cube.h"
#include "game/screens/lobby/dice/ui_tab_rune.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_skill_info.h"
#include "game/screens/widgets/ui_stat_text.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_lies_over.h"

namespace korvane {

namespace {

// Font sizes and colours shared by the templates below; some texts and images pass their own
// values instead.
constexpr float kFont = 40.0f;
constexpr float kSmallFont = 30.0f;
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
// The frame of the card in the rank-up result popup; the list entries pass a colour of their grade
// instead.
const engine::Color kCardColor{0.2f, 0.22f, 0.3f, 1.0f};
// The two faces of a detail tab button: this colour fills its "sel" image, the next one its
// "unsel" image.
const engine::Color kSelectedColor{0.35f, 0.55f, 0.95f, 1.0f};
const engine::Color kUnselectedColor{0.2f, 0.22f, 0.3f, 1.0f};

// The live picture: a holder with the icon it falls back to.
ui::Node DiceActorNode(std::string name, float size)
{
    // The key in the binding map is the child's path under this node, so it must stay equal to the
    // name given to the icon. The one size serves as width and height, for the holder and the icon
    // alike.
    return ui::Rect(std::move(name), {IconDiceNode("iconDice", size)})
        .Size({size, size})
        .Controller<UiDiceActor>({{"iconDice", &UiDiceActor::iconDice}});
}

// A cost: the currency's icon and the amount.
ui::Node CostNode(std::string name, engine::Vector2 size)
{
    // The children's sizes derive from the one passed in: {300, 70} gives an icon of 56 by 56 and
    // an amount 195 wide and 70 high. Raycast(false) keeps the icon from taking touches, which
    // matters where the cost is a child of a button, as in the result popup.
    return ui::Rect(std::move(name),
                    {ui::Image("imgIcon").Anchor({0.15f, 0.5f}).Size({size.y * 0.8f, size.y * 0.8f}).Raycast(false),
                     ui::Text("txtValue").Font(kSmallFont).Anchor({0.62f, 0.5f}).Size({size.x * 0.65f, size.y})})
        .Size(size)
        .Controller<UiCurrencyCost>({{"imgIcon", &UiCurrencyCost::ImgIcon}, {"txtValue", &UiCurrencyCost::TxtValue}});
}

// --- the DICE tab ------------------------------------------------------------------------------------

ui::Node ListItemTemplate(std::string name, engine::Color frame)
{
    using ui::Text;
    // Both states are built into the entry: activeTrans holds the rank, bar and progress,
    // inactiveTrans the unlock text. The picture lies outside the two, so it does not depend on
    // which of them shows. The paths bound at the end and those searched in the After step start
    // at the entry's root: a child renamed or moved here must be changed in both. The list entries
    // of the three grades and the card of the result popup all come from this builder, with a name
    // and frame colour of their own.
    return ui::Rect(std::move(name),
                    {
                        ui::Image("imgFrame").Stretch().Color(frame).Raycast(false),
                        ui::Rect("activeTrans",
                                 {
                                     Text("txtRank").Font(kSmallFont).Anchor({0.15f, 0.9f}).Size({70.0f, 44.0f}),
                                     ui::Slider("sliderRankExp").Anchor({0.5f, 0.12f}).Size({260.0f, 34.0f}),
                                     Text("txtExpProgress").Font(24.0f).Anchor({0.8f, 0.9f}).Size({110.0f, 40.0f}),
                                 })
                            .Stretch(),
                        ui::Rect("inactiveTrans",
                                 {LocText("txtUnlockCondition", "", 24.0f)
                                      .Anchor({0.5f, 0.88f})
                                      .Size({280.0f, 60.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                            .Stretch(),
                        DiceActorNode("uiDiceActor", 150.0f).Anchor({0.5f, 0.52f}),
                    })
        .Size({310.0f, 280.0f})
        .LayoutSize(310.0f, 280.0f)
        .With<RaycastCollider>()
        .With<UiLiesOver>()
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // The bar's own progress text repeats txtExpProgress: the entry shows that one.
            if (engine::Transform* bar = object.GetTransform()->Find("activeTrans/sliderRankExp/txtValue"))
                bar->GetGameObject()->SetActive(false);
            // The rank bar only shows: a touch on it is a touch on the entry.
            if (engine::Transform* bar = object.GetTransform()->Find("activeTrans/sliderRankExp"))
                if (auto* slider = bar->GetGameObject()->GetComponent<engine::Slider>())
                    slider->SetEnabled(false);
        })
        .Controller<UiDiceListItem>({{"activeTrans", &UiDiceListItem::ActiveTrans},
                                     {"inactiveTrans", &UiDiceListItem::InactiveTrans},
                                     {"activeTrans/sliderRankExp", &UiDiceListItem::SliderRankExp},
                                     {"activeTrans/txtExpProgress", &UiDiceListItem::TxtExpProgress},
                                     {"activeTrans/txtRank", &UiDiceListItem::TxtRank},
                                     {"inactiveTrans/txtUnlockCondition", &UiDiceListItem::localUnlockCondition},
                                     {"uiDiceActor", &UiDiceListItem::uiDiceActor}});
}

// A row begins without entries. Its size is made for three of them: 3 times 310 plus two gaps of
// 25 is 980, within the width of 1000, and their height of 280 is within the 300. A change to the
// entry's size or to the spacing has to keep that sum.
ui::Node RowGroupTemplate()
{
    // The children aren't expanded, so an entry keeps its own layout size, and the alignment to
    // the left makes a row of one or two entries start where a full row starts.
    return ui::HorizontalLayout("dice_row_group")
        .Size({1000.0f, 300.0f})
        .Spacing(25.0f)
        .ExpandChildren(false, false)
        .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT)
        .With<UiDiceRowGroupCellView>();
}

// The cell that parts the list, with the "dice_list_not_owned" text as its caption. It is as wide
// as a row, 1000, but only 100 high.
ui::Node SeperatorTemplate()
{
    // The line and the caption are anchored to the same point, the cell's centre, so the 400 wide
    // caption lies across the middle of the 1000 wide line.
    return ui::CellView<UiSeperatorCellView>("ui_list_seperator_owned",
                                             {ui::Image("line")
                                                  .Anchor({0.5f, 0.5f})
                                                  .Size({1000.0f, 4.0f})
                                                  .Color({0.5f, 0.5f, 0.55f, 1.0f})
                                                  .Raycast(false),
                                              LocText("txtNotOwned", "dice_list_not_owned", kSmallFont)
                                                  .Anchor({0.5f, 0.5f})
                                                  .Size({400.0f, 60.0f})
                                                  .Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Size({1000.0f, 100.0f})
        .With<UiLiesOver>();
}

} // namespace

// The name passed in goes to the outer node only. What the controller binds hangs under the inner
// "viewRoot" panel, so the bound paths hold whatever name the caller picks. The two cell prefabs
// are bound by address, and these are the same addresses under which RegisterDiceScreenTemplates
// enters the row and the separator.
ui::Node DiceTabPage(std::string name)
{
    return ui::Rect(std::move(name),
                    {ui::Panel(
                        "viewRoot",
                        {
                            LocButton("btnRoyal", "txtRoyal", "dice_tab_royal", {0.27f, 0.94f}, {420.0f, 110.0f}),
                            LocButton("btnNormal", "txtNormal", "dice_tab_normal", {0.73f, 0.94f}, {420.0f, 110.0f}),
                            ui::ScrollList("scrollDice").Anchors({0.0f, 0.0f}, {1.0f, 1.0f}).Stretch({40, 40, 200, 20}),
                        })})
        .LayoutSize(1080.0f, -1.0f)
        .Controller<UiTabViewDice>(
            {{"viewRoot/scrollDice", &UiTabViewDice::Scroller},
             {"viewRoot/btnRoyal", &UiTabViewDice::SortBtnRoyal},
             {"viewRoot/btnNormal", &UiTabViewDice::SortBtnNormal},
             ui::CellTemplate(std::string(dice_address::kRowGroup), &UiTabViewDice::_cellViewPrefab),
             ui::CellTemplate(std::string(dice_address::kSeperator), &UiTabViewDice::_seperatorPrefab)},
            [](UiTabViewDice& tab) {
                tab.KeepActivation = true;
                // This reads the two fields named in the binding map above, so it counts on the
                // bindings being made before the setup step runs. A button that was not bound is
                // passed over.
                for (UiButton* button : {tab.SortBtnRoyal.Get(), tab.SortBtnNormal.Get()})
                    if (button)
                        button->SetFocus();
            });
}

namespace {

// --- the detail popup --------------------------------------------------------------------------------

ui::Node DetailTab(const std::string& key, const std::string& titleKey, float x)
{
    // The key is the menu's enum name, so DICE_CUBE gives a node "tabDICE_CUBE". The popup's setup
    // step finds the tab again by that name when it joins tabs to pages: the "tab" prefix has to
    // be the same in both places.
    ui::Node node = ui::Tab("tab" + key, ui::Image("sel").Stretch().Color(kSelectedColor),
                            ui::Image("unsel").Stretch().Color(kUnselectedColor));
    // The title is a child of the tab itself and not of either image, so it does not depend on
    // which of the two faces shows.
    node.Child(LocText("txtTab", titleKey, kSmallFont).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
    return node.Anchor({x, 0.5f}).Size({250.0f, 100.0f});
}

// A royal kind's formation effect: its pattern over the small board and the level text under it.
ui::Node FormationEffectNode(std::string name)
{
    // "formationEffect" is built as an empty holder, and the setup step below puts the pattern's
    // view into it. That step finds the holder by name, so the two strings have to agree.
    return ui::Rect(std::move(name),
                    {ui::Rect("formationEffect").Anchor({0.5f, 0.68f}).Size({380.0f, 170.0f}),
                     LocText("txtLevelBonusDesc", "", 26.0f)
                         .Anchor({0.5f, 0.17f})
                         .Size({500.0f, 90.0f})
                         .Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Size({520.0f, 300.0f})
        .Controller<UiFormationEffect>(
            {{"txtLevelBonusDesc", &UiFormationEffect::LocalLevelBonusDesc}}, [](UiFormationEffect& panel) {
                // The view comes from an address of its own and isn't part of this node's tree. It
                // is instantiated when the panel is set up, so the main asset store must know the
                // address by then. Without a holder nothing is instantiated, and without a view
                // FormationEffectView is left unset.
                engine::Transform* holder = panel.GetTransform()->Find("formationEffect");
                engine::GameObject* view = holder
                    ? engine::AssetStore::Main().Instantiate(stage_address::kFormationEffectInfo, holder)
                    : nullptr;
                if (view)
                    panel.FormationEffectView = view->GetComponent<UiFormationEffectInfo>();
            });
}

// The node's name is written out here, while the other three pages get theirs from the caller. It
// must equal "view" followed by the enum name DICE_INFO, or the popup's setup step won't find the
// page and the tab stays without one.
ui::Node InfoTabView()
{
    // "rtSkillStep" stays empty in the template: UiTabDiceTabViewInfo::UpdateUi puts a pooled step
    // widget into it, of a sort that depends on the kind shown. The rank-up button's text is bound
    // besides the button, because the reason why a rank up is or isn't possible is written there
    // at each refresh.
    return ui::Rect(
               "viewDICE_INFO",
               {ui::Panel("viewRoot",
                          {
                              SkillInfoNode("uiActiveSkill", {1000.0f, 300.0f}).Anchor({0.5f, 0.78f}),
                              ui::Rect("rtSkillStep").Anchor({0.5f, 0.52f}).Size({300.0f, 60.0f}),
                              FormationEffectNode("uiFormationEffect").Anchor({0.28f, 0.24f}),
                              CostNode("uiCost", {300.0f, 70.0f}).Anchor({0.76f, 0.33f}),
                              LocButton("btnRankUp", "txtRankUp", "dice_rank_up", {0.76f, 0.14f}, {440.0f, 120.0f}),
                          })})
        .Stretch()
        .Controller<UiTabDiceTabViewInfo>({{"viewRoot/uiActiveSkill", &UiTabDiceTabViewInfo::UiActiveSkill},
                                           {"viewRoot/uiFormationEffect", &UiTabDiceTabViewInfo::UiFormationEffect},
                                           {"viewRoot/uiCost", &UiTabDiceTabViewInfo::UiCost},
                                           {"viewRoot/btnRankUp", &UiTabDiceTabViewInfo::BtnRankUp},
                                           {"viewRoot/btnRankUp/txtRankUp", &UiTabDiceTabViewInfo::BtnLocalize},
                                           {"viewRoot/rtSkillStep", &UiTabDiceTabViewInfo::rtSkillStep}})
        .OnClick("viewRoot/btnRankUp", &UiTabDiceTabViewInfo::OnClickRankUp);
}

// The Stat table's name key of the stat ("stat_hp").
std::string StatNameKey(EStat stat)
{
    // EStat::CRIRATE, for instance, first gives "stat_CRIRATE" and after the loop "stat_crirate".
    // A stat added to the header thus needs a text under the lower-case form of its enum name.
    std::string key = "stat_" + std::string(engine::EnumName(stat));
    // std::tolower is undefined for negative values other than EOF, and a plain char may be
    // negative, hence the step through unsigned char.
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// Each stat of the header with the node name of its text. The table is read twice: the template
// builds the lines from it, and the popup's setup step finds them by it again. The order matters,
// as the first three entries form the left column and the last three the right one.
constexpr std::array<std::pair<EStat, const char*>, 6> kHeaderStats = {{{EStat::HP, "statHP"},
                                                                        {EStat::POWER, "statPOWER"},
                                                                        {EStat::ARMOR, "statARMOR"},
                                                                        {EStat::CRIRATE, "statCRIRATE"},
                                                                        {EStat::CRIDAM, "statCRIDAM"},
                                                                        {EStat::BOSSDAM, "statBOSSDAM"}}};

} // namespace

// Works in three steps: the stat lines, then the tabs and their pages from one table, then the
// popup that takes them all in. The setup step at the end does what the binding map does not: it
// gathers the stat texts into a list and joins each tab to its page. It finds both by path, so the
// names composed in the first two steps and the paths searched in the last have to change
// together.
ui::Node DiceDetailPopupTemplate()
{
    std::vector<ui::Node> stats;
    for (std::size_t i = 0; i < kHeaderStats.size(); ++i) {
        const auto& [stat, name] = kHeaderStats[i];
        // The row within a column is i % 3, at 0.8, 0.5 and 0.2 of the area's height. CRIDAM, at
        // index 4, is thus in the right column (x 0.73) and in its second row (y 0.5).
        const float x = i < 3 ? 0.27f : 0.73f;
        const float y = 0.8f - 0.3f * static_cast<float>(i % 3);
        // The line's name has the suffix "Line" and the text inside it has not: the HP text lies
        // at "stats/statHPLine/statHP", the path that the setup step puts together.
        stats.push_back(ui::Rect(std::string(name) + "Line",
                                 {LocText("txtName", StatNameKey(stat), kSmallFont)
                                      .Anchor({0.3f, 0.5f})
                                      .Size({240.0f, 60.0f})
                                      .Align(engine::ETextAnchor::MIDDLE_LEFT),
                                  StatTextNode(name, stat, {200.0f, 60.0f}, kSmallFont)
                                      .Anchor({0.78f, 0.5f})
                                      .Align(engine::ETextAnchor::MIDDLE_RIGHT)})
                            .Anchor({x, y})
                            .Size({480.0f, 70.0f}));
    }
    // The two lists grow in step, one tab and one page for each menu, and both names end in the
    // same key.
    std::vector<ui::Node> tabs;
    std::vector<ui::Node> pages;
    // The order here is the order of the buttons from left to right. A new menu needs more than an
    // entry: the last branch below gives the rune page to whatever the earlier ones don't name,
    // the buttons' width and spacing are made for four, and the setup step's loop ends at
    // DICE_RUNE.
    const std::array<std::pair<ETabDiceDetailMenu, const char*>, 4> menus = {
        {{ETabDiceDetailMenu::DICE_INFO, "dice_tab_info"},
         {ETabDiceDetailMenu::DICE_CUBE, "dice_tab_cube"},
         {ETabDiceDetailMenu::DICE_ABILITY, "dice_tab_ability"},
         {ETabDiceDetailMenu::DICE_RUNE, "dice_tab_rune"}}};
    for (std::size_t i = 0; i < menus.size(); ++i) {
        const std::string key(engine::EnumName(menus[i].first));
        // The centres fall at 0.125, 0.375, 0.625 and 0.875 of the group's width. With the area
        // 1000 wide and each button 250, the four fill it side by side with no gap or overlap.
        tabs.push_back(DetailTab(key, menus[i].second, 0.125f + 0.25f * static_cast<float>(i)));
        if (menus[i].first == ETabDiceDetailMenu::DICE_INFO)
            pages.push_back(InfoTabView());
        else if (menus[i].first == ETabDiceDetailMenu::DICE_CUBE)
            pages.push_back(CubeTabView("view" + key));
        else if (menus[i].first == ETabDiceDetailMenu::DICE_ABILITY)
            pages.push_back(AbilityTabView("view" + key));
        else
            pages.push_back(RuneTabView("view" + key));
    }
    // The vectors built above are moved into the popup, so they must not be read after this. The
    // popup has two pairs of arrows: "btnPrev" and "btnNext" step between kinds and are wired by
    // OnClick below, while "btnLevelLeft" and "btnLevelRight" step between levels and are bound as
    // fields, because RefreshUi connects their clicks itself. "txtRank" has the same anchor as the
    // on/off mark, so the number stands at the mark's centre.
    return ui::Popup(
               "dice_detail_info_popup",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
                   ui::Rect("header",
                            {
                                LocText("txtName", "", kFont)
                                    .Anchor({0.5f, 0.78f})
                                    .Size({700.0f, 70.0f})
                                    .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                LocText("txtTier", "", kSmallFont)
                                    .Anchor({0.5f, 0.42f})
                                    .Size({400.0f, 50.0f})
                                    .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                ui::OnOff("uiOnOffRank", ui::Image("on").Stretch().Color({0.95f, 0.75f, 0.2f, 1.0f}),
                                          ui::Image("off").Stretch().Color({0.4f, 0.4f, 0.45f, 1.0f}))
                                    .Anchor({0.12f, 0.5f})
                                    .Size({110.0f, 110.0f}),
                                ui::Text("txtRank")
                                    .Font(kFont)
                                    .Anchor({0.12f, 0.5f})
                                    .Size({90.0f, 60.0f})
                                    .Align(engine::ETextAnchor::MIDDLE_CENTER),
                                ui::Slider("sliderRankExp").Anchor({0.5f, 0.1f}).Size({500.0f, 36.0f}),
                            })
                       .Anchor({0.5f, 0.9f})
                       .Size({1080.0f, 200.0f})
                       .With<UiLiesOver>(),
                   DiceActorNode("diceActor", 300.0f)
                       .Anchor({0.5f, 0.7f})
                       .After([](ui::BuildContext&, engine::GameObject& object) {
                           // Set on this one object after it is built: the list entries use the
                           // same DiceActorNode and keep the actor's default.
                           if (auto* actor = object.GetComponent<UiDiceActor>())
                               actor->FullPicture = true;
                       }),
                   ui::Button("btnLevelLeft").Label("<").Anchor({0.22f, 0.7f}).Size({120.0f, 160.0f}),
                   ui::Button("btnLevelRight").Label(">").Anchor({0.78f, 0.7f}).Size({120.0f, 160.0f}),
                   ui::Rect("stats", std::move(stats)).Anchor({0.5f, 0.53f}).Size({1040.0f, 240.0f}),
                   ui::Rect("tabGroupArea", {ui::TabGroup("tabGroup", std::move(tabs)).Stretch()})
                       .Anchor({0.5f, 0.43f})
                       .Size({1000.0f, 100.0f}),
                   ui::Rect("tabViews", std::move(pages)).Anchor({0.5f, 0.2f}).Size({1040.0f, 700.0f}),
                   LocButton("btnBack", "txtBack", "lobby_btn_back", {0.1f, 0.97f}, {180.0f, 90.0f}, kSmallFont),
                   ui::Button("btnPrev").Label("<<").Anchor({0.06f, 0.83f}).Size({100.0f, 100.0f}),
                   ui::Button("btnNext").Label(">>").Anchor({0.94f, 0.83f}).Size({100.0f, 100.0f}),
               })
        .Controller<UiDiceDetailPopup>(
            {{"tabGroupArea/tabGroup", &UiDiceDetailPopup::TabGroup},
             {"header/txtName", &UiDiceDetailPopup::LocalName},
             {"header/txtTier", &UiDiceDetailPopup::LocalTier},
             {"diceActor", &UiDiceDetailPopup::DiceActor},
             {"header/txtRank", &UiDiceDetailPopup::TxtRank},
             {"header/sliderRankExp", &UiDiceDetailPopup::SliderRankExp},
             {"header/uiOnOffRank", &UiDiceDetailPopup::UiOnOffRank},
             {"btnLevelLeft", &UiDiceDetailPopup::LeftBtn},
             {"btnLevelRight", &UiDiceDetailPopup::RightBtn}},
            [](UiDiceDetailPopup& popup) {
                // The paths below start at the popup's own root, like those of the binding map.
                engine::Transform* root = popup.GetTransform();
                for (const auto& [stat, name] : kHeaderStats) {
                    (void)stat;
                    engine::Transform* text = root->Find(std::string("stats/") + name + "Line/" + name);
                    // A text that isn't found is left out, so TxtStats can be shorter than the
                    // table. That does no harm to ShowStats, which goes by each text's own
                    // StatType and not by its place in the list.
                    if (text)
                        popup.TxtStats.emplace_back(text->GetGameObject()->GetComponent<UiStatText>());
                }
                // Each tab shows its page.
                for (int menu = 0; menu <= static_cast<int>(ETabDiceDetailMenu::DICE_RUNE); ++menu) {
                    // The menus are counted from 0 to DICE_RUNE, which relies on the enum having
                    // no gaps and on DICE_RUNE being the last of the detail tabs.
                    const std::string key(engine::EnumName(static_cast<ETabDiceDetailMenu>(menu)));
                    engine::Transform* button = root->Find("tabGroupArea/tabGroup/tab" + key);
                    engine::Transform* page = root->Find("tabViews/view" + key);
                    UiTab* tab = button ? button->GetGameObject()->GetComponent<UiTab>() : nullptr;
                    // The lookup is by the pages' common base, so the loop needs no case for each
                    // page's own controller class.
                    UITabView* view = page ? page->GetGameObject()->GetComponent<UITabView>() : nullptr;
                    // The two are joined only when both were found with their components. A tab
                    // left without a view can still be selected, but
                    // UiDiceDetailPopup::UpdateTabView then returns without refreshing a page.
                    if (tab && view)
                        tab->view = view;
                }
            })
        .OnClick("btnPrev", &UiDiceDetailPopup::OnClickLeft)
        .OnClick("btnNext", &UiDiceDetailPopup::OnClickRight)
        .OnClick("btnBack", &UiDiceDetailPopup::OnClickBack);
}

namespace {

// --- the rank-up result popup ------------------------------------------------------------------------

ui::Node RankUpResultTemplate()
{
    // The node names given here are written again in the setup step at the end, which gathers the
    // lines by them. A stat added, renamed or moved has to be changed in both lists.
    const std::array<std::pair<EStat, const char*>, 3> lines = {
        {{EStat::HP, "statHP"}, {EStat::POWER, "statPOWER"}, {EStat::ARMOR, "statARMOR"}}};
    std::vector<ui::Node> stats;
    // The lines stand at 0.83, 0.5 and 0.17 of the area's height of 300, so their centres are 99
    // apart, and with a height of 80 each that leaves 19 between them.
    for (std::size_t i = 0; i < lines.size(); ++i)
        stats.push_back(StatLineNode(lines[i].second, lines[i].first, {800.0f, 80.0f}, kFont)
                            .Anchor({0.5f, 0.83f - 0.33f * static_cast<float>(i)}));
    // The card is the list's own entry template in a neutral frame colour, so a change to the
    // entry shows here as well. The cost is a child of the rank-up button, which is why its path
    // runs through "btnRankUp". Its anchor of -0.3 puts it below the button's lower edge, and the
    // button, standing at 0.62 and not at 0.5 like "btnOk", leaves room for it. "btnGroup" is
    // bound as a whole, so the controller can reach both buttons together.
    return ui::Popup(
               "rankup_result_popup",
               {
                   ui::Image("imgBackdrop").Stretch().Color({0.05f, 0.06f, 0.1f, 0.95f}),
                   LocText("txtTitle", "dice_rank_up_result", 56.0f)
                       .Anchor({0.5f, 0.9f})
                       .Size({800.0f, 90.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   LocText("txtDiceName", "", kFont)
                       .Anchor({0.5f, 0.83f})
                       .Size({700.0f, 70.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ListItemTemplate("uiDice", kCardColor).Anchor({0.5f, 0.69f}),
                   ui::Rect("stats", std::move(stats)).Anchor({0.5f, 0.46f}).Size({900.0f, 300.0f}),
                   ui::Text("txtRewardTicket")
                       .Font(kFont)
                       .Anchor({0.5f, 0.33f})
                       .Size({300.0f, 70.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   ui::Rect("btnGroup",
                            {
                                LocButton("btnOk", "txtOk", "common_ok", {0.25f, 0.5f}, {380.0f, 130.0f}),
                                LocButton("btnRankUp", "txtRankUp", "dice_rank_up", {0.75f, 0.62f}, {380.0f, 100.0f})
                                    .Child(CostNode("uiCost", {300.0f, 56.0f}).Anchor({0.5f, -0.3f})),
                            })
                       .Anchor({0.5f, 0.18f})
                       .Size({1000.0f, 220.0f})
                       .With<engine::CanvasGroup>(),
               })
        .Controller<UiRankUpResultPopup>(
            {{"txtDiceName", &UiRankUpResultPopup::localDiceName},
             {"uiDice", &UiRankUpResultPopup::uiDice},
             {"btnGroup/btnRankUp", &UiRankUpResultPopup::BtnRankUp},
             {"btnGroup/btnRankUp/uiCost", &UiRankUpResultPopup::UiCost},
             {"btnGroup", &UiRankUpResultPopup::BtnGroup},
             {"txtRewardTicket", &UiRankUpResultPopup::TxtRewardTicket}},
            [](UiRankUpResultPopup& popup) {
                // The lines are gathered from top to bottom, so uiStats is in the order HP, POWER,
                // ARMOR. One that isn't found is left out, which moves the later ones up.
                for (const char* name : {"statHP", "statPOWER", "statARMOR"})
                    if (engine::Transform* line = popup.GetTransform()->Find(std::string("stats/") + name))
                        popup.uiStats.emplace_back(line->GetGameObject()->GetComponent<UiStatExpressionDetail>());
            })
        .OnClick("btnGroup/btnOk", &UiRankUpResultPopup::OnClickOk)
        .OnClick("btnGroup/btnRankUp", &UiRankUpResultPopup::OnClickRankUp);
}

} // namespace

// Enters the templates of the dice screens into the store, each under its address, together with
// those of the skill, cube, rune, stat and formation widgets. It has to run before a dice screen
// is instantiated from the store, since screens and cells are asked for by address.
void RegisterDiceScreenTemplates(engine::AssetStore& store)
{
    RegisterSkillWidgetTemplates(store);
    RegisterCubeTabTemplates(store);
    RegisterRuneTabTemplates(store);
    // The row and the separator go in under the addresses that DiceTabPage binds as its cell
    // templates. The builder functions themselves are handed over here, not finished nodes.
    ui::RegisterTemplate(store, std::string(dice_address::kRowGroup), RowGroupTemplate);
    ui::RegisterTemplate(store, std::string(dice_address::kSeperator), SeperatorTemplate);
    // The three grades share one builder and differ in the node's name and the frame's colour.
    // ListItemTemplate needs these two arguments, whereas a registered builder takes none, so each
    // call is wrapped in a lambda.
    ui::RegisterTemplate(store, std::string(dice_address::kItemRare), [] {
        return ListItemTemplate("uitapdice_dice_rare", {0.25f, 0.45f, 0.75f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(dice_address::kItemEpic), [] {
        return ListItemTemplate("uitapdice_dice_epic", {0.55f, 0.3f, 0.75f, 1.0f});
    });
    ui::RegisterTemplate(store, std::string(dice_address::kItemLegend), [] {
        return ListItemTemplate("uitapdice_dice_legend", {0.8f, 0.6f, 0.2f, 1.0f});
    });
    // Both popups are built by functions without parameters, so they are passed as they are.
    ui::RegisterTemplate(store, std::string(dice_address::kDetailPopup), DiceDetailPopupTemplate);
    ui::RegisterTemplate(store, std::string(dice_address::kRankUpResultPopup), RankUpResultTemplate);
    RegisterFormationEffectTemplates(store);
    RegisterStatDetailTemplates(store);
    RegisterDiceSkillTabTemplates(store);
}

} // namespace korvane
