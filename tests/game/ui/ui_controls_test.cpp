// The basic controls: the button's click and hold stream, its looks and a drag that takes the
// press away; toggle groups; fitted texts; the cycling button group.
#include "ui_core_fixture.h"

#include <cmath>

#include "engine/audio/audio_log.h"
#include "engine/input/input_driver.h"
#include "engine/log/log.h"
#include "game/services/media/sound_controller.h"
#include "game/ui/drag_detection.h"
#include "game/ui/ui_button_group.h"
#include "game/ui/ui_toggle.h"
#include "tests/support/expect_check.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// Feeds pointer input to buttons, toggles and a button group and checks what they report.
// ButtonTest stores the time of each click, stream and stream end, so a test can hold the button
// and then judge rate, order and counts from the lists. Toggles write their value changes to the
// shared trace, where a group's handovers can be read in order. The last cases compare fitted text
// sizes with their bound and click once through a cycling group.
constexpr engine::Vector2 kButtonCenter{540.0f, 960.0f};
constexpr const char* kClick = "Sound/fx_ui_button_click.wav";

class ButtonTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        SoundController::instance()->Initialize();
        // The log is shared between tests, so it is emptied after the sound controller has
        // started; ClickSounds then counts only what the test itself causes.
        engine::AudioLog::Clear();
        button = ui::BuildAs<UiButton>(ui::Button("button").Anchor({0.5f, 0.5f}).Size({400.0f, 200.0f}),
                                       mainCanvas->GetTransform());
        button->onClick.Connect([this](UiButton*) { clicks.push_back(Now()); });
        button->onStream.Connect([this](UiButton*) { streams.push_back(Now()); });
        button->onStreamEnd.Connect([this](UiButton*) { streamEnds.push_back(Now()); });
        Step();
    }
    // Seconds of real time since the press.
    double Now() const { return engine::Time::UnscaledTime() - pressedAt; }
    // A constant curve keeps the speed the same however long the button is held, so the expected
    // rate is a plain number. The curve stays on the button for later holds.
    void WithCurve(float perSecond)
    {
        auto curve = std::make_shared<ButtonPressCurve>();
        curve->speed = engine::AnimationCurve::Constant(0.0f, 10.0f, perSecond);
        button->pressCurve = curve;
    }
    // The press reaches the button in the first step and the clock starts after it, so recorded
    // times do not include that frame. The release needs a frame of its own before its click or
    // stream end is recorded.
    void Hold(double seconds)
    {
        ui->Press(kButtonCenter);
        Step();
        pressedAt = engine::Time::UnscaledTime();
        StepSeconds(seconds);
        ui->Release();
        Step();
    }
    static int ClickSounds() { return engine::AudioLog::CountOf(engine::EAudioEvent::ONE_SHOT, kClick); }

    UiButton* button = nullptr;
    double pressedAt = 0.0;
    // Not emptied between holds: a second Hold in the same test adds to the first one's entries.
    std::vector<double> clicks, streams, streamEnds;
};

TEST_F(ButtonTest, AHoldAtTenPerSecondStreamsFromAQuarterSecondOnThenEndsOnceWithoutAClick)
{
    WithCurve(10.0f);
    Hold(1.5);
    ASSERT_FALSE(streams.empty());
    EXPECT_NEAR(streams.front(), 0.25, 0.03) << "0.15 s of game time, then a tenth of a second to the first count";
    // About ten a second after that, never two in one frame.
    const double span = streams.back() - streams.front();
    // The first signal only opens the span, so n signals make n - 1 intervals: 13 signals over 1.2
    // s give 12 / 1.2 = 10 a second.
    EXPECT_NEAR(static_cast<double>(streams.size() - 1) / span, 10.0, 0.8);
    // A frame lasts a sixtieth of a second, so a gap no shorter than that means two signals did
    // not share a frame; the tiny allowance covers rounding.
    for (std::size_t i = 1; i < streams.size(); ++i)
        EXPECT_GT(streams[i] - streams[i - 1], 1.0 / 60.0 - 1e-6);
    EXPECT_EQ(streamEnds.size(), 1u);
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, ATapShorterThanTheHoldDelayClicksOnceAndEndsNoStream)
{
    WithCurve(10.0f);
    // Shorter than the 0.15 s delay before a hold counts, so no stream begins and there is none to
    // end.
    Hold(0.1);
    EXPECT_EQ(clicks.size(), 1u);
    EXPECT_TRUE(streams.empty());
    EXPECT_TRUE(streamEnds.empty());
    EXPECT_EQ(ClickSounds(), 1);
}

TEST_F(ButtonTest, WhileGameTimeIsStoppedAHoldNeverStreamsButTheReleaseClicks)
{
    WithCurve(50.0f);
    // The hold delay runs on game time, which now stands still, so even a full second of holding
    // remains a tap. The recorded times use unscaled time and go on as before.
    TimeSystem::SetTimeScale(0.0f);
    Hold(1.0);
    EXPECT_TRUE(streams.empty());
    EXPECT_EQ(clicks.size(), 1u);
}

// One button type in one state. The click and sound counts are for a short tap; the stream flag is
// for the one-second hold that follows it.
struct LookCase {
    const char* name;
    UiButton::EButtonType type;
    bool activated;
    int clicks;
    int sounds;
    bool streams;
};

class ButtonLookTest : public ButtonTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ButtonLookTest, ADeactivatedButtonClicksOnlyWhenFocusedAndThenSilently)
{
    const LookCase& c = GetParam();
    engine::GameObject* active = ui::Build(ui::Panel("goActive"), button->GetTransform());
    engine::GameObject* disabled = ui::Build(ui::Panel("goDisable"), button->GetTransform());
    button->goActive = active;
    button->goDisable = disabled;
    button->type = c.type;
    // Both look objects are assigned before this call, because it is what switches them on and
    // off.
    button->SetActivate(c.activated);
    EXPECT_EQ(active->ActiveSelf(), c.activated);
    EXPECT_EQ(disabled->ActiveSelf(), !c.activated);

    Hold(0.05);
    EXPECT_EQ(static_cast<int>(clicks.size()), c.clicks);
    EXPECT_EQ(ClickSounds(), c.sounds);
    // The curve arrives after the tap has been judged. The click list is not read again, since the
    // second hold works on the same lists.
    WithCurve(20.0f);
    Hold(1.0);
    EXPECT_EQ(!streams.empty(), c.streams);
}

// Both types are crossed with both states. A normal button that is deactivated drops the press
// altogether, while a focused one still clicks and streams but makes no sound.
INSTANTIATE_TEST_SUITE_P(
    Cases, ButtonLookTest,
    ::testing::Values(LookCase{"NormalActivated", UiButton::EButtonType::NORMAL, true, 1, 1, true},
                      LookCase{"NormalDeactivated", UiButton::EButtonType::NORMAL, false, 0, 0, false},
                      LookCase{"FocusActivated", UiButton::EButtonType::FOCUS, true, 1, 1, true},
                      LookCase{"FocusDeactivated", UiButton::EButtonType::FOCUS, false, 1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTest, ADragReportedDuringThePressCancelsTheClickAndTheButtonComesBackAfterIt)
{
    auto* detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    Step();
    ui->Press(kButtonCenter);
    Step();
    ui->Move(kButtonCenter + engine::Vector2{30.0f, 0.0f}); // faster than 20 px a frame: a drag
    Step();
    ASSERT_TRUE(detector->IsDragging());
    // The detector already reports a drag; this further frame with movement lets the button take
    // notice of it and give up the press.
    ui->Move(kButtonCenter + engine::Vector2{40.0f, 0.0f});
    Step();
    EXPECT_TRUE(button->CancelledByDrag());
    EXPECT_FALSE(button->Interactable());
    ui->Move(kButtonCenter);
    ui->Release(); // back over the button
    Step();
    EXPECT_TRUE(clicks.empty());
    EXPECT_TRUE(button->Interactable()) << "interactable again in the frame the drag ended";
    // A fresh press must click normally, which shows that nothing of the cancelled one is left
    // behind.
    Hold(0.05);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(ButtonTest, DeactivatingDuringAHoldEndsItsStream)
{
    WithCurve(10.0f);
    ui->Press(kButtonCenter);
    Step();
    StepSeconds(0.5);
    ASSERT_FALSE(streams.empty());
    button->SetActivate(false);
    // The press is over as soon as the button is deactivated, without a frame in between; the end
    // of the stream comes one step later.
    EXPECT_FALSE(button->IsDown());
    Step(); // the hold routine sees the press is over at its next step
    EXPECT_EQ(streamEnds.size(), 1u);
    const std::size_t count = streams.size();
    StepSeconds(0.5);
    EXPECT_EQ(streams.size(), count);
    // The pointer was down all this time. Letting go now must not click, because its press has
    // already been ended.
    ui->Release();
    Step();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(ButtonTest, TheStreamsAndTheEngineClickFollowTheSameRules)
{
    int observed = 0, engineClicks = 0, buttonClicks = 0;
    engine::Disposable subscription = button->OnClickAsObservable().Subscribe([&observed](UiButton*) { ++observed; });
    button->OnClick().Connect([&engineClicks] { ++engineClicks; });
    button->onButtonClick.Connect([&buttonClicks] { ++buttonClicks; });
    Hold(0.05);
    // The second tap falls on a deactivated button and must reach none of the three listeners, so
    // each count stays at 1.
    button->SetActivate(false);
    Hold(0.05);
    EXPECT_EQ(observed, 1);
    EXPECT_EQ(engineClicks, 1);
    EXPECT_EQ(buttonClicks, 1);
}

// --- toggles -----------------------------------------------------------------------------------

class ToggleTest : public UiCoreFixture {
protected:
    UiToggle* MakeToggle(const std::string& name, float x, engine::Transform* parent, bool on = false)
    {
        engine::GameObject* object = ui::Build(ui::Rect(name).Anchor({0.0f, 0.0f}).Size({100.0f, 100.0f}), parent);
        engine::RectTransform::Of(object)->SetAnchoredPosition({x, 100.0f});
        object->AddComponent<RaycastCollider>();
        auto* toggle = object->AddComponent<UiToggle>();
        // Set before the handler is connected, so that the starting value leaves no entry in the
        // trace.
        toggle->SetInitialValue(on);
        toggle->onValueChanged.Connect([name](bool value) { Trace().push_back(name + (value ? ":on" : ":off")); });
        return toggle;
    }
    // The values come in the order the toggles were made, so a list reads as a, b, c.
    std::vector<bool> Values() const
    {
        std::vector<bool> values;
        for (const UiToggle* toggle : toggles)
            values.push_back(toggle->isOn());
        return values;
    }
    // A group of three toggles (a, b, c), registered in that order.
    void MakeGroup(bool allowSwitchOff)
    {
        group = ui::Build(ui::Panel("group"), mainCanvas->GetTransform())->AddComponent<UiToggleGroup>();
        group->setAllowSwitchOff(allowSwitchOff);
        // The toggles land at x = 100, 250 and 400. Being 100 wide they leave gaps of 50, so a tap
        // hits just one of them.
        for (const char* name : {"a", "b", "c"})
            toggles.push_back(
                MakeToggle(name, 100.0f + 150.0f * static_cast<float>(toggles.size()), group->GetTransform()));
        for (UiToggle* toggle : toggles)
            toggle->setGroup(group);
        Step();
    }

    UiToggleGroup* group = nullptr;
    std::vector<UiToggle*> toggles;
};

TEST_F(ToggleTest, AGroupThatKeepsOneOnTurnsTheFirstOnAndNeverLetsTheLastOneGo)
{
    MakeGroup(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("a:on")) << "registering the first toggle turned it on";
    EXPECT_THAT(Values(), ElementsAre(true, false, false));

    // a is the only toggle on, so the group refuses and it stays on.
    toggles[0]->setIsOn(false);
    EXPECT_THAT(Values(), ElementsAre(true, false, false));

    ASSERT_TRUE(ui->Tap("b"));
    EXPECT_THAT(Values(), ElementsAre(false, true, false));
    // The first entry comes from the refused call above. In the handover the old toggle reports
    // off before the new one reports on.
    EXPECT_THAT(TakeTrace(), ElementsAre("a:on", "a:off", "b:on")); // the refused turn-off still reports

    // The toggle that is on leaves the group: the first remaining one takes over.
    toggles[1]->GetGameObject()->SetActive(false);
    EXPECT_TRUE(toggles[0]->isOn());
    EXPECT_EQ(group->toggles().size(), 2u);
    EXPECT_EQ(group->GetCount(), 2);
}

TEST_F(ToggleTest, AGroupThatAllowsAllOffLetsTheOnToggleGo)
{
    MakeGroup(true);
    EXPECT_THAT(Values(), ElementsAre(false, false, false));
    ASSERT_TRUE(ui->Tap("c"));
    // Allowing all off does not allow two on: turning a on still takes c down.
    ASSERT_TRUE(ui->Tap("a"));
    EXPECT_THAT(Values(), ElementsAre(true, false, false));
    ASSERT_TRUE(ui->Tap("a"));
    EXPECT_THAT(Values(), ElementsAre(false, false, false));
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(ToggleTest, AnUnlistedToggleIsAProgrammingErrorAndQueuedActionsAttachWhenTheGroupStarts)
{
    group = engine::GameObject::Create("group", mainCanvas->GetTransform())->AddComponent<UiToggleGroup>();
    UiToggle* stranger = MakeToggle("stranger", 100.0f, mainCanvas->GetTransform());
    // The stranger was never given this group, so naming it trips a check, and so does naming no
    // toggle at all.
    EXPECT_CHECK_FAILS(group->NotifyToggleOn(stranger));
    EXPECT_CHECK_FAILS(group->NotifyToggleOn(nullptr));

    std::vector<std::string> heard;
    // The group has no toggles yet, so the action waits under its index and is attached to the
    // second toggle, b, when the group starts.
    group->AddValueChagneAction(1, [&heard](bool on) { heard.push_back(on ? "second on" : "second off"); });
    // Index 5 has no toggle in a group of two, so this action must never be heard.
    group->AddValueChagneAction(5, [&heard](bool) { heard.push_back("dropped"); });
    for (const char* name : {"a", "b"})
        toggles.push_back(
            MakeToggle(name, 300.0f + 150.0f * static_cast<float>(toggles.size()), mainCanvas->GetTransform()));
    for (UiToggle* toggle : toggles)
        toggle->setGroup(group);
    Step(); // the group starts
    toggles[1]->setIsOn(true);
    toggles[1]->SetIsOnWithoutNotify(false); // refused: the last toggle on stays on, silently
    EXPECT_TRUE(toggles[1]->isOn());
    // Turning a on pushes b off, which gives the queued action its second call. The silent refusal
    // before it added nothing to the list.
    toggles[0]->setIsOn(true);
    EXPECT_THAT(heard, ElementsAre("second on", "second off"));
}

// --- texts and the button group ------------------------------------------------------------------

struct FitCase {
    const char* name;
    engine::Vector2 templateSize;
    int characters;
    // The size expected after fitting. It may be smaller than the template, as in the first case,
    // where 100 by 20 shrinks to 21 by 16.8.
    engine::Vector2 fitted;
};

class TextFitTest : public UiCoreFixture, public ::testing::WithParamInterface<FitCase> {};

TEST_P(TextFitTest, AFittedTextStaysWithinItsBoundOrItsTemplateSize)
{
    const FitCase& c = GetParam();
    UiText* text = ui::BuildAs<UiText>(ui::Text("text").Anchor({0.5f, 0.5f}), mainCanvas->GetTransform());
    // The size and the flag are in place before Set, so the text is fitted with this template size
    // as its starting point.
    engine::RectTransform::Of(text->GetGameObject())->SetSizeDelta(c.templateSize);
    text->isPreferenceSize = true;
    text->Set(std::string(static_cast<std::size_t>(c.characters), 'x'));
    const engine::Vector2 size = engine::RectTransform::Of(text->GetGameObject())->Size();
    // In these cases the bound is the larger of 200 by 30 and the template. A hundred characters
    // would need 700 px in one line, so the text stops at 200 by 30, or at 300 by 50 under the
    // larger template.
    EXPECT_NEAR(size.x, c.fitted.x, 0.01f);
    EXPECT_NEAR(size.y, c.fitted.y, 0.01f);
    // The text leaves pointer hits to the control it lies on.
    EXPECT_FALSE(text->RaycastTarget());
}

// Size 14: 7 px a character, 16.8 px a line.
INSTANTIATE_TEST_SUITE_P(Cases, TextFitTest,
                         ::testing::Values(FitCase{"ShortText", {100, 20}, 3, {21, 16.8f}},
                                           FitCase{"LongTextHitsTheBound", {100, 20}, 100, {200, 30}},
                                           FitCase{"LargerTemplateRaisesTheBound", {300, 50}, 100, {300, 50}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiCoreFixture, AButtonGroupOfThreeStartedAtTheLastShowsTheFirstAfterOneClick)
{
    engine::GameObject* holder = ui::Build(ui::Panel("cycle"), mainCanvas->GetTransform());
    std::vector<UiButton*> buttons;
    // All three buttons share one place, so the test depends on the group leaving just one of them
    // active.
    for (const char* name : {"one", "two", "three"})
        buttons.push_back(ui::BuildAs<UiButton>(ui::Button(name).Anchor({0.5f, 0.5f}).Size({300.0f, 100.0f}),
                                                holder->GetTransform()));
    auto* group = holder->AddComponent<UiButtonGroup>();
    // Indices count from 0, so 2 is the last button; one click moves past the end and wraps round
    // to 0.
    group->Initialize(2);
    EXPECT_FALSE(buttons[0]->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(buttons[2]->GetGameObject()->ActiveSelf());
    Step();
    ASSERT_TRUE(ui->Tap("three"));
    EXPECT_EQ(group->CurActiveIndex(), 0);
    EXPECT_TRUE(buttons[0]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(buttons[2]->GetGameObject()->ActiveSelf());
}

} // namespace
} // namespace korvane::testing
