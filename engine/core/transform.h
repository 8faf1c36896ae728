// Transform: the place of a game object in the hierarchy (parent, ordered children) and in space.
// Every game object has exactly one, created with it.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace engine {

class Transform final : public Component {
public:
    Transform* Parent() const { return m_parent; }
    // Moves this object under parent (nullptr: to the root). Refused for a destroyed object or
    // parent, and for a parent inside this object's own subtree. Activation follows the new
    // parent's state at once.
    void SetParent(Transform* parent);
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself as well

    std::size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return m_children; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves every child to the root.
    void DetachChildren();
    // A descendant by a relative path of names ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;

private:
    friend struct detail::CoreAccess;
    friend class GameObject;
    Transform() = default;

    void AttachTo(Transform* parent);

    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
};

} // namespace engine

#include "engine/core/game_object.h"
