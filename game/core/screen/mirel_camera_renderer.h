#pragma once
// The camera renderer of a custom render pipeline that the game does not use (it draws through the
// engine's own 2D pipeline). There is no pipeline to render into: the render context and the
// command buffer record the steps they are given and draw nothing.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/render/camera.h"

namespace korvane {

// A recorded list of rendering commands.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name) : m_name(std::move(name)) {}

    const std::string& Name() const { return m_name; }
    void ClearRenderTarget(bool clearDepth, bool clearColor, engine::Color backgroundColor);
    void BeginSample(const std::string& name);
    void EndSample(const std::string& name);
    void Clear() { m_commands.clear(); }
    const std::vector<std::string>& Commands() const { return m_commands; }

private:
    std::string m_name;
    std::vector<std::string> m_commands;
};

// What a render call is given: records what it was asked to do, in order.
class RenderContext {
public:
    void SetupCameraProperties(const engine::Camera* camera);
    // Records the buffer's commands as executed.
    void ExecuteCommandBuffer(const CommandBuffer& buffer);
    void DrawSkybox(const engine::Camera* camera);
    const std::vector<std::string>& Steps() const { return m_steps; }

private:
    std::vector<std::string> m_steps;
};

class MirelCameraRenderer {
public:
    static constexpr const char* kBufferName = "Render Camera";

    // Stores the context and the camera, then: camera set-up, clear of depth and colour to
    // transparent black, begin of the sample "Render Camera", the buffer executed and cleared;
    // the skybox; the end of the sample.
    void Render(RenderContext& context, engine::Camera* camera);

    const CommandBuffer& Buffer() const { return m_buffer; }
    RenderContext* Context() const { return m_context; }
    engine::Camera* GetCamera() const { return m_camera.Get(); }

private:
    void Setup();
    void DrawVisibleGeometry();
    void Submit();
    void ExecuteBuffer();

    CommandBuffer m_buffer{kBufferName};
    RenderContext* m_context = nullptr; // the context of the current call
    engine::Ref<engine::Camera> m_camera;
};

} // namespace korvane
