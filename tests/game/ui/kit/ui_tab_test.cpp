// Tab groups and their paged scrollers: selection rules, clicks and drags over tabs, tabs built
// from records and from the children, pooled tabs, the group's hide and show, and the pages that
// follow tabs turned on and off.
#include "kit_fixture.h"

#include "engine/audio/audio_log.h"
#include "engine/log/log.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// Drives a tab group through simulated taps, drags and direct Select calls, and checks what its
// select callback hears. The base fixture builds one group on the main canvas, adds child tabs and
// records callbacks as keys in a single list, so an expected list depends on the order of calls
// and on where the test last cleared it. The derived fixture gives five tabs a page each in a
// scroll view; a scroller is attached and initialised only after the group has its records. From
// then on a selection moves the pages, a drag over the pages changes the selection, and turning a
// tab off shortens the page list.
constexpr const char* kTabClick = "Sound/fx_ui_button_click_1.wav";
constexpr const char* kTabTemplate = "UiPrefab/Test/tab_test.prefab";

// Activation is the one call that leaves a mark: it appends the object's name with " on" or " off"
// to Trace(). The other two overrides are empty, so a page needs no view data.
class TestTabView : public UITabView {
public:
    void Initialize() override {}
    void OnActivate(bool active) override { Trace().push_back(GetGameObject()->Name() + (active ? " on" : " off")); }
    void UpdateUi(const ViewData&, bool) override {}
};

UiTab* MakeTab(const std::string& name, engine::Transform* parent, float x)
{
    engine::GameObject* object = ui::Build(ui::Rect(name).Anchor({x, 0.9f}).Size({180.0f, 120.0f}), parent);
    object->AddComponent<RaycastCollider>();
    return object->AddComponent<UiTab>();
}

// The order of the keys is the order of the tabs, so a key's position here is the index the tests
// expect. "b" gives the key "b" and the name key "title_b".
std::vector<UiTab::InitializeData> Records(std::initializer_list<const char*> keys)
{
    std::vector<UiTab::InitializeData> data;
    for (const char* key : keys)
        data.push_back({key, std::string("title_") + key});
    return data;
}

class TabTest : public KitFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the main canvas used below is its work.
        KitFixture::SetUp();
        SoundController::instance()->Initialize();
        // Cleared after the sound controller starts, so the click counts in each test begin at
        // zero.
        engine::AudioLog::Clear();
        groupObject = ui::Build(ui::Panel("tabs"), mainCanvas->GetTransform());
        group = groupObject->AddComponent<UiTabGroup>();
    }
    // Tabs stand 0.2 of the width apart, from 0.1 for the first to 0.9 for the fifth; a sixth
    // would be centred outside the parent. Numbering restarts at 0 on each call, so a second call
    // in one test would repeat names and positions.
    void AddTabs(int count)
    {
        for (int i = 0; i < count; ++i)
            tabs.push_back(MakeTab("tab" + std::to_string(i), groupObject->GetTransform(), 0.1f + 0.2f * i));
    }
    // Every callback made here appends to the same list, so events from several Initialize calls
    // add up until a test clears it. A null tab, which the group passes for a key that has no tab,
    // is written as "none".
    UiTabGroup::SelectCallback Recorder()
    {
        return [this](UiTab* tab) { heard.push_back(tab ? tab->Data.key : std::string("none")); };
    }
    static int TabClicks() { return engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, kTabClick); }

    engine::GameObject* groupObject = nullptr;
    UiTabGroup* group = nullptr;
    // Child tabs in the order they were made. Tabs taken from the pool are not in here and are
    // reached through the group's List().
    std::vector<UiTab*> tabs;
    std::vector<std::string> heard;
};

TEST_F(TabTest, ATabClickSelectsItsKeyOnceAndTheSelectedKeyRaisesNothing)
{
    AddTabs(3);
    group->Initialize(Records({"a", "b", "c"}), "", Recorder(), "", false, true);
    EXPECT_THAT(heard, ElementsAre("a")) << "the first record's key by default";
    EXPECT_EQ(tabs[1]->Data.nameKey, "title_b");
    Step();

    ASSERT_TRUE(ui->Tap("tabs/tab1"));
    ASSERT_TRUE(ui->Tap("tabs/tab1"));
    EXPECT_THAT(heard, ElementsAre("a", "b")) << "the second click finds b selected";
    EXPECT_EQ(group->IndexSelected(), 1);
    EXPECT_EQ(TabClicks(), 2) << "the sound plays for every click of an active tab";

    // Selecting by code obeys the same rule as a tap: b is already selected, so nothing is heard.
    group->Select(std::string("b"), true);
    group->Initialize(Records({"a", "b", "c"}), "", Recorder(), "b", false, true);
    EXPECT_THAT(heard, ElementsAre("a", "b")) << "re-initialised on the selected key: no refresh, no event";

    heard.clear();
    // The reset matters for the next call: with b still selected, selecting b again would raise
    // nothing.
    group->Select(std::string(""), true);
    EXPECT_TRUE(heard.empty()) << "the empty key resets without an event";
    group->Select(std::string("b"), true);
    EXPECT_THAT(heard, ElementsAre("b"));
    group->Select(std::string("zz"), true);
    EXPECT_THAT(heard, ElementsAre("b", "none")) << "a key without a tab carries none";

    // The tap still lands on the object, but the group neither selects c nor plays the sound. The
    // count of 2 comes from the two taps on tab1 alone, so the Select and Initialize calls in
    // between made no click either.
    tabs[2]->SetActivate(false);
    ASSERT_TRUE(ui->Tap("tabs/tab2"));
    EXPECT_THAT(heard, ElementsAre("b", "none"));
    EXPECT_EQ(TabClicks(), 2) << "an inactive tab is silent";
}

TEST_F(TabTest, ADragThatPassesOverATabCancelsItsClick)
{
    AddTabs(3);
    group->Initialize(Records({"a", "b", "c"}), "", Recorder(), "a", false, true);
    Step();
    heard.clear();
    // The group was initialised on "a", so a plain click on tab1 would be heard as "b".
    const engine::Vector2 center = *engine::UiTestDriver::ScreenCenterOf("tabs/tab1");
    ui->Press(center);
    Step();
    // The pointer goes 40 to the right and comes back to the centre, so the release happens over
    // the tab that was pressed. Only the cancel flag keeps it from counting as a click.
    ui->Move(center + engine::Vector2{40.0f, 0.0f});
    Step();
    ui->Move(center);
    Step();
    // Read before the release, because the flag is gone again after the next frame.
    ASSERT_TRUE(tabs[1]->CancelByDrag());
    ui->Release();
    Step();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(tabs[1]->CancelByDrag()) << "cleared at the first frame end without a drag";
    // The cancel does not outlast its drag: the next tap selects as usual.
    ASSERT_TRUE(ui->Tap("tabs/tab1"));
    EXPECT_THAT(heard, ElementsAre("b"));
}

TEST_F(TabTest, ChildTabsAsTheyAreAreKeyedByTheirIndex)
{
    AddTabs(3);
    // One child is hidden beforehand to show that inactive children are collected too and keep
    // their place in the numbering.
    tabs[2]->GetGameObject()->SetActive(false);
    // With no initial key given, the first tab is selected, whose key is its index "0".
    group->InitializeFromCurrent(Recorder(), true, "", false);
    EXPECT_THAT(heard, ElementsAre("0"));
    ASSERT_EQ(group->List().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tabs[i]->Data.key, std::to_string(i));
        EXPECT_EQ(tabs[i]->Data.nameKey, "child_" + std::to_string(i));
        EXPECT_TRUE(tabs[i]->GetGameObject()->ActiveSelf()) << "hidden children are shown";
        EXPECT_EQ(tabs[i]->tabGroup(), group);
    }
}

TEST_F(TabTest, PooledTabsMakeUpForMissingChildrenAndGoBackWhenNotNeeded)
{
    // The builder makes a root without a parent; the group draws on this template when it has
    // fewer children than records.
    engine::AssetStore::Main().RegisterTemplate(kTabTemplate, [] {
        engine::GameObject* root =
            ui::Build(ui::Rect("tab_pooled").Anchor({0.5f, 0.5f}).Size({180.0f, 120.0f}), nullptr);
        root->AddComponent<UiTab>();
        return root;
    });
    AddTabs(2);
    // Two children serve a and b, and two pooled tabs serve c and d. Children come first in the
    // list, so the initial key "c" at index 2 is the first pooled tab.
    group->Initialize(Records({"a", "b", "c", "d"}), kTabTemplate, Recorder(), "c", false, true);
    ASSERT_EQ(group->List().size(), 4u);
    EXPECT_EQ(group->InstanceCount(), 2u);
    EXPECT_EQ(group->GetTabSelected(), group->List()[2]);
    EXPECT_EQ(group->IndexSelected(), 2);
    ResourceController* pool = ResourceController::instance();
    // The handle and the raw pointer are both taken while the tab is in use. After the release the
    // handle reads empty, and the raw pointer is what remains to ask the pool about.
    const engine::Ref<UiTab> pooled(group->List()[3]);
    engine::GameObject* pooledObject = pooled->GetGameObject();
    EXPECT_TRUE(pool->IsSpawned(pooledObject));

    // One record needs only the first child, so both pooled tabs are returned and the second child
    // is hidden.
    group->Initialize(Records({"x"}), kTabTemplate, Recorder(), "", false, true);
    EXPECT_EQ(group->List().size(), 1u);
    EXPECT_EQ(group->InstanceCount(), 0u) << "pooled tabs past the records go back to the pool";
    EXPECT_FALSE(pool->IsSpawned(pooledObject));
    EXPECT_FALSE(pooled) << "a handle from before its release reads empty";
    EXPECT_FALSE(tabs[1]->GetGameObject()->ActiveSelf()) << "child tabs past the records are hidden";

    // Three records use both children again and take just one tab from the pool.
    group->Initialize(Records({"a", "b", "c"}), kTabTemplate, Recorder(), "", false, true);
    EXPECT_EQ(group->InstanceCount(), 1u);
    const engine::Ref<UiTab> again(group->List()[2]);
    // Destroying the group has to hand back the pooled tab it still uses; the frame that follows
    // lets this happen before the pool is asked.
    engine::Object::Destroy(groupObject);
    Step();
    EXPECT_FALSE(pool->IsSpawned(again ? again->GetGameObject() : nullptr));
}

TEST_F(TabTest, MoreRecordsThanTabsLogsAnErrorAndBuildsTheTabsThereAre)
{
    AddTabs(3);
    // The capture must exist before Initialize, which logs the error.
    engine::ScopedLogCapture log;
    // Without a template the fourth record gets no tab. The initial key "d" is not replaced by the
    // first key, so the callback receives a null tab.
    group->Initialize(Records({"a", "b", "c", "d"}), "", Recorder(), "d", false, true);
    EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    ASSERT_EQ(group->List().size(), 3u);
    EXPECT_EQ(tabs[2]->Data.key, "c");
    EXPECT_THAT(heard, ElementsAre("none")) << "d has no tab";
}

TEST_F(TabTest, AHiddenGroupGoesBackToItsInitialKeyUnlessItKeepsItsSelection)
{
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep ? "keeping" : "not keeping");
        // Both rounds share one fixture, so the children are added in the first round only.
        if (tabs.empty())
            AddTabs(3);
        group->Initialize(Records({"a", "b", "c"}), "", Recorder(), "a", keep, false);
        group->Select(std::string("c"), false);
        // Drops the events of the set-up, so the list below holds only what hiding and showing
        // raise.
        heard.clear();
        groupObject->SetActive(false);
        // The key is already back at "a" while the group is hidden, not first when it is shown
        // again.
        EXPECT_EQ(group->Selected(), keep ? "c" : "a");
        groupObject->SetActive(true);
        EXPECT_THAT(heard, ElementsAre(keep ? "c" : "a")) << "shown again, the screen hears its selection";
        // Empties the selection so that the second round does not start on a key left by the
        // first.
        group->Select(std::string(""), false);
    }
}

// --- the paged scrollers -------------------------------------------------------------------------

class TabScrollerTest : public TabTest {
protected:
    // Five tabs a..e whose views are the pages of a scroll view.
    void BuildPages(bool keepActivation = false)
    {
        AddTabs(5);
        std::vector<engine::Ref<engine::RectTransform>> rects;
        scroll = MakeScrollView(5, rects);
        for (int i = 0; i < 5; ++i) {
            engine::GameObject* page = rects[i]->GetGameObject();
            ui::Build(ui::Panel("root"), page->GetTransform());
            // Views and their flag are set before the group is initialised and before a scroller
            // reads the tabs.
            tabs[i]->view = page->AddComponent<TestTabView>();
            tabs[i]->view->KeepActivation = keepActivation;
        }
        group->Initialize(Records({"a", "b", "c", "d", "e"}), "", Recorder(), "a", false, true);
    }
    // With n pages, page i rests at i / (n - 1): of five pages the fourth is at 3 / 4 = 0.75, and
    // of four pages the third is at 2 / 3.
    float X() const { return scroll->HorizontalNormalizedPosition(); }

    engine::ScrollRect* scroll = nullptr;
};

TEST_F(TabScrollerTest, SelectingATabTweensToItsPageAndTabsTurnedOffLeaveThePages)
{
    BuildPages();
    auto* scroller = scroll->GetGameObject()->AddComponent<UiTabViewScroller>();
    scroller->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    scroller->Initialize(group);
    EXPECT_EQ(scroller->PageCount(), 5);
    EXPECT_FLOAT_EQ(X(), 0.0f);

    group->Select(std::string("d"), true);
    EXPECT_EQ(scroller->CurContentIndex, 3);
    EXPECT_FLOAT_EQ(scroller->ScrollHandle().Duration(), 0.25f);
    // Longer than the 0.25 second tween, so the position is read at rest.
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(), 0.75f);

    tabs[2]->SetActivate(false);
    EXPECT_EQ(scroller->PageCount(), 4);
    EXPECT_EQ(scroller->CurContentIndex, 2) << "still on d's page";
    EXPECT_FLOAT_EQ(X(), 2.0f / 3.0f) << "rebuilt without a tween";
    EXPECT_FALSE(tabs[2]->view->GetGameObject()->ActiveSelf());

    // The pages left are a, b and e. With the page of the selected tab gone, the index falls back
    // to 0, yet no tab is selected for it.
    tabs[3]->SetActivate(false);
    EXPECT_EQ(scroller->PageCount(), 3);
    EXPECT_EQ(scroller->CurContentIndex, 0) << "the selected tab left the pages";
    // A tab turned on again returns to its place in tab order, not to the end: the pages are a, b,
    // c, e, so c is at index 2.
    tabs[2]->SetActivate(true);
    EXPECT_EQ(scroller->PageCount(), 4);
    EXPECT_EQ(scroller->ActiveTabs()[2].Get(), tabs[2]);
    EXPECT_THAT(heard, ElementsAre("a", "d")) << "rebuilding selects nothing";
}

TEST_F(TabScrollerTest, ViewsThatKeepTheirActivationStayPagesAndThePagerDecidesWhatShows)
{
    BuildPages(true);
    auto* scroller = scroll->GetGameObject()->AddComponent<UiTabViewScroller>();
    scroller->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    scroller->Initialize(group);
    group->Select(std::string("c"), true);
    StepSeconds(0.3);
    EXPECT_EQ(scroller->PageCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(tabs[i]->view->GetGameObject()->ActiveSelf()) << "tab " << i;
        // All five page objects stay active; what differs is the view root, which is on for the
        // selected page c alone.
        EXPECT_EQ(tabs[i]->view->viewRoot->ActiveSelf(), i == 2) << "tab " << i;
    }
}

TEST_F(TabScrollerTest, ADragSelectsTheTabOfItsPageAndNothingMovesWhileDisabled)
{
    BuildPages();
    auto* scroller = scroll->GetGameObject()->AddComponent<UiTabViewScroller>();
    scroller->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    scroller->Initialize(group);
    group->Select(std::string("c"), true);
    StepSeconds(0.3);
    heard.clear();

    Drag(-600.0f); // to 0.62: page 3
    EXPECT_EQ(scroller->CurContentIndex, 3);
    EXPECT_EQ(group->Selected(), "d");
    EXPECT_THAT(heard, ElementsAre("d"));
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(X(), 0.75f);

    // The screen controller turns the pagers off while a held selectable hooks the touch.
    MakeSelectorWithSlot(kPress, {100.0f, 100.0f});
    ui->Press(kPress);
    // Held long enough for the slot to hook the touch, which turns the static Enable off.
    StepSeconds(0.2);
    ASSERT_FALSE(UiTabViewScroller::Enable);
    ui->Move(kPress + engine::Vector2{60.0f, 0.0f});
    Step();
    ui->Move(kPress + engine::Vector2{120.0f, 0.0f});
    Release(); // a swipe that ends a drag
    StepSeconds(0.3);
    EXPECT_EQ(group->Selected(), "d");
    EXPECT_FLOAT_EQ(X(), 0.75f) << "neither the drag nor the swipe moved it";
    // A click goes through the group rather than the pager's drag, and the page index follows the
    // selection to 0.
    ASSERT_TRUE(ui->Tap("tabs/tab0"));
    EXPECT_EQ(group->Selected(), "a") << "tabs still take clicks";
    EXPECT_EQ(scroller->CurContentIndex, 0);
}

TEST_F(TabScrollerTest, TheInRectScrollerStandsDownWhileAHookingSelectableIsHeld)
{
    BuildPages();
    auto* inRect = scroll->GetGameObject()->AddComponent<DragDetectionInRect>();
    auto* scroller = scroll->GetGameObject()->AddComponent<UiTabViewScrollerDragHandled>();
    // The detector is assigned before Initialize, like the scroll direction.
    scroller->DragDetection = inRect;
    scroller->scrollDirection = UIScrollToSelectionBase::ScrollType::HORIZONTAL;
    scroller->Initialize(group);
    Step();
    // Removes the "a" heard when the pages were built.
    heard.clear();

    const engine::Vector2 center{540.0f, 960.0f};
    MakeSelectorWithSlot(center, {100.0f, 100.0f});
    ui->Press(center);
    StepSeconds(0.2); // held past the selection delay: the slot hooks the touch
    // Eight moves of 50 with a frame after each, 400 to the left in all, pass the scroller as a
    // drag in progress rather than one jump.
    for (float dx = -50.0f; dx >= -400.0f; dx -= 50.0f) {
        ui->Move(center + engine::Vector2{dx, 0.0f});
        Step();
    }
    ui->Release();
    Step();
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_TRUE(heard.empty());
    StepSeconds(0.3); // the detector's return settles the pager on its page

    // Clear of the slot, the same drag pages.
    const engine::Vector2 aside = center + engine::Vector2{300.0f, 200.0f};
    ui->Press(aside);
    Step();
    // Starting at x = 840, the 600 to the left end at 240, still on the screen; the pager goes one
    // page on, from a to b.
    for (float dx = -50.0f; dx >= -600.0f; dx -= 50.0f) {
        ui->Move(aside + engine::Vector2{dx, 0.0f});
        Step();
    }
    Release();
    EXPECT_EQ(group->Selected(), "b");
    EXPECT_THAT(heard, ElementsAre("b"));
}

} // namespace
} // namespace korvane::testing
