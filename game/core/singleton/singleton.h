#pragma once
// The two singleton bases every service is reached through, one instance per concrete type T:
//   Singleton<T>       a plain object made on first use of T::instance();
//   SceneSingleton<T>  a component found in the loaded scene or, when there is none, created on
//                      a new object "[T]" that survives scene loads.
// Scene singletons are never looked up or created while the engine's time scale is 0 (pausing
// popups, shut-down): code that may run then tests HasInstance() or copes with nullptr.
//
// Everything runs on the main thread, so the getters take no lock. They may be re-entered:
// AddComponent runs the new component's Awake, and an instance() call from there finds that
// component by lookup and stores it.

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/reactive/disposable.h"
#include "engine/runtime/time.h"

namespace korvane {

namespace detail {
// The class name of T without namespaces ("GameEventHandler").
std::string SingletonTypeName(const std::type_info& type);
} // namespace detail

template <class T> class Singleton : public engine::IDisposable {
public:
    ~Singleton() override = default;

    // The instance, made with T's parameterless constructor and given InternalInit once on
    // first use. An exception from either propagates (the instance then stays stored when the
    // constructor succeeded).
    static T* instance()
    {
        if (s_instance)
            return s_instance.get();
        s_instance = std::make_unique<T>();
        T* created = s_instance.get();
        static_cast<Singleton*>(created)->InternalInit();
        return created;
    }
    static bool HasInstance() { return s_instance != nullptr; }

    // Clears the stored instance; the next instance() makes a new one. The disposed object lives
    // on until the next Dispose of this type, so a Dispose override may still use its members
    // after calling the base.
    void Dispose() override
    {
        if (s_instance.get() == this)
            s_retired = std::move(s_instance);
    }
    // Empty; the base never calls it.
    virtual void Init() {}

protected:
    Singleton() = default;
    // Called once per created instance by instance(); overrides call the base first.
    virtual void InternalInit() {}

private:
    static inline std::unique_ptr<T> s_instance;
    static inline std::unique_ptr<T> s_retired;
};

template <class T> class SceneSingleton : public engine::Behaviour {
public:
    // The stored live instance; otherwise (unless the time scale is 0) the first active T among
    // the loaded objects, or a new "[T]" object kept across loads whose InternalInit runs once.
    // Two or more active T: an error is logged and the first is kept.
    static T* instance()
    {
        if (T* stored = s_instance.Get())
            return stored;
        if (engine::Time::TimeScale() == 0.0f)
            return nullptr;

        int count = 0;
        T* found = engine::Object::FindObjectOfType<T>(count);
        s_instance = found;
        if (count > 1) {
            engine::Log::Error("More than one active " + TypeName() + " in the loaded scenes; using the first");
            return found;
        }
        if (found)
            return found;

        std::string name(1, '[');
        name += TypeName();
        name += ']';
        engine::GameObject* object = engine::GameObject::Create(std::move(name));
        s_instance = object->AddComponent<T>();
        engine::Object::DontDestroyOnLoad(object);
        // A component that destroyed itself in its creation callback gets no InternalInit.
        T* created = s_instance.Get();
        if (created)
            static_cast<SceneSingleton*>(created)->InternalInit();
        return created;
    }

    // Whether a live instance is stored; never looks up or creates.
    static bool HasInstance() { return static_cast<bool>(s_instance); }

    // Empty; services may override it and others call it; the base never does.
    virtual void Init() {}

protected:
    SceneSingleton() = default;
    // Called once by instance() on an object it created (not on one found in a scene).
    virtual void InternalInit() {}

    // From here on no getter looks up or creates a singleton during shut-down. A service with
    // its own quit handling overrides this.
    void OnApplicationQuit() override { engine::Time::SetTimeScale(0.0f); }

    // The rule of services that may be placed in a scene: a second live instance destroys its own
    // object at once; the first one survives scene loads. Call from Awake.
    bool DestroyIfDuplicate()
    {
        T* current = instance();
        if (current != nullptr && current != static_cast<T*>(this)) {
            engine::Object::Destroy(GetGameObject());
            return true;
        }
        engine::Object::DontDestroyOnLoad(GetGameObject());
        return false;
    }

private:
    static std::string TypeName() { return detail::SingletonTypeName(typeid(T)); }

    static inline engine::Ref<T> s_instance;
};

} // namespace korvane
