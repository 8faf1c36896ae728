// LayoutRebuilder: runs the layout of rectangle trees. A rebuild walks the tree four times:
// horizontal layout sizes (children before parents), horizontal placement (parents before
// children, a self controller such as a content size fitter before the groups on its object),
// then the same two passes vertically, so heights may depend on the widths just set.
//
// Marked rectangles rebuild once at the end of the frame (the END_OF_FRAME phase, after the
// end-of-frame routines), from the outermost enclosing layout group. Groups whose laid-out
// children or size changed since their last rebuild are marked by the same step.
#pragma once

namespace engine {

class RectTransform;

class LayoutRebuilder {
public:
    // Queues the layout that rect belongs to for the end of this frame.
    static void MarkLayoutForRebuild(RectTransform* rect);
    // Lays out rect and everything under it now.
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Rebuilds what is queued (the end-of-frame step; callable by tests and tools).
    static void RebuildPending();
    static bool HasPending();
    // Registers the end-of-frame step (once).
    static void EnsureRegistered();
};

} // namespace engine
