// Which graphics a UI raycast hits, and in which order.
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Hits returns the names of the graphics under a screen point, topmost first, so these tests check
// both membership and order.
class RaycastTest : public UiFixture {};

TEST_F(RaycastTest, HitsTopmostFirstInDrawOrder)
{
    MakeGraphic("Back", canvas, 100, 100, 400, 400);
    Image* front = MakeGraphic("Front", canvas, 200, 200, 100, 100);
    MakeGraphic("Child", front, 10, 10, 50, 50);
    // Child sits at 210 to 260 in screen terms, so the point lies in all three. A child is drawn
    // over its parent and a later sibling over an earlier one, and hits come in the reverse of
    // that order.
    EXPECT_THAT(Hits({230, 230}), ElementsAre("Child", "Front", "Back"));
    EXPECT_THAT(Hits({150, 150}), ElementsAre("Back"));
    EXPECT_TRUE(Hits({50, 50}).empty());
}

TEST_F(RaycastTest, EdgesCountAsInside)
{
    MakeGraphic("Box", canvas, 100, 100, 100, 100);
    EXPECT_THAT(Hits({100, 100}), ElementsAre("Box"));
    // Both the lower-left and the upper-right corner belong to the box, while half a pixel further
    // out does not.
    EXPECT_THAT(Hits({200, 200}), ElementsAre("Box"));
    EXPECT_TRUE(Hits({200.5f, 150}).empty());
}

TEST_F(RaycastTest, RaycastTargetOffPassesThrough)
{
    MakeGraphic("Back", canvas, 0, 0, 500, 500);
    MakeGraphic("Label", canvas, 0, 0, 500, 500)->SetRaycastTarget(false);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Back"));
}

TEST_F(RaycastTest, InactiveOrDisabledGraphicsAreNotHit)
{
    MakeGraphic("Back", canvas, 0, 0, 500, 500);
    // Covers both switches: the graphic component turned off, and the whole object made inactive.
    // Each lies over Back and must let the point through to it.
    MakeGraphic("Disabled", canvas, 0, 0, 500, 500)->SetEnabled(false);
    MakeGraphic("Hidden", canvas, 0, 0, 500, 500)->GetGameObject()->SetActive(false);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Back"));
}

TEST_F(RaycastTest, CanvasGroupThatStopsRaycastsHidesItsSubtree)
{
    MakeGraphic("Back", canvas, 0, 0, 500, 500);
    GameObject* panel = MakeBox("Panel", canvas, 0, 0, 500, 500);
    CanvasGroup* group = panel->AddComponent<CanvasGroup>();
    MakeGraphic("Inner", panel->GetTransform(), 0, 0, 500, 500);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Inner", "Back"));
    // The group sits on the parent, so switching it off removes Inner without touching Inner
    // itself.
    group->SetBlocksRaycasts(false);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Back"));
    // An inner group that ignores its parents shields its own subtree from the outer group.
    GameObject* inner = GameObject::Find("Inner");
    inner->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Inner", "Back"));
}

TEST_F(RaycastTest, HigherSortOrderCoversLowerWhatEverTheDrawOrder)
{
    Canvas* top = MakeCanvas("Popup", 10);
    MakeGraphic("PopupBack", top, 0, 0, 500, 500);
    MakeGraphic("Late", canvas, 0, 0, 500, 500); // created after, drawn later in its own canvas
    EXPECT_THAT(Hits({250, 250}), ElementsAre("PopupBack", "Late"));
    // Sorting order is compared between canvases before draw order within them. At -1 the popup
    // falls below the fixture's canvas, and the same point gives the opposite order.
    top->SetSortingOrder(-1);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("Late", "PopupBack"));
}

TEST_F(RaycastTest, NestedCanvasOverridingSortingSortsByItsOwnOrder)
{
    GameObject* nested = MakeBox("Nested", canvas, 0, 0, 500, 500);
    Canvas* nestedCanvas = nested->AddComponent<Canvas>();
    MakeGraphic("InNested", nested->GetTransform(), 0, 0, 500, 500);
    MakeGraphic("After", canvas, 0, 0, 500, 500);
    // Without the override the nested canvas takes its place among its siblings, so the later
    // After lies on top.
    EXPECT_THAT(Hits({250, 250}), ElementsAre("After", "InNested"));
    // The canvas's own order counts against its parent's once the override is on, and 5 lifts it
    // above After.
    nestedCanvas->SetOverrideSorting(true);
    nestedCanvas->SetSortingOrder(5);
    EXPECT_THAT(Hits({250, 250}), ElementsAre("InNested", "After"));
}

TEST_F(RaycastTest, ChildClippedByMaskIsHitOnlyInsideTheMask)
{
    GameObject* viewport = MakeBox("Viewport", canvas, 100, 100, 200, 200);
    viewport->AddComponent<RectMask2D>();
    MakeGraphic("Row", viewport->GetTransform(), 0, 150, 200, 100); // sticks out above the mask
    // Row spans 250 to 350 in height and the mask ends at 300, so 270 is inside both and 320 is in
    // the row alone.
    EXPECT_THAT(Hits({200, 270}), ElementsAre("Row"));
    EXPECT_TRUE(Hits({200, 320}).empty());

    GameObject* frame = MakeBox("Frame", canvas, 600, 100, 100, 100);
    frame->AddComponent<Image>();
    frame->AddComponent<Mask>();
    MakeGraphic("Picture", frame->GetTransform(), 50, 0, 100, 100);
    // The frame has an image and is hit itself. Picture runs from 650 to 750 but is cut at the
    // frame's right edge, 700, so 720 hits nothing.
    EXPECT_THAT(Hits({680, 150}), ElementsAre("Picture", "Frame"));
    EXPECT_TRUE(Hits({720, 150}).empty());
}

TEST_F(RaycastTest, CameraCanvasConvertsThroughItsCamera)
{
    GameObject* cameraObject = GameObject::Create("Camera");
    cameraObject->SetTag(Camera::kMainCameraTag);
    Camera* camera = cameraObject->AddComponent<Camera>();
    // The camera stands away from the origin, so a conversion that left out its position would
    // miss the graphic.
    camera->GetTransform()->SetPosition({50, 20, -10});
    camera->SetOrthographicSize(10);
    Canvas* world = MakeCanvas("CameraCanvas", 0);
    world->SetRenderMode(ERenderMode::SCREEN_SPACE_CAMERA);
    world->SetWorldCamera(camera);
    // Called once mode and camera are both set, so the root rectangle is worked out from the
    // camera before anything is placed on it.
    world->UpdateRootRect();
    MakeGraphic("Corner", world, 0, 0, 100, 100);
    EXPECT_THAT(Hits({50, 50}), ElementsAre("Corner"));
    EXPECT_TRUE(Hits({150, 150}).empty());
    const auto centre = UiTestDriver::ScreenCenterOf("CameraCanvas/Corner");
    // Stops the test here, since reading an empty optional is undefined.
    ASSERT_TRUE(centre.has_value());
    // Corner covers 0 to 100 pixels, so its centre is at 50. The tolerance allows for rounding on
    // the way through the camera.
    EXPECT_NEAR(centre->x, 50, 1e-2);
    EXPECT_NEAR(centre->y, 50, 1e-2);
}

} // namespace
} // namespace engine::test
