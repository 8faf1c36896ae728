/*
 * Tests screen points against the object's own RectTransform. A disabled or inactive mask accepts
 * every point, so it does not block input to its children, while an enabled one without a
 * RectTransform refuses all.
 */
#include "engine/ui/mask.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const
{
    if (!IsActiveAndEnabled())
        return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetComponent<RectTransform>(), screenPoint, eventCamera);
}

bool Mask::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const
{
    if (!IsActiveAndEnabled())
        return true;
    return RectTransformUtility::RectangleContainsScreenPoint(GetComponent<RectTransform>(), screenPoint, eventCamera);
}

} // namespace engine
