// Tweens of a scroll view's normalised position. Each tween is bound to its scroll view: it dies
// with the view, and TweenManager::KillTarget(view) (or KillScrollTweens) ends it without
// completing, so its completion step does not run.
#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tween.h"

namespace engine {

class ScrollRect;

namespace ScrollTweens {

// From the position the view has when the tween starts to target, over duration seconds, with the
// tweening library's default ease unless one is set on the returned handle.
Tween DoNormalizedPos(ScrollRect* view, Vector2 target, float duration, bool snapping = false);
Tween DoHorizontalNormalizedPos(ScrollRect* view, float target, float duration, bool snapping = false);
Tween DoVerticalNormalizedPos(ScrollRect* view, float target, float duration, bool snapping = false);
// Kills the view's tweens (completing them first when asked); returns how many.
int KillScrollTweens(ScrollRect* view, bool complete = false);

} // namespace ScrollTweens

} // namespace engine
