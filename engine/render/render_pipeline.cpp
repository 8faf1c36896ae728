/*
 * Runs the features' render passes for a camera and books their effects instead of drawing. Passes
 * record commands into a pooled buffer, and executing that buffer creates or drops named targets
 * in a process-wide table. That table and the list of executed buffer names are shared by all
 * contexts, while the submit count belongs to each context.
 */
#include "engine/render/render_pipeline.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/volume.h"

namespace engine {
namespace {

struct TemporaryTargets {
    std::map<int, std::shared_ptr<const RenderTexture>> byName;
    std::vector<std::string> executed;
};

TemporaryTargets& Targets()
{
    // Allocated on first use and never deleted, so the table stays usable while other statics are
    // being destroyed.
    static auto* targets = new TemporaryTargets();
    return *targets;
}

struct BufferPool {
    std::vector<std::unique_ptr<CommandBuffer>> free;
    int out = 0;
};

BufferPool& Buffers()
{
    static auto* pool = new BufferPool();
    return *pool;
}

} // namespace

RenderTexture::RenderTexture(std::string name, const RenderTextureDescriptor& descriptor, EFilterMode filter) :
      Texture(descriptor.width, descriptor.height),
      m_descriptor(descriptor),
      m_filter(filter)
{
    SetName(std::move(name));
}

void CommandBuffer::GetTemporaryRT(int nameId, const RenderTextureDescriptor& descriptor, EFilterMode filter)
{
    m_commands.push_back({ECommand::GET_TEMPORARY_RT, nameId, descriptor, filter, {}, {}, nullptr});
}

void CommandBuffer::ReleaseTemporaryRT(int nameId)
{
    m_commands.push_back({ECommand::RELEASE_TEMPORARY_RT, nameId, {}, EFilterMode::POINT, {}, {}, nullptr});
}

void CommandBuffer::Blit(RenderTargetIdentifier source, RenderTargetIdentifier destination,
                         std::shared_ptr<const Material> material)
{
    m_commands.push_back({ECommand::BLIT, 0, {}, EFilterMode::POINT, source, destination, std::move(material)});
}

// Reuses the most recently returned buffer, or makes one when the pool is empty. The caller holds
// a raw owning pointer and must hand it back through Release, which also keeps OutCount balanced.
CommandBuffer* CommandBufferPool::Get(std::string_view name)
{
    BufferPool& pool = Buffers();
    std::unique_ptr<CommandBuffer> buffer;
    if (pool.free.empty()) {
        buffer = std::make_unique<CommandBuffer>();
    } else {
        buffer = std::move(pool.free.back());
        pool.free.pop_back();
    }
    buffer->name = std::string(name);
    buffer->Clear();
    ++pool.out;
    return buffer.release();
}

void CommandBufferPool::Release(CommandBuffer* buffer)
{
    if (!buffer)
        return;
    BufferPool& pool = Buffers();
    buffer->Clear();
    // The pool owns the buffer again from here, and a later Get may hand it to someone else, so
    // the caller must drop its pointer.
    pool.free.emplace_back(buffer);
    --pool.out;
}

int CommandBufferPool::OutCount() { return Buffers().out; }

void ScriptableRenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer)
{
    TemporaryTargets& targets = Targets();
    for (const CommandBuffer::Command& command : buffer.Commands()) {
        switch (command.kind) {
        case CommandBuffer::ECommand::GET_TEMPORARY_RT:
            // Asking again for a name already in the table replaces its target; whoever still
            // holds the old shared pointer keeps the old target alive.
            targets.byName[command.nameId] = std::make_shared<RenderTexture>(Shader::PropertyName(command.nameId),
                                                                             command.descriptor, command.filter);
            break;
        case CommandBuffer::ECommand::RELEASE_TEMPORARY_RT:
            // Releasing a name that has no target does nothing.
            targets.byName.erase(command.nameId);
            break;
        case CommandBuffer::ECommand::BLIT:
            break; // nothing is drawn headless
        }
    }
    // The name is logged even for a buffer without commands, so each Render adds both its setup
    // and its cleanup entry.
    targets.executed.push_back(buffer.name);
}

std::shared_ptr<const RenderTexture> ScriptableRenderContext::TemporaryTarget(int nameId)
{
    auto it = Targets().byName.find(nameId);
    return it == Targets().byName.end() ? nullptr : it->second;
}

int ScriptableRenderContext::TemporaryTargetCount() { return static_cast<int>(Targets().byName.size()); }

void ScriptableRenderContext::ReleaseAllTemporaryTargets() { Targets().byName.clear(); }

const std::vector<std::string>& ScriptableRenderContext::Executed() { return Targets().executed; }

void ScriptableRenderContext::ClearExecuted() { Targets().executed.clear(); }

RenderTargetIdentifier ScriptableRenderer::CameraColorTarget() { return {Shader::PropertyToID("_CameraColorTexture")}; }

RenderPipeline& RenderPipeline::Main()
{
    static auto* pipeline = new RenderPipeline();
    return *pipeline;
}

void RenderPipeline::AddFeature(std::shared_ptr<ScriptableRendererFeature> feature)
{
    if (!feature)
        return;
    // Create runs before the feature is stored, so its passes can exist by the time Render first
    // asks for them.
    feature->Create();
    m_features.push_back(std::move(feature));
}

void RenderPipeline::ClearFeatures() { m_features.clear(); }

// One buffer serves both setup and cleanup, and is executed between the stages so that each stage
// sees the targets the previous one left. A null camera returns before anything is updated or
// logged.
void RenderPipeline::Render(Camera* camera)
{
    if (!camera)
        return;
    VolumeManager::instance().Update();
    RenderingData data;
    data.cameraData.camera = camera;
    data.cameraData.cameraTargetDescriptor.width = camera->PixelWidth();
    data.cameraData.cameraTargetDescriptor.height = camera->PixelHeight();

    // The renderer lives for this call only and holds plain pointers, so the queued passes must
    // stay alive until cleanup has finished.
    ScriptableRenderer renderer;
    for (const auto& feature : m_features)
        feature->AddRenderPasses(renderer, data);
    std::vector<ScriptableRenderPass*> passes = renderer.Passes();
    // The stable sort keeps passes with the same event in the order they were queued, which
    // follows the order the features were added.
    std::stable_sort(passes.begin(), passes.end(), [](const ScriptableRenderPass* a, const ScriptableRenderPass* b) {
        return a->renderPassEvent < b->renderPassEvent;
    });

    CommandBuffer* cmd = CommandBufferPool::Get("Camera Setup");
    for (ScriptableRenderPass* pass : passes)
        pass->OnCameraSetup(*cmd, data);
    // Setup commands must run before any Execute, or the passes would not find their temporary
    // targets.
    m_context.ExecuteCommandBuffer(*cmd);
    for (ScriptableRenderPass* pass : passes)
        pass->Execute(m_context, data);
    // Without this clear, the second execution would repeat the setup commands and create the
    // temporary targets anew.
    cmd->Clear();
    cmd->name = "Camera Cleanup";
    for (ScriptableRenderPass* pass : passes)
        pass->OnCameraCleanup(*cmd);
    m_context.ExecuteCommandBuffer(*cmd);
    CommandBufferPool::Release(cmd);
    m_context.Submit();
}

void RenderPipeline::RenderCameras()
{
    for (Camera* camera : Camera::AllCameras())
        Render(camera);
}

void RenderPipeline::AttachToFrameLoop()
{
    // The callback captures this pipeline, so the hook must be detached before the pipeline goes
    // away; the one from Main is never deleted.
    m_frameHook = ScopedFrameSystem(EFramePhase::PRESENT, -100, "render pipeline", [this] { RenderCameras(); });
}

} // namespace engine
