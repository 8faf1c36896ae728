// The world position of a transform without the recursion of Transform::Position: the same
// steps in the same order (each parent's scale, rotation, then offset, innermost first), so the
// result is the same to the bit, in one loop that skips identity scales and rotations. The actor
// picker reads every registered body's position this way; a monster's body sits three levels
// down (under its controller's actor root, under the spawn controller).
#pragma once

#include "engine/core/transform.h"

namespace korvane {

inline engine::Vector3 WorldPositionOf(const engine::Transform* transform)
{
    engine::Vector3 p = transform->LocalPosition();
    for (const engine::Transform* parent = transform->Parent(); parent; parent = parent->Parent()) {
        const engine::Vector3 scale = parent->LocalScale();
        if (scale.x != 1.0f || scale.y != 1.0f || scale.z != 1.0f)
            p = engine::Vector3::Scale(scale, p);
        const engine::Quaternion rotation = parent->LocalRotation();
        if (rotation.x != 0.0f || rotation.y != 0.0f || rotation.z != 0.0f || rotation.w != 1.0f)
            p = rotation * p;
        p = p + parent->LocalPosition();
    }
    return p;
}

} // namespace korvane
