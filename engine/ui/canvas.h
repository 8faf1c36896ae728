// Canvas: the root of a UI tree. A root canvas spans the screen: on an overlay canvas one unit is
// one screen pixel divided by the scale factor (origin at the bottom-left corner of the screen);
// on a camera canvas it spans the camera's viewport at PlaneDistance in front of the camera. A
// camera canvas without a camera behaves as an overlay. Nested canvases only matter for sorting
// when they override it. Higher sorting orders draw on top (and are hit first).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"

namespace engine {

class RectTransform;

enum class ERenderMode { SCREEN_SPACE_OVERLAY, SCREEN_SPACE_CAMERA, WORLD_SPACE };

class Canvas : public Behaviour {
public:
    // Every live Canvas of the scene, as FindObjectsOfType<Canvas>(includeInactive) gives them.
    static std::vector<Canvas*> FindAll(bool includeInactive = false);
    static void FindAllInto(std::vector<Canvas*>& out, bool includeInactive = false);
    ~Canvas() override;

    // Adds the object's RectTransform when it has none.
    Canvas();

    ERenderMode RenderMode() const { return m_renderMode; }
    void SetRenderMode(ERenderMode mode) { m_renderMode = mode; }
    Camera* WorldCamera() const { return m_camera.Get(); }
    void SetWorldCamera(Camera* camera) { m_camera = camera; }
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // A nested canvas sorts by its own order only when this is set.
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool value) { m_overrideSorting = value; }
    // World units in front of the camera (camera canvases).
    float PlaneDistance() const { return m_planeDistance; }
    void SetPlaneDistance(float distance) { m_planeDistance = distance; }
    // Screen pixels per canvas unit (a canvas scaler sets it; 1 by default).
    float ScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor) { m_scaleFactor = factor > 0.0f ? factor : 1.0f; }

    bool IsRootCanvas() const;
    // The outermost canvas above (or this one).
    Canvas* RootCanvas() const;
    // The order graphics under this canvas sort by: its own when root or overriding, else its parent canvas's.
    int EffectiveSortingOrder() const;
    // The camera events on this canvas are converted with: nullptr for overlay.
    const Camera* EventCamera() const;

    // Places a root canvas over the screen or camera (the UI does this every frame).
    void UpdateRootRect();

protected:
    void Awake() override;

private:
    ERenderMode m_renderMode = ERenderMode::SCREEN_SPACE_OVERLAY;
    Ref<Camera> m_camera;
    int m_sortingOrder = 0;
    bool m_overrideSorting = false;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
};

} // namespace engine
