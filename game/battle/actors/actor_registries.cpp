/*
 * Indexes actors by tag as they are created and destroyed, and keeps two process-wide selections
 * beside that index. InternalInit subscribes OnAdd and OnRemove to the static events of Actor, and
 * Unsubscribe, which the destructor also runs, ends that. The selections are not tied to those
 * events: an entry stays until its caller removes it or clears the set.
 */
#include "game/battle/actors/actor_registries.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/check.h"

namespace korvane {

ActorTargetableCollection::~ActorTargetableCollection() { Unsubscribe(); }

void ActorTargetableCollection::InternalInit()
{
    Actor::onActorInstanced().Add(this, &ActorTargetableCollection::OnAdd);
    Actor::onActorDestroyed().Add(this, &ActorTargetableCollection::OnRemove);
    m_subscribed = true;
}

void ActorTargetableCollection::Unsubscribe()
{
    // The flag makes a repeated call harmless, such as the destructor running after an explicit
    // Unsubscribe.
    if (!m_subscribed)
        return;
    Actor::onActorInstanced().Remove(this, &ActorTargetableCollection::OnAdd);
    Actor::onActorDestroyed().Remove(this, &ActorTargetableCollection::OnRemove);
    m_subscribed = false;
}

std::optional<std::vector<IActorTargetable*>> ActorTargetableCollection::GetTargetable(EActorTag tag) const
{
    const auto found = m_dic.find(tag);
    if (found == m_dic.end())
        return std::nullopt;
    // This is a copy, so later creations and destructions do not disturb the caller's list. A tag
    // whose last actor has gone keeps its key and yields an empty list, not none.
    return found->second;
}

void ActorTargetableCollection::OnAdd(Actor* actor)
{
    if (actor)
        m_dic[actor->ActorTag()].push_back(actor);
}

void ActorTargetableCollection::OnRemove(Actor* actor)
{
    if (!actor)
        return;
    // The list is found by the tag the actor has now, so the tag must still be the one OnAdd filed
    // it under.
    const auto found = m_dic.find(actor->ActorTag());
    if (found == m_dic.end())
        return;
    auto& list = found->second;
    const auto entry = std::find(list.begin(), list.end(), static_cast<IActorTargetable*>(actor));
    if (entry != list.end())
        list.erase(entry);
}

namespace {

std::set<Actor*>& SelectedActors()
{
    // Allocated once and never deleted, so the set stays usable while other static objects are
    // being destroyed.
    static auto* actors = new std::set<Actor*>();
    return *actors;
}

} // namespace

bool ActorSelection::Add(Actor* actor)
{
    ENGINE_CHECK(actor, false);
    // False also for an actor that is already selected.
    return SelectedActors().insert(actor).second;
}

bool ActorSelection::Remove(Actor* actor)
{
    ENGINE_CHECK(actor, false);
    return SelectedActors().erase(actor) > 0;
}

bool ActorSelection::Contains(const Actor* actor) { return SelectedActors().count(const_cast<Actor*>(actor)) > 0; }
void ActorSelection::Clear() { SelectedActors().clear(); }
const std::set<Actor*>& ActorSelection::Actors() { return SelectedActors(); }

std::map<std::type_index, std::set<const engine::Object*>>& ObjSelection::Sets()
{
    static auto* sets = new std::map<std::type_index, std::set<const engine::Object*>>();
    return *sets;
}

void ObjSelection::Add(engine::Object* obj)
{
    ENGINE_CHECK(obj);
    // The key is the object's dynamic type, so a derived object is filed under its own class and
    // not under a base.
    Sets()[typeid(*obj)].insert(obj);
}

void ObjSelection::Remove(engine::Object* obj)
{
    ENGINE_CHECK(obj);
    const auto found = Sets().find(typeid(*obj));
    if (found != Sets().end())
        found->second.erase(obj);
}

bool ObjSelection::Contains(const engine::Object* obj)
{
    if (!obj)
        return false;
    const auto found = Sets().find(typeid(*obj));
    return found != Sets().end() && found->second.count(obj) > 0;
}

void ObjSelection::Clear() { Sets().clear(); }

} // namespace korvane
