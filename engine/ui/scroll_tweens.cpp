/*
 * Builds tweens that drive a scroll view's normalised position, on both axes or on one, through
 * the default tween manager. Each tween reads the position through a getter and writes it back
 * through the view's own setter, which also stops the view's motion along the axis written. A null
 * view yields an empty handle, or a kill count of 0.
 */
#include "engine/ui/scroll_tweens.h"

#include "engine/core/ref.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/scroll_rect.h"

namespace engine::ScrollTweens {

Tween DoNormalizedPos(ScrollRect* view, Vector2 target, float duration, bool snapping)
{
    if (!view)
        return {};
    // The lambdas can outlive the caller's pointer, so they hold a Ref and test it on each call:
    // with the view gone the getter gives zero and the setter does nothing.
    const Ref<ScrollRect> self(view);
    return TweenManager::Default()
        .To<Vector2>([self] { return self ? self->NormalizedPosition() : Vector2::Zero(); },
                     [self](Vector2 value) {
                         if (self)
                             self->SetNormalizedPosition(value);
                     },
                     target, duration)
        .SetSnapping(snapping)
        .SetTarget(view)
        .SetLink(view);
}

Tween DoHorizontalNormalizedPos(ScrollRect* view, float target, float duration, bool snapping)
{
    if (!view)
        return {};
    const Ref<ScrollRect> self(view);
    // Only x is written, so a vertical tween or inertia along y can run beside this one.
    return TweenManager::Default()
        .To<float>([self] { return self ? self->HorizontalNormalizedPosition() : 0.0f; },
                   [self](float value) {
                       if (self)
                           self->SetHorizontalNormalizedPosition(value);
                   },
                   target, duration)
        .SetSnapping(snapping)
        .SetTarget(view)
        .SetLink(view);
}

Tween DoVerticalNormalizedPos(ScrollRect* view, float target, float duration, bool snapping)
{
    if (!view)
        return {};
    const Ref<ScrollRect> self(view);
    return TweenManager::Default()
        .To<float>([self] { return self ? self->VerticalNormalizedPosition() : 0.0f; },
                   [self](float value) {
                       if (self)
                           self->SetVerticalNormalizedPosition(value);
                   },
                   target, duration)
        .SetSnapping(snapping)
        .SetTarget(view)
        .SetLink(view);
}

int KillScrollTweens(ScrollRect* view, bool complete)
{
    return view ? TweenManager::Default().KillTarget(view, complete) : 0;
}

} // namespace engine::ScrollTweens
