// The screen kit builds a tree as it is written, binds a controller's references by name and type,
// and refuses a broken template with its path and the type it wants, leaving nothing behind.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_cell_view.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace korvane::testing {
namespace {

// A controller of a small popup: a title and the OK button.
class TestPanel : public UiComponent {
public:
    // The controller's list pairs a path with one of these members, and the member's type decides
    // what the object at that path must carry: here a UiText, below a UiButton.
    engine::Ref<UiText> txtTitle;
    engine::Ref<UiButton> btnOk;
    // A reference to a GameObject binds the object itself, so it needs no component there and can
    // only fail by being missing.
    engine::Ref<engine::GameObject> goBody;
    // This one is filled through an asset address and not through a path in the popup's own tree.
    engine::Ref<engine::ListCellView> cellTemplate;
    int clicks = 0;

    // Bound by member pointer in OnClick; the count lets a test see that one emitted click arrives
    // exactly once.
    void OnClickOk() { ++clicks; }
};

// The first address holds a real cell and the second a look-alike without the component. Error
// texts in the table below spell the second one out, so change both together.
constexpr const char* kCellAddress = "Test/cell_row.prefab";
constexpr const char* kPlainAddress = "Test/cell_plain.prefab";

// A cell template and a template of the same shape that is no cell.
void RegisterCells()
{
    // The ListCellView component is the only thing that sets this template apart from the plain
    // one, so the wrong-type case can fail for no other reason.
    ui::RegisterTemplate(engine::AssetStore::Main(), kCellAddress,
                         [] { return ui::Rect("cell_row").With<engine::ListCellView>(); });
    ui::RegisterTemplate(engine::AssetStore::Main(), kPlainAddress, [] { return ui::Rect("cell_plain"); });
}

// The popup stays the same and only the address varies: a registered cell builds, an unknown
// address is reported as missing, and the plain template as having no ListCellView. The root is
// named popup_broken because the broken cases look for that name afterwards.
ui::Node ListPopup(const char* cellAddress)
{
    return ui::Popup("popup_broken", {ui::ScrollList("scroll")})
        .Controller<TestPanel>({ui::CellTemplate(cellAddress, &TestPanel::cellTemplate)});
}

class UiNodeTest : public ::testing::Test {
protected:
    void SetUp() override { runner = std::make_unique<engine::HeadlessRunner>(); }
    void TearDown() override { runner.reset(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
};

// Covers the kinds of binding in one tree: a direct child, a nested child through "goBody/btnOk",
// a plain object, and a click. Paths start below the root, so "popup_test" does not appear in
// them.
ui::Node GoodPanel()
{
    return ui::Popup("popup_test",
                     {
                         ui::Text("txtTitle", "Title").Anchor({0.5f, 0.8f}).Font(40.0f).Color(engine::Color::Red()),
                         ui::Panel("goBody", {ui::Button("btnOk").Label("OK").Anchor({0.5f, 0.2f}).Size({300, 120})}),
                     })
        .Controller<TestPanel>(
            {{"txtTitle", &TestPanel::txtTitle}, {"goBody/btnOk", &TestPanel::btnOk}, {"goBody", &TestPanel::goBody}})
        .OnClick("goBody/btnOk", &TestPanel::OnClickOk);
}

TEST_F(UiNodeTest, BuildsTheTreeAsWrittenAndBindsTheControllersReferencesAndClicks)
{
    // No parent is given, so nothing else owns the popup and the test destroys it at the end.
    const ui::BuildResult built = ui::TryBuild(GoodPanel());
    ASSERT_NE(built.root, nullptr) << built.error;
    EXPECT_EQ(built.result, EResult::SUCCESS);
    engine::GameObject* root = built.root;
    EXPECT_FALSE(root->ActiveSelf()) << "a popup is built hidden";

    // The controller is a component on the popup's root, which is why it can be fetched from
    // there.
    auto* panel = root->GetComponent<TestPanel>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->txtTitle.Get(), nullptr);
    EXPECT_EQ(panel->txtTitle->GetText(), "Title");
    EXPECT_EQ(panel->txtTitle->FontSize(), 40.0f);
    EXPECT_EQ(panel->txtTitle->GetColor(), engine::Color::Red());
    EXPECT_EQ(panel->goBody.Get(), root->GetTransform()->Find("goBody")->GetGameObject());

    ASSERT_NE(panel->btnOk.Get(), nullptr);
    // The numbers come from GoodPanel: anchor 0.5, 0.2 and size 300 by 120. A point anchor leaves
    // the size delta equal to the size.
    const engine::RectTransform* button = engine::RectTransform::Of(panel->btnOk->GetGameObject());
    EXPECT_EQ(button->AnchorMin(), (engine::Vector2{0.5f, 0.2f}));
    EXPECT_EQ(button->SizeDelta(), (engine::Vector2{300.0f, 120.0f}));
    ASSERT_NE(panel->btnOk->text.Get(), nullptr) << "the label is the button's text";
    // The label's name follows from the button's: btnOk gives txtOk. Code that looks a label up by
    // name relies on this.
    EXPECT_EQ(panel->btnOk->text->GetGameObject()->Name(), "txtOk");
    EXPECT_EQ(panel->btnOk->text->GetText(), "OK");
    EXPECT_EQ(engine::RectTransform::Of(panel->btnOk->text->GetGameObject())->Size(), button->Size())
        << "the label is of the button's size";
    // The signal is raised directly, without a touch, so this checks the wiring to the controller
    // and not hit testing.
    panel->btnOk->onClick.Emit(panel->btnOk.Get());
    EXPECT_EQ(panel->clicks, 1) << "the click reaches the controller";

    // GoodPanel gives this panel neither anchor nor size, so anchors from 0 to 1 show that a panel
    // fills its parent by default.
    const engine::RectTransform* body = engine::RectTransform::Of(panel->goBody.Get());
    EXPECT_EQ(body->AnchorMin(), (engine::Vector2{0.0f, 0.0f}));
    EXPECT_EQ(body->AnchorMax(), (engine::Vector2{1.0f, 1.0f}));
    engine::Object::Destroy(root);
}

TEST_F(UiNodeTest, AControllerBindsTheCellTemplateOfItsListByAddress)
{
    // Registration has to come first, because the address is resolved while the popup is being
    // built.
    RegisterCells();
    const ui::BuildResult built = ui::TryBuild(ListPopup(kCellAddress));
    ASSERT_NE(built.root, nullptr) << built.error;
    const TestPanel* panel = built.root->GetComponent<TestPanel>();
    // Pointers are compared: the controller must hold the very component the store returns for the
    // address, not a copy made for this popup.
    EXPECT_EQ(panel->cellTemplate.Get(), engine::AssetStore::Main().LoadComponent<engine::ListCellView>(kCellAddress));
    engine::Object::Destroy(built.root);
}

// One template that must be refused, with the result and the complete error text it must give.
struct BrokenCase {
    const char* name;
    std::function<ui::Node()> make;
    // FAIL_NOT_EXIST stands for a path or address that leads to nothing, FAILURE for an object
    // that was found but lacks the component.
    EResult result;
    const char* error;
};

// Only this derived fixture takes parameters, so the plain tests on UiNodeTest keep running once
// each while sharing its runner.
class BrokenTemplateTest : public UiNodeTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTemplateTest, FailsWithThePathAndTheTypeAndLeavesNothing)
{
    const BrokenCase& c = GetParam();
    // The third argument is the address that the error quotes at its start; each expected text
    // begins with it.
    const ui::BuildResult built = ui::TryBuild(c.make(), nullptr, "Popup/popup_broken.prefab");
    EXPECT_EQ(built.root, nullptr);
    EXPECT_EQ(built.result, c.result);
    EXPECT_EQ(built.error, c.error);
    // The search goes by name, so every case has to call its root popup_broken, or this check
    // would prove nothing.
    EXPECT_EQ(engine::GameObject::Find("popup_broken"), nullptr) << "the partly built tree is destroyed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTemplateTest,
    ::testing::Values(
        BrokenCase{"MissingChild",
                   [] {
                       // The title binds and goBody does not, so the error must name the second
                       // entry and not just the first one listed.
                       return ui::Popup("popup_broken", {ui::Text("txtTitle")})
                           .Controller<TestPanel>({{"txtTitle", &TestPanel::txtTitle}, {"goBody", &TestPanel::goBody}});
                   },
                   EResult::FAIL_NOT_EXIST,
                   R"(template "Popup/popup_broken.prefab": "goBody" is missing (GameObject))"},
        BrokenCase{"MissingNestedChild",
                   [] {
                       // The parent exists and only the last step is missing; the error still
                       // quotes the whole path.
                       return ui::Popup("popup_broken", {ui::Panel("goBody", {ui::Button("btnCancel")})})
                           .Controller<TestPanel>({{"goBody/btnOk", &TestPanel::btnOk}});
                   },
                   EResult::FAIL_NOT_EXIST,
                   R"(template "Popup/popup_broken.prefab": "goBody/btnOk" is missing (UiButton))"},
        BrokenCase{"WrongType",
                   [] {
                       // An object of the right name is there, but it is an image, so the failure
                       // concerns the type and not the path.
                       return ui::Popup("popup_broken", {ui::Image("txtTitle")})
                           .Controller<TestPanel>({{"txtTitle", &TestPanel::txtTitle}});
                   },
                   EResult::FAILURE, R"(template "Popup/popup_broken.prefab": "txtTitle" has no UiText)"},
        BrokenCase{"MissingCellTemplate", [] { return ListPopup("Test/no_such_cell.prefab"); }, EResult::FAIL_NOT_EXIST,
                   R"(template "Popup/popup_broken.prefab": "Test/no_such_cell.prefab" is missing (ListCellView))"},
        BrokenCase{"CellTemplateOfTheWrongType",
                   [] {
                       // The registration sits inside make, which runs in the test body, so this
                       // case does not depend on another test having run before it.
                       RegisterCells();
                       return ListPopup(kPlainAddress);
                   },
                   EResult::FAILURE,
                   R"(template "Popup/popup_broken.prefab": "Test/cell_plain.prefab" has no ListCellView)"},
        BrokenCase{"ClickOfAMissingButton",
                   [] {
                       // The controller binds no references, which leaves the click as the only
                       // thing that can ask for btnOk.
                       return ui::Popup("popup_broken", {ui::Button("btnCancel")})
                           .Controller<TestPanel>()
                           .OnClick("btnOk", &TestPanel::OnClickOk);
                   },
                   EResult::FAIL_NOT_EXIST, R"(template "Popup/popup_broken.prefab": "btnOk" is missing (UiButton))"},
        BrokenCase{"OptionWithoutItsComponent",
                   [] { return ui::Popup("popup_broken", {ui::Panel("goBody", {ui::Image("imgIcon").Font(30.0f)})}); },
                   EResult::FAILURE,
                   R"(template "Popup/popup_broken.prefab": "goBody/imgIcon" has no Text to size its font)"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiNodeTest, ARegisteredBrokenTemplateLogsItsErrorAndGivesNothing)
{
    constexpr const char* kAddress = "Test/popup_broken_by_name.prefab";
    engine::AssetStore& store = engine::AssetStore::Main();
    ui::RegisterTemplate(store, kAddress, [] {
        return ui::Popup("popup_broken", {ui::Text("txtName")})
            .Controller<TestPanel>({{"txtTitle", &TestPanel::txtTitle}});
    });
    // The capture starts after the registration, so the message found below was logged by
    // Instantiate.
    engine::ScopedLogCapture log;
    EXPECT_EQ(store.Instantiate(kAddress), nullptr);
    // The address given at registration takes the place in the message that the third argument of
    // TryBuild has in the cases above.
    EXPECT_TRUE(log.Contains(R"(template "Test/popup_broken_by_name.prefab": "txtTitle" is missing (UiText))"));
    store.RegisterTemplate(kAddress, nullptr);
}

} // namespace
} // namespace korvane::testing
