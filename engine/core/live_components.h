// Every live component of one class, kept by the class's constructor and destructor, for the
// classes the frame looks for by scan each frame (canvases, layout groups, raycasters): Find()
// answers what Object::FindObjectsOfType<T>() would, in the same order, without walking every
// object of the scene.
#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

namespace detail {
// A component's place in a scene walk: its object's place in the scene, then its own on the object.
std::pair<std::uint32_t, std::uint32_t> SceneOrderOf(const Component* component);
} // namespace detail

template <class T> class LiveComponents {
public:
    void Add(T* component) { m_all.push_back(component); }
    void Remove(T* component) { std::erase(m_all, component); }

    // The active and enabled ones of a live scene object (or, with includeInactive, every one
    // still on a live scene object), in scene order.
    std::vector<T*> Find(bool includeInactive = false) const
    {
        std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, T*>> found;
        for (T* component : m_all) {
            const GameObject* object = component->GetGameObject();
            if (!object || object->IsDestroyed() || (!includeInactive && !detail::IsComponentActive(component)))
                continue;
            const auto order = detail::SceneOrderOf(component);
            if (order.second < object->ComponentCount())
                found.emplace_back(order, component);
        }
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T*> out;
        out.reserve(found.size());
        for (const auto& entry : found)
            out.push_back(entry.second);
        return out;
    }

private:
    std::vector<T*> m_all;
};

} // namespace engine
