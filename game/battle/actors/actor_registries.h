// Registries beside the actor collection that the battle keeps for tools and later use: the
// targetable registry (fed by actor creation and destruction) and two plain selections.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <typeindex>
#include <vector>

#include "game/battle/actors/actor.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

// Every created actor by its tag, as targetables. Subscribes itself when first made.
class ActorTargetableCollection : public Singleton<ActorTargetableCollection> {
public:
    ~ActorTargetableCollection() override;

    std::optional<std::vector<IActorTargetable*>> GetTargetable(EActorTag tag) const;
    const std::map<EActorTag, std::vector<IActorTargetable*>>& Dic() const { return m_dic; }
    // Removes both subscriptions.
    void Unsubscribe();

    void OnAdd(Actor* actor);
    void OnRemove(Actor* actor);

protected:
    void InternalInit() override;

private:
    std::map<EActorTag, std::vector<IActorTargetable*>> m_dic;
    bool m_subscribed = false;
};

// A set of actors; `current` is never set. An absent actor is a programming error (a failed
// ENGINE_CHECK: Add and Remove then return false).
class ActorSelection {
public:
    static bool Add(Actor* actor);
    static bool Remove(Actor* actor);
    static bool Contains(const Actor* actor);
    static void Clear();
    static const std::set<Actor*>& Actors();
    static inline Actor* current = nullptr;
};

// Sets of objects by their runtime type; `current` is never set. An absent object is a
// programming error (a failed ENGINE_CHECK: nothing changes).
class ObjSelection {
public:
    static void Add(engine::Object* obj);
    static void Remove(engine::Object* obj);
    static bool Contains(const engine::Object* obj);
    static void Clear();
    static inline engine::Object* current = nullptr;

private:
    static std::map<std::type_index, std::set<const engine::Object*>>& Sets();
};

} // namespace korvane
