// Camera: a view of the scene, orthographic by default, drawn into a viewport rectangle of the
// screen. It looks along its transform's forward axis (+z); its tag "MainCamera" makes it the main
// camera. Conversions follow the usual conventions: viewport coordinates are 0..1 across the
// camera's viewport, screen coordinates are pixels from the screen's bottom-left corner, and the z
// of a screen or viewport point is the distance in world units in front of the camera.
//
// A base camera may carry a stack of overlay cameras that draw over it, in stack order, into its
// viewport (a tutorial's camera goes on the main camera's stack while it shows).
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/ref.h"

#include "engine/core/behaviour.h"
#include "engine/core/layer_mask.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/rect.h"
#include "engine/math/vector.h"

namespace engine {

enum class ECameraRenderType { BASE, OVERLAY };

class Camera : public Behaviour {
public:
    static constexpr const char* kMainCameraTag = "MainCamera";

    Camera();
    ~Camera() override;

    // The first active and enabled camera tagged "MainCamera" (in creation order), or nullptr.
    static Camera* Main();
    // Every active and enabled camera, by ascending Depth (creation order among equals).
    static std::vector<Camera*> AllCameras();
    // The same into the caller's list, which keeps its storage from call to call.
    static void AllCamerasInto(std::vector<Camera*>& out);
    // The first active and enabled camera whose tag equals tag, or nullptr.
    static Camera* FindWithTag(std::string_view tag);

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic)
    {
        m_orthographic = orthographic;
        m_view.settingsKnown = false;
    }
    // Half the view's height in world units (orthographic).
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size)
    {
        m_orthographicSize = size;
        m_view.settingsKnown = false;
    }
    // Vertical field of view in degrees (perspective).
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees)
    {
        m_fieldOfView = degrees;
        m_view.settingsKnown = false;
    }
    float NearClipPlane() const { return m_near; }
    void SetNearClipPlane(float distance) { m_near = distance; }
    float FarClipPlane() const { return m_far; }
    void SetFarClipPlane(float distance) { m_far = distance; }

    // Normalised viewport rectangle on the screen ((0, 0, 1, 1): the whole screen); each edge is
    // clamped to 0..1 when read into pixels.
    Rect ViewportRect() const { return m_rect; }
    void SetViewportRect(Rect rect)
    {
        m_rect = rect;
        m_view.settingsKnown = false;
    }
    // The viewport in screen pixels.
    Rect PixelRect() const;
    int PixelWidth() const;
    int PixelHeight() const;
    // Width over height of the viewport.
    float Aspect() const;

    // Layers this camera draws (all by default).
    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    // Draw order among cameras: higher draws later (on top).
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    Color BackgroundColor() const { return m_background; }
    void SetBackgroundColor(Color color) { m_background = color; }

    ECameraRenderType RenderType() const { return m_renderType; }
    void SetRenderType(ECameraRenderType type) { m_renderType = type; }
    // The live cameras of the overlay stack, in drawing order (destroyed ones are dropped).
    std::vector<Camera*> CameraStack() const;
    bool StackContains(const Camera* camera) const;
    // Appends an overlay camera; false for nullptr, this camera, a camera already stacked or one
    // that is not of the OVERLAY render type.
    bool AddToStack(Camera* camera);
    // false when the camera was not on the stack.
    bool RemoveFromStack(const Camera* camera);

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;

private:
    // What the point conversions derive from the settings, the screen size and the transform's
    // rotation. Monsters ask for a screen point each frame, about a thousand at a time, and these
    // seldom change: each part is kept until one of its inputs differs (setters forget the
    // settings part; the screen size and the rotation are compared bit for bit at each use, as
    // neither tells the camera when it changes).
    struct ViewCache {
        bool settingsKnown = false;
        int screenWidth = 0;
        int screenHeight = 0;
        Rect pixels;
        float aspect = 1.0f;
        float tanHalfFov = 0.0f;
        bool inverseKnown = false;
        std::uint32_t rotationBits[4] = {};
        Quaternion inverseRotation;
    };
    // The cache with its settings part (pixel rect, aspect, field of view) up to date.
    const ViewCache& View() const;
    Quaternion InverseRotation(Quaternion rotation) const;
    Vector3 ToViewport(const ViewCache& view, Vector3 world) const;

    bool m_orthographic = true;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    Rect m_rect{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask m_cullingMask{0xFFFFFFFFu};
    float m_depth = 0.0f;
    Color m_background{0.19f, 0.3f, 0.47f, 0.0f};
    ECameraRenderType m_renderType = ECameraRenderType::BASE;
    std::vector<Ref<Camera>> m_stack;
    mutable ViewCache m_view;
};

} // namespace engine
