// One pool of scene objects copied from a template, keyed by the template's address in the
// ResourceController. ObjectPoolClassInstance<T> hands out T components (the pooled objects'
// own), last released first, and runs the IPoolObject hooks.
#pragma once

#include <typeinfo>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/pool/object_pool.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class ObjectPoolClass {
public:
    virtual ~ObjectPoolClass() = default;

    // Ask the engine pool to refuse an object released twice.
    bool m_collectionCheck = true;
    // The initial storage capacity (not the limit, which is kMaxKept).
    int m_maxPoolSize = 100;
    static constexpr int kMaxKept = 10000;

    // The component type handed out.
    virtual const std::type_info& Type() const = 0;
    virtual engine::Component* Get() = 0;
    virtual void Release(engine::Component* object) = 0;
    virtual void Clear() = 0;
    virtual void Dispose() = 0;
    // The component of Type() on a scene object, or null.
    virtual engine::Component* FindOn(const engine::GameObject* object) const = 0;
    virtual bool HasTemplate() const = 0;
    virtual int CountInactive() const = 0;
};

template <class T> class ObjectPoolClassInstance final : public ObjectPoolClass {
public:
    ObjectPoolClassInstance(engine::AssetStore& store, T* prefab, int capacity, bool collectionCheck = true) :
          m_prefab(prefab),
          m_pool(MakeHooks(store), collectionCheck, capacity, kMaxKept)
    {
        m_collectionCheck = collectionCheck;
        m_maxPoolSize = capacity;
    }
    ~ObjectPoolClassInstance() override { m_pool.Clear(); }

    const std::type_info& Type() const override { return typeid(T); }
    engine::Component* Get() override { return m_pool.Get().Get(); }
    void Release(engine::Component* object) override
    {
        if (T* typed = dynamic_cast<T*>(object))
            m_pool.Release(engine::Ref<T>(typed));
    }
    void Clear() override { m_pool.Clear(); }
    void Dispose() override { m_pool.Clear(); }
    engine::Component* FindOn(const engine::GameObject* object) const override
    {
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool HasTemplate() const override { return static_cast<bool>(m_prefab); }
    int CountInactive() const override { return m_pool.CountInactive(); }

    engine::Ref<T> m_prefab;

private:
    typename engine::ObjectPool<engine::Ref<T>>::Hooks MakeHooks(engine::AssetStore& store)
    {
        typename engine::ObjectPool<engine::Ref<T>>::Hooks hooks;
        hooks.create = [this, &store]() -> engine::Ref<T> {
            T* prefab = m_prefab.Get();
            return prefab ? engine::Ref<T>(store.Instantiate(prefab)) : engine::Ref<T>();
        };
        hooks.onGet = [](engine::Ref<T>& object) {
            if (auto* aware = dynamic_cast<IPoolObject*>(object.Get()))
                aware->OnGetFromPool();
        };
        hooks.onRelease = [](engine::Ref<T>& object) {
            if (auto* aware = dynamic_cast<IPoolObject*>(object.Get())) {
                aware->ClearWhenHide();
                aware->OnReleaseFromPool();
            }
        };
        hooks.onDestroy = [](engine::Ref<T>& object) {
            T* live = object.Get();
            if (!live)
                return; // already destroyed
            if (auto* aware = dynamic_cast<IPoolObject*>(live))
                aware->OnDestroyFromPool();
            if (object)
                engine::Object::Destroy(object->GetGameObject());
        };
        hooks.isValid = [](const engine::Ref<T>& object) { return static_cast<bool>(object); };
        return hooks;
    }

    engine::ObjectPool<engine::Ref<T>> m_pool;
};

} // namespace korvane
