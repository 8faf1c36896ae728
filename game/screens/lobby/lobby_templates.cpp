// The templates of the lobby screens. The lobby canvas lays out, from the top: the account level
// with its experience bar and the two counters; the tab pages in a horizontal pager; the row of
// the five tab buttons. Texts the player reads are localisation keys.

#include "game/screens/lobby/lobby_templates.h"

#include <array>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/asset_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/level_reward/level_reward_templates.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/mail/mail_templates.h"
#include "game/screens/lobby/meta/special_ability_icon_templates.h"
#include "game/screens/lobby/meta/ui_challenge.h"
#include "game/screens/lobby/meta/ui_dungeon.h"
#include "game/screens/lobby/meta/ui_grade.h"
#include "game/screens/lobby/meta/ui_special_ability.h"
#include "game/screens/lobby/mission/mission_templates.h"
#include "game/screens/lobby/shop/shop_templates.h"
#include "game/screens/lobby/ui_chapter.h"
#include "game/screens/lobby/ui_feature_control.h"
#include "game/screens/lobby/ui_gold_boost.h"
#include "game/screens/lobby/ui_option_popup.h"
#include "game/screens/lobby/ui_tab_home.h"
#include "game/screens/lobby/ui_tab_pending.h"
#include "game/screens/widgets/ui_loc_text.h"
#include "game/screens/widgets/ui_pager.h"
#include "game/services/media/localizer.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_lies_over.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

// The height the layout is worked out for. It only turns the two bar heights into stretch margins:
// 1920 - 200 = 1720 below the top bar, 1920 - 180 = 1740 above the tab bar, which leaves 1540 for
// the pages. The margins are fixed, so in a parent of another height the bars take up the
// difference and not the pages.
constexpr float kScreenHeight = 1920.0f;
// Used twice in the canvas: for the bar's own margin and for the top margin of the page area. Both
// come from this constant, so the two stay flush when it changes.
constexpr float kTopBarHeight = 200.0f;
// Also the height of each tab button, so the buttons fill the bar from top to bottom.
constexpr float kTabBarHeight = 180.0f;
constexpr float kFont = 40.0f;
constexpr float kSmallFont = 32.0f;
const engine::Color kPanelColor{0.12f, 0.14f, 0.2f, 1.0f};
// Shared by the red dots and the bars that mark a muted sound channel; a change recolours both.
const engine::Color kDotColor{0.9f, 0.15f, 0.15f, 1.0f};
const engine::Color kSelectedColor{0.35f, 0.55f, 0.95f, 1.0f};
// Also the background of the chapter stage cells, not only of the unselected tabs.
const engine::Color kUnselectedColor{0.2f, 0.22f, 0.3f, 1.0f};

// Sets the font of the widget's own texts (those the kit's widgets make at their default size).
ui::Node& ChildFonts(ui::Node& node, std::vector<std::string> paths, float font)
{
    // The texts are children that the kit makes itself, so they can't be set on the node here; the
    // callback looks them up on the built object instead. A path that is not found, or has no
    // UiText, is skipped silently, so a misspelt path just keeps the default size. The same node
    // is returned by reference to allow chaining.
    return node.After([paths = std::move(paths), font](ui::BuildContext&, engine::GameObject& object) {
        for (const std::string& path : paths)
            if (engine::Transform* child = object.GetTransform()->Find(path))
                if (auto* text = child->GetGameObject()->GetComponent<UiText>())
                    text->SetFontSize(font);
    });
}

// A counter of the top bar, which takes a tap over its whole rectangle (it opens the shop), with
// its currency's icon.
ui::Node Counter(std::string name, std::string itemKey, std::string icon, float x, float width)
{
    // The collider is what gives the whole rectangle a tap. The icon string is moved into the
    // callback because it is used only once the object is built, long after the parameter is gone.
    ui::Node node = ui::Currency(std::move(name), std::move(itemKey))
                        .Anchor({x, 0.5f})
                        .Size({width, 90.0f})
                        .With<RaycastCollider>()
                        .After([icon = std::move(icon)](ui::BuildContext&, engine::GameObject& object) {
                            // The child names imgIcon and txtValue belong to the currency widget.
                            // If one is absent its step is skipped and the counter still builds,
                            // without that icon or alignment.
                            if (engine::Transform* child = object.GetTransform()->Find("imgIcon"))
                                if (auto* image = child->GetGameObject()->GetComponent<engine::Image>())
                                    image->SetSprite(icon);
                            // The amount fills the counter to the right of its icon.
                            if (engine::Transform* child = object.GetTransform()->Find("txtValue")) {
                                // Anchors that span a range make the size delta an addition to
                                // that range, so both the delta and the position must be zeroed
                                // for the text to match its anchors exactly. In the 260 wide gold
                                // counter the amount then starts at 0.32 * 260 = 83.2 and is 176.8
                                // wide; in the 220 wide dia counter it is 149.6 wide.
                                if (engine::RectTransform* rect = engine::RectTransform::Of(child->GetGameObject())) {
                                    rect->SetAnchors({0.32f, 0.0f}, {1.0f, 1.0f});
                                    rect->SetSizeDelta({0.0f, 0.0f});
                                    rect->SetAnchoredPosition({0.0f, 0.0f});
                                }
                                if (auto* text = child->GetGameObject()->GetComponent<UiText>())
                                    text->SetAlignment(engine::ETextAnchor::MIDDLE_CENTER);
                            }
                        });
    // Both texts get the same size, so the animated value does not jump in size against the
    // resting one. The helper returns a reference to the local node, so the return value is a copy
    // of it and not the local itself.
    return ChildFonts(node, {"txtValue", "txtAnimValue"}, kSmallFont);
}

ui::Node Dot(std::string name, engine::Vector2 anchor)
{
    // The anchor is a fraction of the parent's rectangle, so values near 1 put the dot on the
    // parent's corner, partly outside it. The visible image is a stretched child and follows the
    // 36 by 36 size set on the dot.
    return ui::RedDot(std::move(name), ui::Image("dot").Stretch().Color(kDotColor)).Anchor(anchor).Size({36.0f, 36.0f});
}

// --- the chapter header, on the home tab and on the chapter popup ----------------------------------

ui::Node ChapterHeader()
{
    // Built afresh on each call and returned without an anchor, so that the home tab and the
    // chapter popup can each place their own copy. The controller's paths start at this node,
    // which keeps them valid under either parent. goLock repeats the anchor and size of imgPoster
    // so that it covers the poster exactly; move or resize the two together. Renaming a child
    // means changing its path in the reference list and, for the arrows, in OnClick as well.
    return ui::Rect(
               "uiChapter",
               {
                   ui::Image("imgPoster").Anchor({0.5f, 0.58f}).Size({560.0f, 260.0f}),
                   ui::Rect("goLock",
                            {LocText("txtLockDesc", "desc_chapter_lock_level", kSmallFont)
                                 .Stretch()
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.5f, 0.58f})
                       .Size({560.0f, 260.0f}),
                   LocText("txtChapterName", "", kFont).Anchor({0.5f, 0.92f}).Size({760.0f, 70.0f}),
                   LocText("txtChapterDesc", "", 30.0f).Anchor({0.5f, 0.26f}).Size({940.0f, 90.0f}),
                   LocText("txtStageName", "lobby_pending_stage", kFont).Anchor({0.5f, 0.1f}).Size({760.0f, 70.0f}),
                   ui::Button("btnChapterLeft").Label("<").Anchor({0.08f, 0.58f}).Size({120.0f, 160.0f}),
                   ui::Button("btnChapterRight").Label(">").Anchor({0.92f, 0.58f}).Size({120.0f, 160.0f}),
                   Dot("redDotChapter", {0.97f, 0.93f}),
               })
        .Size({1000.0f, 540.0f})
        .Controller<UiChapter>({{"imgPoster", &UiChapter::imgPoster},
                                {"txtChapterName", &UiChapter::localChapterName},
                                {"txtChapterDesc", &UiChapter::localChapterDesc},
                                {"txtStageName", &UiChapter::localStageName},
                                {"goLock/txtLockDesc", &UiChapter::localLockDesc},
                                {"goLock", &UiChapter::goLock},
                                {"redDotChapter", &UiChapter::ChapterRedDot},
                                {"btnChapterLeft", &UiChapter::btnChapterLeft},
                                {"btnChapterRight", &UiChapter::btnChapterRight}})
        .OnClick("btnChapterLeft", &UiChapter::OnClickChapterLeft)
        .OnClick("btnChapterRight", &UiChapter::OnClickChapterRight);
}

// --- the tab pages ----------------------------------------------------------------------------------

// A tab page: the view over its "viewRoot", one pager width wide.
ui::Node TabPage(std::string name, std::vector<ui::Node> content)
{
    // The content goes one level down, under viewRoot, so a page's controller must start its paths
    // with "viewRoot/". The layout width of 1080 is what the pager's content adds up, page by
    // page; the tab buttons divide the same width.
    return ui::Rect(std::move(name), {ui::Panel("viewRoot", std::move(content))}).LayoutSize(1080.0f, -1.0f);
}

// The header, the guide mission and the gold boost carry controllers of their own, with paths
// relative to their own nodes; the home controller refers just to those nodes and not to the texts
// inside them. btnGuideMission is both a button and the node of UiGuideMission, yet its click goes
// to UiTabHome. The dungeon and ad-free buttons have no OnClick here: their feature controller
// gets the feature in its setup callback.
ui::Node HomeTab()
{
    using ui::Text;
    // The anchors are tuned for a page of 1080 by 1540. Counted from the centres, the header spans
    // 931 to 1471 in height, the play button 741 to 891, the mission 500 to 670, the boost 330 to
    // 440, the dungeon and ad-free buttons 212 to 312 and the bottom row 79 to 199. redDotDungeon
    // is a sibling of its button, placed by page fractions: 0.21 * 1080 = 227 is just inside the
    // button's right edge at 234. Moving the button does not move the dot.
    return TabPage(
               "viewHOME",
               {
                   ChapterHeader().Anchor({0.5f, 0.78f}),
                   LocButton("btnGrade", "txtGradeLabel", "lobby_btn_grade", {0.15f, 0.53f}, {200.0f, 130.0f},
                             kSmallFont)
                       .Child(Text("txtGrade").Font(kSmallFont).Anchor({0.5f, 0.2f}).Size({180.0f, 50.0f}))
                       .Child(ui::Image("iconGrade").Anchor({0.5f, 0.5f}).Size({1.0f, 1.0f})),
                   LocButton("btnPlay", "txtPlay", "lobby_btn_play", {0.5f, 0.53f}, {500.0f, 150.0f}, 56.0f),
                   LocButton("btnChapter", "txtChapter", "lobby_btn_chapter", {0.85f, 0.53f}, {200.0f, 130.0f},
                             kSmallFont),
                   ui::Button("btnGuideMission",
                              {
                                  reward_views::RewardCellNode("uiRewardCell", false).Anchor({0.1f, 0.5f}),
                                  LocText("txtMissionDesc", "", kSmallFont).Anchor({0.62f, 0.5f}).Size({700.0f, 80.0f}),
                                  Dot("redDotGuide", {0.98f, 0.88f}),
                              })
                       .Anchor({0.5f, 0.38f})
                       .Size({1000.0f, 170.0f})
                       .Controller<UiGuideMission>({{"uiRewardCell", &UiGuideMission::uiRewardCell},
                                                    {"txtMissionDesc", &UiGuideMission::localMissionDesc},
                                                    {"redDotGuide", &UiGuideMission::redDot}}),
                   ui::Rect("uiGoldBoost",
                            {
                                LocText("txtBoostTitle", "lobby_gold_boost", kSmallFont)
                                    .Anchor({0.19f, 0.5f})
                                    .Size({360.0f, 70.0f}),
                                Text("txtAmount").Font(kSmallFont).Anchor({0.47f, 0.5f}).Size({180.0f, 70.0f}),
                                Text("txtAmountMax").Font(kSmallFont).Anchor({0.64f, 0.5f}).Size({180.0f, 70.0f}),
                                Text("txtTimer").Font(kSmallFont).Anchor({0.87f, 0.5f}).Size({240.0f, 70.0f}),
                            })
                       .Anchor({0.5f, 0.25f})
                       .Size({1000.0f, 110.0f})
                       .Controller<UiGoldBoost>({{"txtAmount", &UiGoldBoost::txtAmount},
                                                 {"txtAmountMax", &UiGoldBoost::txtAmountMax},
                                                 {"txtTimer", &UiGoldBoost::txtTimer}}),
                   LocButton("btnOption", "txtOption", "lobby_btn_option", {0.14f, 0.09f}, {230.0f, 120.0f},
                             kSmallFont),
                   LocButton("btnGradeChallenge", "txtGradeChallenge", "lobby_btn_grade_challenge", {0.38f, 0.09f},
                             {230.0f, 120.0f}, kSmallFont)
                       .Child(Dot("redDotGradeChallenge", {0.95f, 0.9f})),
                   LocButton("btnMission", "txtMission", "lobby_btn_mission", {0.62f, 0.09f}, {230.0f, 120.0f},
                             kSmallFont)
                       .Child(Dot("redDotMission", {0.95f, 0.9f})),
                   LocButton("btnMail", "txtMail", "lobby_btn_mail", {0.86f, 0.09f}, {230.0f, 120.0f}, kSmallFont)
                       .Child(Dot("redDotMail", {0.95f, 0.9f})),
                   // The dungeon and ad-free buttons sit between the boost and the bottom row, clear
                   // of the chapter header's pending stage.
                   LocButton("btnDungeon", "txtDungeon", "feature_dungeon_name", {0.11f, 0.17f}, {230.0f, 100.0f},
                             kSmallFont)
                       .Controller<UiFeatureControl>(
                           {}, [](UiFeatureControl& control) { control.type = EFeature::DUNGEON; }),
                   Dot("redDotDungeon", {0.21f, 0.19f}), // over the button's frame
                   // The ad-free offer: its feature opens the remove-ads popup.
                   LocButton("btnRemoveAds", "txtRemoveAds", "feature_home_product_ad_name", {0.89f, 0.17f},
                             {230.0f, 100.0f}, kSmallFont)
                       .Controller<UiFeatureControl>(
                           {}, [](UiFeatureControl& control) { control.type = EFeature::HOME_PRODUCT_AD; }),
               })
        .Controller<UiTabHome>({{"viewRoot/uiChapter", &UiTabHome::uiChapter},
                                {"viewRoot/btnGradeChallenge", &UiTabHome::BtnGradeChallenge},
                                {"viewRoot/btnGrade", &UiTabHome::BtnGrade},
                                {"viewRoot/btnPlay", &UiTabHome::btnVantle},
                                {"viewRoot/btnGrade/txtGrade", &UiTabHome::TxtGrade},
                                {"viewRoot/btnGrade/iconGrade", &UiTabHome::IconGrade},
                                {"viewRoot/btnGuideMission", &UiTabHome::uiGuideMission},
                                {"viewRoot/uiGoldBoost", &UiTabHome::uiGoldBoost},
                                {"viewRoot/btnGradeChallenge/redDotGradeChallenge", &UiTabHome::GradeChallengeRedDot},
                                {"viewRoot/btnMission/redDotMission", &UiTabHome::MissionRedDot},
                                {"viewRoot/redDotDungeon", &UiTabHome::DungeonRedDot},
                                {"viewRoot/btnMail/redDotMail", &UiTabHome::MailRedDot},
                                {"viewRoot", &UiTabHome::contentLayout}},
                               [](UiTabHome& home) { home.KeepActivation = true; })
        .OnClick("viewRoot/btnOption", &UiTabHome::OnClickOption)
        .OnClick("viewRoot/btnGradeChallenge", &UiTabHome::OnClickGradeChallenge)
        .OnClick("viewRoot/btnChapter", &UiTabHome::OnClickChapter)
        .OnClick("viewRoot/btnMission", &UiTabHome::OnClickMission)
        .OnClick("viewRoot/btnMail", &UiTabHome::OnClickMail)
        .OnClick("viewRoot/btnGuideMission", &UiTabHome::OnClickGuideMission)
        .OnClick("viewRoot/btnPlay", &UiTabHome::OnClickBtnVantle);
}

// A tab whose screen comes later: its title.
ui::Node PendingTab(std::string name, std::string titleName, std::string titleKey)
{
    return TabPage(std::move(name),
                   {LocText(std::move(titleName), std::move(titleKey), 56.0f)
                        .Anchor({0.5f, 0.85f})
                        .Size({900.0f, 100.0f})
                        .Align(engine::ETextAnchor::MIDDLE_CENTER)})
        .Controller<UiTabPending>({}, [](UiTabPending& page) { page.KeepActivation = true; });
}

// One row describes a tab for three users: the page builder, the button builder and the code that
// joins button and page. They find each other by node names made from the key, not by pointers.
struct TabInfo {
    // Chooses the page builder in PageOf; it plays no part in the node names.
    EMainMenu menu;
    // Must be unique, since lookups by "tab" + key and "view" + key would otherwise reach the same
    // node for two tabs. A change here also has to reach the page names that are written out as
    // literals.
    const char* key;      // the tab's key and the suffix of its node names
    const char* titleKey; // its title's localisation key
    // Anything but NONE gives the button a lock label and a feature controller.
    EFeature feature;     // the feature that gates it (NONE: always open)
};

// The order is the order on screen, left to right, for the pages and the buttons alike, which puts
// HOME in the middle at index 2. RegisterLobbyTemplates has a list of addresses that runs parallel
// to this one, so a tab added, removed or moved here needs the same change there; with more tabs
// than addresses its loop would read past the end. The number of entries also sets the button
// width.
constexpr std::array<TabInfo, 5> kTabs = {{
    {EMainMenu::SPECIAL_ABILITY, "SPECIAL_ABILITY", "lobby_tab_special_ability", EFeature::SPECIAL_ABILITY},
    {EMainMenu::DICE, "DICE", "lobby_tab_dice", EFeature::TAB_DICE},
    {EMainMenu::HOME, "HOME", "lobby_tab_home", EFeature::NONE},
    {EMainMenu::CHALLENGE, "CHALLENGE", "lobby_tab_challenge", EFeature::CHALLENGE},
    {EMainMenu::SHOP, "SHOP", "lobby_tab_shop", EFeature::TAB_SHOP},
}};

// Serves both the lobby canvas and the standalone gallery pages, building a new tree for each.
// Whatever builder is chosen, the page's root must be called "view" + key, because the canvas
// looks it up by that name to join it to its tab.
ui::Node PageOf(const TabInfo& tab)
{
    if (tab.menu == EMainMenu::HOME)
        return HomeTab();
    // The name is a literal here, so it has to be kept equal to "view" plus this tab's key by
    // hand.
    if (tab.menu == EMainMenu::DICE)
        return DiceTabPage("viewDICE");
    if (tab.menu == EMainMenu::SHOP)
        return ShopTabNode(std::string("view") + tab.key);
    if (tab.menu == EMainMenu::CHALLENGE)
        return ChallengeTabNode(std::string("view") + tab.key);
    if (tab.menu == EMainMenu::SPECIAL_ABILITY)
        return SpecialAbilityTabNode(std::string("view") + tab.key);
    return PendingTab(std::string("view") + tab.key, std::string("txtTitle") + tab.key, tab.titleKey);
}

// One tab button: its selected and unselected looks, its title and, for a gated tab, the lock mark
// shown while its feature is locked.
ui::Node TabButton(const TabInfo& tab, std::size_t index)
{
    // A std::string, so that "tab" + key joins text; two character pointers can't be added.
    const std::string key = tab.key;
    // The two images carry the key in their names as well, and each fills the button.
    ui::Node node = ui::Tab("tab" + key, ui::Image("sel" + key).Stretch().Color(kSelectedColor),
                            ui::Image("unsel" + key).Stretch().Color(kUnselectedColor));
    // Child changes the node in place, so the returned reference can be ignored here and in the
    // block below.
    node.Child(LocText("txtTab" + key, tab.titleKey, 30.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER));
    // A tab with NONE, which is HOME alone, gets neither the label nor the controller, so nothing
    // can lock it.
    if (tab.feature != EFeature::NONE) {
        node.Child(LocText("lock" + key, "lobby_tab_locked", 24.0f).Anchor({0.5f, 0.15f}).Size({200.0f, 40.0f}));
        // The lock label is bound as the controller's goInactive object. The feature is copied
        // into the callback and the tab reference is not captured, so the callback does not depend
        // on what the caller passed in.
        node.Controller<UiFeatureControl>(
            {{"lock" + key, &UiFeatureControl::goInactive}},
            [feature = tab.feature](UiFeatureControl& control) { control.type = feature; });
    }
    // With five tabs this is 1080 / 5 = 216. The count is cast to float first, as it is in the
    // anchor below.
    const float width = 1080.0f / static_cast<float>(kTabs.size());
    // The half step anchors each button at the middle of its share: index 0 gives 0.5 / 5 = 0.1
    // and index 4 gives 0.9. On a 1080 wide bar the centres lie at 108, 324, 540, 756 and 972,
    // which are 216 apart, so the buttons touch without overlapping.
    return node.Anchor({(static_cast<float>(index) + 0.5f) / static_cast<float>(kTabs.size()), 0.5f})
        .Size({width, kTabBarHeight});
}

// The pager of the tab pages: its content grows to the pages shown (a locked tab's page is not one),
// each a screen wide, from the left edge.
ui::Node TabPager(std::vector<ui::Node> pages) { return PagerFromLeft("tabMenuScroller", std::move(pages)).Stretch(); }

ui::Node LobbyCanvasTemplate()
{
    std::vector<ui::Node> pages;
    std::vector<ui::Node> buttons;
    // One pass fills both lists, so page i and button i come from the same row of the table.
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        pages.push_back(PageOf(kTabs[i]));
        buttons.push_back(TabButton(kTabs[i], i));
    }
    // Paths start at the canvas root and have to follow the nesting of the tree below.
    // txtFxLevelExp is listed twice on purpose: the node has a text and an Animator, and two
    // members refer to it. Taking the Animator off that node would leave AnimLvExp without its
    // target.
    ui::References<LobbyCanvas> refs{
        {"panelTabView/tabMenuScroller", &LobbyCanvas::TabMenuScroller},
        {"panelTabBtn/tabMenu", &LobbyCanvas::TabMenu},
        {"panelTabView", &LobbyCanvas::PanelTabView},
        {"panelTabBtn", &LobbyCanvas::PanelTabBtn},
        {"topBar/uiGold", &LobbyCanvas::UiGold},
        {"topBar/uiDia", &LobbyCanvas::UiDia},
        {"topBar/btnLevel", &LobbyCanvas::BtnLevel},
        {"topBar/btnLevel/txtLevel", &LobbyCanvas::TxtLevel},
        {"topBar/txtLevelExp", &LobbyCanvas::TxtLevelExp},
        {"topBar/txtFxLevelExp", &LobbyCanvas::TxtFxLevelExp},
        {"topBar/sliderLevel", &LobbyCanvas::SliderLevel},
        {"topBar/txtFxLevelExp", &LobbyCanvas::AnimLvExp},
        {"topBar/btnLevel/redDotAccountLevel", &LobbyCanvas::RedDotAccountLevel},
        {"topBar/btnLevel/redDotGrade", &LobbyCanvas::RedDotGrade},
    };
    // Used for the canvas root and for txtFxLevelExp, so both animators run the same controller
    // asset. The lambda captures nothing and can therefore be kept by the nodes after this
    // function returns. It loads from the main store, whatever store the templates are registered
    // in.
    const auto animator = [](engine::Animator& anim) {
        anim.SetRuntimeAnimatorController(
            engine::AnimatorController::Load(engine::AssetStore::Main(), lobby_address::kLobbyAnimator));
    };
    // The stretch margins read left, right, top, bottom. On a height of 1920 the top bar keeps the
    // upper 200, the tab bar the lower 180, and the view between them uses those same two heights
    // as its margins, so the three areas meet without a gap. pages, buttons and refs are moved
    // into the tree and are empty afterwards. In the top bar the gauge and its two texts share the
    // anchor 0.35 across and are stacked by height.
    return ui::Panel(
               "lobbyCanvas",
               {
                   ui::Rect(
                       "topBar",
                       {
                           ui::Button(
                               "btnLevel",
                               {ui::Text("txtLevel").Font(48.0f).Stretch().Align(engine::ETextAnchor::MIDDLE_CENTER),
                                Dot("redDotAccountLevel", {0.92f, 0.9f}), Dot("redDotGrade", {0.08f, 0.9f})})
                               .Anchor({0.09f, 0.5f})
                               .Size({160.0f, 140.0f}),
                           ui::Gauge("sliderLevel").Anchor({0.35f, 0.4f}).Size({340.0f, 36.0f}),
                           ui::Text("txtLevelExp").Font(kSmallFont).Anchor({0.35f, 0.72f}).Size({340.0f, 50.0f}),
                           ui::Text("txtFxLevelExp")
                               .Font(kSmallFont)
                               .Anchor({0.35f, 0.12f})
                               .Size({340.0f, 44.0f})
                               .With<engine::Animator>(animator),
                           Counter("uiGold", "gold", "Atlas/item.spriteatlas[gold]", 0.655f, 260.0f),
                           Counter("uiDia", "dia", "Atlas/item.spriteatlas[dia]", 0.89f, 220.0f),
                       })
                       .Stretch({0, 0, 0, static_cast<int>(kScreenHeight - kTopBarHeight)}),
                   ui::Panel("panelTabView", {TabPager(std::move(pages))})
                       .Stretch({0, 0, static_cast<int>(kTopBarHeight), static_cast<int>(kTabBarHeight)}),
                   ui::Rect("panelTabBtn", {ui::TabGroup("tabMenu", std::move(buttons)).Stretch()})
                       .Stretch({0, 0, static_cast<int>(kScreenHeight - kTabBarHeight), 0}),
               })
        .With<engine::Animator>(animator)
        .Controller<LobbyCanvas>(std::move(refs), [](LobbyCanvas& canvas) {
            // Each tab shows its page: the views stand in the pager in the tabs' order.
            for (const TabInfo& tab : kTabs) {
                // This has to run on the built canvas, since both ends of the link are found by
                // path among its children.
                engine::Transform* root = canvas.GetTransform();
                // Matches the name given in TabButton; the buttons are direct children of the tab
                // group.
                engine::Transform* button = root->Find(std::string("panelTabBtn/tabMenu/tab") + tab.key);
                // The pages are not direct children of the scroller: the pager puts them under its
                // Viewport/Content. A change to that nesting breaks this path as well as the
                // scrolling.
                engine::Transform* page =
                    root->Find(std::string("panelTabView/tabMenuScroller/Viewport/Content/view") + tab.key);
                // Find gives null for a path that does not exist, so the object is checked before
                // its component is asked for.
                UiTab* uiTab = button ? button->GetGameObject()->GetComponent<UiTab>() : nullptr;
                // Asks for the common view type, so one loop serves pages whose controllers are of
                // different classes.
                UITabView* view = page ? page->GetGameObject()->GetComponent<UITabView>() : nullptr;
                // With either side missing the tab's view is left as it was, and the other tabs
                // are still joined.
                if (uiTab && view)
                    uiTab->view = view;
            }
        });
}

// --- the chapter popup -------------------------------------------------------------------------------

ui::Node ChapterPopupTemplate()
{
    // The list is given the address of the stage group template as its cell, so each cell of the
    // list is a row that in turn holds stage cells. On a height of 1920 the header spans 1151 to
    // 1691 and the list 146 to 1006, counted from their centres, with the back button above both.
    // The header is the home tab's layout again, with its own controller, and is reached through
    // the single uiChapter reference.
    return ui::Popup("chapter_popup",
                     {
                         ui::Image("imgBackdrop").Stretch().Color(kPanelColor),
                         ChapterHeader().Anchor({0.5f, 0.74f}),
                         ui::ScrollList("scrollStages").Anchor({0.5f, 0.3f}).Size({1000.0f, 860.0f}),
                         LocButton("btnBack", "txtBack", "lobby_btn_back", {0.12f, 0.96f}, {200.0f, 100.0f}),
                     })
        .Controller<UiChapterPopup>(
            {{"uiChapter", &UiChapterPopup::uiChapter},
             {"scrollStages", &UiChapterPopup::Scroller},
             ui::CellTemplate(std::string(lobby_address::kChapterStageGroup), &UiChapterPopup::_cellViewPrefab)})
        .OnClick("btnBack", &UiChapterPopup::OnClickBackBtn);
}

ui::Node ChapterStageGroupTemplate()
{
    // A row of 1000 takes three stage cells: 3 * 310 + 2 * 20 = 970, while a fourth would need
    // 1300. Children are not expanded and start at the left, so a row with one or two cells keeps
    // their size and lines up with the full rows above it. The height of 172 leaves 12 units
    // around cells 160 high. Changing the cell size or the spacing means checking these sums
    // again.
    return ui::CellView<UiChapterStageGroup>("ui_chapter_stage_group",
                                             {ui::HorizontalLayout("layoutGroup")
                                                  .Stretch()
                                                  .Spacing(20.0f)
                                                  .ExpandChildren(false, false)
                                                  .ChildAlignment(engine::EChildAlignment::MIDDLE_LEFT)})
        .Size({1000.0f, 172.0f})
        .BindRefs<UiChapterStageGroup>({{"layoutGroup", &UiChapterStageGroup::layoutGroup}});
}

ui::Node ChapterStageCellTemplate()
{
    using ui::Text;
    // The size is given twice: Size for the cell's own rectangle, LayoutSize for the row's layout
    // group; keep them equal. The background ignores raycasts, and the collider on the root takes
    // the touch for the whole cell. The path "." binds the root itself, whose CanvasGroup is added
    // just above. goRewarded, centred at 0.75 * 160 = 120, clears the reward value at 45 but
    // overlaps the upper boost text at 112, so goRepeat is not laid out to be seen together with
    // goRewarded.
    return ui::Rect(
               "ui_chapter_stage_cell",
               {
                   ui::Image("imgCell").Stretch().Color(kUnselectedColor).Raycast(false),
                   Text("txtStageNum").Font(44.0f).Anchor({0.18f, 0.5f}).Size({90.0f, 70.0f}),
                   ui::Rect("goDefault",
                            {ui::Image("iconReward").Anchor({0.45f, 0.62f}).Size({56.0f, 56.0f}),
                             Text("txtRewardValue").Font(kSmallFont).Anchor({0.62f, 0.28f}).Size({170.0f, 50.0f})})
                       .Stretch(),
                   LocText("goRewarded", "lobby_stage_rewarded", 28.0f).Anchor({0.62f, 0.75f}).Size({170.0f, 44.0f}),
                   ui::Rect("goRepeat",
                            {Text("txtNormalBoost").Font(28.0f).Anchor({0.62f, 0.7f}).Size({170.0f, 44.0f}),
                             Text("txtBossBoost").Font(28.0f).Anchor({0.62f, 0.3f}).Size({170.0f, 44.0f})})
                       .Stretch(),
                   Dot("redDot", {0.93f, 0.86f}),
               })
        .Size({310.0f, 160.0f})
        .LayoutSize(310.0f, 160.0f)
        .With<RaycastCollider>()
        .With<engine::CanvasGroup>()
        .Controller<UiChapterStageCell>({{"goDefault/iconReward", &UiChapterStageCell::iconReward},
                                         {"goDefault/txtRewardValue", &UiChapterStageCell::txtRewardValue},
                                         {"txtStageNum", &UiChapterStageCell::txtStageNum},
                                         {"goRepeat/txtNormalBoost", &UiChapterStageCell::txtNormalBoost},
                                         {"goRepeat/txtBossBoost", &UiChapterStageCell::txtBossBoost},
                                         {"redDot", &UiChapterStageCell::redDot},
                                         {"goRewarded", &UiChapterStageCell::goRewarded},
                                         {"goDefault", &UiChapterStageCell::goDefault},
                                         {"goRepeat", &UiChapterStageCell::goRepeat},
                                         {".", &UiChapterStageCell::cgPanel}});
}

// --- the option popup --------------------------------------------------------------------------------

struct LanguageInfo {
    // Handed to the popup unchanged, paired with the language's button; the layout does not use
    // it.
    int language;
    // Forms the names of both the button and its label, and the popup's setup finds the button
    // again by it, so it must be unique.
    const char* name; // the node's name after "btnLang_"
    // Shown as it stands and not through a localisation key, so each language reads in its own
    // script whatever language is active.
    const char* label;
};

// The order fills the language grid row by row, two to a row: English and Korean first, Indonesian
// to the left of Spanish's row neighbour is not implied, the index alone decides. Ten entries fill
// the five rows the panel has room for.
constexpr std::array<LanguageInfo, 10> kLanguages = {{
    {10, "English", "English"},
    {23, "Korean", "한국어"},
    {22, "Japanese", "日本語"},
    {6, "Chinese", "中文"},
    {14, "French", "Français"},
    {34, "Spanish", "Español"},
    {30, "Russian", "Русский"},
    {20, "Indonesian", "Bahasa Indonesia"},
    {36, "Thai", "ไทย"},
    {39, "Vietnamese", "Tiếng Việt"},
}};

// The channel is spliced into the names of the row and its parts, so "Bgm" gives rowBgm,
// sliderBgm, btnBgmMute and markBgmMute. The sound controller's paths spell these out, so a new
// channel needs its own entries there. y is a fraction of the parent's height.
ui::Node SoundRow(const char* channel, const char* titleKey, float y)
{
    const std::string name(channel);
    // Across the 900 wide row, counted from the centres, the title spans 16 to 236, the slider 248
    // to 688 and the mute button 712 to 872. The gaps are small, so widening one part means moving
    // its neighbour.
    return ui::Rect(
               "row" + name,
               {
                   LocText("txt" + name + "Title", titleKey, kFont).Anchor({0.14f, 0.5f}).Size({220.0f, 70.0f}),
                   [&name] {
                       // The slider is built in a lambda called on the spot because it needs a
                       // named node for two further steps. Capturing the name by reference is fine
                       // for that reason; the callback inside, which runs later, captures nothing.
                       ui::Node slider = ui::Slider("slider" + name).Anchor({0.52f, 0.5f}).Size({440.0f, 50.0f});
                       // The value reads over the slider's own bar, clear of the mute button beside it.
                       slider.After([](ui::BuildContext&, engine::GameObject& object) {
                           // The value text is made by the slider widget, so it can be moved only
                           // once the object exists.
                           if (engine::Transform* child = object.GetTransform()->Find("txtValue"))
                               if (engine::RectTransform* rect = engine::RectTransform::Of(child->GetGameObject())) {
                                   // Full-range anchors with a zero delta and position make the
                                   // text exactly as large as the slider.
                                   rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
                                   rect->SetSizeDelta({0.0f, 0.0f});
                                   rect->SetAnchoredPosition({0.0f, 0.0f});
                               }
                       });
                       return ChildFonts(slider, {"txtValue"}, 28.0f);
                   }(),
                   ui::Button(
                       "btn" + name + "Mute",
                       {LocText("txt" + name + "Mute", "option_mute", 28.0f)
                            .Stretch()
                            .Align(engine::ETextAnchor::MIDDLE_CENTER),
                        ui::Image("mark" + name + "Mute").Anchor({0.5f, 0.1f}).Size({120.0f, 8.0f}).Color(kDotColor)})
                       .Anchor({0.88f, 0.5f})
                       .Size({160.0f, 90.0f}),
               })
        .Anchor({0.5f, y})
        .Size({900.0f, 110.0f});
}

ui::Node OptionPopupTemplate()
{
    // The background goes in first, so that it comes before the buttons among the children. The
    // list therefore holds one node more than there are languages.
    std::vector<ui::Node> languages{ui::Image("imgLanguageBack").Stretch().Color(kPanelColor)};
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // Even indexes go to the left column and odd ones to the right. In the 960 wide panel the
        // centres are 259 and 701, which leaves about 62 between buttons 380 wide.
        const float x = i % 2 == 0 ? 0.27f : 0.73f;
        // The integer division comes before the cast, so both entries of a pair get the same row:
        // for index 7, 7 / 2 = 3 and y = 0.88 - 0.54 = 0.34. Rows are 0.18 * 1100 = 198 apart for
        // buttons 100 high. The last row, for 8 and 9, is at 0.16; an eleventh language would land
        // at -0.02, below the panel.
        const float y = 0.88f - 0.18f * static_cast<float>(i / 2);
        // The second argument of Label names the text node, which keeps the ten label names
        // distinct.
        languages.push_back(ui::Button(std::string("btnLang_") + kLanguages[i].name)
                                .Label(kLanguages[i].label, std::string("txtLang_") + kLanguages[i].name)
                                .Anchor({x, y})
                                .Size({380.0f, 100.0f}));
    }
    // goDoLink and goLinked have the same anchor and size: they are two states of one spot, and
    // showing both would overlap them. The sound block has its own controller, so mute clicks go
    // to UiSoundConfig while the other buttons report to the popup. goSelectLanguage comes last
    // and covers much of the panel; its collider takes touches that miss a language button. The
    // two sound rows sit at 210 and 70 in a block 280 high, so rows 110 high stay apart.
    return ui::Popup(
               "option_popup",
               {
                   ui::Image("imgPanel").Anchor({0.5f, 0.5f}).Size({960.0f, 1500.0f}).Color(kPanelColor).Raycast(false),
                   LocText("txtOptionTitle", "option_title", 56.0f).Anchor({0.5f, 0.86f}).Size({800.0f, 90.0f}),
                   ui::Rect("uiSoundConfig",
                            {SoundRow("Bgm", "option_bgm", 0.75f), SoundRow("Sfx", "option_sfx", 0.25f)})
                       .Anchor({0.5f, 0.72f})
                       .Size({900.0f, 280.0f})
                       .Controller<UiSoundConfig>({{"rowBgm/sliderBgm", &UiSoundConfig::bgmSlider},
                                                   {"rowSfx/sliderSfx", &UiSoundConfig::sfxSlider},
                                                   {"rowBgm/btnBgmMute/markBgmMute", &UiSoundConfig::goBgmMute},
                                                   {"rowSfx/btnSfxMute/markSfxMute", &UiSoundConfig::goSfxMute}})
                       .OnClick("rowBgm/btnBgmMute", &UiSoundConfig::OnClickBgmBtn)
                       .OnClick("rowSfx/btnSfxMute", &UiSoundConfig::OnClickSfxBtn),
                   LocButton("btnSelectLanguage", "txtSelectLanguage", "option_language", {0.5f, 0.56f},
                             {560.0f, 110.0f}),
                   LocButton("btnCopyUserId", "txtCopyUserId", "option_copy_uid", {0.5f, 0.47f}, {560.0f, 110.0f}),
                   ui::Image("imgSocial").Anchor({0.2f, 0.38f}).Size({100.0f, 100.0f}),
                   ui::Rect(
                       "goDoLink",
                       {LocButton("btnLinkAccount", "txtLinkAccount", "option_link", {0.5f, 0.5f}, {560.0f, 110.0f})})
                       .Anchor({0.55f, 0.38f})
                       .Size({560.0f, 110.0f}),
                   ui::Rect("goLinked",
                            {LocText("txtLinked", "option_linked", kFont)
                                 .Stretch()
                                 .Align(engine::ETextAnchor::MIDDLE_CENTER)})
                       .Anchor({0.55f, 0.38f})
                       .Size({560.0f, 110.0f}),
                   LocButton("btnTOS", "txtTOS", "option_terms", {0.29f, 0.2f}, {400.0f, 100.0f}, kSmallFont),
                   LocButton("btnPrivacyPolicy", "txtPrivacyPolicy", "option_privacy", {0.71f, 0.2f}, {400.0f, 100.0f},
                             kSmallFont),
                   ui::Rect("goSelectLanguage", std::move(languages))
                       .Anchor({0.5f, 0.5f})
                       .Size({960.0f, 1100.0f})
                       .With<RaycastCollider>()
                       .With<UiLiesOver>(),
               })
        .Controller<UiOptionPopup>(
            {{"uiSoundConfig", &UiOptionPopup::uiSoundConfig},
             {"goSelectLanguage", &UiOptionPopup::goSelectLanguage},
             {"goLinked", &UiOptionPopup::goLinked},
             {"goDoLink", &UiOptionPopup::goDoLink},
             {"imgSocial", &UiOptionPopup::imgSocial}},
            [](UiOptionPopup& popup) {
                // Buttons are looked up on the built popup, since the nodes made above are only
                // descriptions.
                engine::Transform* root = popup.GetTransform();
                for (const LanguageInfo& language : kLanguages) {
                    // The path repeats the prefix used when the buttons were made. A button that
                    // is not found is left out, and the remaining ones keep their own language
                    // numbers because each pair is stored together.
                    engine::Transform* button = root->Find(std::string("goSelectLanguage/btnLang_") + language.name);
                    if (button)
                        popup.LanguageBtnTemplates.push_back(
                            {language.language, button->GetGameObject()->GetComponent<UiButton>()});
                }
                // Only a touch on the backdrop closes the popup, not one on its panel.
                if (auto* backdrop = popup.GetGameObject()->GetComponent<RaycastCollider>())
                    popup.RaycastTargetMask.emplace_back(backdrop);
            })
        .OnClick("btnSelectLanguage", &UiOptionPopup::OnClickSelectLanguage)
        .OnClick("btnCopyUserId", &UiOptionPopup::OnClickCopyUserId)
        .OnClick("goDoLink/btnLinkAccount", &UiOptionPopup::OnClickLinkAccount)
        .OnClick("btnTOS", &UiOptionPopup::OnClickTOS)
        .OnClick("btnPrivacyPolicy", &UiOptionPopup::OnClickPrivacyPolicy);
}

// A tab page on its own, over the screen, for the gallery.
ui::Node StandalonePage(const TabInfo& tab)
{
    // Only the page is built, with no pager and no tab button, so nothing sets a tab's view here.
    // The page is stretched over the panel in place of the pager's width.
    return ui::Panel(std::string("page") + tab.key, {PageOf(tab).Stretch()});
}

} // namespace

void RegisterLobbyTemplates(engine::AssetStore& store)
{
    // Each address is tied to a builder function and not to a finished node. Popups opened through
    // ShowLobbyPopup are first checked against the main store, so an address left out here opens
    // nothing and is logged once.
    ui::RegisterTemplate(store, std::string(lobby_address::kLobbyCanvas), LobbyCanvasTemplate);
    ui::RegisterTemplate(store, std::string(lobby_address::kChapterPopup), ChapterPopupTemplate);
    // The chapter popup's list names this address for its rows, so the group must be registered
    // along with the popup.
    ui::RegisterTemplate(store, std::string(lobby_address::kChapterStageGroup), ChapterStageGroupTemplate);
    ui::RegisterTemplate(store, std::string(lobby_address::kChapterStageCell), ChapterStageCellTemplate);
    ui::RegisterTemplate(store, std::string(lobby_address::kOptionPopup), OptionPopupTemplate);
    // The other screens register their own templates, each in the same store.
    RegisterDiceScreenTemplates(store);
    RegisterShopTemplates(store);
    RegisterMissionTemplates(store);
    RegisterLevelRewardTemplates(store);
    RegisterMailTemplates(store);
    RegisterChallengeTemplates(store);
    RegisterDungeonTemplates(store);
    RegisterGradeTemplates(store);
    RegisterSpecialAbilityTemplates(store);
    RegisterSpecialAbilityIconTemplates(store);
    // Runs parallel to kTabs: the address at an index must belong to the tab at that index, or a
    // page would open under another tab's address. Nothing checks this, because the two lists are
    // joined by position alone.
    const std::array<std::string_view, 5> pages = {lobby_address::kTabSpecialAbility, lobby_address::kTabDice,
                                                   lobby_address::kTabHome, lobby_address::kTabChallenge,
                                                   lobby_address::kTabShop};
    // The index is captured by value because the builder can be called after the loop has ended,
    // when a reference to i would dangle. kTabs itself has static storage, so reading it at that
    // time is fine, while the address is copied into a string at once.
    for (std::size_t i = 0; i < kTabs.size(); ++i)
        ui::RegisterTemplate(store, std::string(pages[i]), [i] { return StandalonePage(kTabs[i]); });
}

} // namespace korvane
