/*
 * Works out which part of a UI object survives the masks above it. World boxes come from the
 * rectangles' corners, ClipRectAt walks up the hierarchy intersecting the boxes of active masks,
 * and VisibleRect and IsDrawn cut the graphic's own box by that result. No state is kept, so each
 * query walks the ancestors again. An absent clip means unclipped, while a clip of zero size means
 * fully hidden.
 */
#include "engine/ui/clipping.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_transform.h"

namespace engine::Clipping {
namespace {

Rect Intersect(const Rect& a, const Rect& b)
{
    const float xMin = Mathf::Max(a.XMin(), b.XMin());
    const float yMin = Mathf::Max(a.YMin(), b.YMin());
    // The upper edge is never allowed below the lower one, so boxes that do not meet give a zero
    // size instead of a negative one: x ranges 0..10 and 20..30 give xMin 20 and xMax 20.
    const float xMax = Mathf::Max(xMin, Mathf::Min(a.XMax(), b.XMax()));
    const float yMax = Mathf::Max(yMin, Mathf::Min(a.YMax(), b.YMax()));
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

} // namespace

Rect WorldRect(const RectTransform* rect)
{
    if (!rect)
        return {};
    float xMin = std::numeric_limits<float>::max(), yMin = xMin;
    // The negated maximum is needed because numeric_limits<float>::min() is the smallest positive
    // value, which would be wrong for corners at negative coordinates.
    float xMax = -std::numeric_limits<float>::max(), yMax = xMax;
    for (const Vector3& c : rect->WorldCorners()) {
        xMin = Mathf::Min(xMin, c.x);
        yMin = Mathf::Min(yMin, c.y);
        xMax = Mathf::Max(xMax, c.x);
        yMax = Mathf::Max(yMax, c.y);
    }
    return Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

namespace {

// Whether one of the object's components of type T is active and enabled (asked every frame of
// every drawn graphic's ancestors, so without a list).
template <class T> bool AnyActiveAndEnabled(const GameObject* object)
{
    for (std::size_t i = 0, n = object->ComponentCount(); i < n; ++i)
        if (const auto* match = dynamic_cast<const T*>(object->ComponentAt(i)); match && match->IsActiveAndEnabled())
            return true;
    return false;
}

} // namespace

std::optional<Rect> ClipRect(const Graphic* graphic)
{
    if (!graphic)
        return std::nullopt;
    return ClipRectAt(graphic->GetTransform());
}

std::optional<Rect> ClipRectAt(const Transform* node)
{
    std::optional<Rect> clip;
    // A mask clips its descendants; a Mask's own graphic is drawn unclipped by itself.
    for (const Transform* t = node; t; t = t->Parent()) {
        const GameObject* object = t->GetGameObject();
        const bool self = t == node;
        const bool masks = AnyActiveAndEnabled<RectMask2D>(object) || (!self && AnyActiveAndEnabled<Mask>(object));
        if (masks) {
            const Rect r = WorldRect(object->GetComponent<RectTransform>());
            clip = clip ? Intersect(*clip, r) : r;
        }
        // Tested after this object's own masks, so a mask on the overriding canvas still clips
        // while masks further up do not.
        if (const Canvas* canvas = object->GetComponent<Canvas>(); canvas && canvas->OverrideSorting())
            break;
    }
    return clip;
}

Rect VisibleRect(const Graphic* graphic)
{
    if (!graphic)
        return {};
    const Rect own = WorldRect(graphic->GetRectTransform());
    const std::optional<Rect> clip = ClipRect(graphic);
    return clip ? Intersect(own, *clip) : own;
}

bool IsDrawn(const Graphic* graphic)
{
    if (!graphic || !graphic->IsActiveAndEnabled() || !graphic->DrawsGeometry())
        return false;
    if (const Mask* mask = graphic->GetComponent<Mask>();
        mask && mask->IsActiveAndEnabled() && !mask->ShowMaskGraphic())
        return false;
    if (graphic->DisplayedColor().a <= 0.0f)
        return false;
    // The walk up the hierarchy comes last, after the cheaper tests have ruled out what they can.
    const Rect visible = VisibleRect(graphic);
    return visible.width > 0.0f && visible.height > 0.0f;
}

} // namespace engine::Clipping
