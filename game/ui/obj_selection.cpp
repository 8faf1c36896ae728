/*
 * Keeps selected objects in one program-wide map from class to a list of handles. The add, remove
 * and query calls pick the group by the object's type, and Find then scans that group alone.
 */
#include "game/ui/obj_selection.h"

#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/ref.h"

namespace korvane {

namespace {

using Group = std::vector<engine::Ref<engine::Object>>;

std::map<std::type_index, Group>& Registry()
{
    static std::map<std::type_index, Group> registry;
    return registry;
}

// The group's entry for obj; destroyed entries are dropped on the way.
Group::iterator Find(Group& group, const engine::Object* obj)
{
    // Dead handles go before the scan because erasing would invalidate an iterator found earlier.
    // Groups of other classes are not swept by this call.
    std::erase_if(group, [](const engine::Ref<engine::Object>& entry) { return !entry; });
    for (auto it = group.begin(); it != group.end(); ++it)
        if (it->Get() == obj)
            return it;
    return group.end();
}

} // namespace

bool ObjSelection::Add(const engine::Object* obj)
{
    ENGINE_CHECK(obj, false);
    // Indexing creates an empty group for a class seen for the first time, whereas Remove and
    // Contains look up without inserting.
    Group& group = Registry()[std::type_index(typeid(*obj))];
    if (Find(group, obj) != group.end())
        return false;
    group.emplace_back(const_cast<engine::Object*>(obj));
    return true;
}

void ObjSelection::Remove(const engine::Object* obj)
{
    ENGINE_CHECK(obj);
    const auto found = Registry().find(std::type_index(typeid(*obj)));
    if (found == Registry().end())
        return;
    if (const auto it = Find(found->second, obj); it != found->second.end())
        found->second.erase(it);
}

bool ObjSelection::Contains(const engine::Object* obj)
{
    // Null is a legal question here and answers false, with no failed check.
    if (!obj)
        return false;
    const auto found = Registry().find(std::type_index(typeid(*obj)));
    return found != Registry().end() && Find(found->second, obj) != found->second.end();
}

void ObjSelection::Clear() { Registry().clear(); }

} // namespace korvane
