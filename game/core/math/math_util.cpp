#include "game/core/math/math_util.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

namespace korvane {

engine::Vector2 MathUtil::ConvertWorldToAnchored(const engine::Camera* camera, const engine::RectTransform* target)
{
    if (target == nullptr)
        return engine::Vector2::Zero();
    target->Refresh(); // the transform follows the anchored position lazily
    const engine::Transform* transform = target->GetTransform();
    const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(camera, transform->Position());
    const engine::Vector3 local = transform->InverseTransformPoint(engine::Vector3(screen.x, screen.y, 0.0f));
    return {local.x, local.y};
}

} // namespace korvane
