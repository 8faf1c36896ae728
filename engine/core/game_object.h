// GameObject: a named node of the scene with an active flag, a layer, a tag, a Transform and
// components. The engine owns every game object (GameObject::Create); game code destroys them
// with Object::Destroy and holds Ref<GameObject> across frames.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/kept_name.h"
#include "engine/core/pooled.h"
#include "engine/core/transform.h"

namespace engine {

class Behaviour;

// A game object's components, its Transform first; the storage comes from the pool of scene parts.
using ComponentList = PooledVector<std::unique_ptr<Component>>;

namespace detail {
// Internals the templates below need; not for game code.
inline constexpr std::uint8_t kFixedUpdate = 1;
inline constexpr std::uint8_t kUpdate = 2;
inline constexpr std::uint8_t kLateUpdate = 4;
inline constexpr std::uint8_t kAllFrameCallbacks = kFixedUpdate | kUpdate | kLateUpdate;
template <class T> std::uint8_t CallbackMaskOf(); // in behaviour.h
// frameCallbacks: which of FixedUpdate, Update, LateUpdate a behaviour's class overrides.
void AttachComponent(GameObject* owner, std::unique_ptr<Component> component, std::uint8_t frameCallbacks);
void LogRefusedAdd(const GameObject* owner);
bool IsComponentActive(const Component* component);
std::size_t ObjectSlotCount();
GameObject* ObjectAt(std::size_t slot); // nullptr for a destroyed one

inline constexpr std::ptrdiff_t kNotConvertible = PTRDIFF_MIN;

// Where T sits in a component of that class, or kNotConvertible.
template <class T> std::ptrdiff_t ComponentCastOffset(Component* component, const std::type_info* type, char* whole)
{
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    if (auto found = offsets.find(type); found != offsets.end())
        return found->second;
    T* match = dynamic_cast<T*>(component);
    const std::ptrdiff_t offset = match ? reinterpret_cast<char*>(match) - whole : kNotConvertible;
    offsets.emplace(type, offset);
    return offset;
}

// dynamic_cast<T*> of a component, remembered per component class: whether an object of a
// class converts to T and where its T part sits never change (components use no virtual bases),
// and the scene's look-ups ask the same few classes the same question thousands of times a frame.
template <class T> T* ComponentCast(Component* component)
{
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        if (!component)
            return nullptr;
        // The classes met lately, by their type's address, in front of the map: a look-up walks
        // the same few classes over and over, and a hit costs a compare instead of a hash. Type
        // records lie at regular strides, so the address is mixed (Fibonacci hashing) before it
        // picks a slot; with its plain low bits, two busy classes could share one and evict each
        // other on every call, depending on where the linker put them.
        struct Recent {
            const std::type_info* type = nullptr;
            std::ptrdiff_t offset = 0;
        };
        constexpr unsigned kSlotBits = 5;
        static std::array<Recent, std::size_t{1} << kSlotBits> recent{};
        auto* whole = static_cast<char*>(dynamic_cast<void*>(component));
        const std::type_info* type = &typeid(*component);
        const std::uint64_t mixed =
            static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(type)) * 0x9E3779B97F4A7C15ull;
        Recent& slot = recent[static_cast<std::size_t>(mixed >> (64 - kSlotBits))];
        if (slot.type != type)
            slot = Recent{type, ComponentCastOffset<T>(component, type, whole)};
        return slot.offset == kNotConvertible ? nullptr : reinterpret_cast<T*>(whole + slot.offset);
    }
}

// While alive, a component under construction finds its game object through GetGameObject().
class ConstructingScope {
public:
    explicit ConstructingScope(GameObject* owner);
    ~ConstructingScope();
    ConstructingScope(const ConstructingScope&) = delete;
    ConstructingScope& operator=(const ConstructingScope&) = delete;

private:
    GameObject* m_previous;
};
} // namespace detail

class GameObject final : public Object {
public:
    // A new active root object in the loaded scene (see ActivationBatch for scene building).
    static GameObject* Create(std::string name = "GameObject");
    // A new object under parent (nullptr: at the root); its activity follows the parent's.
    static GameObject* Create(std::string name, Transform* parent);
    // As Create, with a transform of a class derived from Transform (default-constructible).
    template <class TTransform> static GameObject* CreateWithTransform(std::string name, Transform* parent = nullptr);
    // As Create, sharing a kept name's text: builders of pooled copies use it.
    static GameObject* Create(KeptName name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& Name() const { return m_keptName ? *m_keptName : m_name; }
    void SetName(std::string name)
    {
        m_name = std::move(name);
        m_keptName = nullptr;
    }

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    // Where ActiveInHierarchy reads from, for walks that fetch its line ahead (an address only).
    const void* ActivityAddress() const { return &m_activeInHierarchy; }
    // Activating runs Awake (the first time) and OnEnable of the hierarchy's behaviours, parents
    // first; deactivating runs OnDisable and stops their routines.
    void SetActive(bool active);

    // 0..31; see LayerMask for the named layers.
    int Layer() const { return m_layer; }
    void SetLayer(int layer);
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return m_tag == tag; }
    bool IsStatic() const { return m_static; }
    void SetStatic(bool isStatic) { m_static = isStatic; }
    // Whether the root of this object's hierarchy survives scene loads.
    bool IsKeptAcrossLoads() const;

    Transform* GetTransform() const { return m_transform; }

    // Adds a component constructed from args. Awake runs before this returns when the object is
    // active (and OnEnable when the component is enabled too); on an inactive object they wait
    // for its activation. Returns nullptr on a destroyed object.
    template <class T, class... Args> T* AddComponent(Args&&... args);

    // Lookups by class or interface (dynamic_cast), in component order.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    // This object first, then its descendants depth-first in sibling order; inactive objects
    // are skipped unless asked for.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // This object first, then its ancestors.
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;

    std::size_t ComponentCount() const { return m_components.size(); }
    // Changes whenever a component is added to or removed from this object, and no two objects
    // ever share one: a cache of what an object's components answer stays right while the object
    // pointer and this stamp are both unchanged.
    std::uint64_t ComponentStamp() const { return m_componentStamp; }
    Component* ComponentAt(std::size_t index) const
    {
        return index < m_components.size() ? m_components[index].get() : nullptr;
    }

    // The first active object by name, or by hierarchy path when the text holds '/'
    // ("Canvas/Popup/Title"; a leading '/' anchors the path at a root object).
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend struct detail::CoreAccess;
    explicit GameObject(std::string name);
    static GameObject* CreateImpl(std::string name, Transform* parent, Transform* (*makeTransform)(),
                                  const std::string* keptName = nullptr);

    template <class T> void CollectInChildren(const Transform* node, bool includeInactive, std::vector<T*>& out) const;
    template <class T> static T* FirstInChildren(const Transform* node, bool includeInactive);

    // What every contact step and update pass reads of an object (transform, component stamp,
    // layer, activity) sits ahead of the names, so that it takes one or two cache lines.
    ComponentList m_components; // [0] is the Transform
    Transform* m_transform = nullptr;
    std::uint64_t m_componentStamp = 0;
    std::uint32_t m_registryIndex = 0;
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_static = false;
    bool m_keptAcrossLoads = false;
    bool m_inBatch = false; // built inside an ActivationBatch that has not ended yet
    std::string m_name;
    const std::string* m_keptName = nullptr; // the name when created with a KeptName
    std::string m_tag = "Untagged";
};

// --- templates ------------------------------------------------------------------------------

template <class TTransform> GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent)
{
    static_assert(std::is_base_of_v<Transform, TTransform>, "CreateWithTransform needs a Transform type");
    return CreateImpl(std::move(name), parent, []() -> Transform* { return new TTransform(); });
}

template <class T, class... Args> T* GameObject::AddComponent(Args&&... args)
{
    static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
    static_assert(!std::is_base_of_v<Transform, T>, "every game object has its one Transform already");
    if (IsDestroyed()) {
        detail::LogRefusedAdd(this);
        return nullptr;
    }
    std::unique_ptr<T> component;
    {
        detail::ConstructingScope scope(this);
        component = std::make_unique<T>(std::forward<Args>(args)...);
    }
    T* raw = component.get();
    std::uint8_t frameCallbacks = detail::kAllFrameCallbacks;
    if constexpr (std::is_base_of_v<Behaviour, T>)
        frameCallbacks = detail::CallbackMaskOf<T>();
    detail::AttachComponent(this, std::move(component), frameCallbacks);
    return raw;
}

template <class T> T* GameObject::GetComponent() const
{
    for (const auto& component : m_components)
        if (T* match = detail::ComponentCast<T>(component.get()))
            return match;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const
{
    std::vector<T*> out;
    for (const auto& component : m_components)
        if (T* match = detail::ComponentCast<T>(component.get()))
            out.push_back(match);
    return out;
}

template <class T> T* GameObject::FirstInChildren(const Transform* node, bool includeInactive)
{
    const GameObject* object = node->GetGameObject();
    if (!includeInactive && !object->ActiveInHierarchy())
        return nullptr;
    if (T* match = object->GetComponent<T>())
        return match;
    for (const Transform* child : node->Children())
        if (T* match = FirstInChildren<T>(child, includeInactive))
            return match;
    return nullptr;
}

template <class T>
void GameObject::CollectInChildren(const Transform* node, bool includeInactive, std::vector<T*>& out) const
{
    const GameObject* object = node->GetGameObject();
    if (!includeInactive && !object->ActiveInHierarchy())
        return;
    for (const auto& component : object->m_components)
        if (T* match = detail::ComponentCast<T>(component.get()))
            out.push_back(match);
    for (const Transform* child : node->Children())
        CollectInChildren<T>(child, includeInactive, out);
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const
{
    return FirstInChildren<T>(m_transform, includeInactive);
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const
{
    std::vector<T*> out;
    CollectInChildren<T>(m_transform, includeInactive, out);
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const
{
    for (const Transform* node = m_transform; node; node = node->Parent()) {
        const GameObject* object = node->GetGameObject();
        if (!includeInactive && !object->ActiveInHierarchy())
            continue;
        if (T* match = object->GetComponent<T>())
            return match;
    }
    return nullptr;
}

inline Transform* Component::GetTransform() const { return m_gameObject->GetTransform(); }

template <class T> T* Component::GetComponent() const { return m_gameObject->GetComponent<T>(); }
template <class T> std::vector<T*> Component::GetComponents() const { return m_gameObject->GetComponents<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const
{
    return m_gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const
{
    return m_gameObject->GetComponentInParent<T>(includeInactive);
}

template <class T> T* Object::FindObjectOfType(int& matchCount)
{
    matchCount = 0;
    T* first = nullptr;
    for (std::size_t i = 0, n = detail::ObjectSlotCount(); i < n; ++i) {
        GameObject* object = detail::ObjectAt(i);
        if (!object || !object->ActiveInHierarchy())
            continue;
        for (std::size_t c = 0; c < object->ComponentCount(); ++c) {
            Component* component = object->ComponentAt(c);
            T* match = detail::ComponentCast<T>(component);
            if (match && detail::IsComponentActive(component)) {
                ++matchCount;
                if (!first)
                    first = match;
            }
        }
    }
    return first;
}

template <class T> T* Object::FindObjectOfType(bool includeInactive)
{
    for (std::size_t i = 0, n = detail::ObjectSlotCount(); i < n; ++i) {
        GameObject* object = detail::ObjectAt(i);
        if (!object || (!includeInactive && !object->ActiveInHierarchy()))
            continue;
        for (std::size_t c = 0; c < object->ComponentCount(); ++c) {
            Component* component = object->ComponentAt(c);
            T* match = detail::ComponentCast<T>(component);
            if (match && (includeInactive || detail::IsComponentActive(component)))
                return match;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> Object::FindObjectsOfType(bool includeInactive)
{
    std::vector<T*> out;
    FindObjectsOfTypeInto(out, includeInactive);
    return out;
}

template <class T> void Object::FindObjectsOfTypeInto(std::vector<T*>& out, bool includeInactive)
{
    out.clear();
    for (std::size_t i = 0, n = detail::ObjectSlotCount(); i < n; ++i) {
        GameObject* object = detail::ObjectAt(i);
        if (!object || (!includeInactive && !object->ActiveInHierarchy()))
            continue;
        for (std::size_t c = 0; c < object->ComponentCount(); ++c) {
            Component* component = object->ComponentAt(c);
            T* match = detail::ComponentCast<T>(component);
            if (match && (includeInactive || detail::IsComponentActive(component)))
                out.push_back(match);
        }
    }
}

} // namespace engine
