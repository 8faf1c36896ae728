// The generic views on their navigation stack, and the registry of selected objects.
#include "ui_core_fixture.h"

#include "engine/log/log.h"
#include "game/ui/obj_selection.h"
#include "game/ui/ui_view.h"
#include "tests/support/expect_check.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

struct Page {
    std::string title;
};

// Each redraw is traced with the title it drew ("-" for none).
class PageView : public UiViewDataBased<Page> {
public:
    void OnAwake() override { Log("Awake"); }
    void OnHide() override { Log("Hide"); }
    // A view with no data and one given data of another class both draw "-".
    void RefreshUi() override { Log(std::string("Refresh(") + (Data() ? Data()->title : "-") + ")"); }

private:
    void Log(const std::string& step) { Trace().push_back(Name() + "." + step); }
};

class ViewStackTest : public UiCoreFixture {
protected:
    // The navigation stack is static and outlives a single test, so UiView is initialized before
    // and after each one.
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        UiView::Initialize();
        m_shown = UiView::onShow().Connect([](UiView* view) { Trace().push_back("onShow " + view->Name()); });
        m_hidden = UiView::onHide().Connect([](UiView* view) { Trace().push_back("onHide " + view->Name()); });
    }
    void TearDown() override
    {
        UiView::Initialize();
        UiCoreFixture::TearDown();
    }
    PageView* MakeView(const std::string& name, bool active)
    {
        // The active state is set before the component is added, so a view made inactive does not
        // wake until it is first shown.
        engine::GameObject* object = ui::Build(ui::Panel(name), mainCanvas->GetTransform());
        object->SetActive(active);
        return object->AddComponent<PageView>();
    }
    static ViewData PageOf(const char* title) { return ViewData(std::make_shared<Page>(Page{title})); }

private:
    // Kept as members so that the connections last through the whole test; locals would end with
    // SetUp.
    engine::ScopedConnection m_shown;
    engine::ScopedConnection m_hidden;
};

TEST_F(ViewStackTest, AnInactiveViewShownWithDataDrawsItAsItEnables)
{
    PageView* view = MakeView("view", false);
    view->Show(PageOf("first"));
    // One refresh, already with the title, shows that the data is in place before the view is
    // enabled. Otherwise a "Refresh(-)" would come first.
    EXPECT_THAT(TakeTrace(), ElementsAre("view.Awake", "view.Refresh(first)", "onShow view"));
    view->Show(PageOf("second"));
    EXPECT_THAT(TakeTrace(), ElementsAre("view.Refresh(second)", "onShow view"));
    // The wrong class replaces the earlier page instead of leaving it, so "second" is not drawn
    // again.
    view->Show(ViewData(std::make_shared<int>(3)));
    EXPECT_THAT(TakeTrace(), ElementsAre("view.Refresh(-)", "onShow view")) << "data of another class is none";
}

TEST_F(ViewStackTest, TheStackHidesTheViewOnTopAndBringsItBackWhenTheNewOneCloses)
{
    PageView* home = MakeView("home", true);
    PageView* detail = MakeView("detail", false);
    UiView::ShowView(home, PageOf("home"));
    UiView::ShowView(detail, PageOf("detail"));
    EXPECT_FALSE(home->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UiView::Top(), detail);
    // The result is dropped on purpose: taking the trace empties it, so the next check sees only
    // later steps.
    TakeTrace();

    UiView::HideView(home); // not on top: the stack stays
    EXPECT_EQ(UiView::StackSize(), 2u);
    TakeTrace();
    UiView::HideView(detail);
    // The closing view finishes hiding before the one below returns. That one is redrawn with the
    // data of its own first show, though HideView passes none.
    EXPECT_THAT(TakeTrace(), ElementsAre("detail.Hide", "onHide detail", "home.Refresh(home)", "onShow home"));
    EXPECT_TRUE(home->GetGameObject()->ActiveSelf());
    EXPECT_EQ(UiView::Top(), home);
}

TEST_F(UiCoreFixture, TheSelectionRegistryGroupsObjectsByClassAndRefusesNone)
{
    // The registry is static, so entries from earlier tests must go first.
    ObjSelection::Clear();
    engine::GameObject* object = ui::Build(ui::Panel("selected"), mainCanvas->GetTransform());
    const engine::Transform* transform = object->GetTransform();
    EXPECT_TRUE(ObjSelection::Add(object));
    EXPECT_FALSE(ObjSelection::Add(object));
    EXPECT_TRUE(ObjSelection::Contains(object));
    // Entries are kept apart by pointer class: adding the game object does not select its
    // transform.
    EXPECT_FALSE(ObjSelection::Contains(transform));
    // Null fails a check, unlike a duplicate, which only returns false.
    EXPECT_CHECK_FAILS(ObjSelection::Add(nullptr));
    EXPECT_CHECK_FAILS(ObjSelection::Remove(nullptr));
    ObjSelection::Remove(object);
    EXPECT_FALSE(ObjSelection::Contains(object));

    ObjSelection::Add(transform);
    ObjSelection::Clear();
    EXPECT_FALSE(ObjSelection::Contains(transform));
}

} // namespace
} // namespace korvane::testing
