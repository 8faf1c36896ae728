/*
 * Checks the state that renderers, particle systems, trails and texture arrays keep, without
 * looking at drawn pixels. The tests build objects under a HeadlessRunner, change them through
 * their setters and read the state back, stepping frames where time matters. Materials and
 * property blocks are tested mainly for who shares a value and who has a copy, and visibility for
 * its dependence on the main camera.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/probes.h"
#include "engine/render/sorting_layer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/render/trail_renderer.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

class RenderModelTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
};

TEST_F(RenderModelTest, MaterialInstanceIsMadeOnFirstAccessAndLeavesTheSharedOneUntouched)
{
    auto shared = std::make_shared<Material>("Sprites/Default", "body");
    shared->SetFloat("_bTwirlEffect", 0.0f);
    auto* a = GameObject::Create("a")->AddComponent<SpriteRenderer>();
    auto* b = GameObject::Create("b")->AddComponent<SpriteRenderer>();
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);

    // The first GetMaterial call clones the shared material and puts the clone on this renderer,
    // so later calls return the same one and SharedMaterial on a returns it as well. Renderer b
    // never asked and still points at the original.
    const std::shared_ptr<Material> own = a->GetMaterial();
    EXPECT_NE(own, shared);
    EXPECT_EQ(own->Name(), "body (Instance)");
    EXPECT_EQ(a->GetMaterial(), own);
    own->SetFloat("_bTwirlEffect", 1.0f);
    EXPECT_EQ(shared->GetFloat("_bTwirlEffect"), 0.0f);
    EXPECT_EQ(b->SharedMaterial(), shared);
    EXPECT_EQ(a->SharedMaterial(), own);
    EXPECT_EQ(Shader::PropertyToID("_bTwirlEffect"), Shader::PropertyToID("_bTwirlEffect"));
    EXPECT_EQ(Shader::PropertyName(Shader::PropertyToID("_Amount")), "_Amount");
}

TEST_F(RenderModelTest, PropertyBlockIsCopiedInAndOut)
{
    auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    MaterialPropertyBlock block;
    r->GetPropertyBlock(block);
    EXPECT_TRUE(block.IsEmpty());
    block.SetVector("_RippleCenter", Vector4(1, 2, 0, 0));
    block.SetFloat("_RippleRadius", -0.6f);
    EXPECT_FALSE(r->HasPropertyBlock());
    r->SetPropertyBlock(block);
    // Changed after it was handed over, so reading -0.6 back, and not -1, shows that the renderer
    // holds a copy.
    block.SetFloat("_RippleRadius", -1.0f);
    MaterialPropertyBlock read;
    r->GetPropertyBlock(read);
    EXPECT_FLOAT_EQ(read.GetFloat("_RippleRadius"), -0.6f);
    EXPECT_EQ(read.GetVector("_RippleCenter"), Vector4(1, 2, 0, 0));
    read.Clear();
    // Setting an empty block counts as removing it, so HasPropertyBlock turns false again.
    r->SetPropertyBlock(read);
    EXPECT_FALSE(r->HasPropertyBlock());
}

TEST_F(RenderModelTest, SortingLayersByNameAndId)
{
    EXPECT_EQ(SortingLayer::NameToID("Default"), 0);
    EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("UiActor")), "UiActor");
    // Layers are compared by their layer value, the place in the sorting order, and not by their
    // id.
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Default"), SortingLayer::GetLayerValueFromName("Actor"));
    // An unknown name gives -1, which cannot be confused with Default, whose id is 0.
    EXPECT_EQ(SortingLayer::NameToID("Nope"), -1);
    auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    r->SetSortingLayerName("Actor");
    EXPECT_EQ(r->SortingLayerName(), "Actor");
    r->SetSortingLayerName("Nope"); // refused, kept
    EXPECT_EQ(r->SortingLayerID(), SortingLayer::NameToID("Actor"));
}

TEST_F(RenderModelTest, VisibilityFollowsTheMainCameraView)
{
    GameObject* cam = GameObject::Create("cam");
    cam->SetTag(Camera::kMainCameraTag);
    cam->GetTransform()->SetPosition(Vector3(0, 0, -10));
    // The camera sits at y 0 with half height 5, so the top edge of the view is at y 5.
    cam->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    auto* r = GameObject::Create("r")->AddComponent<SpriteRenderer>();
    Sprite sprite;
    sprite.rect = Rect(0, 0, 100, 100);
    r->SetSprite(sprite);
    EXPECT_TRUE(r->IsVisible());
    // Its position is above the edge, yet the sprite's extent still reaches into the view, so
    // visibility has to be judged by bounds and not by the position. At 6.0 the whole sprite is
    // past the edge.
    r->GetTransform()->SetPosition(Vector3(0, 5.4f, 0)); // half in view at the top edge
    EXPECT_TRUE(r->IsVisible());
    r->GetTransform()->SetPosition(Vector3(0, 6.0f, 0));
    EXPECT_FALSE(r->IsVisible());
    // Moved back into view first, so the disabled renderer is the one reason left for being
    // invisible.
    r->GetTransform()->SetPosition(Vector3::Zero());
    r->SetEnabled(false);
    EXPECT_FALSE(r->IsVisible());
    r->SetEnabled(true);
    // The renderer is enabled and in place again; with its camera inactive there is no main camera
    // to be seen by.
    cam->SetActive(false);
    EXPECT_FALSE(r->IsVisible());
}

TEST_F(RenderModelTest, ParticleSystemPlaysForItsDurationAtItsSimulationSpeed)
{
    auto* ps = GameObject::Create("ps")->AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps->IsPlaying()); // plays on awake
    // Stopping with a clear drops whatever play on awake has started, so the counts below come
    // from the new settings.
    ps->Stop(true, EParticleStopBehavior::STOP_EMITTING_AND_CLEAR);
    EXPECT_TRUE(ps->IsStopped());
    ps->SetLoop(false);
    ps->SetDuration(1.0f);
    ps->SetStartLifetime(0.5f);
    ps->SetSimulationSpeed(2.0f);
    ps->SetStartColor(Color::Red());
    ps->Play();
    runner.Step(30); // 0.5 s of game time is 1 s of the system's
    // Emission ends with the duration, but the system still counts as playing while particles are
    // alive.
    EXPECT_FALSE(ps->IsEmitting());
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_GT(ps->ParticleCount(), 0);
    // 20 frames are a third of a second, or about 0.67 s at double speed, longer than the 0.5 s
    // lifetime, so the last particles are gone.
    runner.Step(20);
    EXPECT_FALSE(ps->IsPlaying());
    // Emit works on a system that no longer plays, and a count of exactly 3 shows that no older
    // particle was left.
    ps->Emit(3);
    EXPECT_EQ(ps->ParticleCount(), 3);
}

TEST_F(RenderModelTest, TrailRecordsWhileEmittingAndClears)
{
    auto* trail = GameObject::Create("t")->AddComponent<TrailRenderer>();
    // Three frames take about 0.05 s, so no point reaches the 0.1 s age limit before the count is
    // checked.
    trail->SetTime(0.1f);
    for (int i = 0; i < 3; ++i) {
        trail->GetTransform()->SetPosition(Vector3(static_cast<float>(i), 0, 0));
        runner.Step();
    }
    EXPECT_EQ(trail->PositionCount(), 3);
    trail->Clear();
    EXPECT_EQ(trail->PositionCount(), 0);
    trail->SetEmitting(false);
    runner.Step();
    EXPECT_EQ(trail->PositionCount(), 0);
}

TEST(TextureArray, BooksLayersOfItsOwnSizeOnly)
{
    Texture2DArray array(512, 512, 128);
    auto fits = std::make_shared<Texture2D>(512, 512);
    auto other = std::make_shared<Texture2D>(256, 512);
    EXPECT_TRUE(array.CopyFrom(fits, 0));
    EXPECT_FALSE(array.CopyFrom(other, 1));
    // Layers run from 0 to 127, so 128 is the first index out of range, even for a texture that
    // fits.
    EXPECT_FALSE(array.CopyFrom(fits, 128));
    EXPECT_EQ(array.Layer(0), fits);
    EXPECT_EQ(array.Layer(1), nullptr);
    std::vector<SphericalHarmonicsL2> light;
    std::vector<Vector4> occlusion;
    LightProbes::CalculateInterpolatedLightAndOcclusionProbes({Vector3(1, 2, 0)}, light, occlusion);
    ASSERT_EQ(light.size(), 1u);
    EXPECT_EQ(occlusion[0], Vector4(1, 1, 1, 1));
}

} // namespace
} // namespace engine
