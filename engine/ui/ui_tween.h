// Tween shortcuts for UI objects on the default tween manager (stepped after routines). Each
// targets the object it animates (KillTarget / RewindTarget with that pointer reach it), dies
// without completing once the object is destroyed, and reads its start value when it starts.
// A null object gives an empty handle.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

Tween TweenAnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
Tween TweenAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tween TweenAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping = false);
Tween TweenSizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping = false);
Tween TweenFillAmount(Image* image, float endValue, float duration);
Tween TweenColor(Graphic* graphic, Color endValue, float duration);
// The colour's alpha only.
Tween TweenFade(Graphic* graphic, float endAlpha, float duration);
Tween TweenFade(CanvasGroup* group, float endAlpha, float duration);

} // namespace engine
