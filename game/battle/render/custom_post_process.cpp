/*
 * Loads the effect material on first use and runs a pass that books two temporary colour targets
 * for a camera, feeds the tiling fade's values into that material and records which target is
 * current. The feature owns the pass and lends it to the renderer. The pass relies on the order
 * OnCameraSetup, Execute, OnCameraCleanup: setup takes the source that Execute starts from, and
 * cleanup returns the targets by the ids they were booked with. The loaded material is one per
 * process.
 */
#include "game/battle/render/custom_post_process.h"

#include <optional>

#include "engine/assets/asset_store.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/render/volume.h"
#include "game/battle/render/post_process_components.h"

namespace korvane {
namespace {

// The flag is kept apart from the optional so that a failed load is remembered too: loaded with an
// empty instance means the asset was looked for and not found, and Instance() does not look again
// until Reset().
struct LoadedMaterials {
    bool loaded = false;
    std::optional<CustomPostProcessingMaterials> instance;
};

LoadedMaterials& Loaded()
{
    // Allocated once and never deleted, so no destructor touches the material during static
    // destruction at exit.
    static auto* loaded = new LoadedMaterials();
    return *loaded;
}

} // namespace

CustomPostProcessingMaterials* CustomPostProcessingMaterials::Instance()
{
    LoadedMaterials& loaded = Loaded();
    if (!loaded.loaded) {
        // Set before the load, so a missing asset costs one lookup and not one per camera and
        // frame.
        loaded.loaded = true;
        const auto asset = engine::AssetStore::Main().Load<Asset>(
            engine::BuiltinResources::AddressOf("CustomPostProcessingMaterials"));
        if (asset) {
            loaded.instance.emplace();
            loaded.instance->customEffectMat =
                engine::BuiltinResources::MakeMaterial(asset->customEffectMat, "CustomPostEffect");
        }
    }
    // The pointer leads into the static optional, whose content Reset() destroys; fetch it again
    // rather than keep it.
    return loaded.instance ? &*loaded.instance : nullptr;
}

void CustomPostProcessingMaterials::Reset()
{
    Loaded().loaded = false;
    Loaded().instance.reset();
}

CustomPostProcessPass::CustomPostProcessPass()
{
    renderPassEvent = engine::ERenderPassEvent::BEFORE_RENDERING_POST_PROCESSING;
    m_destinationA.Init("_TempRT");
    m_destinationB.Init("_TempRTB");
}

void CustomPostProcessPass::OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& renderingData)
{
    engine::RenderTextureDescriptor descriptor = renderingData.cameraData.cameraTargetDescriptor;
    // Only this copy of the descriptor loses its depth bits, so both targets are colour only.
    descriptor.depthBufferBits = 0;
    m_source = engine::ScriptableRenderer::CameraColorTarget();
    cmd.GetTemporaryRT(m_destinationA.id(), descriptor, engine::EFilterMode::BILINEAR);
    cmd.GetTemporaryRT(m_destinationB.id(), descriptor, engine::EFilterMode::BILINEAR);
}

void CustomPostProcessPass::Execute(engine::ScriptableRenderContext& context,
                                    const engine::RenderingData& renderingData)
{
    if (renderingData.cameraData.isSceneViewCamera)
        return;
    CustomPostProcessingMaterials* materials = CustomPostProcessingMaterials::Instance();
    if (!materials) {
        engine::Log::Error("Custom Post Processing Materials instance is null");
        return;
    }
    engine::CommandBuffer* cmd = engine::CommandBufferPool::Get("Custom Post Processing");
    cmd->Clear();
    // With no active effect the latest result is the camera's own colour target.
    latestDest = m_source;

    auto* tilingFade = engine::VolumeManager::instance().stack().GetComponent<EffectTilingFadeComponent>();
    if (tilingFade->intensity.value() > 0.0f) {
        if (engine::Material* material = materials->customEffectMat.get()) {
            material->SetFloat(EffectTilingFadeComponent::IntensityId(), tilingFade->intensity.value());
            material->SetFloat(EffectTilingFadeComponent::TilingScaleId(), tilingFade->tilingScale.value());
            material->SetColor(EffectTilingFadeComponent::OverlayColorId(), tilingFade->overlayColor.value());
        }
        // The targets alternate: from the source the choice is A, from A it is B, from B it is A
        // again, so the chosen target always differs from the one before.
        latestDest = latestDest == DestinationA() ? DestinationB() : DestinationA();
    }
    context.ExecuteCommandBuffer(*cmd);
    engine::CommandBufferPool::Release(cmd);
}

void CustomPostProcessPass::OnCameraCleanup(engine::CommandBuffer& cmd)
{
    cmd.ReleaseTemporaryRT(m_destinationA.id());
    cmd.ReleaseTemporaryRT(m_destinationB.id());
}

void CustomPostProcessRenderer::Create() { m_pass = std::make_unique<CustomPostProcessPass>(); }

void CustomPostProcessRenderer::AddRenderPasses(engine::ScriptableRenderer& renderer,
                                                const engine::RenderingData& renderingData)
{
    (void)renderingData;
    // The renderer gets a plain pointer, so the feature must outlive the queued pass; before
    // Create() nothing is queued.
    if (m_pass)
        renderer.EnqueuePass(m_pass.get());
}

} // namespace korvane
