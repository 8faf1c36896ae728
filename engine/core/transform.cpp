#include "engine/core/transform.h"

#include <algorithm>

#include "engine/core/core_internal.h"

namespace engine {

using detail::CoreAccess;

void Transform::AttachTo(Transform* parent)
{
    if (m_parent) {
        std::vector<Transform*>& siblings = m_parent->m_children;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    }
    m_parent = parent;
    if (parent)
        parent->m_children.push_back(this);
    GameObject* object = GetGameObject();
    const bool parentActive = !parent || parent->GetGameObject()->ActiveInHierarchy();
    if (CoreAccess::PropagateActive(object, parentActive))
        CoreAccess::SyncSubtree(object);
}

void Transform::SetParent(Transform* parent)
{
    if (parent == m_parent)
        return;
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        Log::Error("SetParent refused for '" + Name() + "': a destroyed object cannot be moved or take children");
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent refused for '" + Name() + "': the new parent is inside its own subtree");
        return;
    }
    AttachTo(parent);
}

Transform* Transform::Root() const
{
    const Transform* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* node = this; node; node = node->m_parent)
        if (node == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!m_parent || IsDestroyed())
        return IsDestroyed() ? -1 : 0; // roots: order among roots is creation order
    const std::vector<Transform*>& siblings = m_parent->m_children;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_parent || IsDestroyed())
        return;
    std::vector<Transform*>& siblings = m_parent->m_children;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(clamped), this);
}

void Transform::SetAsLastSibling()
{
    if (m_parent)
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

void Transform::DetachChildren()
{
    while (!m_children.empty())
        m_children.back()->SetParent(nullptr);
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children)
            if (child->Name() == segment) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
