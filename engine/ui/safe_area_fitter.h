// SafeAreaFitter: keeps its rectangle over the screen's safe area (the part without notches and
// rounded corners) by anchoring it to the safe area's fraction of the screen, with no offsets.
// Meant for a full-screen child of a root canvas. It follows changes of the safe area or the
// screen size every frame.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"

namespace engine {

class SafeAreaFitter : public Behaviour {
public:
    // Applies the current safe area now.
    void Refresh();
    // The safe area last applied, in pixels.
    Rect AppliedSafeArea() const { return m_applied; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Rect m_applied;
    Vector2 m_screen;
};

} // namespace engine
