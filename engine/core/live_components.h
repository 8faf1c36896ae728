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
    // The one list of the class, never freed: components may go after static destruction.
    static LiveComponents& Instance()
    {
        static auto* live = new LiveComponents();
        return *live;
    }

    void Add(T* component) { m_all.push_back(component); }
    void Remove(T* component) { std::erase(m_all, component); }

    // The active and enabled ones of a live scene object (or, with includeInactive, every one
    // still on a live scene object), in scene order.
    std::vector<T*> Find(bool includeInactive = false) const
    {
        std::vector<T*> out;
        FindInto(out, includeInactive);
        return out;
    }
    // The same answer into out (emptied first), for callers that keep their list between frames:
    // once the lists have grown, asking allocates nothing.
    void FindInto(std::vector<T*>& out, bool includeInactive = false) const
    {
        // Nothing the loop calls can ask again, so one kept scratch list serves every call.
        m_found.clear();
        for (T* component : m_all) {
            const GameObject* object = component->GetGameObject();
            if (!object || object->IsDestroyed() || (!includeInactive && !detail::IsComponentActive(component)))
                continue;
            const auto order = detail::SceneOrderOf(component);
            if (order.second < object->ComponentCount())
                m_found.emplace_back(order, component);
        }
        std::sort(m_found.begin(), m_found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        out.clear();
        for (const auto& entry : m_found)
            out.push_back(entry.second);
    }

private:
    std::vector<T*> m_all;
    mutable std::vector<std::pair<std::pair<std::uint32_t, std::uint32_t>, T*>> m_found;
};

} // namespace engine
