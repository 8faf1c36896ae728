// Component: a part of a game object (its Transform, behaviours, later renderers, colliders...).
// Created only through GameObject::AddComponent and owned by its game object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
public:
    // The owning game object; already set inside the component's constructor.
    GameObject* GetGameObject() const { return m_gameObject; }
    Transform* GetTransform() const;

    // The game object's name and tag.
    const std::string& Name() const;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on the game object.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

protected:
    Component();

private:
    friend struct detail::CoreAccess;
    friend class Behaviour;
    GameObject* m_gameObject = nullptr;
    bool m_isBehaviour = false; // tells the engine's walks a behaviour without a dynamic_cast
};

} // namespace engine

// Transform, then GameObject with the template bodies of the calls above.
#include "engine/core/transform.h"
