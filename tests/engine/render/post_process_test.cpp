/*
 * Checks how volume settings blend into a stack and how the pipeline drives the passes of a
 * renderer feature. In the volume tests, profiles carry Fade components, VolumeManager::Update
 * folds them into the fixture's stack and the test reads the result there. In the pipeline test, a
 * feature owns two passes that append to one vector of calls, so the order of setup, execution and
 * cleanup can be compared as a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/render_pipeline.h"
#include "engine/render/volume.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

class Fade final : public VolumeComponentOf<Fade> {
public:
    // Registration takes the addresses of the members, which are already constructed when this
    // body runs. A parameter added to the class has to be listed here too.
    Fade() { RegisterParameters({&amount, &steps, &tint}); }
    ClampedFloatParameter amount{0.0f, 0.0f, 1.0f};
    ClampedIntParameter steps{0, 0, 10};
    ColorParameter tint{Color::White(), false};
};

class VolumeTest : public ::testing::Test {
protected:
    // Gives each volume a profile of its own, so a component added through one volume does not
    // appear in another.
    Volume* AddVolume(float weight, float priority)
    {
        auto* volume = GameObject::Create("Volume")->AddComponent<Volume>();
        volume->weight = weight;
        volume->priority = priority;
        volume->sharedProfile = std::make_shared<VolumeProfile>();
        return volume;
    }
    HeadlessRunner runner;
    VolumeStack stack;
};

TEST_F(VolumeTest, ParametersStayInTheirRange)
{
    Fade fade;
    // Both values lie outside their range and end on the nearest limit, 3 on 1 and -4 on 0.
    // Override also sets overrideState, which SetValue does not do, as the blending test relies
    // on.
    fade.amount.Override(3.0f);
    fade.steps.Override(-4);
    EXPECT_FLOAT_EQ(fade.amount.value(), 1.0f);
    EXPECT_EQ(fade.steps.value(), 0);
    EXPECT_TRUE(fade.amount.overrideState);
}

TEST_F(VolumeTest, OverriddenValuesBlendByWeightInPriorityOrderAndColoursDoNotBlend)
{
    // The low volume applies first at full weight. In the opposite order it would overwrite the
    // other one and amount would end at 0.2 instead of 0.6.
    Fade* low = AddVolume(1.0f, 0.0f)->sharedProfile->Add<Fade>();
    low->amount.Override(0.2f);
    low->steps.Override(2);
    Fade* high = AddVolume(0.5f, 1.0f)->sharedProfile->Add<Fade>();
    high->amount.Override(1.0f);
    high->tint.Override(Color::Red());
    // Had this value taken part, steps would move from 2 towards 10 and the check for 2 below
    // would fail.
    high->steps.SetValue(10); // not overridden: takes no part

    VolumeManager::instance().Update(stack);
    const Fade* blended = stack.GetComponent<Fade>();
    EXPECT_FLOAT_EQ(blended->amount.value(), 0.6f); // 0.2 from the first, then halfway to 1
    EXPECT_EQ(blended->steps.value(), 2);
    EXPECT_EQ(blended->tint.value(), Color::Red()); // taken whole at a weight above 0

    // No frame is stepped after Destroy, so the update has to pass over volumes that are marked
    // for destruction but not yet freed. It also has to start from the defaults and not from the
    // previous blend.
    for (Volume* volume : Object::FindObjectsOfType<Volume>())
        Object::Destroy(volume->GetGameObject());
    VolumeManager::instance().Update(stack);
    EXPECT_FLOAT_EQ(stack.GetComponent<Fade>()->amount.value(), 0.0f); // back to the defaults
    EXPECT_EQ(stack.GetComponent<Fade>()->tint.value(), Color::White());
}

// A pass that asks for one temporary target and records the order of its calls.
class RecordingPass final : public ScriptableRenderPass {
public:
    // The list is held by reference and must outlive the pass. The target is named from m_name
    // because the parameter has already been moved from, and each pass gets its own target name.
    explicit RecordingPass(std::vector<std::string>& calls, std::string name) : m_calls(calls), m_name(std::move(name))
    {
        target.Init("_Recorded_" + m_name);
    }
    void OnCameraSetup(CommandBuffer& cmd, const RenderingData& data) override
    {
        m_calls.push_back(m_name + " setup " + std::to_string(data.cameraData.cameraTargetDescriptor.width));
        cmd.GetTemporaryRT(target.id(), data.cameraData.cameraTargetDescriptor, EFilterMode::BILINEAR);
    }
    void Execute(ScriptableRenderContext&, const RenderingData&) override
    {
        // The flag is written as 1 or 0; a 1 means the target requested in OnCameraSetup already
        // exists, so the setup commands were carried out before this call.
        m_calls.push_back(m_name + " execute " +
                          std::to_string(ScriptableRenderContext::TemporaryTarget(target.id()) != nullptr));
    }
    void OnCameraCleanup(CommandBuffer& cmd) override
    {
        m_calls.push_back(m_name + " cleanup");
        // Balances GetTemporaryRT; without it the target count at the end of the test would stay
        // above its starting value.
        cmd.ReleaseTemporaryRT(target.id());
    }
    RenderTargetHandle target;

private:
    std::vector<std::string>& m_calls;
    std::string m_name;
};

class RecordingFeature final : public ScriptableRendererFeature {
public:
    explicit RecordingFeature(std::vector<std::string>& calls) : m_calls(calls) {}
    // The feature owns both passes and hands raw pointers to the renderer, so it has to stay alive
    // while they are queued.
    void Create() override
    {
        late = std::make_unique<RecordingPass>(m_calls, "late");
        late->renderPassEvent = ERenderPassEvent::AFTER_RENDERING;
        early = std::make_unique<RecordingPass>(m_calls, "early");
        early->renderPassEvent = ERenderPassEvent::BEFORE_RENDERING;
    }
    void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData&) override
    {
        // Enqueued in the reverse of their events on purpose: an early pass that runs first can
        // then be explained by sorting and not by the order of these calls.
        renderer.EnqueuePass(late.get());
        renderer.EnqueuePass(early.get());
    }
    std::unique_ptr<RecordingPass> late;
    std::unique_ptr<RecordingPass> early;

private:
    std::vector<std::string>& m_calls;
};

TEST(RenderPipelineTest, PassesSetUpRunInEventOrderAndCleanUpTheirTemporaryTargets)
{
    HeadlessRunner runner;
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    // Declared before the pipeline and so destroyed after it, as the passes kept by the pipeline's
    // feature refer to this vector.
    std::vector<std::string> calls;
    RenderPipeline pipeline;
    pipeline.AddFeature(std::make_shared<RecordingFeature>(calls));
    // The count is static, so the test compares it with its starting value and does not expect
    // zero.
    const int before = ScriptableRenderContext::TemporaryTargetCount();

    pipeline.Render(camera);
    const std::string width = std::to_string(camera->PixelWidth());
    // The phases do not interleave: both passes are set up before either executes, and both
    // execute before either cleans up, with event order kept inside each phase.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"early setup " + width, "late setup " + width, "early execute 1",
                                        "late execute 1", "early cleanup", "late cleanup"}));
    EXPECT_EQ(ScriptableRenderContext::TemporaryTargetCount(), before);
    EXPECT_EQ(CommandBufferPool::OutCount(), 0);
    EXPECT_EQ(pipeline.Context().Submits(), 1);
}

} // namespace
} // namespace engine
