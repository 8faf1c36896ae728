// Presenters show the frame to the player. The frame reads every attached presenter once, at its
// present step (after LateUpdate and the camera placement, with every UI rectangle refreshed, before
// the end-of-frame routines and layout rebuilds), so a presenter sees the state the frame settled on.
// Presenters only read the scene and UI model; input and quit requests they take from a window go
// through the input driver and Application like any other platform event.
#pragma once

#include "engine/core/frame_systems.h"

namespace engine {

class IPresenter {
public:
    virtual ~IPresenter() = default;
    // Once per frame, at the present step.
    virtual void Present() = 0;
};

// Shows nothing: the presenter of runs that need none.
class NullPresenter final : public IPresenter {
public:
    void Present() override {}
};

// Keeps a presenter attached to the frame while it lives; presenters attached earlier are read
// first. The presenter must outlive the attachment.
class PresenterAttachment {
public:
    PresenterAttachment() = default;
    explicit PresenterAttachment(IPresenter& presenter);
    void Reset() { m_system.Reset(); }

private:
    ScopedFrameSystem m_system;
};

} // namespace engine
