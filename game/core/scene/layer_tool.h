#pragma once
// Layer and component helpers on scene objects: moving a unit's body between layers, the sorting
// layer and order of a sorting group, the get-or-add of a component, and wait conditions for
// routines.

#include <string_view>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace korvane {

class LayerTool {
public:
    // The target's layer and that of each descendant whose object is active; inactive
    // descendants (and theirs below) keep their layers.
    static void ChangeLayer(engine::GameObject* target, int layer);
    // By name ("Default", "Dice", "Projectile", "UiActor"); an unknown name changes nothing.
    static void ChangeLayer(engine::GameObject* target, std::string_view layerName);
    // The sorting layer (by id, or by name: "Default", "Actor", "UiActor") and order of the
    // target's SortingGroup; a target without one is left alone. An unknown layer keeps the
    // group's layer (the engine logs it) and still sets the order.
    static void ChangeSortingGroup(engine::GameObject* target, int layerId, int order);
    static void ChangeSortingGroup(engine::GameObject* target, std::string_view layerName, int order);
};

class EngineExtensions {
public:
    // The object and every descendant, active or not, breadth first.
    static void ChangeLayerHierarchy(engine::GameObject* object, int layer);

    template <class T> static T* GetOrAddComponent(engine::GameObject* object)
    {
        if (T* existing = object->GetComponent<T>())
            return existing;
        return object->AddComponent<T>();
    }
    template <class T> static T* GetOrAddComponent(engine::Component* component)
    {
        return GetOrAddComponent<T>(component->GetGameObject());
    }
};

// WaitUntil/WaitWhile conditions: `co_await engine::WaitWhile(WaitWhileActive(object));` holds
// while the object itself is active (a destroyed object ends the wait).
class WaitWhileActive {
public:
    explicit WaitWhileActive(engine::GameObject* object) : target(object) {}
    bool operator()() const { return target && target->ActiveSelf(); }

private:
    engine::Ref<engine::GameObject> target;
};

// The same for the scene object of a component.
class WaitForObjectDisable {
public:
    explicit WaitForObjectDisable(engine::Component* component) :
          target(component ? component->GetGameObject() : nullptr)
    {}
    bool operator()() const { return target && target->ActiveSelf(); }

private:
    engine::Ref<engine::GameObject> target;
};

class SceneObjectExtension {
public:
    // Destroys the object unless a recyclable takes it (then nothing happens here).
    template <class TRecyclable = void>
    static void Recycle(engine::GameObject* object, TRecyclable* recyclable = nullptr)
    {
        if (recyclable == nullptr && object != nullptr)
            engine::Object::Destroy(object);
    }
};

} // namespace korvane
