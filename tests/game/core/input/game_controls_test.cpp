// The game's input configuration.
#include "game/core/input/game_controls.h"

#include "engine/input/input_driver.h"
#include "tests/game/core/input/input_fixture.h"

namespace korvane::test {
namespace {

using engine::EInputActionType;
using ::testing::ElementsAre;

// Checks the actions GameControls builds, how their events reach registered receivers, and what
// remains after a broken definition or Dispose. Each test makes its own GameControls, and those
// that simulate a pointer call Enable before the first press. A press or release followed by a
// Step drives the actions, and Receiver turns each touch callback into a text entry of name and
// phase. Comparing those entries as an exact list checks order, missing calls and duplicates
// together.
class Receiver : public ITouchActions {
public:
    void OnTouchInput(const InputCallbackContext& c) override { Add("TouchInput", c); }
    void OnTouchPress(const InputCallbackContext& c) override { Add("TouchPress", c); }
    void OnTouchPosition(const InputCallbackContext& c) override { Add("TouchPosition", c); }
    void OnTouchSwipe(const InputCallbackContext& c) override { Add("TouchSwipe", c); }
    std::vector<std::string> calls;

private:
    void Add(const char* name, const InputCallbackContext& c)
    {
        // Indexed by the phase's integer value, so the strings must stay in the enum's order, and
        // a phase numbered above 4 would read past the end.
        static const char* kPhases[] = {"disabled", "waiting", "started", "performed", "canceled"};
        calls.push_back(std::string(name) + ":" + kPhases[static_cast<int>(c.Phase())]);
    }
};

class GameControlsTest : public InputFixture {};

TEST_F(GameControlsTest, BuildsThreeMapsWithTheirNineActions)
{
    GameControls controls;
    ASSERT_NE(controls.Asset(), nullptr);
    EXPECT_EQ(controls.Asset()->Name(), "GameControls");
    ASSERT_EQ(controls.Asset()->ActionMaps().size(), 3u);
    // Four touch, three mouse and two UI actions, one for each row of the table below.
    EXPECT_EQ(controls.Actions().size(), 9u);
    EXPECT_TRUE(controls.ControlSchemes().empty());

    struct Expect {
        engine::InputAction* action;
        const char* name;
        EInputActionType type;
        const char* expected;
        // True in just the VALUE rows; the BUTTON and PASS_THROUGH rows expect false.
        bool initialCheck;
        std::size_t bindings;
    };
    const std::vector<Expect> table = {
        {controls.Touch().TouchInput(), "TouchInput", EInputActionType::PASS_THROUGH, "", false, 1},
        {controls.Touch().TouchPress(), "TouchPress", EInputActionType::BUTTON, "Button", false, 1},
        {controls.Touch().TouchPosition(), "TouchPosition", EInputActionType::PASS_THROUGH, "Vector2", false, 1},
        {controls.Touch().TouchSwipe(), "TouchSwipe", EInputActionType::VALUE, "Delta", true, 1},
        {controls.Mouse().MouseButtonPress(), "MouseButtonPress", EInputActionType::BUTTON, "Button", false, 1},
        {controls.Mouse().MouseDelta(), "MouseDelta", EInputActionType::PASS_THROUGH, "Vector2", false, 1},
        {controls.Mouse().MouseSwipe(), "MouseSwipe", EInputActionType::VALUE, "Delta", true, 1},
        {controls.Ui().Position(), "Position", EInputActionType::VALUE, "Vector2", true, 2},
        {controls.Ui().Click(), "Click", EInputActionType::BUTTON, "Button", false, 2},
    };
    for (const Expect& e : table) {
        // Stops the test here because the following lines dereference the action; the streamed
        // name tells which row failed.
        ASSERT_NE(e.action, nullptr) << e.name;
        EXPECT_EQ(e.action->Name(), e.name);
        EXPECT_EQ(e.action->Type(), e.type) << e.name;
        EXPECT_EQ(e.action->ExpectedControlType(), e.expected) << e.name;
        EXPECT_EQ(e.action->InitialStateCheck(), e.initialCheck) << e.name;
        EXPECT_EQ(e.action->Bindings().size(), e.bindings) << e.name;
        EXPECT_TRUE(controls.Contains(e.action));
    }
    EXPECT_EQ(controls.Mouse().MouseButtonPress()->Bindings()[0].interactions, "Press(pressPoint=0.15,behavior=2)");
    EXPECT_EQ(controls.FindAction("Ui/Click"), controls.Ui().Click());
    engine::InputBinding mask;
    // The mask sets a path and nothing else, so the lookup has to find the action by its binding.
    // The result is an index, where 0 is already a match, and the action comes back through the
    // pointer.
    mask.path = "<Mouse>/delta";
    engine::InputAction* found = nullptr;
    EXPECT_GE(controls.FindBinding(mask, &found), 0);
    EXPECT_EQ(found, controls.Mouse().MouseDelta());
}

TEST_F(GameControlsTest, ReceiversGetEveryPhaseOnceAndCanBeRemovedOrReplaced)
{
    GameControls controls;
    controls.Enable();
    EXPECT_TRUE(controls.Touch().Enabled());
    Receiver first, second;
    controls.Touch().AddCallbacks(&first);
    controls.Touch().AddCallbacks(&first); // already listed: ignored
    controls.Touch().AddCallbacks(nullptr);
    ui.Press({10, 20});
    ui.Step();
    // The list is exact: had the second AddCallbacks registered the receiver again, entries would
    // appear twice.
    EXPECT_THAT(first.calls,
                ElementsAre("TouchInput:performed", "TouchPress:started", "TouchPress:performed",
                            "TouchPosition:performed", "TouchSwipe:started", "TouchSwipe:performed"));
    // Emptied before the swap, so any entry found later would mean the replaced receiver still
    // hears the release.
    first.calls.clear();
    controls.Touch().SetCallbacks(&second);
    ui.Release();
    ui.Step();
    EXPECT_TRUE(first.calls.empty());
    // TouchPosition is missing on purpose: the pointer did not move, and a position report on
    // release would fail the match.
    EXPECT_THAT(second.calls, ElementsAre("TouchInput:performed", "TouchPress:canceled", "TouchSwipe:canceled"));
    controls.Touch().RemoveCallbacks(&second);
    second.calls.clear();
    ui.Press({10, 20});
    ui.Step();
    EXPECT_TRUE(second.calls.empty());
}

TEST_F(GameControlsTest, UiClickFiresOnReleaseOnly)
{
    GameControls controls;
    controls.Enable();
    int performed = 0;
    // Counts through a direct connection to the action, without a receiver.
    controls.Ui().Click()->Performed().Connect([&](const auto&) { ++performed; });
    ui.Press({10, 20});
    ui.Step();
    EXPECT_EQ(performed, 0);
    ui.Release();
    ui.Step();
    EXPECT_EQ(performed, 1); // the mouse and the touch binding drive one action once
    // The position keeps its last value after the release.
    EXPECT_EQ(controls.Ui().Position()->ReadValue<engine::Vector2>(), engine::Vector2(10, 20));
}

TEST_F(GameControlsTest, BrokenDefinitionStillGivesEveryAction)
{
    GameControls controls("{ not json");
    EXPECT_EQ(controls.Actions().size(), 9u);
    EXPECT_NE(controls.Ui().Click(), nullptr);
    // The actions exist even when the definition can't be parsed, but have no bindings, so callers
    // get a non-null action that no input drives.
    EXPECT_TRUE(controls.Ui().Click()->Bindings().empty());
    controls.Dispose();
    EXPECT_EQ(controls.Asset(), nullptr);
    EXPECT_EQ(controls.Touch().TouchPress(), nullptr);
    EXPECT_FALSE(controls.Touch().Enabled());
    // There is no expectation after this call; the check is that it returns with the asset already
    // gone.
    controls.Enable(); // safe after Dispose
}

} // namespace
} // namespace korvane::test
