// Input actions driven through the input driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/input/input_driver.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

using ::testing::ElementsAre;

// Shared fixture for the input tests. The driver is reached through static calls, so its state
// outlives a single test; the resets on both sides keep queued events and held buttons from
// leaking into the next one. Tests queue events on the driver, advance the runner by a frame, then
// compare the log.
class InputTest : public ::testing::Test {
protected:
    // The runner member is already built when this body runs, and it still exists when the
    // destructor body runs, so both resets happen while a runner is alive.
    InputTest() { InputDriver::Reset(); }
    ~InputTest() override { InputDriver::Reset(); }

    // Logs "<action>:<phase>" for each callback.
    void Listen(InputAction& action)
    {
        // The name is taken once and captured by value, so a callback can write its entry without
        // touching the action. The captured fixture pointer stays valid because the actions are
        // locals of a test body and die before the fixture.
        const std::string name = action.Name();
        action.Started().Connect([this, name](const auto&) { log.push_back(name + ":started"); });
        action.Performed().Connect([this, name](const auto&) { log.push_back(name + ":performed"); });
        action.Canceled().Connect([this, name](const auto&) { log.push_back(name + ":canceled"); });
    }

    HeadlessRunner runner;
    // Entries from every action passed to Listen() land here in callback order, so an ElementsAre
    // check also fixes the order between actions.
    std::vector<std::string> log;
};

TEST_F(InputTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease)
{
    InputAction press("press", EInputActionType::BUTTON);
    press.AddBinding("<Touchscreen>/primaryTouch/press");
    Listen(press);
    press.Enable();
    // The press takes effect in the following Step(), so expectations about phases come after the
    // step.
    InputDriver::Press({10, 10});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("press:started", "press:performed"));
    // The frame queries are read before another Step(), while the frame that applied the press is
    // still the current one.
    EXPECT_TRUE(press.WasPressedThisFrame());
    EXPECT_TRUE(press.IsPressed());
    InputDriver::Release();
    runner.Step();
    EXPECT_THAT(log, ElementsAre("press:started", "press:performed", "press:canceled"));
    EXPECT_TRUE(press.WasReleasedThisFrame());
}

// One row for a press behaviour: the interactions text given to the binding, the log expected
// after the press frame, and the log expected after the release frame alone.
struct PressCase {
    const char* interactions;
    std::vector<std::string> onPress;
    std::vector<std::string> onRelease;
};

// Joins the input fixture with a gtest parameter, so each row runs as its own test with a fresh
// log and a reset driver.
class PressBehaviourTest : public InputTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressBehaviourTest, PhasesFollowTheBehaviour)
{
    InputAction action("a", EInputActionType::BUTTON);
    // The interactions are attached to the binding here, whereas the hold test passes them to the
    // action's constructor.
    action.AddBinding("<Mouse>/leftButton", GetParam().interactions);
    Listen(action);
    action.Enable();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_EQ(log, GetParam().onPress);
    // Without this the release comparison would also see the press entries and onRelease could not
    // be listed on its own.
    log.clear();
    InputDriver::Release();
    runner.Step();
    EXPECT_EQ(log, GetParam().onRelease);
    // Every behaviour must end in WAITING, including behavior=1, which performs on release and
    // logs no cancel.
    EXPECT_EQ(action.Phase(), EInputActionPhase::WAITING);
}

// Plain "Press" and behavior=0 expect the same log. With behavior=1 the press only starts the
// action and the release performs it. With behavior=2 both edges perform, and the release then
// cancels as well.
INSTANTIATE_TEST_SUITE_P(Behaviours, PressBehaviourTest,
                         ::testing::Values(PressCase{"Press", {"a:started", "a:performed"}, {"a:canceled"}},
                                           PressCase{"Press(behavior=0)", {"a:started", "a:performed"}, {"a:canceled"}},
                                           PressCase{"Press(behavior=1)", {"a:started"}, {"a:performed"}},
                                           PressCase{"Press(pressPoint=0.15,behavior=2)",
                                                     {"a:started", "a:performed"},
                                                     {"a:performed", "a:canceled"}}));

TEST_F(InputTest, HoldPerformsAfterItsDurationOfRealTime)
{
    // The times bracket the 0.5 s limit: after the 0.4 s step the hold must still be waiting, and
    // a further 0.2 s brings it to at least 0.6 s, past the limit.
    InputAction hold("hold", EInputActionType::BUTTON, "Hold(duration=0.5)");
    hold.AddBinding("<Pointer>/press");
    Listen(hold);
    hold.Enable();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("hold:started"));
    runner.StepSeconds(0.4);
    EXPECT_THAT(log, ElementsAre("hold:started"));
    runner.StepSeconds(0.2);
    EXPECT_THAT(log, ElementsAre("hold:started", "hold:performed"));
    InputDriver::Release();
    runner.Step();
    // Releasing after the hold has performed still logs a cancel, so performed does not close the
    // cycle by itself.
    EXPECT_THAT(log, ElementsAre("hold:started", "hold:performed", "hold:canceled"));
}

// Contrasts the two action types on one pointer. The value action starts once and then performs on
// later moves, while the pass-through action performs without logging a start.
TEST_F(InputTest, ValueAndPassThroughFollowThePointer)
{
    InputAction value("value", EInputActionType::VALUE);
    value.AddBinding("<Mouse>/position");
    InputAction pass("pass", EInputActionType::PASS_THROUGH);
    pass.AddBinding("<Mouse>/delta");
    Listen(value);
    Listen(pass);
    value.Enable();
    pass.Enable();
    InputDriver::Move({100, 200});
    runner.Step();
    // The first move produces no entry for the delta action; only the second move, which has an
    // earlier position to differ from, does.
    EXPECT_THAT(log, ElementsAre("value:started", "value:performed"));
    EXPECT_EQ(value.ReadValue<Vector2>(), Vector2(100, 200));
    log.clear();
    InputDriver::Move({130, 200});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("value:performed", "pass:performed"));
    // The delta is the difference between the two positions: 130 - 100 = 30 across and 200 - 200 =
    // 0 up.
    EXPECT_EQ(pass.ReadValue<Vector2>(), Vector2(30, 0));
    log.clear();
    runner.Step(); // the delta goes back to zero at the next frame
    // Only the pass-through action reports this frame. Its control changed from (30, 0) to zero,
    // while the position stayed at (130, 200) and gives the value action nothing new.
    EXPECT_THAT(log, ElementsAre("pass:performed"));
    EXPECT_EQ(pass.ReadValue<Vector2>(), Vector2::Zero());
}

TEST_F(InputTest, InitialStateCheckDecidesWhetherAHeldControlCountsAtEnable)
{
    // The press is applied in a frame of its own before the action exists, so the button is
    // already down when Enable() runs.
    InputDriver::Press({5, 5});
    runner.Step();
    InputAction button("button", EInputActionType::BUTTON);
    button.AddBinding("<Mouse>/leftButton");
    Listen(button);
    button.Enable();
    runner.Step();
    EXPECT_TRUE(log.empty()); // held before enable: must be released and pressed again
    InputDriver::Release();
    runner.Step();
    // The release is silent too: no press was started for this action, so there is nothing to
    // cancel.
    EXPECT_TRUE(log.empty());
    InputDriver::Press({5, 5});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("button:started", "button:performed"));
}

TEST_F(InputTest, DisableCancelsARunningPressAndStopsCallbacks)
{
    InputAction press("press", EInputActionType::BUTTON);
    press.AddBinding("<Mouse>/leftButton");
    Listen(press);
    press.Enable();
    InputDriver::Press({1, 1});
    runner.Step();
    // No Step() follows before the check, so the cancel must be raised inside Disable() itself
    // rather than at the next frame.
    press.Disable();
    EXPECT_EQ(log.back(), "press:canceled");
    log.clear();
    // A release and a new press are both queued, giving a full fresh edge that would start an
    // enabled action; the empty log shows the disabled one ignores it.
    InputDriver::Release();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_TRUE(log.empty());
}

// The callback destroys the action that is calling it, in the middle of the press. Started comes
// before performed for a button, so the input code must cope with the action vanishing between the
// two phases.
TEST_F(InputTest, ListenerMayDestroyItsAction)
{
    auto action = std::make_unique<InputAction>("press", EInputActionType::BUTTON);
    action->AddBinding("<Mouse>/leftButton");
    int calls = 0;
    action->Started().Connect([&](const auto&) {
        // Counted before the reset, because destroying the action may also destroy this lambda and
        // its captures.
        ++calls;
        action.reset();
    });
    action->Enable();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(action, nullptr);
}

TEST_F(InputTest, PointerFeedsMouseAndTouchUnlessLimited)
{
    InputAction mouse("mouse", EInputActionType::BUTTON);
    mouse.AddBinding("<Mouse>/leftButton");
    InputAction touch("touch", EInputActionType::BUTTON);
    touch.AddBinding("<Touchscreen>/primaryTouch/press");
    Listen(mouse);
    Listen(touch);
    mouse.Enable();
    touch.Enable();
    // The first flag is for the mouse and the second for touch. Both actions are enabled and a
    // single press is sent, so only the touch action may log.
    InputDriver::SetPointerDevices(false, true);
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("touch:started", "touch:performed"));
}

TEST_F(InputTest, KeysArePolledForTheFrameTheyWereApplied)
{
    InputAction back("back", EInputActionType::BUTTON);
    back.AddBinding("<Keyboard>/escape");
    Listen(back);
    back.Enable();
    InputDriver::Key(EKeyCode::ESCAPE);
    // One Key() call queues two events, the down and the up, so a single Step() applies the whole
    // tap.
    EXPECT_EQ(InputDriver::PendingEventCount(), 2u);
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::ESCAPE)); // queued, not applied yet
    runner.Step();
    // Both edges fall in the same frame, so down and up are true together while GetKey is false,
    // because the key has ended up released.
    EXPECT_TRUE(Input::GetKeyDown(EKeyCode::ESCAPE));
    EXPECT_TRUE(Input::GetKeyUp(EKeyCode::ESCAPE));
    EXPECT_FALSE(Input::GetKey(EKeyCode::ESCAPE));
    EXPECT_THAT(log, ElementsAre("back:started", "back:performed", "back:canceled"));
    runner.Step();
    // The down edge lasts one frame; the next step clears it even though no new event arrived.
    EXPECT_FALSE(Input::GetKeyDown(EKeyCode::ESCAPE));

    InputDriver::KeyDown(EKeyCode::SPACE);
    InputDriver::Press({300, 400});
    runner.Step();
    // A pointer press is visible in two ways, as mouse button 0 and as the key code MOUSE0. AnyKey
    // turns false again only once both the space key and the pointer are released.
    EXPECT_TRUE(Input::AnyKey());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(EKeyCode::MOUSE0));
    EXPECT_EQ(Input::MousePosition(), Vector3(300, 400, 0));
    InputDriver::KeyUp(EKeyCode::SPACE);
    InputDriver::Release();
    runner.Step();
    EXPECT_FALSE(Input::AnyKey());
}

// Two maps with three actions and four bindings in total, numbers the tests below rely on. Fire
// has one binding per group, Aim's binding has no group, and the Menu map leaves out the ids.
// Bindings refer to their action by name.
constexpr const char* kDefinition = R"({
  "name": "Test",
  "maps": [
    {"name": "Game", "id": "m1", "actions": [
        {"name": "Fire", "id": "a1", "type": "Button", "interactions": "", "initialStateCheck": false},
        {"name": "Aim", "id": "a2", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true}],
     "bindings": [
        {"id": "b1", "path": "<Mouse>/leftButton", "groups": "Mouse", "action": "Fire"},
        {"id": "b2", "path": "<Touchscreen>/primaryTouch/press", "groups": "Touch", "action": "Fire"},
        {"id": "b3", "path": "<Pointer>/position", "action": "Aim"}]},
    {"name": "Menu", "actions": [{"name": "Back", "type": "Button"}],
     "bindings": [{"path": "<Keyboard>/escape", "action": "Back"}]}
  ],
  "controlSchemes": []
})";

TEST_F(InputTest, AssetFromDefinitionFindsMapsActionsAndBindings)
{
    codec::JsonReadError error;
    auto asset = InputActionAsset::FromJson(kDefinition, &error);
    // A failed read gives null and fills the error, so the test stops here with the reason instead
    // of dereferencing null.
    ASSERT_NE(asset, nullptr) << error.Describe();
    EXPECT_EQ(asset->Name(), "Test");
    ASSERT_EQ(asset->ActionMaps().size(), 2u);
    // The same action must be found by map and name, by name in another letter case, and by id.
    InputAction* fire = asset->FindAction("Game/Fire");
    ASSERT_NE(fire, nullptr);
    EXPECT_EQ(asset->FindAction("fire"), fire);
    EXPECT_EQ(asset->FindAction("a1"), fire);
    EXPECT_EQ(fire->Type(), EInputActionType::BUTTON);
    EXPECT_EQ(fire->Bindings().size(), 2u);
    EXPECT_TRUE(asset->Contains(fire));
    EXPECT_EQ(asset->FindAction("Nope"), nullptr);
    // The second argument turns a failed lookup from a null result into an exception.
    EXPECT_THROW(asset->FindAction("Nope", true), std::invalid_argument);
    EXPECT_EQ(asset->Actions().size(), 3u);
    EXPECT_EQ(asset->Bindings().size(), 4u);

    // Only the group is set, so the path and action do not narrow the match. The Mouse binding is
    // at index 0 and the Touch binding at index 1, hence the result 1, with the owning action
    // returned through the pointer.
    InputBinding mask;
    mask.groups = "Touch";
    InputAction* found = nullptr;
    EXPECT_EQ(asset->FindBinding(mask, &found), 1);
    EXPECT_EQ(found, fire);
}

TEST_F(InputTest, BindingMaskAndDevicesLimitWhatBinds)
{
    auto asset = InputActionAsset::FromJson(kDefinition);
    ASSERT_NE(asset, nullptr);
    InputBinding mask;
    mask.groups = "Touch";
    // The mask leaves Fire with its Touch binding alone, while the driver feeds only a mouse, so
    // the press reaches nothing.
    asset->SetBindingMask(mask);
    InputAction* fire = asset->FindAction("Fire");
    Listen(*fire);
    asset->Enable();
    InputDriver::SetPointerDevices(true, false); // a mouse only
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_TRUE(log.empty());
    InputDriver::Release();
    runner.Step();

    // The asset is disabled around each change of mask or devices and enabled afterwards.
    asset->Disable();
    asset->SetBindingMask(std::nullopt);
    // With the mask lifted the mouse binding is allowed again, but the device list now admits only
    // the touchscreen, and the driver still sends mouse input.
    asset->SetDevices(std::vector<const InputDevice*>{&InputDevice::Touchscreen()});
    asset->Enable();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_TRUE(log.empty());
    asset->Disable();
    asset->SetDevices(std::nullopt);
    asset->Enable();
    // The mouse is still held from the previous press, and a button held at enable does not count.
    // The release must come first so the press is a new edge.
    InputDriver::Release();
    InputDriver::Press({1, 1});
    runner.Step();
    EXPECT_THAT(log, ElementsAre("Fire:started", "Fire:performed"));
}

TEST_F(InputTest, BrokenDefinitionsAreRefusedWithAReason)
{
    // Pairs a definition with a part of the message it must produce. The JSON path is included
    // where it matters: for a repeated action name it points at actions[1], the second use, not
    // the first.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not json", "$: the input actions are not JSON"},
        {"[]", "not an object"},
        {R"({"name": "X"})", "$.maps: input actions 'X': 'maps' is missing"},
        {R"({"maps": {}})", "$.maps: expected array, found object"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Trigger"}]}]})",
         "$.maps[0].actions[0].type: unknown type 'Trigger'"},
        {R"({"maps": [{"name": "M", "actions": [{"name": "A", "type": "Button"}, {"name": "A", "type": "Button"}]}]})",
         "$.maps[0].actions[1].name: the action needs a name of its own"},
        {R"({"maps": [{"name": "M", "bindings": [{"path": "<Mouse>/leftButton", "action": "Missing"}]}]})",
         "$.maps[0].bindings[0].action: no action 'Missing'"},
        {R"({"maps": [{"name": 5}]})", "$.maps[0].name: expected string, found integer"},
        {R"({"maps": [{"name": "M", "bindings": [{"action": "A", "isComposite": 1}]}]})",
         "$.maps[0].bindings[0].isComposite: expected boolean"},
    };
    for (const auto& [text, reason] : cases) {
        // Declared inside the loop so a message from one case cannot satisfy the next.
        codec::JsonReadError error;
        EXPECT_EQ(InputActionAsset::FromJson(text, &error), nullptr) << text;
        EXPECT_THAT(error.Describe(), ::testing::HasSubstr(reason)) << text;
    }
}

} // namespace
} // namespace engine
