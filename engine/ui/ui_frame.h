// The UI's places in the frame; not for game code.
#pragma once

namespace engine::ui_detail {

// Registers (once) the UI's input-stage step (rectangles refreshed, then the current event system
// dispatches the frame's pointer events) and its pre-present rectangle refresh.
void EnsureRegistered();
// Places every root canvas and refreshes every rectangle under it, parents first.
void RefreshAllRects();

} // namespace engine::ui_detail
