// The layout check over small templates that break one rule each (and some that keep them):
// every fault names the nodes by path and their rectangles on the 1080 × 1920 screen.
#include <functional>

#include "engine/core/object.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_lies_over.h"
#include "tests/game/ui/layout/template_screen_fixture.h"
#include "tests/support/ui_gallery/layout_check.h"

namespace korvane::testing {
namespace {

// Builds one small tree per case, runs two frames and compares the faults the check returns with
// the expected lines by count, order and text. Nodes are placed by anchors, which are fractions of
// the screen, and y grows upwards from the bottom edge. For a centred node the expected left edge
// is anchor x * 1080 less half the width, and the bottom edge is anchor y * 1920 less half the
// height. Changing an anchor or a size in a helper therefore changes the rectangles written in the
// cases that use it.
constexpr engine::Vector2 kButton{300.0f, 120.0f};

engine::GameObject* Root(engine::Transform* screen) { return ui::Build(ui::Panel("popupCase"), screen); }

// The first button covers x from 174 to 474, since 0.3 * 1080 = 324 less 150. The second is clear
// of it at 0.7, where it starts at 606, and runs into it at 0.45, where it starts at 336.
void TwoButtons(engine::GameObject* root, float secondX)
{
    ui::BuildAs<UiButton>(ui::Button("btnOk").Label("OK", "txtOk").Anchor({0.3f, 0.5f}).Size(kButton),
                          root->GetTransform());
    ui::BuildAs<UiButton>(ui::Button("btnCancel").Label("Cancel", "txtCancel").Anchor({secondX, 0.5f}).Size(kButton),
                          root->GetTransform());
}

// A screen with a play button in the middle and, over it, a popup whose backdrop takes the
// touches and whose own button lies on the play button.
engine::GameObject* ScreenWithPopup(engine::Transform* screen, bool marked)
{
    engine::GameObject* root = ui::Build(ui::Panel("screenMain"), screen);
    ui::BuildAs<UiButton>(ui::Button("btnPlay").Label("Play", "txtPlay").Anchor({0.5f, 0.5f}).Size(kButton),
                          root->GetTransform());
    engine::GameObject* popup = ui::Build(ui::Panel("popupAsk"), root->GetTransform());
    // Makes the backdrop itself take touches, so the unmarked case reports it as overlapping both
    // buttons.
    popup->AddComponent<RaycastCollider>();
    if (marked)
        popup->AddComponent<UiLiesOver>();
    // Same anchor and size as the play button, so both lie at (390, 900) and overlap entirely.
    ui::BuildAs<UiButton>(ui::Button("btnYes").Label("Yes", "txtYes").Anchor({0.5f, 0.5f}).Size(kButton),
                          popup->GetTransform());
    return root;
}

// A plain text in the middle and a button whose left edge lies at x (of the screen's width).
engine::GameObject* ButtonBesideText(engine::Transform* screen, float x)
{
    engine::GameObject* root = Root(screen);
    // The text covers x from 340 to 740; the caller's x decides whether the button starts before
    // or after 740.
    ui::BuildAs<UiText>(ui::Text("txtHint", "Pick a die").Anchor({0.5f, 0.5f}).Size({400.0f, 80.0f}),
                        root->GetTransform());
    // With the pivot on the left edge, the anchor gives that edge directly: 0.7 starts at 756, 16
    // clear of the text, and 0.6 starts at 648, on top of it.
    ui::BuildAs<UiButton>(
        ui::Button("btnInfo").Label("Info", "txtInfo").Pivot({0.0f, 0.5f}).Anchor({x, 0.5f}).Size(kButton),
        root->GetTransform());
    return root;
}

// One row of the table. An empty fault list means that the tree must pass the check.
struct LayoutCase {
    // Also used as the suffix of the generated test name, so it must be unique and made of
    // letters, digits and underscores.
    const char* name;
    std::function<engine::GameObject*(engine::Transform* screen)> build;
    // Matched as substrings, so a line may stop before a part that is not fixed here, such as a
    // measured text size.
    std::vector<std::string> faults; // each fault holds its line, in order
};

// GoogleTest finds this by argument type and prints the case's name in place of the raw bytes of
// the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class LayoutCheckTest : public TemplateScreenFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCheckTest, ReportsEachBrokenRuleWithTheNodesAndTheirRectangles)
{
    // The check measures texts, so without a font the results would mean nothing.
    ASSERT_TRUE(measure.HasFont());
    engine::GameObject* root = GetParam().build(screen);
    // Frames for the new tree to be laid out before its rectangles are read.
    runner->Step(2);
    const std::vector<std::string> faults = CheckLayout(root, measure);
    // Stops here when the counts differ, since the loop below uses the index of one list in the
    // other.
    ASSERT_EQ(faults.size(), GetParam().faults.size()) << ::testing::PrintToString(faults);
    for (std::size_t i = 0; i < faults.size(); ++i)
        EXPECT_THAT(faults[i], ::testing::HasSubstr(GetParam().faults[i]));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutCheckTest,
    ::testing::Values(
        LayoutCase{"ButtonsSideBySide",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       TwoButtons(root, 0.7f);
                       return root;
                   },
                   {}},
        LayoutCase{"OverlappingButtons",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       TwoButtons(root, 0.45f);
                       return root;
                   },
                   {"popupCase/btnOk (174, 900 300x120) overlaps popupCase/btnCancel (336, 900 300x120)"}},
        LayoutCase{"AHiddenButtonOverlapsNothing",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       TwoButtons(root, 0.45f);
                       // The same overlap as in the case before, but a hidden node is left out of
                       // the check. The button is looked up while it is still active.
                       engine::GameObject::Find("btnCancel")->SetActive(false);
                       return root;
                   },
                   {}},
        LayoutCase{"ButtonOffTheScreen",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       // The centre is at (1026, 38.4), so the button runs from 876 to 1176
                       // across, past the right edge at 1080, and its bottom is at -21.6, written
                       // as -22. Leaving the screen on two sides is still one fault.
                       ui::BuildAs<UiButton>(
                           ui::Button("btnHome").Label("Home", "txtHome").Anchor({0.95f, 0.02f}).Size(kButton),
                           root->GetTransform());
                       return root;
                   },
                   {"popupCase/btnHome (876, -22 300x120) lies outside the screen (0, 0 1080x1920)"}},
        LayoutCase{"TextLongerThanItsRectangle",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       // No size is given, so the text keeps the builder's default of 600x80, as
                       // the expected rectangle shows.
                       UiText* text = ui::BuildAs<UiText>(
                           ui::Text("txtTitle", "Every wave of the stage is cleared").Anchor({0.5f, 0.8f}),
                           root->GetTransform());
                       // Set explicitly because the fault names the font size.
                       text->SetFontSize(40.0f);
                       return root;
                   },
                   {"popupCase/txtTitle (240, 1496 600x80): the text \"Every wave of the stage is cleared\" at 40 px "
                    "needs"}},
        LayoutCase{"ButtonNameCarriedTwice",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = Root(screen);
                       TwoButtons(root, 0.7f);
                       // A text takes the first button's name under the same parent, so both have
                       // the path popupCase/btnOk and the fault lists it twice. It sits at 0.8 of
                       // the height, away from the buttons, so no overlap is added.
                       ui::BuildAs<UiText>(ui::Text("btnOk", "OK").Anchor({0.5f, 0.8f}), root->GetTransform());
                       return root;
                   },
                   {"the name \"btnOk\" of popupCase/btnOk is not unique among the active nodes: popupCase/btnOk "
                    "popupCase/btnOk"}},
        LayoutCase{"ButtonBesideAText", [](engine::Transform* screen) { return ButtonBesideText(screen, 0.7f); }, {}},
        LayoutCase{"ButtonOverAText",
                   [](engine::Transform* screen) { return ButtonBesideText(screen, 0.6f); },
                   {"popupCase/btnInfo (648, 900 300x120) covers the text popupCase/txtHint (340, 920 400x80)"}},
        LayoutCase{"AMarkedPopupsButtonOverAScreenText",
                   [](engine::Transform* screen) {
                       engine::GameObject* root = ButtonBesideText(screen, 0.7f);
                       engine::GameObject* popup = ui::Build(ui::Panel("popupAsk"), root->GetTransform());
                       // The popup's button covers x from 390 to 690, right over the hint text.
                       // The mark on its parent is what keeps this from being a fault; btnInfo
                       // starts at 756 and touches neither.
                       popup->AddComponent<UiLiesOver>();
                       ui::BuildAs<UiButton>(
                           ui::Button("btnYes").Label("Yes", "txtYes").Anchor({0.5f, 0.5f}).Size(kButton),
                           popup->GetTransform());
                       return root;
                   },
                   {}},
        LayoutCase{"APopupMarkedAsLyingOverItsScreen",
                   [](engine::Transform* screen) { return ScreenWithPopup(screen, true); },
                   {}},
        LayoutCase{"APopupOverItsScreenWithoutTheMark",
                   [](engine::Transform* screen) { return ScreenWithPopup(screen, false); },
                   {"screenMain/btnPlay (390, 900 300x120) overlaps screenMain/popupAsk (0, 0 1080x1920)",
                    "screenMain/btnPlay (390, 900 300x120) overlaps screenMain/popupAsk/btnYes",
                    "screenMain/popupAsk (0, 0 1080x1920) overlaps screenMain/popupAsk/btnYes"}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace korvane::testing
