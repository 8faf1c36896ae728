/*
 * Checks that the brain on the main camera takes its pose from the live virtual camera once per
 * frame. The fixture supplies the main camera, its brain and one target shared by the virtual
 * cameras; a test changes settings, steps the runner and then reads the main transform. Extensions
 * and noise act between following the target and that final pose.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/virtual_camera.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

// Pins the y of the raw position after the body stage, as the game's confiner does.
class PinY : public CameraExtension {
public:
    float y = 0.0f;
    void PostPipelineStageCallback(VirtualCamera&, ECameraStage stage, CameraState& state, float) override
    {
        // The callback receives the stage as an argument, and the pin must act after the body
        // stage has written the followed position; earlier it would be overwritten.
        if (stage == ECameraStage::BODY)
            state.rawPosition.y = y;
    }
};

class VirtualCameraTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        main = GameObject::Create("Main Camera");
        brain = main->AddComponent<CameraBrain>();
        target = GameObject::Create("target")->GetTransform();
    }
    // The name given to the object is also the one that VirtualCamera::Find looks up. Cameras come
    // out enabled, so the order of these calls decides which is live at first.
    VirtualCamera* MakeCamera(const char* name)
    {
        auto* cam = GameObject::Create(name)->AddComponent<VirtualCamera>();
        cam->SetFollow(target);
        return cam;
    }

    HeadlessRunner runner;
    GameObject* main = nullptr;
    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
};

TEST_F(VirtualCameraTest, FollowsItsTargetWithTheOffsetAfterLateUpdate)
{
    VirtualCamera* cam = MakeCamera("FollowCam");
    cam->FollowBody().SetFollowOffset(Vector3(0, 1, -10));
    target->SetPosition(Vector3(3, 4, 0));
    runner.Step();
    // Target plus offset: (3, 4, 0) + (0, 1, -10) = (3, 5, -10). The virtual camera moves its own
    // transform there too, not just the main camera.
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(3, 5, -10));
    EXPECT_EQ(cam->GetTransform()->Position(), Vector3(3, 5, -10));
    target->SetPosition(Vector3(-1, 0, 0));
    runner.Step();
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(-1, 1, -10));
    cam->SetFollow(nullptr); // released: stays where it is
    target->SetPosition(Vector3(9, 9, 0));
    runner.Step();
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(-1, 1, -10));
}

TEST_F(VirtualCameraTest, AnExtensionAfterTheBodyStageMovesTheRawPosition)
{
    VirtualCamera* cam = MakeCamera("FollowCam");
    cam->GetGameObject()->AddComponent<PinY>()->y = 2.5f;
    target->SetPosition(Vector3(1, 7, 0));
    runner.Step();
    // The pin replaces the target's y of 7 and leaves x alone; z is -10 from the default offset,
    // since none is set here.
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(1, 2.5f, -10));
}

TEST_F(VirtualCameraTest, SeededNoiseIsRepeatableAndScaledByItsGains)
{
    // a and b share a seed and differ in amplitude, so b must be exactly twice a at each step,
    // while c has another seed and must drift apart from them.
    CameraNoise a(42), b(42), c(7);
    b.SetAmplitudeGain(2.0f);
    bool moved = false;
    for (int i = 0; i < 30; ++i) {
        a.Advance(1.0f / 60.0f);
        b.Advance(1.0f / 60.0f);
        c.Advance(1.0f / 60.0f);
        EXPECT_NEAR(b.Offset().x, 2.0f * a.Offset().x, 1e-6f);
        EXPECT_NEAR(b.Offset().y, 2.0f * a.Offset().y, 1e-6f);
        // Without this flag, a noise that stays at zero would pass the scaling checks, as twice
        // zero is zero.
        moved = moved || a.Offset().SqrMagnitude() > 1e-6f;
    }
    EXPECT_TRUE(moved);
    EXPECT_NE(a.Offset(), c.Offset());
    CameraNoise fast(42);
    fast.SetFrequencyGain(2.0f);
    // The frequency gain scales time: 0.25 s at gain 2 reaches the same point as 0.5 s at gain 1.
    fast.Advance(0.25f);
    CameraNoise slow(42);
    slow.Advance(0.5f);
    EXPECT_EQ(fast.Offset(), slow.Offset());

    // On a camera the noise is a correction: the raw place does not drift, gain 0 stops it.
    VirtualCamera* cam = MakeCamera("FollowCam");
    cam->AddNoise(42).SetAmplitudeGain(0.5f);
    runner.Step(10);
    // The virtual camera's transform holds the raw place and the main camera gets the noise on
    // top, so the offset cannot build up over frames.
    EXPECT_EQ(cam->GetTransform()->Position(), Vector3(0, 0, -10));
    EXPECT_NE(main->GetTransform()->Position(), Vector3(0, 0, -10));
    cam->Noise()->SetAmplitudeGain(0.0f);
    runner.Step();
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(0, 0, -10));
}

TEST_F(VirtualCameraTest, TheMostRecentlyEnabledCameraIsLive)
{
    VirtualCamera* scroll = MakeCamera("AutoScrollCam");
    VirtualCamera* follow = MakeCamera("FollowCam");
    scroll->FollowBody().SetFollowOffset(Vector3(0, 0, -5));
    EXPECT_EQ(VirtualCamera::Find("AutoScrollCam"), scroll);
    EXPECT_EQ(VirtualCamera::Find("Nope"), nullptr);
    // follow was created last and so is live, with the default offset of -10; scroll has -5, which
    // lets the z of the main camera tell the two apart.
    runner.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), follow);
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(0, 0, -10));

    follow->SetEnabled(false);
    EXPECT_EQ(VirtualCamera::Find("FollowCam"), follow); // found while disabled
    runner.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), scroll);
    EXPECT_EQ(main->GetTransform()->Position(), Vector3(0, 0, -5));

    scroll->SetEnabled(false);
    scroll->SetEnabled(true); // re-enabling makes it the most recent again
    follow->SetEnabled(true);
    // Liveness answers at once, before the brain has run another frame.
    EXPECT_TRUE(follow->IsLive());
    follow->SetEnabled(false);
    follow->SetEnabled(true);
    // Both cameras have now been switched off and on again, scroll last, so the order of enabling
    // decides and not the order of creation, which would favour follow.
    scroll->SetEnabled(false);
    scroll->SetEnabled(true);
    runner.Step();
    EXPECT_EQ(brain->ActiveVirtualCamera(), scroll);
}

} // namespace
} // namespace engine
