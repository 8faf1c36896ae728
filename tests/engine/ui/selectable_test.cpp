// Selectables: colour tint, toggles in a group, slider dragging.
#include "engine/log/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/expect_check.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

class SelectableTest : public UiFixture {};

TEST_F(SelectableTest, ColourTintFadesInUnscaledTimeWhileTheGameIsPaused)
{
    // The Button takes the Image on its own object as its target graphic without being told.
    Image* image = MakeGraphic("Ok", canvas, 0, 0, 200, 200);
    Button* button = image->GetGameObject()->AddComponent<Button>();
    ASSERT_EQ(button->TargetGraphic(), image);
    ColorBlock colors;
    colors.pressedColor = Color::Black();
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // Scaled time stands still from here, so the fade can advance only by unscaled time. The
    // fixture's destructor sets the scale back to 1.
    Time::SetTimeScale(0.0f);

    ui.Press({100, 100});
    ui.Step();  // the fade starts in this frame's input stage and moves from the next frame on
    ui.Step(3); // 0.05 s of real time
    const Color midway = image->TintColor();
    EXPECT_GT(midway.r, 0.2f);
    EXPECT_LT(midway.r, 0.8f);
    // Seven frames after the first make about 0.117 s, past the 0.1 s fade, so the end colour can
    // be compared exactly.
    ui.Step(4);
    EXPECT_EQ(image->TintColor(), Color::Black());
    EXPECT_EQ(button->CurrentSelectionState(), ESelectionState::PRESSED);
    EXPECT_EQ(image->GetColor(), Color::White()); // the graphic's own colour is untouched
}

TEST_F(SelectableTest, CanvasGroupThatIsNotInteractableDisablesItsControls)
{
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 500, 500);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    Image* image = MakeGraphic("Ok", panel->GetTransform(), 0, 0, 200, 200);
    Button* button = image->GetGameObject()->AddComponent<Button>();
    int clicks = 0;
    button->OnClick().Connect([&] { ++clicks; });
    group->SetInteractable(false);
    ui.Step();
    EXPECT_EQ(button->CurrentSelectionState(), ESelectionState::DISABLED);
    // Tap still finds the button and returns true while the group blocks it; what must be missing
    // is the click.
    ASSERT_TRUE(ui.Tap("Panel/Ok"));
    EXPECT_EQ(clicks, 0);
    group->SetInteractable(true);
    ASSERT_TRUE(ui.Tap("Panel/Ok"));
    EXPECT_EQ(clicks, 1);
}

class ToggleGroupTest : public UiFixture {
protected:
    // Three tabs of 300 px fill the 900 px box side by side. Each handler is connected before
    // SetGroup because joining can already change a toggle: the first to join turns on, and its
    // "Tab0:on" has to reach the log.
    ToggleGroupTest()
    {
        group = MakeBox("Tabs", canvas, 0, 0, 900, 200)->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Tab" + std::to_string(i);
            Image* image = MakeGraphic(name, group, 300.0f * static_cast<float>(i), 0, 300, 200);
            Toggle* toggle = image->GetGameObject()->AddComponent<Toggle>();
            toggle->OnValueChanged().Connect([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
            toggle->SetGroup(group);
            toggles.push_back(toggle);
        }
    }
    std::vector<bool> States() const
    {
        std::vector<bool> states;
        for (const Toggle* t : toggles)
            states.push_back(t->IsOn());
        return states;
    }

    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(ToggleGroupTest, FirstRegisteredTurnsOnAndOneStaysOn)
{
    EXPECT_THAT(States(), ElementsAre(true, false, false));
    EXPECT_THAT(log, ElementsAre("Tab0:on"));
    log.clear();

    ASSERT_TRUE(ui.Tap("Tab2"));
    EXPECT_THAT(States(), ElementsAre(false, false, true));
    // The old toggle reports off before the new one reports on.
    EXPECT_THAT(log, ElementsAre("Tab0:off", "Tab2:on"));
    log.clear();

    ASSERT_TRUE(ui.Tap("Tab2")); // the only one on stays on, and says so
    EXPECT_THAT(States(), ElementsAre(false, false, true));
    EXPECT_THAT(log, ElementsAre("Tab2:on"));
}

TEST_F(ToggleGroupTest, SetWithoutNotifyRaisesNothingAndSwitchOffCanBeAllowed)
{
    log.clear();
    // Setting Tab1 silently still turns Tab0 off, so the group keeps a single toggle on; neither
    // change is logged.
    toggles[1]->SetIsOnWithoutNotify(true);
    EXPECT_THAT(States(), ElementsAre(false, true, false));
    EXPECT_TRUE(log.empty());

    // With switching off allowed, a tap on the toggle that is on leaves the whole group off;
    // otherwise the same tap would keep it on.
    group->SetAllowSwitchOff(true);
    ASSERT_TRUE(ui.Tap("Tab1"));
    EXPECT_THAT(States(), ElementsAre(false, false, false));
    EXPECT_THAT(log, ElementsAre("Tab1:off"));
}

TEST_F(ToggleGroupTest, DisablingTheToggleThatIsOnTurnsTheFirstRemainingOneOn)
{
    ASSERT_TRUE(ui.Tap("Tab1"));
    // No frame is stepped: deactivating the object takes the toggle out of the group's list at
    // once, and the group turns on the first of the two that remain.
    toggles[1]->GetGameObject()->SetActive(false);
    EXPECT_TRUE(toggles[0]->IsOn());
    EXPECT_EQ(group->Toggles().size(), 2u);
    EXPECT_EQ(toggles[1]->Group(), group); // remembered while disabled
}

TEST_F(ToggleGroupTest, NotifyingWithAStrangerIsAnError)
{
    // This toggle was never given a group, so the group's check on who notifies it must fail.
    Toggle* stranger = MakeGraphic("Stranger", canvas, 0, 500, 100, 100)->GetGameObject()->AddComponent<Toggle>();
    EXPECT_CHECK_FAILS(group->NotifyToggleOn(stranger));
}

// The handle area covers the whole 500 px track and the range is 0 to 10, so one unit is 50 px and
// a knob centred at x stands for (x - 100) / 50.
class SliderTest : public UiFixture {
protected:
    // A horizontal slider over x 100..600 with a 40 px knob.
    SliderTest()
    {
        GameObject* root = MakeBox("Volume", canvas, 100, 100, 500, 40);
        root->AddComponent<Image>();
        slider = root->AddComponent<Slider>();
        GameObject* area = MakeBox("HandleArea", root->GetTransform(), 0, 0, 500, 40);
        knob = RectTransform::Of(GameObject::Create("Knob", area->GetTransform()));
        knob->SetSizeDelta({40, 0});
        knob->SetAnchoredPosition(Vector2::Zero());
        knob->GetGameObject()->AddComponent<Image>();
        slider->SetHandleRect(knob);
        slider->SetMinValue(0);
        slider->SetMaxValue(10);
        // Connected after the range is set, so values holds what the tests cause and nothing from
        // the set-up.
        slider->OnValueChanged().Connect([this](float v) { values.push_back(v); });
    }
    Slider* slider = nullptr;
    RectTransform* knob = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, PressOnTheTrackJumpsAndDraggingFollowsThePointer)
{
    ui.Press({350, 120}); // the middle of the track
    ui.Step();
    EXPECT_NEAR(slider->Value(), 5.0f, 1e-4);
    const auto knobCentre = UiTestDriver::ScreenCenterOf(knob->GetGameObject());
    ASSERT_TRUE(knobCentre.has_value());
    EXPECT_NEAR(knobCentre->x, 350.0f, 1e-3);

    ui.Move({450, 300}); // off the slider vertically: the drag goes on
    ui.Step();
    EXPECT_NEAR(slider->Value(), 7.0f, 1e-4);
    // This far right the position would mean 16; the value stops at the maximum of 10.
    ui.Move({900, 120});
    ui.Step();
    EXPECT_NEAR(slider->Value(), 10.0f, 1e-4);
    ui.Release();
    ui.Step();
    // One notice each for 5, 7 and 10; the release adds none.
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(SliderTest, PressOnTheKnobKeepsItsOffset)
{
    slider->SetValueWithoutNotify(5);
    EXPECT_TRUE(values.empty());
    ui.Press({360, 120}); // on the knob, 10 px right of its centre
    ui.Step();
    EXPECT_NEAR(slider->Value(), 5.0f, 1e-4);
    // The 10 px between pointer and knob centre are kept, so 410 puts the centre at 400, which is
    // 6. Without the offset the press alone would have jumped to 5.2.
    ui.Move({410, 120});
    ui.Step();
    EXPECT_NEAR(slider->Value(), 6.0f, 1e-4);
}

TEST_F(SliderTest, WholeNumbersRoundAndNotInteractableIgnoresThePointer)
{
    slider->SetWholeNumbers(true);
    // (372 - 100) / 50 is 5.44, which rounds to 5.
    ui.Press({372, 120});
    ui.Step();
    EXPECT_EQ(slider->Value(), 5.0f);
    ui.Release();
    ui.Step();
    slider->SetInteractable(false);
    // If the slider still obeyed the pointer, this press would give 9.
    ui.Press({550, 120});
    ui.Move({560, 120});
    ui.Step();
    EXPECT_EQ(slider->Value(), 5.0f);
}

} // namespace
} // namespace engine::test
