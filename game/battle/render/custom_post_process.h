// The battle's full-screen post-process hook. CustomPostProcessRenderer is a render-pipeline
// feature that queues one CustomPostProcessPass for every camera, before the pipeline's own post
// processing. The pass takes two temporary full-screen colour targets ("_TempRT", "_TempRTB")
// for its results, and while the tiling fade of the volume stack is active it writes the fade's
// values into the effect material and marks the other target as holding the latest result. It
// draws nothing yet (no copy through the material and none back to the camera target).
#pragma once

#include <memory>

#include "engine/codec/json_fields.h"
#include "engine/render/builtin_resources.h"
#include "engine/render/render_pipeline.h"

namespace korvane {

// The effect material, from the built-in settings asset "CustomPostProcessingMaterials".
class CustomPostProcessingMaterials {
public:
    struct Asset {
        engine::MaterialAsset customEffectMat;
        ENGINE_JSON_FIELDS(customEffectMat)
    };

    std::shared_ptr<engine::Material> customEffectMat;

    // Loaded once and kept; none when the asset is missing.
    static CustomPostProcessingMaterials* Instance();
    // Forgets the loaded instance (between tests).
    static void Reset();
};

class CustomPostProcessPass final : public engine::ScriptableRenderPass {
public:
    CustomPostProcessPass();

    void OnCameraSetup(engine::CommandBuffer& cmd, const engine::RenderingData& renderingData) override;
    void Execute(engine::ScriptableRenderContext& context, const engine::RenderingData& renderingData) override;
    void OnCameraCleanup(engine::CommandBuffer& cmd) override;

    engine::RenderTargetIdentifier Source() const { return m_source; }
    engine::RenderTargetIdentifier DestinationA() const { return m_destinationA.Identifier(); }
    engine::RenderTargetIdentifier DestinationB() const { return m_destinationB.Identifier(); }
    // The target that holds the latest result after Execute.
    engine::RenderTargetIdentifier latestDest;

private:
    engine::RenderTargetIdentifier m_source;
    engine::RenderTargetHandle m_destinationA;
    engine::RenderTargetHandle m_destinationB;
};

class CustomPostProcessRenderer final : public engine::ScriptableRendererFeature {
public:
    void Create() override;
    void AddRenderPasses(engine::ScriptableRenderer& renderer, const engine::RenderingData& renderingData) override;
    CustomPostProcessPass* Pass() const { return m_pass.get(); }

private:
    std::unique_ptr<CustomPostProcessPass> m_pass;
};

} // namespace korvane
