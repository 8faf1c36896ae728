// Swipes inside a rectangle and the drag direction of a held pointer.
#include "engine/input/input_driver.h"
#include "game/core/input/input_controller.h"
#include "game/core/input/swipe_detection.h"
#include "tests/game/core/input/input_fixture.h"

namespace korvane::test {
namespace {

using ::testing::ElementsAre;

// Tests two ways of reading pointer movement: SwipeDetection emits the delta of a quick, long
// enough move that starts inside its rectangle, and InputController publishes the direction of a
// held pointer in a static field. Each has a fixture that puts the component in a headless scene.
// The swipe fixture collects emitted deltas in a vector, while the controller tests read the
// static value after each Step.
class SwipeDetectionTest : public InputFixture {
protected:
    SwipeDetectionTest()
    {
        // The box covers 100 to 700 on both axes; the start points below are chosen against these
        // edges.
        swipe = MakeBox("Inventory", 100, 100, 600, 600)->AddComponent<SwipeDetection>();
        swipe->swipePerformed.Connect([this](engine::Vector2 d) { swipes.push_back(d); });
        ui.Step();
    }
    void Swipe(engine::Vector2 from, engine::Vector2 to, int framesHeld)
    {
        ui.Press(from);
        // The move comes before the first Step, so framesHeld changes the duration of the swipe
        // and not its path.
        ui.Move(to);
        ui.Step(framesHeld);
        ui.Release();
        ui.Step();
    }
    SwipeDetection* swipe = nullptr;
    std::vector<engine::Vector2> swipes;
};

TEST_F(SwipeDetectionTest, MovementBeyondTheResistanceGivesTheRawDelta)
{
    Swipe({200, 200}, {301, 200}, 1);
    Swipe({600, 600}, {600, 480}, 2);
    EXPECT_THAT(swipes, ElementsAre(engine::Vector2(101, 0), engine::Vector2(0, -120)));
}

TEST_F(SwipeDetectionTest, ThresholdsInPixelsAndRealTime)
{
    Swipe({200, 200}, {300, 200}, 1);  // exactly 100 px: no swipe
    Swipe({200, 200}, {400, 200}, 20); // 0.35 s: too slow
    EXPECT_TRUE(swipes.empty());
    // 17 held frames and the release frame are 18 / 60 = 0.3 s, against 21 / 60 = 0.35 s above.
    Swipe({200, 200}, {400, 200}, 17); // 0.3 s to the release frame: still quick enough
    EXPECT_EQ(swipes.size(), 1u);
}

TEST_F(SwipeDetectionTest, PressThatBeganOutsideTheRectNeverSwipes)
{
    // Long and quick enough to count, and it ends inside, so only the start at x 50, left of the
    // edge at 100, rules it out.
    Swipe({50, 400}, {400, 400}, 1);  // from left of the rect into it
    Swipe({400, 900}, {400, 300}, 1); // from above it
    EXPECT_TRUE(swipes.empty());
    swipe->Initialize(nullptr); // ignored
    EXPECT_NE(swipe->Rect(), nullptr);
}

TEST_F(SwipeDetectionTest, AssignedActionsAreUsedAndDisabledWithTheDetector)
{
    engine::InputAction position("pos", engine::EInputActionType::VALUE);
    position.AddBinding("<Pointer>/position");
    engine::InputAction press("press", engine::EInputActionType::BUTTON);
    press.AddBinding("<Pointer>/press");
    // The detector enables the assigned actions itself. They are locals of this test, so it is
    // destroyed below before they go out of scope.
    swipe->SetInputActions(&position, &press);
    EXPECT_TRUE(press.Enabled());
    Swipe({200, 200}, {200, 350}, 1);
    EXPECT_THAT(swipes, ElementsAre(engine::Vector2(0, 150)));
    engine::Object::Destroy(swipe);
    EXPECT_FALSE(press.Enabled());
    EXPECT_FALSE(position.Enabled());
}

class InputControllerTest : public InputFixture {
protected:
    InputControllerTest()
    {
        // The field is static and outlives each controller, so a direction left by an earlier test
        // would still be there.
        InputController::delta = engine::Vector2::Zero();
        controller = engine::GameObject::Create("Mover")->AddComponent<InputController>();
    }
    InputController* controller = nullptr;
};

TEST_F(InputControllerTest, HeldPointerGivesANormalisedDirection)
{
    ui.Press({500, 500});
    ui.Step();
    EXPECT_TRUE(controller->IsPointerDown());
    ui.Step();
    EXPECT_EQ(InputController::delta, engine::Vector2::Zero()); // still on the start position
    ui.Move({500.5f, 500});
    ui.Step();
    EXPECT_EQ(InputController::delta, engine::Vector2(1, 0)); // clamped to the area, then normalised
    ui.Move({400, 700});
    ui.Step();
    // The offset from the start is (-100, 200), which normalised directly would be about (-0.447,
    // 0.894). Equal parts show that each axis is clamped to the same limit first.
    EXPECT_NEAR(InputController::delta.x, -0.70710677f, 1e-6);
    EXPECT_NEAR(InputController::delta.y, 0.70710677f, 1e-6);
    controller->Invert_X = true;
    controller->Invert_Y = true;
    // The pointer has not moved; the new signs come from applying the invert flags again on this
    // frame.
    ui.Step();
    EXPECT_NEAR(InputController::delta.x, 0.70710677f, 1e-6);
    EXPECT_NEAR(InputController::delta.y, -0.70710677f, 1e-6);
    ui.Release();
    ui.Step(2);
    EXPECT_EQ(InputController::delta, engine::Vector2::Zero());
    EXPECT_FALSE(controller->IsPointerDown());
}

TEST_F(InputControllerTest, AKeyHeldCountsAsAHold)
{
    // Only moves the pointer and never presses it, so the hold below can come from the key alone.
    ui.Move({100, 100});
    engine::InputDriver::KeyDown(engine::EKeyCode::SPACE);
    ui.Step(2);
    EXPECT_TRUE(controller->IsPointerDown());
    engine::InputDriver::KeyUp(engine::EKeyCode::SPACE);
    ui.Step(2);
    EXPECT_FALSE(controller->IsPointerDown());
}

} // namespace
} // namespace korvane::test
