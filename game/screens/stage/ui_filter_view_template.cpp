// The filter panel: a row of three category tabs over the page of the selected one, each page a
// horizontal list of square filter cells; a reset button beside the tabs. A selected cell shows
// its marker and stands a little larger and higher.
#include "engine/assets/asset_store.h"
#include "engine/ui/image.h"
#include "game/screens/stage/stage_template_nodes.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_tab.h"

namespace korvane {
namespace {

// The same 94 as kCellSize in UiTabViewFilter and kDefaultCellSize in UiFilterDiceCell. The list
// spaces cells by those values while the templates are drawn with this one, so they have to change
// together.
constexpr float kCell = 94.0f;
constexpr engine::Vector2 kPanelSize{560.0f, 250.0f};
constexpr engine::Vector2 kTabSize{140.0f, 64.0f};
// One cell of 94 plus the list's padding of 18 above and 18 below: 94 + 36 = 130.
constexpr float kPageHeight = 130.0f;
// The dice and skill tag cells replace this colour in RefreshUi. The dice type cell has no
// imgSelect, so its marker keeps this white.
constexpr engine::Color kMarker{1.0f, 1.0f, 1.0f, 0.4f};

// A reference a derived controller inherits from its base.
template <class Derived, class Base, class Field> constexpr Field Derived::*Inherited(Field Base::*field)
{
    // Needed because a pointer to a base's field keeps the base's type; the reference lists are
    // typed on the derived cell or tab.
    return static_cast<Field Derived::*>(field);
}

template <class TCell> ui::References<TCell> SharedCellRefs()
{
    // The paths start at the cell's root, so every cell template has to put its content under a
    // child named rtViewRoot and add the nodes of Markers() to it.
    return {{"rtViewRoot", Inherited<TCell>(&UiFilterCell::rtViewRoot)},
            {"rtViewRoot/goSelect", Inherited<TCell>(&UiFilterCell::goSelect)},
            {"rtViewRoot/goUnSelect", Inherited<TCell>(&UiFilterCell::goUnSelect)}};
}

// The marker over the cell and the look it never shows; the click lands on the frame.
std::vector<ui::Node> Markers()
{
    return {ui::Image("goSelect").Stretch().Color(kMarker).Raycast(false),
            ui::Image("goUnSelect").Stretch().Color({0.0f, 0.0f, 0.0f, 0.3f}).Raycast(false)};
}

ui::Node DiceCellTemplate()
{
    // The icon and the count lie in and over the frame. goDice groups the icon, so the cell can
    // hide it for a record without an Info while the count stays.
    std::vector<ui::Node> root = {
        ui::Image("imgFrame").Stretch().Color({0.35f, 0.35f, 0.4f, 1.0f}),
        ui::Rect("goDice").Stretch().Child(IconDiceNode("iconDice", 76.0f).Anchor({0.5f, 0.55f})),
        ui::Text("txtCount").Anchor({0.75f, 0.15f}).Size({44.0f, 28.0f}).Font(22.0f),
    };
    // The marks go in last, after the cell's own content, so they are drawn over it. The temporary
    // vector lives until the loop ends, so its nodes can be moved out.
    for (ui::Node& marker : Markers())
        root.push_back(std::move(marker));
    ui::References<UiFilterDiceCell> refs = SharedCellRefs<UiFilterDiceCell>();
    refs.push_back({"rtViewRoot/imgFrame", &UiFilterDiceCell::imgFrame});
    refs.push_back({"rtViewRoot/goDice", &UiFilterDiceCell::goDice});
    // goSelect is bound twice: SharedCellRefs takes it as the object to show or hide, and this
    // line takes its image, to be tinted with the grade colour.
    refs.push_back({"rtViewRoot/goSelect", &UiFilterDiceCell::imgSelect});
    refs.push_back({"rtViewRoot/goDice/iconDice", &UiFilterDiceCell::iconDice});
    refs.push_back({"rtViewRoot/txtCount", &UiFilterDiceCell::txtCount});
    // The outer rect keeps the size the list lays out, and only rtViewRoot moves and grows. Inset
    // by 4 on each side, the root is 86 wide; selected at scale 1.1 it reaches 94.6, about the
    // full cell.
    return ui::Rect("ui_filter_dice_cell")
        .Size({kCell, kCell})
        .Child(ui::Rect("rtViewRoot", std::move(root)).Stretch({4, 4, 4, 4}))
        .Controller<UiFilterDiceCell>(std::move(refs));
}

// Has no image reference for the marker, so selection shows only by the marker's visibility and
// the movement of the root.
ui::Node DiceTypeCellTemplate()
{
    std::vector<ui::Node> root = {
        ui::Image("imgFrame").Stretch().Color({0.3f, 0.32f, 0.38f, 1.0f}),
        ui::Text("txtType").Stretch().Font(18.0f).Align(engine::ETextAnchor::MIDDLE_CENTER),
    };
    for (ui::Node& marker : Markers())
        root.push_back(std::move(marker));
    ui::References<UiFilterDiceTypeCell> refs = SharedCellRefs<UiFilterDiceTypeCell>();
    refs.push_back({"rtViewRoot/txtType", &UiFilterDiceTypeCell::txtType});
    return ui::Rect("ui_filter_dice_type_cell")
        .Size({kCell, kCell})
        .Child(ui::Rect("rtViewRoot", std::move(root)).Stretch({4, 4, 4, 4}))
        .Controller<UiFilterDiceTypeCell>(std::move(refs));
}

ui::Node SkillTagCellTemplate()
{
    // The fill covers all but a rim of 4 of the border image, so the tag colour set by RefreshUi
    // shows as a frame. The fill takes no raycasts, which leaves clicks to the border.
    std::vector<ui::Node> root = {
        ui::Image("imgBorder").Stretch().Color(engine::Color::White()),
        ui::Image("imgFill").Stretch({4, 4, 4, 4}).Color({0.2f, 0.2f, 0.25f, 1.0f}).Raycast(false),
        ui::Text("txtTag")
            .Stretch({4, 4, 4, 4})
            .Font(16.0f)
            .Align(engine::ETextAnchor::MIDDLE_CENTER)
            .With<Localizer>(),
    };
    for (ui::Node& marker : Markers())
        root.push_back(std::move(marker));
    ui::References<UiFilterSkillTagCell> refs = SharedCellRefs<UiFilterSkillTagCell>();
    // This binds the Localizer added to txtTag above, not its text, because the cell sets a key
    // and not a finished string.
    refs.push_back({"rtViewRoot/txtTag", &UiFilterSkillTagCell::localType});
    refs.push_back({"rtViewRoot/imgBorder", &UiFilterSkillTagCell::imgBorder});
    refs.push_back({"rtViewRoot/goSelect", &UiFilterSkillTagCell::imgSelect});
    return ui::Rect("ui_filter_skill_tag_cell")
        .Size({kCell, kCell})
        .Child(ui::Rect("rtViewRoot", std::move(root)).Stretch({4, 4, 4, 4}))
        .Controller<UiFilterSkillTagCell>(std::move(refs));
}

// A tab's page: the horizontal list of its cells, the height of one cell with a margin.
template <class TView> ui::Node TabPage(std::string name, std::string_view cellAddress)
{
    // The page is as wide as the panel and gets its cell template by address. Scroller and
    // _cellPrefab are declared in the shared tab base, so both go through Inherited.
    return ui::Rect(std::move(name))
        .Size({kPanelSize.x, kPageHeight})
        .Child(ui::ScrollList("Scroller", engine::EListDirection::HORIZONTAL)
                   .Stretch()
                   .After([](ui::BuildContext&, engine::GameObject& object) {
                       engine::ListView* list = object.GetComponent<engine::ListView>();
                       list->SetPadding({8, 8, 18, 18});
                       // Cells follow each other every 94 + 8 = 102. The seven skill tags need 7 *
                       // 94 + 6 * 8 + 16 = 722, more than the panel's 560, so that page scrolls;
                       // the two dice types need only 212.
                       list->SetSpacing(8.0f);
                   }))
        .template Controller<TView>(
            {{"Scroller", Inherited<TView>(&TView::Scroller)},
             ui::CellTemplate(std::string(cellAddress), Inherited<TView>(&TView::_cellPrefab))});
}

// The name "tabDice" is also the path by which FilterViewNode finds this page; the other two pages
// are found by their names in the same way.
ui::Node DiceTabTemplate() { return TabPage<UiTabViewFilterDice>("tabDice", stage_address::kFilterDiceCell); }
ui::Node DiceTypeTabTemplate()
{
    return TabPage<UiTabViewFilterDiceType>("tabDiceType", stage_address::kFilterDiceTypeCell);
}
ui::Node SkillTagTabTemplate()
{
    return TabPage<UiTabViewFilterSkillTag>("tabSkillTag", stage_address::kFilterSkillTagCell);
}

// The name is both the tab's node name in the paths of FilterViewNode and the spelling of its
// category key. Each look carries its own title, so the label is there whichever of the two is
// shown. x is a fraction of the group's width.
ui::Node CategoryTab(const char* name, const char* title, float x)
{
    return ui::Tab(
               name,
               ui::Image("goSelect", {})
                   .Stretch()
                   .Color({0.95f, 0.75f, 0.3f, 1.0f})
                   .Raycast(false)
                   .Child(ui::Text("txtTitle", title).Stretch().Font(22.0f).Align(engine::ETextAnchor::MIDDLE_CENTER)),
               ui::Image("goUnSelect", {})
                   .Stretch()
                   .Color({0.3f, 0.3f, 0.35f, 1.0f})
                   .Raycast(false)
                   .Child(ui::Text("txtTitle", title).Stretch().Font(22.0f).Align(engine::ETextAnchor::MIDDLE_CENTER)))
        .Anchor({x, 0.5f})
        .Size(kTabSize);
}

} // namespace

// The three pages share one place, and only the dice page starts visible, which matches the "DICE"
// key that UiFilterView::Awake passes as the first selection. Across the width of 560 the tab
// centres lie at about 78, 227 and 375, so tabs of 140 stand some 8 apart, and the reset button at
// 504 clears the last one.
ui::Node FilterViewNode(std::string name)
{
    // Tabs and reset button share this height: 0.82 * 250 = 205, so the row spans 173 to 237. The
    // pages, centred at 75, reach up to 140 and stay below it.
    constexpr float kTabRow = 0.82f;
    return ui::Image(std::move(name))
        .Anchor({0.5f, 0.5f})
        .Size(kPanelSize)
        .Color({0.12f, 0.12f, 0.16f, 0.9f})
        .Add({
            ui::TabGroup("categoryGroup",
                         {CategoryTab("DICE", "Dice", 0.14f), CategoryTab("DICE_TYPE", "Type", 0.405f),
                          CategoryTab("SKILL_TAG", "Skill", 0.67f)})
                .Anchors({0.0f, kTabRow}, {1.0f, kTabRow})
                .Size({0.0f, kTabSize.y}),
            ui::Button("btnReset").Label("Reset").Anchor({0.9f, kTabRow}).Size({90.0f, kTabSize.y}),
            DiceTabTemplate().Anchor({0.5f, 0.3f}),
            DiceTypeTabTemplate().Anchor({0.5f, 0.3f}).Hidden(),
            SkillTagTabTemplate().Anchor({0.5f, 0.3f}).Hidden(),
        })
        .After([](ui::BuildContext& context, engine::GameObject& object) {
            // Each category tab shows its page.
            struct Parts {
                // A holder for the bound pointers, used only while the panel is built; nothing
                // keeps it afterwards.
                UiTab* dice = nullptr;
                UiTab* diceType = nullptr;
                UiTab* skillTag = nullptr;
                UITabView* diceView = nullptr;
                UITabView* diceTypeView = nullptr;
                UITabView* skillTagView = nullptr;
            } parts;
            ui::Node::BindInto(context, object, parts,
                               ui::References<Parts>{{"categoryGroup/DICE", &Parts::dice},
                                                     {"categoryGroup/DICE_TYPE", &Parts::diceType},
                                                     {"categoryGroup/SKILL_TAG", &Parts::skillTag},
                                                     {"tabDice", &Parts::diceView},
                                                     {"tabDiceType", &Parts::diceTypeView},
                                                     {"tabSkillTag", &Parts::skillTagView}});
            // After a failed binding some of these pointers may still be null, and the lines below
            // dereference them.
            if (context.Failed())
                return;
            // UiFilterView::UpdateTabView reads this link to find the page to fill; a tab without
            // it is skipped there.
            parts.dice->view = parts.diceView;
            parts.diceType->view = parts.diceTypeView;
            parts.skillTag->view = parts.skillTagView;
        })
        .Controller<UiFilterView>({{"categoryGroup", &UiFilterView::categoryGroup}})
        .OnClick("btnReset", &UiFilterView::OnClickResetFilter);
}

void RegisterFilterViewTemplates(engine::AssetStore& store)
{
    // The pages load their cells by these addresses, so the cell registrations are needed even
    // when only a single page is built.
    ui::RegisterTemplate(store, std::string(stage_address::kFilterDiceCell), DiceCellTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kFilterDiceTypeCell), DiceTypeCellTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kFilterSkillTagCell), SkillTagCellTemplate);
    // The panel builds its pages directly from the same functions, so a change to a page function
    // shows both here and in the panel.
    ui::RegisterTemplate(store, std::string(stage_address::kFilterTabDice), DiceTabTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kFilterTabDiceType), DiceTypeTabTemplate);
    ui::RegisterTemplate(store, std::string(stage_address::kFilterTabSkillTag), SkillTagTabTemplate);
    // FilterViewNode takes a name, so a lambda supplies it to fit the parameterless form of the
    // other builders.
    ui::RegisterTemplate(store, std::string(stage_address::kFilterView),
                         [] { return FilterViewNode("ui_filter_view"); });
}

} // namespace korvane
