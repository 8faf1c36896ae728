#include "engine/anim/timeline_behaviour.h"

#include <map>

#include "engine/anim/timeline_activation.h"

namespace engine {
namespace {

using TypeMap = std::map<std::string, std::shared_ptr<const TimelineTrackType>, std::less<>>;

TypeMap& Types()
{
    static auto* types = new TypeMap();
    return *types;
}

// The engine's own types, registered before the first registration or look-up, so that a type
// the game registers under the same name replaces the engine's.
TypeMap& TypesWithBuiltIns()
{
    static bool registered = false;
    if (!registered) {
        registered = true; // first, as registering comes back through Add
        RegisterActivationTrack();
    }
    return Types();
}

} // namespace

void TimelineTypes::Add(TimelineTrackType type)
{
    auto shared = std::make_shared<const TimelineTrackType>(std::move(type));
    TypesWithBuiltIns().insert_or_assign(shared->name, std::move(shared));
}

std::shared_ptr<const TimelineTrackType> TimelineTypes::Find(std::string_view name)
{
    const TypeMap& types = TypesWithBuiltIns();
    const auto found = types.find(name);
    return found == types.end() ? nullptr : found->second;
}

std::vector<std::string> TimelineTypes::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, type] : TypesWithBuiltIns())
        names.push_back(name);
    return names;
}

void TimelineTypes::Unregister(std::string_view name)
{
    TypeMap& types = TypesWithBuiltIns();
    if (const auto found = types.find(name); found != types.end())
        types.erase(found);
}

} // namespace engine
