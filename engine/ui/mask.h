// Clipping: RectMask2D clips its children to its own rectangle; Mask clips them to its graphic's
// rectangle (optionally not drawing that graphic). For raycasts both refuse points outside.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class RectMask2D : public Behaviour, public ICanvasRaycastFilter {
public:
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;
};

class Mask : public Behaviour, public ICanvasRaycastFilter {
public:
    bool ShowMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool show) { m_showMaskGraphic = show; }
    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

private:
    bool m_showMaskGraphic = true;
};

} // namespace engine
