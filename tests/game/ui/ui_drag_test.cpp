// The drag detectors and the rules by which they, the scroll views and the pointer selection hand
// one touch to each other.
#include "ui_core_fixture.h"

#include <optional>

#include "game/ui/drag_detection.h"
#include "game/ui/ui_scroll_rect.h"

namespace korvane::testing {
namespace {

using ::testing::ElementsAre;

// The global detector has no rectangle, so only the movement from this point matters to the cases.
constexpr engine::Vector2 kStart{300.0f, 900.0f};

// --- the global detector -----------------------------------------------------------------------

struct GestureCase {
    const char* name;
    // The two flags are copied to the detector and decide which axes can count towards a drag or a
    // swipe.
    bool horizontal;
    bool vertical;
    engine::Vector2 perFrame; // the pointer's movement in each frame of the press
    int frames;
    bool moveInReleaseFrame; // the last movement arrives with the release, before a frame sees it
    // True expects exactly one start and one end, false expects neither.
    bool drags;
    // The movement the swipe event must carry; nullopt means that no swipe may be reported.
    std::optional<engine::Vector2> swipe;
};

class GlobalDetectorTest : public UiCoreFixture, public ::testing::WithParamInterface<GestureCase> {};

// A drag is judged while the pointer is held, a swipe by the movement that arrives with the
// release. The cases combine the two, so either can occur without the other.
TEST_P(GlobalDetectorTest, ADragStartsOnAFastFrameAndAFastLastFrameIsASwipe)
{
    const GestureCase& c = GetParam();
    auto* detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    detector->horizontal = c.horizontal;
    detector->vertical = c.vertical;
    // Positions are stored rather than counted, so that a repeated event fails the size checks and
    // the reported values can be compared.
    std::vector<engine::Vector2> starts, ends, swipes;
    detector->onDragStart.Connect([&starts](engine::Vector2 at) { starts.push_back(at); });
    detector->onDragEnd.Connect([&ends](engine::Vector2 at) { ends.push_back(at); });
    detector->swipePerformed.Connect([&swipes](engine::Vector2 moved) { swipes.push_back(moved); });
    Step();

    engine::Vector2 at = kStart;
    ui->Press(at);
    Step();
    for (int i = 0; i < c.frames; ++i) {
        at = at + c.perFrame;
        ui->Move(at);
        // Skipping the last Step puts the final Move and the Release into one frame. With three
        // frames of -25, x goes 300, 275, 250 in stepped frames, and 225 is first seen together
        // with the release.
        if (i + 1 < c.frames || !c.moveInReleaseFrame)
            Step();
    }
    ui->Release();
    Step();

    EXPECT_EQ(starts.size(), c.drags ? 1u : 0u);
    EXPECT_EQ(ends.size(), c.drags ? 1u : 0u);
    if (c.drags) {
        // The end carries the pointer's final position, even when that last movement came with the
        // release.
        EXPECT_EQ(ends.front(), at);
    }
    if (c.swipe) {
        ASSERT_EQ(swipes.size(), 1u);
        EXPECT_EQ(swipes.front(), *c.swipe);
    } else {
        EXPECT_TRUE(swipes.empty());
    }
    EXPECT_FALSE(detector->IsDragging());
}

// The drag limit is exclusive: 20 px in a frame does nothing, 21 px starts a drag. The diagonal
// case moves 15 on each axis, about 21.2 in a straight line, so it drags, but 15 on one axis is
// too little for a swipe. OneFastFrame gives no swipe because its release frame has no movement. A
// swipe reports the whole vector: {30, 8} keeps its 8 although only horizontal is on.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlobalDetectorTest,
    ::testing::Values(
        // 20 px a frame across the screen never drags: the threshold is a speed.
        GestureCase{"SlowAcrossTheScreen", true, false, {20.0f, 0.0f}, 30, false, false, std::nullopt},
        GestureCase{"OneFastFrame", true, false, {21.0f, 0.0f}, 1, false, true, std::nullopt},
        GestureCase{"SwipeWithoutADrag", true, false, {30.0f, 8.0f}, 1, true, false, engine::Vector2{30.0f, 8.0f}},
        GestureCase{"DragEndingInASwipe", true, false, {-25.0f, 0.0f}, 3, true, true, engine::Vector2{-25.0f, 0.0f}},
        GestureCase{"VerticalFlickWithHorizontalOnly", true, false, {0.0f, 40.0f}, 2, true, false, std::nullopt},
        GestureCase{
            "VerticalFlickWithVertical", false, true, {0.0f, 40.0f}, 2, true, true, engine::Vector2{0.0f, 40.0f}},
        // Both axes count the straight-line distance for a drag, each axis alone for a swipe.
        GestureCase{"DiagonalWithBothAxes", true, true, {15.0f, 15.0f}, 2, true, true, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiCoreFixture, TurningTheGlobalDetectorOffDropsThePressWithoutAnEnd)
{
    auto* detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    std::vector<bool> enabled;
    int ends = 0;
    detector->onEnableDetection.Connect([&enabled](bool on) { enabled.push_back(on); });
    detector->onDragEnd.Connect([&ends](engine::Vector2) { ++ends; });
    Step();
    ui->Press(kStart);
    Step();
    // 30 px in one frame is enough to start the drag that is about to be dropped.
    ui->Move(kStart + engine::Vector2{30.0f, 0.0f});
    Step();
    ASSERT_TRUE(detector->IsDragging());
    detector->SetEnableDetection(false);
    // Changes nothing, but the event fires again, so a handler can't treat each call as a change
    // of state.
    detector->SetEnableDetection(false);
    EXPECT_FALSE(detector->IsDragging());
    EXPECT_THAT(enabled, ElementsAre(false, false)) << "reported also when unchanged";
    ui->Release();
    Step();
    // The drag was started but its end is never reported; a listener that tracks drags has to take
    // the disabling event as the finish.
    EXPECT_EQ(ends, 0);
}

// --- the in-rect detector ----------------------------------------------------------------------

// A 400 x 400 in-rect detector around (540, 960), next to the scene's global detector.
class InRectTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        // The scene's global detector exists before the in-rect one, which switches it off and on
        // in these tests.
        global = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
        engine::GameObject* area =
            ui::Build(ui::Rect("area").Anchor({0.5f, 0.5f}).Size({400.0f, 400.0f}), mainCanvas->GetTransform());
        inRect = area->AddComponent<DragDetectionInRect>();
        // The handlers ignore the position, since these tests are about which events come and in
        // what order.
        inRect->onDragStart.Connect([](engine::Vector2) { Trace().push_back("start"); });
        inRect->onDragEnd.Connect([](engine::Vector2) { Trace().push_back("end"); });
        inRect->onDragCanceled.Connect([](engine::Vector2) { Trace().push_back("cancel"); });
        inRect->swipePerformed.Connect([](engine::Vector2) { Trace().push_back("swipe"); });
        Step();
    }
    // Returns with the pointer still pressed, so the test decides how the press ends. Each point
    // gets a frame of its own, which makes the distance between points the speed.
    void DragTo(engine::Vector2 from, std::initializer_list<engine::Vector2> points)
    {
        ui->Press(from);
        Step();
        // Checked one frame after the press and before any movement: the global detector is
        // switched off by the press, not by the start of a drag.
        EXPECT_FALSE(global->EnableDetection()) << "the in-rect detector owns the press";
        for (engine::Vector2 point : points) {
            ui->Move(point);
            Step();
        }
    }

    DragDetection* global = nullptr;
    DragDetectionInRect* inRect = nullptr;
};

// Both events arrive for a normal release, so a cancel handler has to cope with a drag that has
// already ended. No swipe is traced, because the release frame brings no movement.
TEST_F(InRectTest, ACompletedDragEndsThenCancelsAndGivesTheGlobalDetectorBack)
{
    DragTo({500.0f, 960.0f}, {{530.0f, 960.0f}, {560.0f, 960.0f}});
    ui->Release();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "end", "cancel"));
    EXPECT_TRUE(global->EnableDetection());
    EXPECT_FALSE(inRect->IsDragging());
}

TEST_F(InRectTest, ADragThatLeavesTheRectangleIsOnlyCancelled)
{
    // The rectangle reaches from x 340 to 740. The move to 700 stays inside and starts the drag;
    // 800 is outside and cancels it.
    DragTo({650.0f, 960.0f}, {{700.0f, 960.0f}, {800.0f, 960.0f}});
    // Given back as soon as the pointer leaves, while it is still pressed; the release then adds
    // no event.
    EXPECT_TRUE(global->EnableDetection());
    ui->Release();
    Step();
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "cancel"));
}

TEST_F(InRectTest, SwitchedOffMidPressItCancelsAndGivesBackButAnIdlePointerOutsideKeepsTheGlobalOff)
{
    DragTo({500.0f, 960.0f}, {{530.0f, 960.0f}});
    // Deactivating the object must hand the global detector back itself, as it stops receiving
    // frames; otherwise dragging would stay off everywhere.
    inRect->GetGameObject()->SetActive(false);
    EXPECT_THAT(TakeTrace(), ElementsAre("start", "cancel"));
    EXPECT_TRUE(global->EnableDetection());
    ui->Release();
    Step();
    inRect->GetGameObject()->SetActive(true);

    // A popup turned the global detector off; the pointer resting outside does not undo that.
    global->SetEnableDetection(false);
    // An unpressed pointer outside the rectangle. If the in-rect detector switched the global one
    // on in every idle frame, it would undo the popup's setting.
    ui->Move({100.0f, 100.0f});
    Step(3);
    EXPECT_FALSE(global->EnableDetection());
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(InRectTest, WhileTheSelectionHooksInputItStandsDownAndComesBackAfterTheFirstFrameWithoutTheHook)
{
    // The slot lies at the centre of the detector's area, so a single press concerns both of them.
    MakeSelectorWithSlot({540.0f, 960.0f}, {100.0f, 100.0f});
    std::vector<bool> enabled;
    inRect->onEnableDetection.Connect([&enabled](bool on) { enabled.push_back(on); });
    ui->Press({540.0f, 960.0f});
    // Held still long enough for the selection to hook the input, which the next line requires
    // before the test goes on.
    Step(10);
    ASSERT_TRUE(InputSelectController::instance()->CurrentHookInput());
    // One more frame, in which the detector can notice the hook and stand down.
    Step();
    EXPECT_FALSE(inRect->EnableDetection());
    EXPECT_TRUE(inRect->Selecting());
    // 60 px in one frame stays inside the area and would start a drag if the detector were still
    // listening.
    ui->Move({600.0f, 960.0f});
    Step();
    EXPECT_TRUE(TakeTrace().empty()) << "no drag while the selection holds the touch";
    ui->Release();
    // Two frames, because the detector returns only after a frame in which the hook is gone.
    Step(2);
    EXPECT_FALSE(InputSelectController::instance()->CurrentHookInput());
    EXPECT_TRUE(inRect->EnableDetection());
    EXPECT_FALSE(inRect->Selecting());
    // One report for standing down and one for coming back, not one for each frame of the hold.
    EXPECT_THAT(enabled, ElementsAre(false, true));
}

// --- scroll views ------------------------------------------------------------------------------

struct AxisCase {
    const char* name;
    bool horizontal;
    bool vertical;
    engine::Vector2 moved;
    // Whether the view should claim the movement for scrolling.
    bool takes;
};

class ScrollAxisTest : public UiCoreFixture, public ::testing::WithParamInterface<AxisCase> {};

// Asks SuitsAxes directly, without a pointer or frames, so a failure here points at the axis rule
// and not at the hand-over of the touch.
TEST_P(ScrollAxisTest, AScrollViewTakesOnlyMovementAlongItsAxes)
{
    const AxisCase& c = GetParam();
    auto* view = ui::Build(ui::Panel("scroll"), mainCanvas->GetTransform())->AddComponent<UiScrollRect>();
    view->SetHorizontal(c.horizontal);
    view->SetVertical(c.vertical);
    EXPECT_EQ(view->SuitsAxes(c.moved), c.takes);
}

// With one axis on, the movement along it must be strictly larger in size, whatever its sign: {-5,
// 4} suits horizontal, while {4, -4} is a tie and is refused. With both on, any movement other
// than zero is taken.
INSTANTIATE_TEST_SUITE_P(Cases, ScrollAxisTest,
                         ::testing::Values(AxisCase{"BothAnyMove", true, true, {0.0f, -1.0f}, true},
                                           AxisCase{"BothNoMove", true, true, {0.0f, 0.0f}, false},
                                           AxisCase{"VerticalMostlyY", false, true, {3.0f, -4.0f}, true},
                                           AxisCase{"VerticalEqual", false, true, {4.0f, 4.0f}, false},
                                           AxisCase{"HorizontalMostlyX", true, false, {-5.0f, 4.0f}, true},
                                           AxisCase{"HorizontalEqual", true, false, {4.0f, -4.0f}, false},
                                           AxisCase{"HorizontalMostlyY", true, false, {1.0f, 9.0f}, false},
                                           AxisCase{"Neither", false, false, {9.0f, 9.0f}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A horizontal scroll view 400 wide around (540, 960) whose content is three times as wide, next
// to the scene's global detector.
class ScrollDragTest : public UiCoreFixture {
protected:
    void SetUp() override
    {
        UiCoreFixture::SetUp();
        global = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
        engine::GameObject* object =
            ui::Build(ui::Rect("scroll").Anchor({0.5f, 0.5f}).Size({400.0f, 400.0f}), mainCanvas->GetTransform());
        object->AddComponent<RaycastCollider>();
        view = object->AddComponent<UiScrollRect>();
        view->SetVertical(false);
        // With inertia off and the movement unrestricted, the content is moved by the pointer
        // alone, so the tests can compare positions directly.
        view->SetInertia(false);
        view->SetMovementType(engine::EScrollMovementType::UNRESTRICTED);
        view->SetViewport(engine::RectTransform::Of(object));
        content = engine::RectTransform::Of(
            ui::Build(ui::Rect("content").Anchor({0.5f, 0.5f}).Size({1200.0f, 400.0f}), object->GetTransform()));
        view->SetContent(content);
        Step();
    }
    // Moves the pressed pointer by step each frame, slower than a global drag.
    void SlowDrag(engine::Vector2 step, int frames)
    {
        // Starts in the middle of the view and leaves the pointer pressed, so the caller can look
        // at the state during the drag.
        engine::Vector2 at{540.0f, 960.0f};
        ui->Press(at);
        Step();
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            ui->Move(at);
            Step();
        }
    }

    DragDetection* global = nullptr;
    UiScrollRect* view = nullptr;
    engine::RectTransform* content = nullptr;
};

TEST_F(ScrollDragTest, AMovementAlongItsAxisScrollsWithTheGlobalDetectorOffUntilTheDragEnds)
{
    const float before = content->AnchoredPosition().x;
    // Each step is about 10.2 px long, below the 20 px a global drag must exceed, so the view
    // alone can react.
    SlowDrag({-10.0f, 2.0f}, 8);
    // The pointer travels 80 to the left, but the check asks for just over 30, so it doesn't fix
    // how much is used up before scrolling sets in.
    EXPECT_LT(content->AnchoredPosition().x, before - 30.0f);
    EXPECT_FALSE(global->EnableDetection());
    ui->Release();
    Step();
    EXPECT_TRUE(global->EnableDetection());
}

// The pointer also drifts 16 px along x in total. The exact comparison shows that this share is
// not scrolled either, since the movement is mostly vertical.
TEST_F(ScrollDragTest, AMovementAcrossItsAxisLeavesTheContentAndTheGlobalDetectorAlone)
{
    const engine::Vector2 before = content->AnchoredPosition();
    SlowDrag({2.0f, -10.0f}, 8);
    EXPECT_EQ(content->AnchoredPosition(), before);
    EXPECT_TRUE(global->EnableDetection());
    ui->Release();
    Step();
}

TEST_F(UiCoreFixture, AScrollViewPairedWithAnInRectDetectorFollowsItsDragAndEndsWhenThePointerLeaves)
{
    engine::GameObject* object =
        ui::Build(ui::Rect("paged").Anchor({0.5f, 0.5f}).Size({400.0f, 400.0f}), mainCanvas->GetTransform());
    object->AddComponent<RaycastCollider>();
    // Detector and view share one object, with the detector in place before the view is added.
    auto* detector = object->AddComponent<DragDetectionInRect>();
    auto* view = object->AddComponent<UiScrollDragHandled>();
    view->SetVertical(false);
    view->SetInertia(false);
    view->SetMovementType(engine::EScrollMovementType::UNRESTRICTED);
    view->SetViewport(engine::RectTransform::Of(object));
    engine::RectTransform* content = engine::RectTransform::Of(
        ui::Build(ui::Rect("content").Anchor({0.5f, 0.5f}).Size({1200.0f, 400.0f}), object->GetTransform()));
    view->SetContent(content);
    Step();

    const float before = content->AnchoredPosition().x;
    engine::Vector2 at{540.0f, 960.0f};
    ui->Press(at);
    Step();
    // x goes 510, 480, 450, all inside the view, whose left edge is at 340.
    for (int i = 0; i < 3; ++i) { // fast enough for the in-rect detector
        at = at + engine::Vector2{-30.0f, 0.0f};
        ui->Move(at);
        Step();
    }
    ASSERT_TRUE(detector->IsDragging());
    EXPECT_TRUE(view->IsDrag());
    EXPECT_LT(content->AnchoredPosition().x, before - 30.0f) << "the content follows the finger";

    ui->Move({100.0f, 960.0f}); // out of the view
    Step(2);
    EXPECT_FALSE(view->IsDrag());
    // Measured after the view has let go and with the pointer still pressed, so the next move
    // tests whether the drag is really over.
    const float left = content->AnchoredPosition().x;
    ui->Move({60.0f, 960.0f});
    Step();
    EXPECT_EQ(content->AnchoredPosition().x, left);
    ui->Release();
    Step();
    EXPECT_TRUE(detector->EnableDetection()) << "given back at the drag's end";
}

TEST_F(UiCoreFixture, AScrollViewCopiesItsHelpersCaptureFlagWhenItIsCreated)
{
    engine::GameObject* object = ui::Build(ui::Panel("scroll"), mainCanvas->GetTransform());
    // The flag has to be set before UiScrollRect is added, since the view copies it while being
    // created.
    object->AddComponent<UiScrollRectHelper>()->CaptureInput = true;
    EXPECT_TRUE(object->AddComponent<UiScrollRect>()->CaptureInput);
    // Without a helper the flag is off, so the result above must come from the copy.
    EXPECT_FALSE(ui::Build(ui::Panel("plain"), mainCanvas->GetTransform())->AddComponent<UiScrollRect>()->CaptureInput);
}

} // namespace
} // namespace korvane::testing
