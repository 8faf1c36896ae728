#include "game/core/screen/mirel_camera_renderer.h"

namespace korvane {
namespace {

std::string CameraName(const engine::Camera* camera) { return camera ? camera->Name() : std::string("none"); }

} // namespace

void CommandBuffer::ClearRenderTarget(bool clearDepth, bool clearColor, engine::Color backgroundColor)
{
    m_commands.push_back("ClearRenderTarget depth=" + std::to_string(clearDepth) +
                         " color=" + std::to_string(clearColor) + " (" + std::to_string(backgroundColor.r) + ", " +
                         std::to_string(backgroundColor.g) + ", " + std::to_string(backgroundColor.b) + ", " +
                         std::to_string(backgroundColor.a) + ")");
}

void CommandBuffer::BeginSample(const std::string& name) { m_commands.push_back("BeginSample " + name); }
void CommandBuffer::EndSample(const std::string& name) { m_commands.push_back("EndSample " + name); }

void RenderContext::SetupCameraProperties(const engine::Camera* camera)
{
    m_steps.push_back("SetupCameraProperties " + CameraName(camera));
}

void RenderContext::ExecuteCommandBuffer(const CommandBuffer& buffer)
{
    for (const std::string& command : buffer.Commands())
        m_steps.push_back(buffer.Name() + ": " + command);
}

void RenderContext::DrawSkybox(const engine::Camera* camera) { m_steps.push_back("DrawSkybox " + CameraName(camera)); }

void MirelCameraRenderer::Render(RenderContext& context, engine::Camera* camera)
{
    m_context = &context;
    m_camera = camera;
    Setup();
    DrawVisibleGeometry();
    Submit();
}

void MirelCameraRenderer::Setup()
{
    m_context->SetupCameraProperties(m_camera.Get());
    m_buffer.ClearRenderTarget(true, true, engine::Color::Clear());
    m_buffer.BeginSample(kBufferName);
    ExecuteBuffer();
}

void MirelCameraRenderer::DrawVisibleGeometry() { m_context->DrawSkybox(m_camera.Get()); }

void MirelCameraRenderer::Submit() { m_buffer.EndSample(kBufferName); }

void MirelCameraRenderer::ExecuteBuffer()
{
    m_context->ExecuteCommandBuffer(m_buffer);
    m_buffer.Clear();
}

} // namespace korvane
