// The camera rig: one live camera on the player, the reset and restore of the cut scene, the
// shake's fading noise and the axis confiner.
#include "game/battle/camera/virtual_cam_controller.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"

namespace korvane {
namespace {

// Follow and look-at hand out the same transform, so a test can compare both camera targets with
// one pointer. The transform belongs to an engine object; Target keeps only a plain pointer to it.
class Target final : public IVirtualCamTarget {
public:
    explicit Target(const char* name) : transform(engine::GameObject::Create(name)->GetTransform()) {}
    engine::Transform* GetFollowTargetTransform() override { return transform; }
    engine::Transform* GetLookAtTargetTransform() override { return transform; }
    engine::Transform* transform;
};

// Builds a rig with two child cameras that the tests look up by name, so the names in SetUp and in
// the Cam calls have to match.
class VirtualCamControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* object = engine::GameObject::Create("CamRig");
        rig = object->AddComponent<VirtualCamController>();
        for (const char* name : {"AutoScrollCam", "FollowCam"}) {
            auto* cam = engine::GameObject::Create(name)->AddComponent<engine::VirtualCamera>();
            // The gain starts above zero, so that a camera with silent noise is the rig's doing
            // and not the setup's.
            cam->AddNoise().SetAmplitudeGain(3.0f);
            cam->GetTransform()->SetParent(object->GetTransform());
        }
        rig->CenterMark = engine::GameObject::Create("CenterMark")->GetTransform();
        // Initialize comes last, once both cameras are children of the rig and the centre mark is
        // set; the first test expects this call to have switched the two cameras off.
        rig->Initialize();
    }
    static engine::VirtualCamera* Cam(const char* name) { return engine::VirtualCamera::Find(name); }

    engine::HeadlessRunner runner;
    VirtualCamController* rig = nullptr;
};

TEST_F(VirtualCamControllerTest, InitializeDisablesEveryCamera)
{
    EXPECT_FALSE(Cam("AutoScrollCam")->Enabled());
    EXPECT_FALSE(Cam("FollowCam")->Enabled());
    EXPECT_EQ(rig->ActiveCam(), nullptr);
}

TEST_F(VirtualCamControllerTest, OneCameraIsLiveOnTheTargetWithItsNoiseAtZero)
{
    Target first("Player");
    Target second("Other");
    rig->ActiveCamera(EVirtualCamType::AUTO_SCROLL_CAM, &first);
    // Choosing a second type has to switch the first camera off, since only one may be live.
    rig->ActiveCamera(EVirtualCamType::FOLLOW_CAM, &first);
    EXPECT_FALSE(Cam("AutoScrollCam")->Enabled());
    EXPECT_TRUE(Cam("FollowCam")->Enabled());

    Cam("FollowCam")->Noise()->SetAmplitudeGain(2.0f);
    // Same type, other target: the camera must stay on, move both its targets to the new transform
    // and drop the gain from 2 to 0.
    rig->ActiveCamera(EVirtualCamType::FOLLOW_CAM, &second);
    EXPECT_TRUE(Cam("FollowCam")->Enabled());
    EXPECT_EQ(Cam("FollowCam")->Follow(), second.transform);
    EXPECT_EQ(Cam("FollowCam")->LookAt(), second.transform);
    EXPECT_EQ(Cam("FollowCam")->Noise()->AmplitudeGain(), 0.0f);
}

TEST_F(VirtualCamControllerTest, ResetDisablesAllAndRestoreBringsTheLiveOneBackOnTheCentreMark)
{
    Target player("Player");
    rig->ActiveCamera(EVirtualCamType::AUTO_SCROLL_CAM, &player);
    // Releasing clears the follow target but leaves the camera live.
    rig->ReleaseTarget();
    EXPECT_EQ(Cam("AutoScrollCam")->Follow(), nullptr);
    EXPECT_TRUE(Cam("AutoScrollCam")->Enabled());

    // After the reset the camera is off but still counts as the active one. RestorePos takes no
    // argument, so this memory is what tells which camera to bring back.
    rig->ResetPosition({0, 0, 0});
    EXPECT_FALSE(Cam("AutoScrollCam")->Enabled());
    EXPECT_EQ(rig->ActiveCam(), Cam("AutoScrollCam"));
    rig->RestorePos();
    EXPECT_TRUE(Cam("AutoScrollCam")->Enabled());
    EXPECT_EQ(Cam("AutoScrollCam")->Follow(), rig->CenterMark.Get());
    EXPECT_EQ(Cam("AutoScrollCam")->LookAt(), rig->CenterMark.Get());
}

TEST_F(VirtualCamControllerTest, AShakeFadesTheNoiseAndAZeroLongShakeEndsAtOnce)
{
    Target player("Player");
    rig->ActiveCamera(EVirtualCamType::FOLLOW_CAM, &player);
    engine::CameraNoise* noise = Cam("FollowCam")->Noise();

    // The first number is the length in seconds, the second the starting gain. With length 0 the
    // gain of 5 must not remain, and no frame is stepped before the check.
    rig->StartRoutine(rig->ShakeCrtn({0.0f, 5.0f}));
    EXPECT_EQ(noise->AmplitudeGain(), 0.0f);

    rig->StartRoutine(rig->ShakeCrtn({0.5f, 2.0f}));
    EXPECT_EQ(noise->AmplitudeGain(), 2.0f);
    // Half of the 0.5 s has passed, so an even fade from 2 stands near 2 * (1 - 0.25 / 0.5) = 1.
    // The bounds leave room for whole frames.
    runner.StepSeconds(0.25);
    EXPECT_GT(noise->AmplitudeGain(), 0.8f);
    EXPECT_LT(noise->AmplitudeGain(), 1.2f);
    // Now 0.55 s have passed, more than the shake's length, and the gain must be exactly 0 rather
    // than a small rest.
    runner.StepSeconds(0.3);
    EXPECT_EQ(noise->AmplitudeGain(), 0.0f);
}

TEST_F(VirtualCamControllerTest, TheShakeControllerStartsFromTheOriginalOffset)
{
    Target player("Player");
    rig->ActiveCamera(EVirtualCamType::FOLLOW_CAM, &player);
    rig->SetShakePos({0, 1, -10});
    auto* shaker = engine::GameObject::Create("Shake")->AddComponent<CamShakeController>();
    shaker->ShakeTarget = rig->GetGameObject();
    // PlayShake is static and gets only the type; the component created above supplies the
    // strength and the rig to shake.
    CamShakeController::PlayShake(ECamShakeType::PLAYER_DAMAGE);
    EXPECT_EQ(Cam("FollowCam")->Noise()->AmplitudeGain(), shaker->playerDamage.mag);
    rig->SetShakePos({5, 5, 5}); // moved meanwhile
    // The second shake has to put the offset back to {0, 1, -10}, the value set before the first
    // one, instead of taking {5, 5, 5} as its new base.
    CamShakeController::PlayShake(ECamShakeType::PLAYER_DAMAGE);
    EXPECT_EQ(rig->ShakePos(), (engine::Vector3{0, 1, -10}));
}

TEST(VirtualCamConfiner, PinsOnlyTheChosenAxesAfterTheBodyStage)
{
    engine::HeadlessRunner runner;
    auto* object = engine::GameObject::Create("FollowCam");
    auto* cam = object->AddComponent<engine::VirtualCamera>();
    auto* confiner = object->AddComponent<VirtualCamConfiner>();
    // Only y is switched on, so the 7 and 9 in confine must have no effect: x = 3 and z = -4 come
    // from the target, while y = 2 replaces its 8.
    confiner->confineY = true;
    confiner->confine = {7, 2, 9};
    auto* target = engine::GameObject::Create("Target")->GetTransform();
    target->SetPosition({3, 8, -4});
    // Without a follow offset the body stage places the camera right on the target, which leaves
    // the confiner as the one cause of a difference.
    cam->FollowBody().SetFollowOffset({});
    cam->SetFollow(target);
    const engine::CameraState& state = cam->UpdateCameraState(1.0f / 60.0f);
    EXPECT_EQ(state.rawPosition, (engine::Vector3{3, 2, -4}));
}

} // namespace
} // namespace korvane
