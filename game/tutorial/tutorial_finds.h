#pragma once
// What the tutorial turns on and off: the components of type T on objects active in the
// hierarchy, whether the component itself is enabled or not, so that what blocking disabled is
// found again when it is restored.

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"

namespace korvane {

template <class T> std::vector<T*> FindOnActiveObjects()
{
    std::vector<T*> found = engine::Object::FindObjectsOfType<T>(true);
    std::erase_if(found, [](const T* component) {
        const engine::GameObject* object = component->GetGameObject();
        return component->IsDestroyed() || !object || !object->ActiveInHierarchy();
    });
    return found;
}

} // namespace korvane
