// The battle's render drivers: the post-process pass and its settings, the pixelation feed, the
// unscaled shader clock, the scrolling UV rectangle and the sprites drawn through the shared
// texture array.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/core/lifecycle.h"
#include "engine/log/log.h"
#include "engine/render/builtin_resources.h"
#include "engine/render/camera.h"
#include "engine/render/volume.h"
#include "engine/runtime/time.h"
#include "engine/ui/raw_image.h"
#include "game/battle/render/custom_post_process.h"
#include "game/battle/render/instanced_sprite_renderer.h"
#include "game/battle/render/material_drivers.h"
#include "game/battle/render/post_effect_control.h"
#include "game/core/time/time_system.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

// Layer numbers, the texture count and the materials instance are static and outlive a test, so
// the fixture resets them on both sides of each one. Tests may therefore expect the first texture
// to get layer 0.
class RenderDriverTest : public testing::BattleFixture {
protected:
    // Runs once per suite rather than per test. PostProcessTest inherits it, so the two settings
    // assets are written for that suite as well.
    static void SetUpTestSuite()
    {
        BattleFixture::SetUpTestSuite();
        Write("Settings/InstancedSprite.asset", R"({"shader": "Korvane/InstancedSprite"})");
        Write("Settings/InstancedSpriteLightProbe.asset", R"({"shader": "Korvane/InstancedSpriteLightProbe"})");
    }
    void SetUp() override
    {
        BattleFixture::SetUp();
        // A test that fills the whole array would otherwise leave no free layer for the next one,
        // and the expected textureID values 0 and 1 would shift.
        InstancedSpriteRenderer::ResetShared();
        engine::BuiltinResources::Clear();
        // One test writes the materials asset and another removes it, so an instance kept from an
        // earlier test would hide what is on disk.
        CustomPostProcessingMaterials::Reset();
    }
    void TearDown() override
    {
        InstancedSpriteRenderer::ResetShared();
        CustomPostProcessingMaterials::Reset();
        BattleFixture::TearDown();
    }
    // A body showing a 100 × 80 sprite at (50, 40) of its texture, drawn through the array.
    InstancedSpriteRenderer* Body(const std::shared_ptr<const engine::Texture2D>& texture, std::string name = "Body")
    {
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        // A layer picked so that the first test can tell that the mesh object takes over the layer
        // of its body.
        object->SetLayer(3);
        engine::Sprite sprite;
        sprite.name = "s";
        sprite.rect = {50.0f, 40.0f, 100.0f, 80.0f};
        // Normalised pivot: the middle of the bottom edge. The expected _Pivot offset follows from
        // it.
        sprite.pivot = {0.5f, 0.0f};
        // The sprite is set before the instanced renderer is added, so it is already there
        // whenever that component first looks for it.
        object->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite, texture);
        return object->AddComponent<InstancedSpriteRenderer>();
    }
    static std::shared_ptr<const engine::Texture2D> Texture(int width, int height = 512)
    {
        // Each call makes a new object, so two textures of equal size still count as different.
        // Sharing a layer takes the same pointer.
        return std::make_shared<const engine::Texture2D>(width, height);
    }
};

TEST_F(RenderDriverTest, A512WideSpriteDrawsAsAQuadOverTheSharedArray)
{
    const auto texture = Texture(512);
    InstancedSpriteRenderer* body = Body(texture);
    runner->Step(1);
    ASSERT_TRUE(body->IsInstanced());
    EXPECT_EQ(body->textureID, 0);
    // With the sprite renderer left on, the body would be drawn twice, once as a sprite and once
    // as the quad.
    EXPECT_FALSE(body->GetComponent<engine::SpriteRenderer>()->Enabled());
    engine::MeshRenderer* mesh = body->InstancedRenderer();
    ASSERT_NE(mesh, nullptr);
    EXPECT_EQ(mesh->GetGameObject()->Name(), "Body_mesh");
    EXPECT_EQ(mesh->GetGameObject()->Layer(), 3);
    EXPECT_EQ(mesh->GetGameObject()->GetComponent<engine::MeshFilter>()->SharedMesh(), body->quadMesh);
    EXPECT_EQ(mesh->SharedMaterial()->ShaderName(), "Korvane/InstancedSprite");
    EXPECT_EQ(mesh->SharedMaterial()->GetTexture("_Textures"), InstancedSpriteRenderer::SpriteTextures());
    EXPECT_EQ(mesh->LightProbeUsage(), engine::ELightProbeUsage::CUSTOM_PROVIDED);
    EXPECT_EQ(mesh->ReflectionProbeUsage(), engine::EReflectionProbeUsage::OFF);

    engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    EXPECT_FLOAT_EQ(block.GetFloat("_TextureIndex"), 0.0f);
    // Size in xy, offset of the centre from the pivot in zw. 100 × 80 pixels give 1.0 × 0.8 units;
    // the pivot (0.5, 0) gives (0.5 - 0.5) * 1.0 = 0 across and (0.5 - 0) * 0.8 = 0.4 up.
    EXPECT_EQ(block.GetVector("_Pivot"), (engine::Vector4{1.0f, 0.8f, 0.0f, 0.4f}));
    // Scale first, then offset, the reverse of the sprite's rect, which starts with its position.
    // Both are divided by the 512 texels of the texture, so the width is 100 / 512 ≈ 0.195 and the
    // left edge 50 / 512 ≈ 0.098.
    EXPECT_EQ(block.GetVector("_NewUV"), (engine::Vector4{100.0f / 512, 80.0f / 512, 50.0f / 512, 40.0f / 512}));
    // One set of probe values for the one quad, going with the CUSTOM_PROVIDED usage checked
    // above.
    EXPECT_EQ(block.SHCoefficients().size(), 1u);
    EXPECT_EQ(block.ProbeOcclusion().size(), 1u);

    const auto array = InstancedSpriteRenderer::SpriteTextures();
    // The array has its full depth from the start, though only layer 0 is in use here.
    EXPECT_EQ(array->Depth(), InstancedSpriteRenderer::kLayers);
    EXPECT_EQ(array->Layer(0), texture);
}

TEST_F(RenderDriverTest, AKnownTextureReusesItsLayerAndOtherWidthsStaySprites)
{
    const auto first = Texture(512);
    const auto second = Texture(512);
    InstancedSpriteRenderer* a = Body(first, "A");
    InstancedSpriteRenderer* b = Body(first, "B");
    InstancedSpriteRenderer* c = Body(second, "C");
    InstancedSpriteRenderer* narrow = Body(Texture(256), "Narrow");
    runner->Step(1);
    EXPECT_EQ(a->textureID, 0);
    EXPECT_EQ(b->textureID, 0);
    EXPECT_EQ(c->textureID, 1);
    // Three bodies are instanced but use two distinct textures. The 256 wide one takes no layer.
    EXPECT_EQ(InstancedSpriteRenderer::SpriteTextureCount(), 2);
    EXPECT_FALSE(narrow->IsInstanced());
    EXPECT_TRUE(narrow->GetComponent<engine::SpriteRenderer>()->Enabled());
    // No mesh object was created under the body that stays a sprite.
    EXPECT_EQ(narrow->GetTransform()->ChildCount(), 0u);
    // Bodies with different textures share one material, since the layer index travels in each
    // renderer's property block.
    EXPECT_EQ(a->InstancedRenderer()->SharedMaterial(), c->InstancedRenderer()->SharedMaterial());
}

TEST_F(RenderDriverTest, TheHundredTwentyNinthTextureStaysASpriteLoggedOnce)
{
    for (int i = 0; i < InstancedSpriteRenderer::kLayers; ++i)
        Body(Texture(512), "Body" + std::to_string(i));
    // The array is filled in a step of its own before the log capture opens, so the two bodies
    // that follow find no layer left and only their messages are counted.
    runner->Step(1);
    ASSERT_EQ(InstancedSpriteRenderer::SpriteTextureCount(), InstancedSpriteRenderer::kLayers);
    engine::ScopedLogCapture log;
    InstancedSpriteRenderer* over = Body(Texture(512), "Over");
    InstancedSpriteRenderer* again = Body(Texture(512), "Again");
    runner->Step(1);
    EXPECT_FALSE(over->IsInstanced());
    EXPECT_FALSE(again->IsInstanced());
    EXPECT_TRUE(over->GetComponent<engine::SpriteRenderer>()->Enabled());
    // Two bodies are turned away but one warning is logged; the second refusal is silent.
    EXPECT_EQ(log.Count(engine::ELogLevel::WARNING), 1);
}

TEST_F(RenderDriverTest, UVMoverScrollsDiagonallyWithBothDirections)
{
    auto* image = engine::GameObject::Create("Backdrop")->AddComponent<engine::RawImage>();
    auto* mover = image->GetGameObject()->AddComponent<UVMover>();
    mover->speed = 0.5f;
    // Only the horizontal direction is switched on here, yet y is expected to move too, so
    // vertical scrolling is on by default.
    mover->horizontal = true;
    runner->Step(1); // Start takes the image
    const engine::Rect start = image->UvRect();
    StepSeconds(2.0);
    const engine::Rect moved = image->UvRect();
    // 0.5 per second over 2 seconds gives 1.0. The offset is not wrapped into 0 to 1, or the
    // difference would be near 0. The tolerance leaves room for a frame more or less.
    EXPECT_NEAR(moved.x - start.x, 1.0f, 0.02f);
    EXPECT_NEAR(moved.y - start.y, 1.0f, 0.02f);
    EXPECT_FLOAT_EQ(moved.width, 1.0f);
    mover->horizontal = false;
    StepSeconds(1.0);
    // Switching a direction off keeps the offset reached so far instead of returning it to the
    // start.
    EXPECT_FLOAT_EQ(image->UvRect().x, moved.x);
    EXPECT_NEAR(image->UvRect().y - moved.y, 0.5f, 0.02f);
}

TEST_F(RenderDriverTest, TheShaderClockRunsWhileTheGameIsPaused)
{
    auto* sprite = engine::GameObject::Create("Glow")->AddComponent<engine::SpriteRenderer>();
    auto shared = std::make_shared<engine::Material>("Korvane/Glow", "glow");
    sprite->SetSharedMaterial(shared);
    auto* clock = sprite->GetGameObject()->AddComponent<UnscaleTimeMaterial>();
    TimeSystem::SetTimeScale(0.0f);
    runner->Step(30);
    const float first = clock->Material()->GetFloat("_UnscaledTime");
    runner->Step(30);
    // 30 steps amount to half a second of unscaled time, although the time scale is 0.
    EXPECT_NEAR(clock->Material()->GetFloat("_UnscaledTime") - first, 0.5f, 0.01f);
    // The property holds the absolute unscaled time, not the time since the component started.
    EXPECT_NEAR(clock->Material()->GetFloat("_UnscaledTime"), static_cast<float>(engine::Time::UnscaledTime()), 1e-4f);
    EXPECT_FALSE(shared->HasProperty("_UnscaledTime")); // the renderer's own copy holds it
}

class PostProcessTest : public RenderDriverTest {
protected:
    engine::Volume* GlobalVolume()
    {
        auto* volume = engine::GameObject::Create("Volume")->AddComponent<engine::Volume>();
        // The profile starts empty; each test adds just the components it wants the control or the
        // pass to find.
        volume->sharedProfile = std::make_shared<engine::VolumeProfile>();
        return volume;
    }
    PostEffectControl* Control(engine::Volume* volume)
    {
        engine::ActivationBatch batch; // the volume is in place before the control wakes
        auto* control = engine::GameObject::Create("PostEffect")->AddComponent<PostEffectControl>();
        // Both fields are set while the batch is still open, as it ends only when the function
        // returns.
        control->volume = volume;
        control->pixelingParam = {0.7f, 64, engine::Color::Red()};
        return control;
    }
};

TEST_F(PostProcessTest, PostEffectControlFeedsThePixelationOfItsVolume)
{
    engine::Volume* volume = GlobalVolume();
    auto* pixeling = volume->sharedProfile->Add<EffectPixelingComponent>();
    PostEffectControl* control = Control(volume);
    runner->Step(1);
    // The same pointer is expected: the control writes into the component of the profile, not into
    // a copy.
    ASSERT_EQ(control->PixelingComponent(), pixeling);
    EXPECT_FLOAT_EQ(pixeling->intensity.value(), 0.7f);
    EXPECT_EQ(pixeling->bits.value(), 64);
    EXPECT_EQ(pixeling->overlayColor.value(), engine::Color::Red());
    EXPECT_TRUE(pixeling->IsActive());
}

TEST_F(PostProcessTest, PostEffectControlWithoutItsComponentDoesNothing)
{
    // Two ways to lack the component: a volume whose profile holds only another effect, and no
    // volume at all.
    for (bool withVolume : {true, false}) {
        engine::Volume* volume = withVolume ? GlobalVolume() : nullptr;
        if (volume)
            volume->sharedProfile->Add<EffectTilingFadeComponent>();
        PostEffectControl* control = Control(volume);
        runner->Step(2);
        EXPECT_EQ(control->PixelingComponent(), nullptr);
        if (volume) {
            // The control must neither add the missing component nor write its 0.7 intensity into
            // the effect that is there.
            EXPECT_FALSE(volume->sharedProfile->Has<EffectPixelingComponent>());
            EXPECT_FLOAT_EQ(volume->sharedProfile->Get<EffectTilingFadeComponent>()->intensity.value(), 0.0f);
        }
    }
}

TEST_F(PostProcessTest, ThePassPreparesItsTargetsAndTheTilingFadeValues)
{
    Write("Settings/CustomPostProcessingMaterials.asset", R"({"customEffectMat": {"shader": "Korvane/Effect"}})");
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::Volume* volume = GlobalVolume();
    auto* fade = volume->sharedProfile->Add<EffectTilingFadeComponent>();
    fade->intensity.Override(0.5f);
    fade->tilingScale.Override(4.0f);
    fade->overlayColor.Override(engine::Color::Blue());

    engine::RenderPipeline pipeline;
    auto feature = std::make_shared<CustomPostProcessRenderer>();
    pipeline.AddFeature(feature);
    CustomPostProcessPass* pass = feature->Pass();
    ASSERT_NE(pass, nullptr);
    EXPECT_EQ(pass->renderPassEvent, engine::ERenderPassEvent::BEFORE_RENDERING_POST_PROCESSING);
    // Counts are compared with this baseline, so a target that is not released shows up as a
    // difference.
    const int targetsBefore = engine::ScriptableRenderContext::TemporaryTargetCount();

    // Set-up alone: two full-screen targets without depth, filtered bilinearly.
    engine::CommandBuffer setup;
    engine::RenderingData data;
    data.cameraData.camera = camera;
    data.cameraData.cameraTargetDescriptor = {camera->PixelWidth(), camera->PixelHeight()};
    pass->OnCameraSetup(setup, data);
    // The pass only records into the buffer; the targets can be looked up once the context has
    // executed it. The clean-up below works the same way.
    pipeline.Context().ExecuteCommandBuffer(setup);
    const auto a = engine::ScriptableRenderContext::TemporaryTarget(pass->DestinationA().nameId);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "_TempRT");
    EXPECT_EQ(a->Width(), camera->PixelWidth());
    EXPECT_EQ(a->Descriptor().depthBufferBits, 0);
    EXPECT_EQ(a->FilterMode(), engine::EFilterMode::BILINEAR);
    EXPECT_NE(engine::ScriptableRenderContext::TemporaryTarget(pass->DestinationB().nameId), nullptr);
    engine::CommandBuffer cleanup;
    pass->OnCameraCleanup(cleanup);
    pipeline.Context().ExecuteCommandBuffer(cleanup);
    EXPECT_EQ(engine::ScriptableRenderContext::TemporaryTargetCount(), targetsBefore);

    // A whole frame: the fade's values reach the effect material and the result lies in A.
    pipeline.Render(camera);
    const auto material = CustomPostProcessingMaterials::Instance()->customEffectMat;
    EXPECT_FLOAT_EQ(material->GetFloat("_Intensity"), 0.5f);
    EXPECT_FLOAT_EQ(material->GetFloat("_TilingScale"), 4.0f);
    EXPECT_EQ(material->GetColor("_OverlayColor"), engine::Color::Blue());
    // One active effect means one draw, from the source into A, so B is not the final target.
    EXPECT_EQ(pass->latestDest, pass->DestinationA());
    EXPECT_EQ(engine::ScriptableRenderContext::TemporaryTargetCount(), targetsBefore);

    // At intensity 0 the effect is inactive, nothing is drawn and the latest target remains the
    // camera's source.
    fade->intensity.Override(0.0f);
    pipeline.Render(camera);
    EXPECT_EQ(pass->latestDest, pass->Source());
}

TEST_F(PostProcessTest, WithoutItsMaterialsThePassSaysSoAndStops)
{
    // The asset may exist from another test of the suite. Removing a file that is not there is no
    // error.
    std::filesystem::remove(Store().ContentRoot() / "Settings/CustomPostProcessingMaterials.asset");
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::RenderPipeline pipeline;
    auto feature = std::make_shared<CustomPostProcessRenderer>();
    pipeline.AddFeature(feature);
    engine::ScopedLogCapture log;
    // The list of executed commands is static, so entries from earlier renders are dropped before
    // this frame.
    engine::ScriptableRenderContext::ClearExecuted();
    pipeline.Render(camera);
    EXPECT_TRUE(log.Contains("Custom Post Processing Materials instance is null"));
    for (const std::string& executed : engine::ScriptableRenderContext::Executed())
        EXPECT_NE(executed, "Custom Post Processing");
}

} // namespace
} // namespace korvane
