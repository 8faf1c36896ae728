#pragma once
// UiComponent: the base of the game's UI components (popups, canvases, tabs, detectors). It
// keeps its rectangle, looked up on first read, and lists the objects its template wires it to,
// so a template check can tell a broken wiring from a good one.

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace engine {
class RectTransform;
} // namespace engine

namespace korvane {

class UiComponent : public engine::Behaviour {
public:
    using References = std::vector<std::pair<std::string_view, const engine::Object*>>;

    // The rectangle of the object (added when it has none), kept after the first read.
    engine::RectTransform* GetRectTransform() const;
    // The objects the template must have wired in (none or destroyed ones read as nullptr).
    virtual void CollectReferences(References& out) const { (void)out; }

private:
    mutable engine::Ref<engine::RectTransform> m_rect;
};

} // namespace korvane
