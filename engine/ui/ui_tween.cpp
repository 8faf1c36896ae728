/*
 * Builds each UI tween from a small getter and setter pair handed to On, which wraps them in a
 * handle to the object and starts them on the default manager. The shortcuts differ only in the
 * property they read and write, and the position and size ones also pass on the snapping flag.
 */
#include "engine/ui/ui_tween.h"

#include "engine/core/ref.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// Getter and setter through a handle, so a destroyed object is never touched (also inside sequences).
template <class O, class T, class Get, class Set> Tween On(O* object, Get get, Set set, T endValue, float duration)
{
    // A null or already destroyed object creates no tween, and the caller gets a default Tween.
    if (!object || object->IsDestroyed())
        return {};
    const Ref<O> ref(object);
    Tween tween = TweenManager::Default().To<T>(
        [ref, get]() -> T {
            O* o = ref.Get();
            // Once the object is gone the getter yields a default value and the setter does
            // nothing.
            return o ? get(*o) : T{};
        },
        [ref, set](T value) {
            if (O* o = ref.Get())
                set(*o, value);
        },
        endValue, duration);
    // The target lets the tween be found by object pointer; the link ends it with the object.
    return tween.SetTarget(object).SetLink(object);
}

} // namespace

Tween TweenAnchorPos(RectTransform* rect, Vector2 endValue, float duration, bool snapping)
{
    return On(
               rect, [](RectTransform& r) { return r.AnchoredPosition(); },
               [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, endValue, duration)
        .SetSnapping(snapping);
}

Tween TweenAnchorPosX(RectTransform* rect, float endValue, float duration, bool snapping)
{
    return On(
               rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
               [](RectTransform& r, float x) {
                   // The position is read again on every write and only x is replaced, so a
                   // TweenAnchorPosY can run on the same rectangle. With the position at (10, 50),
                   // writing x = 12 gives (12, 50), whatever moved y to 50.
                   Vector2 p = r.AnchoredPosition();
                   p.x = x;
                   r.SetAnchoredPosition(p);
               },
               endValue, duration)
        .SetSnapping(snapping);
}

Tween TweenAnchorPosY(RectTransform* rect, float endValue, float duration, bool snapping)
{
    return On(
               rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
               [](RectTransform& r, float y) {
                   // Mirrors the x version: x keeps its current value, not the one it had when the
                   // tween started.
                   Vector2 p = r.AnchoredPosition();
                   p.y = y;
                   r.SetAnchoredPosition(p);
               },
               endValue, duration)
        .SetSnapping(snapping);
}

Tween TweenSizeDelta(RectTransform* rect, Vector2 endValue, float duration, bool snapping)
{
    return On(
               rect, [](RectTransform& r) { return r.SizeDelta(); },
               [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, endValue, duration)
        .SetSnapping(snapping);
}

Tween TweenFillAmount(Image* image, float endValue, float duration)
{
    return On(
        image, [](Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, endValue,
        duration);
}

// Writes all four channels, alpha included, so a TweenFade running on the same graphic competes
// with it for the alpha.
Tween TweenColor(Graphic* graphic, Color endValue, float duration)
{
    return On(
        graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, Color c) { g.SetColor(c); }, endValue,
        duration);
}

Tween TweenFade(Graphic* graphic, float endAlpha, float duration)
{
    return On(
        graphic, [](Graphic& g) { return g.GetColor().a; }, [](Graphic& g, float a) { g.SetAlpha(a); }, endAlpha,
        duration);
}

// Animates the group's own alpha and leaves the colours of the graphics alone.
Tween TweenFade(CanvasGroup* group, float endAlpha, float duration)
{
    return On(
        group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float a) { g.SetAlpha(a); }, endAlpha,
        duration);
}

} // namespace engine
