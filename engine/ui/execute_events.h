// Sending one UI event to the handlers of an object, or up its hierarchy. A component takes part
// while it is active (for a behaviour: active and enabled). Every matching component of the
// receiving object gets the event, in component order; handlers may destroy objects meanwhile.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace engine::ExecuteEvents {

inline bool ShouldSendTo(const Component* component)
{
    if (!component || component->IsDestroyed() || !component->GetGameObject()->ActiveInHierarchy())
        return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(component);
    return !behaviour || behaviour->Enabled();
}

template <class T> std::vector<T*> Handlers(GameObject* object)
{
    std::vector<T*> out;
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
        return out;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (T* handler = dynamic_cast<T*>(component); handler && ShouldSendTo(component))
            out.push_back(handler);
    }
    return out;
}

template <class T> bool CanHandle(GameObject* object)
{
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
        return false;
    for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        Component* component = object->ComponentAt(i);
        if (dynamic_cast<T*>(component) && ShouldSendTo(component))
            return true;
    }
    return false;
}

// Sends the event to the object's own handlers; true when there was at least one. The handlers are
// taken before the first is called (a few in place, more in a list), and one destroyed meanwhile is
// skipped.
template <class T, class Data, class D> bool Execute(GameObject* object, D& data, void (T::*method)(Data&))
{
    constexpr std::size_t kInPlace = 4;
    if (!object || object->IsDestroyed() || !object->ActiveInHierarchy())
        return false;
    T* handlers[kInPlace];
    Ref<Component> alive[kInPlace];
    std::size_t count = 0;
    for (std::size_t i = 0; i < object->ComponentCount() && count < kInPlace; ++i) {
        Component* component = object->ComponentAt(i);
        if (T* handler = dynamic_cast<T*>(component); handler && ShouldSendTo(component)) {
            handlers[count] = handler;
            alive[count++] = component;
        }
    }
    if (count == kInPlace) {
        // More than fit in place: the general path.
        const std::vector<T*> all = Handlers<T>(object);
        std::vector<Ref<Component>> allAlive;
        allAlive.reserve(all.size());
        for (T* handler : all)
            allAlive.emplace_back(dynamic_cast<Component*>(handler));
        for (std::size_t i = 0; i < all.size(); ++i)
            if (allAlive[i] && ShouldSendTo(allAlive[i].Get()))
                (all[i]->*method)(data);
        return true;
    }
    for (std::size_t i = 0; i < count; ++i)
        if (alive[i] && ShouldSendTo(alive[i].Get()))
            (handlers[i]->*method)(data);
    return count > 0;
}

// The object itself or its nearest ancestor that handles T; nullptr when none does.
template <class T> GameObject* GetEventHandler(GameObject* object)
{
    if (!object || object->IsDestroyed())
        return nullptr;
    for (Transform* t = object->GetTransform(); t; t = t->Parent())
        if (CanHandle<T>(t->GetGameObject()))
            return t->GetGameObject();
    return nullptr;
}

// Sends the event to the first object up from object that handles it; returns that object.
template <class T, class Data, class D>
GameObject* ExecuteHierarchy(GameObject* object, D& data, void (T::*method)(Data&))
{
    GameObject* handler = GetEventHandler<T>(object);
    if (handler)
        Execute<T>(handler, data, method);
    return handler;
}

} // namespace engine::ExecuteEvents
