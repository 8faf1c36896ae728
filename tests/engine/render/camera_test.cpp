// Camera conversions and the screen.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

// Screen is static state that outlives a test, so it is reset both before and after each one;
// without that, the 720x1280 set by one test would reach the next. The runner is a member, so it
// is already built when the constructor body runs and is still alive when the destructor body
// runs.
class CameraTest : public ::testing::Test {
protected:
    CameraTest() { Screen::Reset(); }
    ~CameraTest() override { Screen::Reset(); }
    HeadlessRunner runner;
};

TEST_F(CameraTest, ScreenDefaultsToAPortraitPhoneAndClampsTheSafeArea)
{
    EXPECT_EQ(Screen::Width(), 1080);
    EXPECT_EQ(Screen::Height(), 1920);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
    // The area asked for reaches from y 100 to y 2000, past the 1920 px high screen, so its height
    // is cut to 1920 - 100 = 1820 while its origin stays.
    Screen::SetSafeArea({0, 100, 1080, 1900});
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 1080, 1820));
    // A smaller screen has to cut the area again without another SetSafeArea call: the width falls
    // to 720 and the height to 1280 - 100 = 1180.
    Screen::SetResolution(720, 1280);
    EXPECT_EQ(Screen::SafeArea(), Rect(0, 100, 720, 1180));
}

TEST_F(CameraTest, OrthographicCameraMapsWorldAndScreenBothWays)
{
    GameObject* object = GameObject::Create("Main Camera");
    object->SetTag(Camera::kMainCameraTag);
    Camera* camera = object->AddComponent<Camera>();
    camera->GetTransform()->SetPosition({10, 5, -10});
    // The orthographic size is half the view height, so 9.6 shows 19.2 units over 1920 px.
    camera->SetOrthographicSize(9.6f); // 100 px per unit on a 1920 px high screen
    EXPECT_EQ(Camera::Main(), camera);
    // The point lies straight ahead of the camera, so it lands on the middle of the screen. Its z
    // is the distance from the camera, 0 - (-10) = 10, and not a world coordinate.
    const Vector3 centre = camera->WorldToScreenPoint({10, 5, 0});
    EXPECT_NEAR(centre.x, 540, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    EXPECT_NEAR(centre.z, 10, 1e-4);
    // The way back, with the depth given in z: 100 px right of the centre is 1 unit, so x is 10 +
    // 1; 200 px up is 2 units, so y is 5 + 2; depth 10 from z -10 gives 0.
    const Vector3 world = camera->ScreenToWorldPoint({640, 1160, 10});
    EXPECT_NEAR(world.x, 11, 1e-4);
    EXPECT_NEAR(world.y, 7, 1e-4);
    EXPECT_NEAR(world.z, 0, 1e-4);
}

TEST_F(CameraTest, ViewportRectPlacesTheViewOnTheScreen)
{
    Camera* camera = GameObject::Create("Cam")->AddComponent<Camera>();
    // The viewport is given in fractions of the screen: x 0.5 * 1080 = 540, width 540 and height
    // 0.5 * 1920 = 960, which is the lower right quarter.
    camera->SetViewportRect({0.5f, 0.0f, 0.5f, 0.5f});
    EXPECT_EQ(camera->PixelRect(), Rect(540, 0, 540, 960));
    EXPECT_FLOAT_EQ(camera->Aspect(), 540.0f / 960.0f);
    // A point on the viewing axis falls on the middle of the camera's own rectangle, not of the
    // screen: 540 + 540 / 2 = 810 and 960 / 2 = 480.
    const Vector3 centre = camera->WorldToScreenPoint(camera->GetTransform()->Position() + Vector3(0, 0, 5));
    EXPECT_NEAR(centre.x, 810, 1e-3);
    EXPECT_NEAR(centre.y, 480, 1e-3);
    EXPECT_EQ(Camera::Main(), nullptr); // untagged
    camera->GetGameObject()->SetTag("UiCamera");
    EXPECT_EQ(Camera::FindWithTag("UiCamera"), camera);
    EXPECT_TRUE(camera->CullingMask().Contains(31));
}

// Compares with == and no tolerance, because a kept value has to equal a newly computed one
// exactly; a near check would hide a result derived along another path.
void ExpectBitEqual(Vector3 actual, Vector3 expected)
{
    EXPECT_EQ(actual.x, expected.x);
    EXPECT_EQ(actual.y, expected.y);
    EXPECT_EQ(actual.z, expected.z);
}

// A camera keeps what its conversions derive from its settings, the screen and its rotation; every
// change of those must reach the next conversion exactly as on a camera that never converted before.
TEST_F(CameraTest, ConversionsFollowEveryChangeOfTransformSettingsAndScreen)
{
    Camera* used = GameObject::Create("Used")->AddComponent<Camera>();
    const Vector3 point{3.0f, -2.0f, 7.0f};
    // Builds a camera with the same settings and pose, takes its answers as the expected ones,
    // then asks the long-lived camera. Those last conversions also leave the used camera with
    // values derived from the current state, so the next change meets something stale to replace.
    // Dropping a step therefore weakens the one after it.
    auto sameAsFresh = [&](const char* step) {
        Camera* fresh = GameObject::Create("Fresh")->AddComponent<Camera>();
        fresh->SetOrthographic(used->Orthographic());
        fresh->SetOrthographicSize(used->OrthographicSize());
        fresh->SetFieldOfView(used->FieldOfView());
        fresh->SetViewportRect(used->ViewportRect());
        fresh->GetTransform()->SetPosition(used->GetTransform()->Position());
        // Position and rotation are read as the used camera ends up with them, parent included,
        // since the fresh camera has no parent to inherit from.
        fresh->GetTransform()->SetRotation(used->GetTransform()->Rotation());
        const Vector3 expected = fresh->WorldToScreenPoint(point);
        const Vector3 expectedBack = fresh->ScreenToWorldPoint({100.0f, 200.0f, 5.0f});
        const Rect expectedPixels = fresh->PixelRect();
        // Removed before the used camera is asked, so the extra cameras do not pile up from step
        // to step.
        Object::DestroyImmediate(fresh->GetGameObject());
        SCOPED_TRACE(step);
        ExpectBitEqual(used->WorldToScreenPoint(point), expected);
        ExpectBitEqual(used->ScreenToWorldPoint({100.0f, 200.0f, 5.0f}), expectedBack);
        EXPECT_EQ(used->PixelRect(), expectedPixels);
    };
    sameAsFresh("defaults");
    used->GetTransform()->SetPosition({1.0f, 2.0f, -10.0f});
    sameAsFresh("moved");
    used->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 0.0f, 30.0f));
    sameAsFresh("rotated");
    used->SetViewportRect({0.0f, 0.25f, 0.5f, 0.5f});
    sameAsFresh("viewport");
    Screen::SetResolution(720, 1280);
    sameAsFresh("resolution");
    used->SetOrthographicSize(3.0f);
    sameAsFresh("size");
    // Perspective comes before the field of view step because the field of view has no effect on
    // an orthographic projection.
    used->SetOrthographic(false);
    sameAsFresh("perspective");
    used->SetFieldOfView(40.0f);
    sameAsFresh("field of view");
    // The last case turns the parent and leaves the camera's own transform alone, so a change has
    // to be noticed through the hierarchy and not just through setters called on the camera.
    GameObject* parent = GameObject::Create("Rig");
    used->GetTransform()->SetParent(parent->GetTransform(), false);
    parent->GetTransform()->SetRotation(Quaternion::Euler(0.0f, 20.0f, 0.0f));
    sameAsFresh("parent rotated");
}

TEST_F(CameraTest, OverlayCamerasStackOnABaseCameraOnceEachAndLeaveWithTheirObjects)
{
    Camera* main = GameObject::Create("Main")->AddComponent<Camera>();
    Camera* tutorial = GameObject::Create("Tutorial")->AddComponent<Camera>();
    Camera* other = GameObject::Create("Other")->AddComponent<Camera>();
    // A refusal returns false and leaves the stack as it was; the same call succeeds below once
    // the render type is OVERLAY.
    EXPECT_FALSE(main->AddToStack(tutorial)) << "only overlay cameras stack";
    tutorial->SetRenderType(ECameraRenderType::OVERLAY);
    other->SetRenderType(ECameraRenderType::OVERLAY);
    EXPECT_TRUE(main->AddToStack(tutorial));
    EXPECT_FALSE(main->AddToStack(tutorial));
    EXPECT_FALSE(main->AddToStack(main));
    EXPECT_TRUE(main->AddToStack(other));
    // The stack keeps the order of adding, and the refused second add of tutorial left no
    // duplicate.
    EXPECT_EQ(main->CameraStack(), (std::vector<Camera*>{tutorial, other}));
    EXPECT_TRUE(main->RemoveFromStack(tutorial));
    EXPECT_FALSE(main->RemoveFromStack(tutorial));
    EXPECT_FALSE(main->StackContains(tutorial));
    // With tutorial already removed, other is the last entry, so an empty stack shows that
    // destroying its object took it out without a RemoveFromStack call.
    Object::DestroyImmediate(other->GetGameObject());
    EXPECT_TRUE(main->CameraStack().empty());
}

TEST_F(CameraTest, TheMainCameraIsTheFirstTaggedOneThatIsActiveEnabledAndNotDestroyed)
{
    auto tagged = [](const char* name) {
        GameObject* object = GameObject::Create(name);
        object->SetTag(Camera::kMainCameraTag);
        return object->AddComponent<Camera>();
    };
    Camera* first = tagged("First");
    Camera* second = tagged("Second");
    Camera* third = tagged("Third");
    EXPECT_EQ(Camera::Main(), first);
    // Each candidate drops out in its own way, the first through its inactive object and the
    // second through its disabled component, and the search moves on to the next tagged one.
    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    second->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), third);
    EXPECT_EQ(Camera::AllCameras(), std::vector<Camera*>{third});
    Object::Destroy(third->GetGameObject());
    EXPECT_EQ(Camera::Main(), nullptr); // gone from finds at once, freed at the end of the frame
    // Null is checked on both sides of the step: before it the object is just marked for
    // destruction, after it the object has been freed and must not be found through a leftover
    // entry.
    runner.Step(1);
    EXPECT_EQ(Camera::Main(), nullptr);
    first->GetGameObject()->SetActive(true);
    second->SetEnabled(true);
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{first, second}));
}

} // namespace
} // namespace engine
