// The data-bound life cycle of popups and tab views: reload on a new object, redraw on every show,
// clear on hide, purge for the object being replaced.
#include "ui_core_fixture.h"

#include "game/ui/ui_tab_view.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The same type backs the popup and the tab tests, and its name is what tells two objects apart in
// the trace.
struct Record {
    std::string name;
};
// Unrelated to Record, so a pointer to it is not null, yet Data() on a view of Record yields
// nothing.
struct OtherRecord {};

// Each step is traced with the name of the record Data holds at that moment ("-" for none).
class RecordPopup : public UiPopupDatabased<Record> {
public:
    void ReloadData() override { Log("Reload"); }
    void RefreshUi() override { Log("Refresh"); }
    void Clear() override { Log("Clear"); }
    void PurgeCurrentData() override { Log("Purge"); }

private:
    // The name is copied into the trace during the call, so renaming a record later leaves earlier
    // entries as they were. "-" stands both for no data and for data of another class.
    void Log(const char* step) { Trace().push_back(std::string(step) + "(" + (Data() ? Data()->name : "-") + ")"); }
};

// Unlike the popup it has no purge step, but it is traced when initialized and when disposed.
class RecordTab : public UITabViewDataBased<Record> {
public:
    void OnInitialize() override { Log("Initialize"); }
    void ReloadData() override { Log("Reload"); }
    void RefreshUi() override { Log("Refresh"); }
    void Clear() override { Log("Clear"); }
    void Dispose() override { Log("Dispose"); }

private:
    void Log(const char* step) { Trace().push_back(std::string(step) + "(" + (Data() ? Data()->name : "-") + ")"); }
};

class DataBoundTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        engine::GameObject* root = ui::Build(ui::Panel("record_popup"), mainCanvas->GetTransform());
        // Switched off before the component is added, so every test starts from a popup that has
        // not been shown.
        root->SetActive(false);
        popup = root->AddComponent<RecordPopup>();
        // The event goes to the same trace as the overrides, which lets a test check that it comes
        // after the redraw.
        popup->onShow.Connect([](UiPopup*) { Trace().push_back("onShow"); });
        first = std::make_shared<Record>(Record{"first"});
        second = std::make_shared<Record>(Record{"second"});
    }
    // The flags mean modal, no pause, and leave other popups open.
    void Show(const std::shared_ptr<Record>& data) { UiPopup::ShowPopup(popup, data, true, false, false); }

    RecordPopup* popup = nullptr;
    std::shared_ptr<Record> first;
    std::shared_ptr<Record> second;
};

// The trace is taken only once, so it spans both shows and the hide between them. The second Clear
// belongs to HidePopup; the second show adds no more than Refresh and onShow.
TEST_F(DataBoundTest, TheSameDataTwiceReloadsOnceAndRedrawsTwice)
{
    Show(first);
    UiPopup::HidePopup(popup);
    Show(first);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Purge(first)", "Clear(first)", "Reload(first)", "Refresh(first)", "onShow", "Clear(first)",
                            "Refresh(first)", "onShow"));
}

TEST_F(DataBoundTest, AForgottenObjectShownAgainReloadsAsANewOneWould)
{
    Show(first);
    UiPopup::HidePopup(popup);
    // Only the popup's reference is dropped. The test still owns the record, so the next show
    // passes the very same pointer.
    popup->ForgetData();
    EXPECT_EQ(popup->Data(), nullptr);
    TakeTrace();
    // Renaming the record in place proves that Purge already sees the incoming data: it logs
    // "refilled", not "-".
    first->name = "refilled";
    Show(first);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Purge(refilled)", "Clear(refilled)", "Reload(refilled)", "Refresh(refilled)", "onShow"));
}

// Purge and Clear run after the new record is in place, so an override that needs the outgoing
// record can't get it from Data() at that point.
TEST_F(DataBoundTest, ANewObjectPurgesClearsReloadsAndRedrawsWithDataAlreadySet)
{
    Show(first);
    TakeTrace();
    Show(second);
    EXPECT_THAT(TakeTrace(),
                ElementsAre("Clear(first)", // hidden by its own layer first
                            "Purge(second)", "Clear(second)", "Reload(second)", "Refresh(second)", "onShow"));
}

TEST_F(DataBoundTest, NoDataOnlyClearsAndShowsWithoutAnEvent)
{
    Show(first);
    UiPopup::HidePopup(popup);
    TakeTrace();
    // Clear still sees the first record; Data() turns null only afterwards. The popup object
    // becomes active all the same, but neither Refresh nor onShow follows.
    Show(nullptr);
    EXPECT_THAT(TakeTrace(), ElementsAre("Clear(first)"));
    EXPECT_TRUE(popup->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(popup->Data(), nullptr);

    // Data of another class counts as none for Data, but is a different object: it reloads.
    UiPopup::HidePopup(popup);
    TakeTrace();
    UiPopup::ShowPopup(popup, std::make_shared<OtherRecord>(), true, false, false);
    EXPECT_THAT(TakeTrace(), ElementsAre("Purge(-)", "Clear(-)", "Reload(-)", "Refresh(-)", "onShow"));
}

// Coming back from the stack takes a shorter path than a show: Refresh alone, with neither Reload
// nor onShow.
TEST_F(DataBoundTest, StackedReshowRedrawsWithoutReloadingAndTheDestroyPurges)
{
    Show(first);
    TestPopup* cover = MakeShownPopup("cover", EPopupLayer::DEFAULT, true);
    // Drops what was logged while the popup was being covered, so the next check holds only the
    // return.
    TakeTrace();
    UiPopup::HidePopup(cover);
    EXPECT_THAT(TakeTrace(), ElementsAre("cover.OnHide", "Refresh(first)"));

    UiPopup::ShowPopup(popup, true, false, false); // the plain show path redraws what it holds
    EXPECT_THAT(TakeTrace(), ElementsAre("Clear(first)", "Refresh(first)", "onShow"));
    // Purge and Clear both still read the first record, so the data outlives them during
    // destruction.
    engine::Object::Destroy(popup->GetGameObject());
    EXPECT_THAT(TakeTrace(), ElementsAre("Purge(first)", "Clear(first)"));
}

// --- tab views ---------------------------------------------------------------------------------

struct UpdateCase {
    const char* name;
    // Selects the argument of the second UpdateUi call in the switch below.
    int data; // 0: none, 1: the same object again, 2: a new object, 3: another class
    bool forceReload;
    // Expected steps of the second call alone, in order.
    std::vector<std::string> trace;
};

class TabViewUpdateTest : public UiCoreFixture, public ::testing::WithParamInterface<UpdateCase> {};

TEST_P(TabViewUpdateTest, UpdateUiReloadsForANewObjectOrWhenForcedAndRedraws)
{
    const UpdateCase& c = GetParam();
    engine::GameObject* view = ui::Build(ui::Panel("tab"), mainCanvas->GetTransform());
    ui::Build(ui::Panel("viewRoot"), view->GetTransform());
    auto* tab = view->AddComponent<RecordTab>();
    auto first = std::make_shared<Record>(Record{"first"});
    // Gives the view a record to compare with; the steps this logs are thrown away, so each case
    // starts from "first is loaded".
    tab->UpdateUi(first);
    TakeTrace();
    switch (c.data) {
    case 0:
        tab->UpdateUi(ViewData(), c.forceReload);
        break;
    case 1:
        tab->UpdateUi(first, c.forceReload);
        break;
    case 2:
        tab->UpdateUi(std::make_shared<Record>(Record{"second"}), c.forceReload);
        break;
    default:
        // Reached by case 3, a valid pointer of the wrong type.
        tab->UpdateUi(std::make_shared<OtherRecord>(), c.forceReload);
        break;
    }
    EXPECT_EQ(TakeTrace(), c.trace);
}

// Without force, no data and data of another class both end in Clear alone, whereas a popup
// reloads for another class. With force, NoDataForced shows the order: Clear still reads "first",
// then the data is gone and Reload and Refresh log "-".
INSTANTIATE_TEST_SUITE_P(Cases, TabViewUpdateTest,
                         ::testing::Values(UpdateCase{"SameObject", 1, false, {"Refresh(first)"}},
                                           UpdateCase{"SameObjectForced", 1, true, {"Reload(first)", "Refresh(first)"}},
                                           UpdateCase{"NewObject", 2, false, {"Reload(second)", "Refresh(second)"}},
                                           UpdateCase{"NoData", 0, false, {"Clear(first)"}},
                                           UpdateCase{
                                               "NoDataForced", 0, true, {"Clear(first)", "Reload(-)", "Refresh(-)"}},
                                           UpdateCase{"AnotherClass", 3, false, {"Clear(first)"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiCoreFixture, ATabViewShowsItsPageFromTheScrollerAndItselfUnlessAlwaysShown)
{
    engine::GameObject* view = ui::Build(ui::Panel("tab"), mainCanvas->GetTransform());
    engine::GameObject* page = ui::Build(ui::Panel("page"), view->GetTransform());
    auto* tab = view->AddComponent<RecordTab>();
    int activated = 0;
    tab->onActivate.Connect([&activated](UITabView*) { ++activated; });
    // Nothing assigned viewRoot; the view resolved it to its child, here named "page".
    EXPECT_EQ(tab->viewRoot.Get(), page);
    tab->Initialize();
    // An exact match, so adding the component had not initialized it; that takes the explicit
    // call.
    EXPECT_THAT(TakeTrace(), ElementsAre("Initialize(-)"));

    // The scroller's switch works on the page, while ForceActive below works on the view object
    // itself.
    tab->ActiveFromScroll(false);
    EXPECT_FALSE(page->ActiveSelf());
    tab->ForceActive(false);
    EXPECT_FALSE(view->ActiveSelf());
    tab->ForceActive(true);
    // Three switching calls so far, but two events.
    EXPECT_EQ(activated, 2);

    // From here on ForceActive(false) must leave the view object active, and neither of the next
    // two calls raises onActivate: the count stays at 2.
    tab->ShowAlways = true;
    tab->ActiveFromScroll(true);
    tab->ForceActive(false);
    EXPECT_FALSE(page->ActiveSelf());
    EXPECT_TRUE(view->ActiveSelf());
    EXPECT_EQ(activated, 2);
    // Destroying the view disposes it once and does not run Clear.
    engine::Object::Destroy(view);
    EXPECT_THAT(TakeTrace(), ElementsAre("Dispose(-)"));
}

} // namespace
} // namespace korvane::testing
