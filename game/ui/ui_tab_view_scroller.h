#pragma once
// UiTabViewScroller: the paged scroller of tab views. Its global Enable flag, set by the screen
// controller every frame, tells every pager whether it may move: false while the pointer selection
// holds a selectable that hooks input (a dice dragged out of the grid owns the touch).

namespace korvane {

class UiTabViewScroller {
public:
    static inline bool Enable = true;
};

} // namespace korvane
