// Clipping of UI drawing by masks. A graphic is drawn only inside the rectangles of the enabled
// masks above it (RectMask2D, and Mask, whose stencil clipping the headless model takes as its
// rectangle), up to the first canvas that overrides sorting. Raycasts are clipped the same way by
// the masks' raycast filters (engine/ui/mask.h). Rectangles are axis-aligned in world units (screen
// pixels on an overlay canvas); a rotated mask clips to its bounding box.
#pragma once

#include <optional>

#include "engine/math/rect.h"

namespace engine {

class Graphic;
class RectTransform;
class Transform;

namespace Clipping {

// The world-space bounding box of a rectangle.
Rect WorldRect(const RectTransform* rect);
// The intersection of the mask rectangles above (and on) the graphic; nothing when no mask clips it.
std::optional<Rect> ClipRect(const Graphic* graphic);
// The same for whatever else an object under a canvas draws (a sprite inside a cell).
std::optional<Rect> ClipRectAt(const Transform* node);
// The part of the graphic that is drawn (its world box cut by its clip rect); empty when none.
Rect VisibleRect(const Graphic* graphic);
// Whether anything of the graphic is drawn: active and enabled, drawing geometry, not the hidden
// graphic of a Mask that does not show it, visible alpha, and not clipped away entirely.
bool IsDrawn(const Graphic* graphic);

} // namespace Clipping

} // namespace engine
