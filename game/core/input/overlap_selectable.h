// IOverlapSelectable: what the pointer selector (InputSelectController) can pick up, hover and drop
// on. The formation editor's grid slots implement it.
#pragma once

namespace engine {
class Transform;
}

namespace korvane {

class IOverlapSelectable {
public:
    virtual ~IOverlapSelectable() = default;
    // true: this object became the held selection; false: it lost it, or the pointer left it.
    virtual void OnSelected(bool select) = 0;
    // The pointer is over this object while a hold runs; held may be nullptr.
    virtual void OnOverlapped(IOverlapSelectable* held, engine::Transform* ghost) = 0;
    // The pointer was released over this object while held was selected (held may be this object).
    virtual void OnDropped(IOverlapSelectable* held) = 0;
    // A drag image for this object (the selector takes ownership of its object), or nullptr.
    virtual engine::Transform* GetGhost() = 0;
    // Drops any pending interaction.
    virtual void Clear() = 0;
    virtual bool IsLock() const = 0;
    // Whether holding this object captures pointer input (scroll views and drag detectors stand down).
    virtual bool HookInput() const = 0;
};

} // namespace korvane
