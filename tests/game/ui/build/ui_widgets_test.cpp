// Every widget node of the screen kit builds with its class and the parts it shows wired in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/horizontal_vertical_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/slider.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_text.h"
#include "game/ui/ui_toggle.h"

namespace korvane::testing {
namespace {

// A minimal cell for the CellView case. Its overrides are empty because the test only asks whether
// the component lands on the root.
class TestCell : public UiCellView {
public:
    void OnAwakeInit() override {}
    void Dispose() override {}
};

// Looks an object up by a path below root, with "/" between levels, and gives null when nothing
// matches. Checks compare the result with wired references, so a misplaced part shows as a
// mismatch.
engine::GameObject* Child(const engine::GameObject* root, std::string_view path)
{
    engine::Transform* found = root->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
}

// Compares where two objects lie in the world and not how they are laid out, since a stretched
// label and a fixed-size button can cover the same area with different anchors and size deltas.
void ExpectSameCorners(engine::GameObject& a, engine::GameObject& b)
{
    const auto cornersA = engine::RectTransform::Of(&a)->WorldCorners();
    const auto cornersB = engine::RectTransform::Of(&b)->WorldCorners();
    for (std::size_t i = 0; i < cornersA.size(); ++i) {
        // World positions come out of float arithmetic, so a thousandth of a unit is allowed.
        // Depth is not compared.
        EXPECT_NEAR(cornersA[i].x, cornersB[i].x, 1e-3f) << a.Name() << " corner " << i;
        EXPECT_NEAR(cornersA[i].y, cornersB[i].y, 1e-3f) << a.Name() << " corner " << i;
    }
}

// One widget of the kit: make writes the node and check inspects what was built from it. The name
// becomes part of the gtest name, so it must be unique and without spaces or punctuation.
struct WidgetCase {
    const char* name;
    std::function<ui::Node()> make;
    // Checks the built root's wiring with gtest expectations.
    std::function<void(engine::GameObject&)> check;
};

class WidgetTest : public ::testing::Test, public ::testing::WithParamInterface<WidgetCase> {
protected:
    // Each case gets a new runner before its canvas is built, and gives it up after the body has
    // ended.
    void SetUp() override { runner = std::make_unique<engine::HeadlessRunner>(); }
    void TearDown() override { runner.reset(); }

    std::unique_ptr<engine::HeadlessRunner> runner;
};

TEST_P(WidgetTest, BuildsWithItsPartsWired)
{
    const WidgetCase& c = GetParam();
    // Every widget is built under a parent canvas, which the Canvas case also needs: its sorting
    // override matters only for a nested canvas.
    engine::GameObject* canvas = ui::Build(ui::Canvas("Canvas", 0));
    ASSERT_NE(canvas, nullptr);
    const ui::BuildResult built = ui::TryBuild(c.make(), canvas->GetTransform());
    ASSERT_NE(built.root, nullptr) << built.error;
    // The checks return void, as gtest's ASSERT macros require. A failed ASSERT leaves only the
    // check, so the canvas below is still destroyed.
    c.check(*built.root);
    engine::Object::Destroy(canvas);
}

// Most checks compare a wired reference with the object found by path. That catches two parts
// wired the wrong way round, which a test for non-null would let through.
INSTANTIATE_TEST_SUITE_P(
    Cases, WidgetTest,
    ::testing::Values(
        WidgetCase{"Canvas", [] { return ui::Canvas("hud", 10); },
                   [](engine::GameObject& root) {
                       auto* canvas = root.GetComponent<engine::Canvas>();
                       ASSERT_NE(canvas, nullptr);
                       // The 10 is the second argument of the node.
                       EXPECT_EQ(canvas->SortingOrder(), 10);
                       EXPECT_TRUE(canvas->OverrideSorting()) << "under a parent it sorts by its own order";
                   }},
        WidgetCase{"VerticalLayout",
                   [] {
                       // Only "a" asks for a layout size, 200 wide and 50 high; "b" is there as a
                       // sibling without one.
                       return ui::VerticalLayout("list", {ui::Text("a").LayoutSize(200.0f, 50.0f), ui::Text("b")})
                           .Padding({10, 20, 30, 40})
                           .Spacing(12.0f);
                   },
                   [](engine::GameObject& root) {
                       auto* layout = root.GetComponent<engine::VerticalLayoutGroup>();
                       ASSERT_NE(layout, nullptr);
                       // Four different paddings are used so that two swapped sides would fail the
                       // comparison.
                       EXPECT_EQ(layout->Padding(), (engine::RectOffset{10, 20, 30, 40}));
                       EXPECT_EQ(layout->Spacing(), 12.0f);
                       // LayoutSize is what puts a LayoutElement on the text; its second argument,
                       // 50, must arrive as the preferred height.
                       auto* element = Child(&root, "a")->GetComponent<engine::LayoutElement>();
                       ASSERT_NE(element, nullptr);
                       EXPECT_EQ(element->PreferredHeight(), 50.0f);
                   }},
        WidgetCase{"Image", [] { return ui::Image("imgIcon").Color(engine::Color::Blue()).Raycast(false); },
                   [](engine::GameObject& root) {
                       auto* image = root.GetComponent<engine::Image>();
                       ASSERT_NE(image, nullptr);
                       // Blue and no raycast are both set explicitly in the template, so the check
                       // shows that the options reach the image.
                       EXPECT_EQ(image->GetColor(), engine::Color::Blue());
                       EXPECT_FALSE(image->RaycastTarget());
                   }},
        WidgetCase{"LabeledButton",
                   [] {
                       return ui::Button("btnOk").Label("OK").Anchor({0.3f, 0.2f}).Size({300.0f, 120.0f});
                   },
                   [](engine::GameObject& root) {
                       auto* button = root.GetComponent<UiButton>();
                       engine::GameObject* label = Child(&root, "txtOk");
                       ASSERT_NE(button, nullptr);
                       ASSERT_NE(label, nullptr);
                       // The button's text reference must be the label's own component, so that
                       // code setting the button's text changes what is shown.
                       EXPECT_EQ(button->text.Get(), label->GetComponent<UiText>());
                       EXPECT_EQ(label->GetComponent<UiText>()->Alignment(), engine::ETextAnchor::MIDDLE_CENTER);
                       // The label covers its button, also once the button is given another size.
                       ExpectSameCorners(*label, root);
                       // The size goes from 300 by 120 to 500 by 90, wider but lower. A label that
                       // had merely copied the first size would now differ on both axes, so only
                       // one that follows its button passes.
                       engine::RectTransform::Of(&root)->SetSizeDelta({500.0f, 90.0f});
                       ExpectSameCorners(*label, root);
                   }},
        WidgetCase{"Toggle", [] { return ui::Toggle("tglSound", ui::Image("goOn"), ui::Image("goOff")); },
                   [](engine::GameObject& root) {
                       auto* toggle = root.GetComponent<UiToggle>();
                       ASSERT_NE(toggle, nullptr);
                       // The order of arguments carries the meaning: the first image is the active
                       // look and the second the disabled one.
                       EXPECT_EQ(toggle->goActive.Get(), Child(&root, "goOn"));
                       EXPECT_EQ(toggle->goDisable.Get(), Child(&root, "goOff"));
                       // The template does not ask for a collider, so the toggle node itself must
                       // add what lets it be touched.
                       EXPECT_NE(root.GetComponent<RaycastCollider>(), nullptr);
                   }},
        WidgetCase{
            "TabGroup",
            [] { return ui::TabGroup("tabs", {ui::Tab("tabHome", ui::Image("goSelect"), ui::Image("goUnSelect"))}); },
            [](engine::GameObject& root) {
                EXPECT_NE(root.GetComponent<UiTabGroup>(), nullptr);
                // The tab is a child of the group, so its own parts are found through "tabHome/"
                // and not directly under the root.
                auto* tab = Child(&root, "tabHome")->GetComponent<UiTab>();
                ASSERT_NE(tab, nullptr);
                // The selected look is the first image passed to Tab and the unselected look the
                // second.
                EXPECT_EQ(tab->goSelect.Get(), Child(&root, "tabHome/goSelect"));
                EXPECT_EQ(tab->goUnSelect.Get(), Child(&root, "tabHome/goUnSelect"));
            }},
        WidgetCase{"Pager",
                   [] {
                       // Pages are passed as plain children; the pager places them under
                       // Viewport/Content itself.
                       return ui::Pager("pager", {ui::Panel("page1"), ui::Panel("page2")});
                   },
                   [](engine::GameObject& root) {
                       EXPECT_NE(root.GetComponent<UiTabViewScroller>(), nullptr);
                       auto* scroll = root.GetComponent<engine::ScrollRect>();
                       ASSERT_NE(scroll, nullptr);
                       EXPECT_TRUE(scroll->Horizontal());
                       // The scroll must move the same object that holds the pages, or swiping
                       // would leave them in place.
                       EXPECT_EQ(scroll->Content(), engine::RectTransform::Of(Child(&root, "Viewport/Content")));
                       // The second page is looked up to show that the whole list is placed, not
                       // just its first entry.
                       EXPECT_NE(Child(&root, "Viewport/Content/page2"), nullptr);
                   }},
        WidgetCase{
            "ScrollView",
            [] { return ui::ScrollView("Scroll", ui::HorizontalLayout("Content").Stretch().Spacing(20.0f), false); },
            [](engine::GameObject& root) {
                auto* scroll = root.GetComponent<engine::ScrollRect>();
                ASSERT_NE(scroll, nullptr);
                // The false passed as the last argument switches vertical scrolling off, which
                // suits the horizontal layout used as content.
                EXPECT_FALSE(scroll->Vertical());
                // View and content have to be two different objects, the outer one clipping and
                // the inner one moving.
                EXPECT_EQ(scroll->ViewRect(), engine::RectTransform::Of(Child(&root, "Viewport")));
                EXPECT_EQ(scroll->Content(), engine::RectTransform::Of(Child(&root, "Viewport/Content")));
            }},
        WidgetCase{"ScrollList", [] { return ui::ScrollList("scroll", engine::EListDirection::HORIZONTAL); },
                   [](engine::GameObject& root) {
                       auto* list = root.GetComponent<engine::ListView>();
                       ASSERT_NE(list, nullptr);
                       // The direction is passed explicitly here; ListPopup in the node tests
                       // builds the same widget without it.
                       EXPECT_EQ(list->Direction(), engine::EListDirection::HORIZONTAL);
                       // Cells are placed in the container, so it must be the object inside the
                       // viewport.
                       EXPECT_EQ(list->Container(), engine::RectTransform::Of(Child(&root, "Viewport/Content")));
                   }},
        WidgetCase{"Currency", [] { return ui::Currency("uiGold", "gold"); },
                   [](engine::GameObject& root) {
                       auto* currency = root.GetComponent<UiCurrency>();
                       ASSERT_NE(currency, nullptr);
                       // The key is the node's second argument and is kept apart from the object's
                       // name, uiGold.
                       EXPECT_EQ(currency->KeyName, "gold");
                       EXPECT_EQ(currency->TxtValue.Get(), Child(&root, "txtValue")->GetComponent<UiText>());
                       // The icon and the animated value are only required to exist; their names
                       // and places in the tree are not fixed by this test.
                       EXPECT_NE(currency->ImgIcon.Get(), nullptr);
                       EXPECT_NE(currency->TxtAnimValue.Get(), nullptr);
                   }},
        WidgetCase{"Price", [] { return ui::Price("uiPrice"); },
                   [](engine::GameObject& root) {
                       auto* price = root.GetComponent<UiPrice>();
                       ASSERT_NE(price, nullptr);
                       // As with the currency, the parts must be wired, but the test leaves their
                       // position open.
                       EXPECT_NE(price->txtPrice.Get(), nullptr);
                       EXPECT_NE(price->iconMoney.Get(), nullptr);
                   }},
        WidgetCase{"Gauge", [] { return ui::Gauge("gauge"); },
                   [](engine::GameObject& root) {
                       auto* gauge = root.GetComponent<UiGauge>();
                       ASSERT_NE(gauge, nullptr);
                       // The gauge drives an engine slider on its own object, so both components
                       // must sit on the root.
                       EXPECT_EQ(gauge->Gauge.Get(), root.GetComponent<engine::Slider>());
                   }},
        WidgetCase{"Slider", [] { return ui::Slider("slider"); },
                   [](engine::GameObject& root) {
                       auto* slider = root.GetComponent<UiSlider>();
                       ASSERT_NE(slider, nullptr);
                       // Here too the engine slider shares the root with the kit's component, and
                       // a value text is wired in addition to it.
                       EXPECT_EQ(slider->Slider.Get(), root.GetComponent<engine::Slider>());
                       EXPECT_NE(slider->TxtValue.Get(), nullptr);
                   }},
        WidgetCase{
            "MaskedBar",
            [] {
                // Two different colours are passed, black then white, so a swap can be told from a
                // correct build.
                return ui::MaskedBar("loadingBar", {900.0f, 60.0f}, engine::Color::Black(), engine::Color::White());
            },
            [](engine::GameObject& root) {
                auto* bar = root.GetComponent<UiSliderMasked>();
                ASSERT_NE(bar, nullptr);
                EXPECT_EQ(bar->txtProgress.Get(), Child(&root, "txtProgress")->GetComponent<UiText>());
                // White is the second colour, so the fill under the mask must take that one and
                // not the first.
                EXPECT_EQ(Child(&root, "Mask/Fill")->GetComponent<engine::Image>()->GetColor(), engine::Color::White());
            }},
        WidgetCase{"OnOff", [] { return ui::OnOff("onOff", ui::Image("On"), ui::Image("Off")); },
                   [](engine::GameObject& root) {
                       auto* mark = root.GetComponent<UiOnOff>();
                       ASSERT_NE(mark, nullptr);
                       // The first image is the one for on, the second the one for off.
                       EXPECT_EQ(mark->On.Get(), Child(&root, "On"));
                       EXPECT_EQ(mark->Off.Get(), Child(&root, "Off"));
                   }},
        WidgetCase{"Lock", [] { return ui::Lock("lock", ui::Image("goUnlock"), ui::Image("goLock")); },
                   [](engine::GameObject& root) {
                       auto* lock = root.GetComponent<UiLock>();
                       ASSERT_NE(lock, nullptr);
                       // The unlocked look comes first and the locked look second, which is easy
                       // to reverse when writing a template.
                       EXPECT_EQ(lock->UnLock.Get(), Child(&root, "goUnlock"));
                       EXPECT_EQ(lock->Lock.Get(), Child(&root, "goLock"));
                   }},
        WidgetCase{"RedDot", [] { return ui::RedDot("redDot", ui::Image("goRedDot")); },
                   [](engine::GameObject& root) {
                       auto* dot = root.GetComponent<RedDotBehaviour>();
                       ASSERT_NE(dot, nullptr);
                       // The component is on the root and points at the child it shows, so the
                       // root can stay active while the dot is hidden.
                       EXPECT_EQ(dot->goRedDot.Get(), Child(&root, "goRedDot"));
                   }},
        WidgetCase{"CellView", [] { return ui::CellView<TestCell>("cell", {ui::Text("txtName")}); },
                   [](engine::GameObject& root) {
                       // The cell class is given as a template argument, and it must be on the
                       // root next to the children written in the node.
                       EXPECT_NE(root.GetComponent<TestCell>(), nullptr);
                       EXPECT_NE(Child(&root, "txtName"), nullptr);
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::testing
