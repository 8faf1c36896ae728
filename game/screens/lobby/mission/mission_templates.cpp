// The mission popup's templates. The popup has its title and back button at the top, the tab group
// of its two tabs, the score bar with the score rewards over it, the pager of the two tab pages
// (each a recycling list of its missions) and the receive-all button at the bottom. A row has the
// mission's name over its progress bar on the left, its rewards in the middle and the receive
// button (or the disabled mark in its place) on the right.
#include "game/screens/lobby/mission/mission_templates.h"

#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/mission/ui_mission.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_pager.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_scroll_rect.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane {

namespace {

constexpr float kFont = 36.0f;
constexpr float kSmallFont = 28.0f;
// A row is 1000 wide in a list 1020 wide and 1000 high. With kRowSpacing of 12 between rows, four
// rows take 4 * 200 + 3 * 12 = 836 and fit whole, while a fifth brings it to 1048 and makes the
// list scroll.
constexpr engine::Vector2 kRowSize{1000.0f, 200.0f};
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
const engine::Color kRowColor{0.2f, 0.23f, 0.32f, 1.0f};
const engine::Color kTrackColor{0.1f, 0.1f, 0.12f, 1.0f};
const engine::Color kFillColor{0.9f, 0.7f, 0.2f, 1.0f};
const engine::Color kDotColor{0.9f, 0.2f, 0.2f, 1.0f};
const engine::Color kSelectedColor{0.35f, 0.55f, 0.95f, 1.0f};
const engine::Color kUnselectedColor{0.2f, 0.22f, 0.3f, 1.0f};
// Used for the pager's own width and for each page's layout width; the two must stay equal for one
// page to fill the view exactly.
constexpr float kPageWidth = 1080.0f;
constexpr float kRowSpacing = 12.0f;

ui::Node Dot(std::string name, engine::Vector2 anchor)
{
    return ui::RedDot(std::move(name), ui::Image("dot").Stretch().Color(kDotColor)).Anchor(anchor).Size({32.0f, 32.0f});
}

// A reference of a row class to a field its base declares.
template <class T, class F, class B> ui::Reference<T> R(std::string path, F B::*field)
{
    // For an inherited field, &TCell::field has the type of a pointer into the base, so B is
    // deduced from the argument while T has to be named by the caller. The cast from base member
    // to derived member is valid only while T derives from B.
    return ui::Reference<T>(std::move(path), static_cast<F T::*>(field));
}

// The row's rewards: a horizontal scroll view whose content, one row of cells, grows to its cells
// from the left.
ui::Node RewardScroll(std::string name)
{
    // Two cells need 2 * 150 + 10 = 310 and fit the 320 a mission row gives this view; three need
    // 470, so from the third reward on the player has to scroll. The view's height of 160 holds
    // just one row of 150.
    ui::Node content = ui::GridLayout("Content", {150.0f, 150.0f})
                           .Stretch()
                           .Spacing(10.0f)
                           .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT);
    return ui::ScrollView<UiScrollRect>(std::move(name), std::move(content), false)
        .After([](ui::BuildContext&, engine::GameObject& object) {
            // The path has to match the name given to the content node above. If it finds nothing,
            // or the object has no grid, the view keeps the plain stretched layout and none of the
            // set-up below is applied.
            engine::Transform* found = object.GetTransform()->Find("Viewport/Content");
            engine::RectTransform* rect = found ? engine::RectTransform::Of(found->GetGameObject()) : nullptr;
            auto* grid = found ? found->GetGameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
            if (!rect || !grid)
                return;
            grid->SetConstraint(engine::EGridConstraint::FIXED_ROW_COUNT);
            grid->SetConstraintCount(1);
            // Both anchors lie at x = 0, so the width comes from the fitter rather than from the
            // viewport, while the height still follows the viewport. The pivot on the left edge
            // makes added width extend to the right, keeping the first reward in place.
            rect->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
            rect->SetPivot({0.0f, 0.5f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
            // Only the horizontal fit is set, which leaves the height to the anchors.
            found->GetGameObject()->AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
                engine::EFitMode::PREFERRED_SIZE);
        });
}

template <class TCell> ui::Node MissionRow(std::string name, bool score)
{
    // Anchors are fractions of the row. With its width of 1000, the bar spans 20 to 420, the
    // rewards 440 to 760 and the button 780 to 980. The disabled image repeats the button's anchor
    // and size so that it covers the same spot; move or resize them together.
    std::vector<ui::Node> parts{
        ui::Image("imgCell").Stretch().Color(kRowColor).Raycast(false),
        LocText("txtMissionName", "", kSmallFont).Anchor({0.23f, 0.72f}).Size({440.0f, 90.0f}),
        ui::MaskedBar("sliderCount", {400.0f, 40.0f}, kTrackColor, kFillColor).Anchor({0.22f, 0.32f}),
        RewardScroll("ScrollRewards").Anchor({0.6f, 0.5f}).Size({320.0f, 160.0f}),
        LocButton("btnReceiveReward", "mission_btn_receive", {0.88f, 0.5f}, {200.0f, 110.0f}),
        ui::Image("imgBtnDisable", {}).Anchor({0.88f, 0.5f}).Size({200.0f, 110.0f}).Raycast(false).With<UiLiesOver>(),
        ui::Text("txtBtnDisable")
            .Font(kSmallFont)
            .Anchor({0.88f, 0.5f})
            .Size({190.0f, 100.0f})
            .Align(engine::ETextAnchor::MIDDLE_CENTER),
        Dot("redDot", {0.97f, 0.85f}),
    };
    // Only rows built with score set get this node, so the references to it further down are added
    // under the same condition.
    if (score)
        parts.push_back(ui::Rect("goScore", {ui::Text("txtScore").Font(kSmallFont).Stretch()})
                            .Anchor({0.48f, 0.85f})
                            .Size({110.0f, 44.0f}));
    // Paths start at the row's root, so each part is reached through MainPanel. Renaming a part
    // above means changing its path here as well.
    ui::References<TCell> refs{
        R<TCell>("MainPanel/txtMissionName", &TCell::localMissionName),
        R<TCell>("MainPanel/imgBtnDisable", &TCell::imgBtnDisable),
        R<TCell>("MainPanel/txtBtnDisable", &TCell::txtBtnDisable),
        R<TCell>("MainPanel", &TCell::MainPanelCG),
        R<TCell>("MainPanel/sliderCount", &TCell::sliderCount),
        R<TCell>("MainPanel/ScrollRewards", &TCell::ScrollRewards),
        R<TCell>("MainPanel/btnReceiveReward", &TCell::btnReceiveReward),
        R<TCell>("MainPanel/redDot", &TCell::redDot),
    };
    // This is a run-time test, so the two lines compile for every TCell: a row class built without
    // a score still has to have goScore and txtScore.
    if (score) {
        refs.push_back(R<TCell>("MainPanel/goScore", &TCell::goScore));
        refs.push_back(R<TCell>("MainPanel/goScore/txtScore", &TCell::txtScore));
    }
    // Copied before name is moved into the node on the next line. The set-up lambda keeps its own
    // copy and gives it to the cell, so mission and achievement rows carry different identifiers.
    const std::string id = name;
    // MainPanel holds all the row's parts under one CanvasGroup, which MainPanelCG refers to. The
    // click handler is named through UiMissionCell for both row classes, unlike the references,
    // which use TCell.
    return ui::Rect(std::move(name), {ui::Rect("MainPanel", std::move(parts)).Stretch().With<engine::CanvasGroup>()})
        .Size(kRowSize)
        .Controller<TCell>(std::move(refs), [identifier = id](TCell& cell) { cell.SetCellIdentifier(identifier); })
        .OnClick("MainPanel/btnReceiveReward", &UiMissionCell::OnClickReceiveReward);
}

ui::Node ScoreCell(int index)
{
    using T = UiRewardMissionScoreCell;
    // The index sets both the name and the place: 0 to 3 give anchors 0.2, 0.4, 0.6 and 0.8, which
    // are centres 200 apart in the bar's width of 1000 and leave 60 between cells 140 wide. A
    // fifth cell would be centred on the bar's right edge. The score text has a negative anchor,
    // so it hangs 0.2 * 130 = 26 below the cell's bottom edge. The click path "." is the cell
    // itself.
    return ui::Button("scoreCell" + std::to_string(index),
                      {ui::Image("imgBg").Stretch().Color(kRowColor).Raycast(false),
                       ui::Image("imgIcon").Anchor({0.5f, 0.6f}).Size({70.0f, 70.0f}).Raycast(false),
                       ui::Text("txtValue").Font(24.0f).Anchor({0.5f, 0.2f}).Size({130.0f, 34.0f}),
                       ui::Text("txtScore").Font(24.0f).Anchor({0.5f, -0.2f}).Size({130.0f, 34.0f}),
                       ui::Image("goRewarded").Stretch().Color({0.0f, 0.0f, 0.0f, 0.6f}).With<UiLiesOver>(),
                       Dot("redDot", {0.9f, 0.9f})})
        .Anchor({0.2f + 0.2f * static_cast<float>(index), 0.26f})
        .Size({140.0f, 130.0f})
        .Controller<T>({{"imgIcon", &T::imgIcon},
                        {"txtValue", &T::txtValue},
                        {"txtScore", &T::txtScore},
                        {"goRewarded", &T::goRewarded},
                        {"redDot", &T::redDot}})
        .OnClick(".", &T::OnPointerClick);
}

// A tab's page: its list of missions, a recycling list whose rows slide to their new places.
template <class TView> ui::Node MissionPage(std::string name)
{
    using S = UiMissionScroller;
    // The page's name is part of the paths the popup looks up, as are viewRoot and list. "Scroll"
    // is bound twice because the list view and its helper are two components on one object. Both
    // pages receive both cell templates, whichever view class they are built for.
    return ui::Rect(std::move(name),
                    {ui::Panel(
                        "viewRoot",
                        {ui::Rect("list",
                                  {ui::ScrollList("Scroll").Stretch().With<ListScrollerHelper>().After(
                                      [](ui::BuildContext&, engine::GameObject& object) {
                                          // Spacing is set on the built component, so it is done
                                          // once the object exists.
                                          if (auto* list = object.GetComponent<engine::ListView>())
                                              list->SetSpacing(kRowSpacing);
                                      })})
                             .Anchor({0.5f, 0.5f})
                             .Size({1020.0f, 1000.0f})
                             .template Controller<S>(
                                 {{"Scroll", &S::Scroller},
                                  {"Scroll", &S::scrollerHelper},
                                  ui::CellTemplate(std::string(mission_address::kMissionCell), &S::_cellPrefab),
                                  ui::CellTemplate(std::string(mission_address::kAchieveCell), &S::_achievePrefab)})})})
        .LayoutSize(kPageWidth, -1.0f)
        .template Controller<TView>({{"viewRoot/list", &TView::MissionScroller}});
}

ui::Node MissionTab(std::string name, std::string key, float x)
{
    // The two images stand for the selected and unselected states. The label is added afterwards
    // as a child of the tab itself, so it belongs to neither image.
    ui::Node node = ui::Tab(std::move(name), ui::Image("sel").Stretch().Color(kSelectedColor),
                            ui::Image("unsel").Stretch().Color(kUnselectedColor));
    node.Child(LocText("txtTab", std::move(key), kFont).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
    // In the group's width of 1080, x = 0.3 and 0.7 put the tabs at 134 to 514 and 566 to 946, so
    // they don't overlap.
    return node.Anchor({x, 0.5f}).Size({380.0f, 90.0f});
}

// The pager of the two pages, each a screen wide from the left edge: a horizontal drag settles on
// a page and selects its tab; the scroll view under it takes no drags of its own.
ui::Node TabPager(std::vector<ui::Node> pages)
{
    return PagerFromLeft("tabViewScroller", std::move(pages)).Anchor({0.5f, 0.36f}).Size({kPageWidth, 1000.0f});
}

ui::Node MissionPopupTemplate()
{
    using T = UiMissionPopup;
    // The cells are built up front and later moved into the score bar, which leaves this vector
    // holding moved-from nodes; don't use it after that.
    std::vector<ui::Node> scores;
    for (int i = 0; i < 4; ++i)
        scores.push_back(ScoreCell(i));
    // The references at the end depend on the names used in this tree. Those to the two lists also
    // pass through Viewport/Content, the levels the pager puts between itself and its pages.
    return ui::Popup(
               "mission_popup",
               {
                   ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
                   LocText("txtTitle", "mission_title", 48.0f)
                       .Anchor({0.5f, 0.96f})
                       .Size({600.0f, 80.0f})
                       .Align(engine::ETextAnchor::MIDDLE_CENTER),
                   LocButton("btnBack", "lobby_btn_back", {0.12f, 0.96f}, {200.0f, 90.0f}),
                   ui::Rect("tabs",
                            {ui::TabGroup("categoryGroup",
                                          {MissionTab("btnTabDaily", "mission_tab_daily", 0.3f),
                                           MissionTab("btnTabAchieve", "mission_tab_achieve", 0.7f)})
                                 .Stretch()})
                       .Anchor({0.5f, 0.88f})
                       .Size({1080.0f, 90.0f}),
                   Dot("DailyRedDot", {0.45f, 0.9f}),
                   Dot("AchieveRedDot", {0.86f, 0.9f}),
                   ui::Rect("goScore",
                            [&] {
                                // A braced list can't hold a loop, so the parts are gathered in a
                                // lambda that is called on the spot; capturing scores by reference
                                // is therefore valid. The nodes are moved in one by one instead of
                                // being copied.
                                std::vector<ui::Node> parts;
                                parts.push_back(
                                    ui::Text("txtMissionScore").Font(kFont).Anchor({0.05f, 0.5f}).Size({90.0f, 60.0f}));
                                parts.push_back(
                                    ui::MaskedBar("sliderMissionScore", {800.0f, 24.0f}, kTrackColor, kFillColor)
                                        .Anchor({0.55f, 1.0f}));
                                for (ui::Node& cell : scores)
                                    parts.push_back(std::move(cell));
                                return parts;
                            }())
                       .Anchor({0.5f, 0.77f})
                       .Size({1000.0f, 150.0f}),
                   TabPager(
                       {MissionPage<UiTabViewDailyMission>("viewDaily"), MissionPage<UiTabViewAchieve>("viewAchieve")}),
                   LocButton("btnReceiveAll", "mission_btn_receive_all", {0.5f, 0.05f}, {400.0f, 100.0f}),
               })
        .Controller<T>(
            {{"tabs/categoryGroup", &T::categoryGroup},
             {"tabViewScroller", &T::tabViewScroller},
             {"tabViewScroller/Viewport/Content/viewDaily/viewRoot/list", &T::dailyScroller},
             {"tabViewScroller/Viewport/Content/viewAchieve/viewRoot/list", &T::achieveScroller},
             {"goScore/sliderMissionScore", &T::sliderMissionScore},
             {"goScore/txtMissionScore", &T::txtMissionScore},
             {"btnReceiveAll", &T::btnReceiveAll},
             {"DailyRedDot", &T::DailyRedDot},
             {"AchieveRedDot", &T::AchieveRedDot}},
            [](T& popup) {
                // Each tab shows its page.
                for (const char* key : {"Daily", "Achieve"}) {
                    // One key gives both names, "Daily" leading to btnTabDaily and viewDaily, so a
                    // new tab has to follow the same pattern and be added to the key list. A pair
                    // with either side not found is skipped and that tab's view is left as it was.
                    engine::Transform* root = popup.GetTransform();
                    engine::Transform* button = root->Find(std::string("tabs/categoryGroup/btnTab") + key);
                    engine::Transform* page = root->Find(std::string("tabViewScroller/Viewport/Content/view") + key);
                    UiTab* tab = button ? button->GetGameObject()->GetComponent<UiTab>() : nullptr;
                    UITabView* view = page ? page->GetGameObject()->GetComponent<UITabView>() : nullptr;
                    if (tab && view)
                        tab->view = view;
                }
                // The cells are found by type, not by path, so changing how many are built needs
                // no change here. Passing true includes cells on inactive objects.
                for (auto* cell : popup.GetGameObject()->GetComponentsInChildren<UiRewardMissionScoreCell>(true))
                    popup.rewardMissionScoreCells.emplace_back(cell);
            })
        .OnClick("btnBack", &T::OnClickBack)
        .OnClick("btnReceiveAll", &T::OnBtnRewardAllClicked);
}

} // namespace

// Each template is registered as a function that builds a new node tree when called. The two row
// addresses are the same constants that MissionPage hands to its scroller, so the lists find their
// rows only if these registrations keep using them.
void RegisterMissionTemplates(engine::AssetStore& store)
{
    ui::RegisterTemplate(store, std::string(lobby_address::kMissionPopup), MissionPopupTemplate);
    // The flag goes with the row class: mission rows have the score part, achievement rows don't.
    // The name given here also becomes the cell's identifier.
    ui::RegisterTemplate(store, std::string(mission_address::kMissionCell),
                         [] { return MissionRow<UiMissionCell>("ui_mission_cell", true); });
    ui::RegisterTemplate(store, std::string(mission_address::kAchieveCell),
                         [] { return MissionRow<UiAchieveCell>("ui_achieve_cell", false); });
    ui::RegisterTemplate(store, std::string(mission_address::kMissionRewardCell),
                         [] { return reward_views::RewardCellNode("ui_mission_reward_cell", false); });
}

} // namespace korvane
