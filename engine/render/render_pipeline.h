// The render-pipeline hook: features add passes for every camera, and each pass sets up its
// render targets, records commands and cleans up, the way a scriptable render pipeline runs them.
// Headless the pipeline books what the passes ask for (temporary colour targets by name, the
// command buffers submitted) and draws nothing; a presenter may read the same data.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/frame_systems.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace engine {

class Camera;

enum class EFilterMode : std::uint8_t { POINT, BILINEAR, TRILINEAR };

struct RenderTextureDescriptor {
    int width = 0;
    int height = 0;
    ETextureFormat colorFormat = ETextureFormat::ARGB32;
    int depthBufferBits = 24; // 0: no depth buffer
    int msaaSamples = 1;
};

// A colour target: the camera's own, or a temporary one a pass asked for by name.
class RenderTexture final : public Texture {
public:
    RenderTexture(std::string name, const RenderTextureDescriptor& descriptor, EFilterMode filter);
    const RenderTextureDescriptor& Descriptor() const { return m_descriptor; }
    EFilterMode FilterMode() const { return m_filter; }

private:
    RenderTextureDescriptor m_descriptor;
    EFilterMode m_filter;
};

// Names a render target for commands: a shader property id (Shader::PropertyToID).
struct RenderTargetIdentifier {
    int nameId = 0;
    friend bool operator==(RenderTargetIdentifier a, RenderTargetIdentifier b) = default;
};

// A target a pass refers to by a name ("_TempRT").
class RenderTargetHandle {
public:
    void Init(std::string_view name) { m_id = Shader::PropertyToID(name); }
    int id() const { return m_id; }
    RenderTargetIdentifier Identifier() const { return {m_id}; }

private:
    int m_id = 0;
};

// Commands recorded by a pass; the context carries them out when the buffer is executed.
class CommandBuffer {
public:
    enum class ECommand : std::uint8_t { GET_TEMPORARY_RT, RELEASE_TEMPORARY_RT, BLIT };
    struct Command {
        ECommand kind;
        int nameId = 0;
        RenderTextureDescriptor descriptor;
        EFilterMode filter = EFilterMode::POINT;
        RenderTargetIdentifier source;
        RenderTargetIdentifier destination;
        std::shared_ptr<const Material> material;
    };

    explicit CommandBuffer(std::string name = {}) : name(std::move(name)) {}
    std::string name;

    void Clear() { m_commands.clear(); }
    void GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, EFilterMode filter);
    void ReleaseTemporaryRT(int nameId);
    void Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
              std::shared_ptr<const Material> material = nullptr);
    const std::vector<Command>& Commands() const { return m_commands; }

private:
    std::vector<Command> m_commands;
};

// Buffers are borrowed for one execution and given back.
class CommandBufferPool {
public:
    static CommandBuffer* Get(std::string_view name);
    static void Release(CommandBuffer* buffer);
    // Buffers out of the pool now (for tests).
    static int OutCount();
};

// Carries out command buffers. Temporary targets live from their GetTemporaryRT to their release.
class ScriptableRenderContext {
public:
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    void Submit() { ++m_submits; }

    // The temporary target of a name, or null.
    static std::shared_ptr<const RenderTexture> TemporaryTarget(int nameId);
    static int TemporaryTargetCount();
    static void ReleaseAllTemporaryTargets();
    // The names of the buffers executed, in order, since the last ClearExecuted (for tests).
    static const std::vector<std::string>& Executed();
    static void ClearExecuted();
    int Submits() const { return m_submits; }

private:
    int m_submits = 0;
};

struct CameraData {
    Camera* camera = nullptr;
    RenderTextureDescriptor cameraTargetDescriptor;
    // An editor's scene view camera (never one in the game).
    bool isSceneViewCamera = false;
};

struct RenderingData {
    CameraData cameraData;
};

enum class ERenderPassEvent : std::uint16_t {
    BEFORE_RENDERING = 0,
    BEFORE_RENDERING_OPAQUES = 250,
    AFTER_RENDERING_TRANSPARENTS = 500,
    BEFORE_RENDERING_POST_PROCESSING = 550,
    AFTER_RENDERING_POST_PROCESSING = 600,
    AFTER_RENDERING = 1000,
};

class ScriptableRenderPass {
public:
    virtual ~ScriptableRenderPass() = default;
    ERenderPassEvent renderPassEvent = ERenderPassEvent::AFTER_RENDERING_TRANSPARENTS;

    virtual void OnCameraSetup(CommandBuffer& cmd, const RenderingData& renderingData)
    {
        (void)cmd;
        (void)renderingData;
    }
    virtual void Execute(ScriptableRenderContext& context, const RenderingData& renderingData) = 0;
    virtual void OnCameraCleanup(CommandBuffer& cmd) { (void)cmd; }
};

// The per-camera renderer the features queue their passes on.
class ScriptableRenderer {
public:
    // The camera's colour target.
    static RenderTargetIdentifier CameraColorTarget();
    void EnqueuePass(ScriptableRenderPass* pass) { m_passes.push_back(pass); }
    const std::vector<ScriptableRenderPass*>& Passes() const { return m_passes; }
    void ClearPasses() { m_passes.clear(); }

private:
    std::vector<ScriptableRenderPass*> m_passes;
};

class ScriptableRendererFeature {
public:
    virtual ~ScriptableRendererFeature() = default;
    // Makes the feature's passes (once, when the feature joins a pipeline).
    virtual void Create() = 0;
    // Queues the feature's passes for one camera.
    virtual void AddRenderPasses(ScriptableRenderer& renderer, const RenderingData& renderingData) = 0;
};

// Runs the features' passes for every camera: the volume stack is blended, then the passes set
// up, execute in pass-event order and clean up.
class RenderPipeline {
public:
    static RenderPipeline& Main();

    // Create() runs here.
    void AddFeature(std::shared_ptr<ScriptableRendererFeature> feature);
    void ClearFeatures();
    const std::vector<std::shared_ptr<ScriptableRendererFeature>>& Features() const { return m_features; }

    void Render(Camera* camera);
    // Every active camera, in depth order.
    void RenderCameras();
    // Renders the cameras in the frame's present phase, before the presenter reads the frame.
    void AttachToFrameLoop();
    void DetachFromFrameLoop() { m_frameHook.Reset(); }
    ScriptableRenderContext& Context() { return m_context; }

private:
    std::vector<std::shared_ptr<ScriptableRendererFeature>> m_features;
    ScriptableRenderContext m_context;
    ScopedFrameSystem m_frameHook;
};

} // namespace engine
