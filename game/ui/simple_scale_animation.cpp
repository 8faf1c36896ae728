/*
 * Starts an endless tween between the object's scale at Start and ScaleMax, and stores the handle
 * that OnDestroy kills.
 */
#include "game/ui/simple_scale_animation.h"

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_manager.h"

namespace korvane {

void SimpleScaleAnimation::Start()
{
    engine::Transform* transform = GetTransform();
    startScale = transform->LocalScale();
    // The callbacks capture this handle by value, so once the transform is destroyed a tick reads
    // One and writes nothing.
    engine::Ref<engine::Transform> target(transform);
    // From scale 1 to a ScaleMax of 1.2, the peak comes at 0.5 s and the start scale returns at 1
    // s.
    m_tween = engine::TweenManager::Default()
                  .To<engine::Vector3>([target] { return target ? target->LocalScale() : engine::Vector3::One(); },
                                       [target](engine::Vector3 scale) {
                                           if (target)
                                               target->SetLocalScale(scale);
                                       },
                                       ScaleMax, kHalfPeriodSeconds)
                  .SetLoops(-1, engine::ELoopType::YOYO)
                  .SetTarget(this)
                  .SetLink(this);
}

} // namespace korvane
