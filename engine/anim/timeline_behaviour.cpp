/*
 * Keeps one program-wide map from name to immutable track type, and passes settings text through
 * type-erased record functions. Adding, finding, listing and removing types all go through one
 * accessor that puts the engine's own in first. Entries are shared, so replacing or removing one
 * affects only later look-ups.
 */
#include "engine/anim/timeline_behaviour.h"

#include <map>

#include "engine/anim/timeline_activation.h"
#include "engine/codec/json_record.h"

namespace engine {
namespace {

using TypeMap = std::map<std::string, std::shared_ptr<const TimelineTrackType>, std::less<>>;

TypeMap& Types()
{
    // Never freed, so code running during static destruction can still use the map.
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

namespace timeline_settings {

bool Read(std::string_view settings, ReadFn read, void* value, codec::JsonReadError& error)
{
    std::string syntax;
    switch (codec::detail::ReadTextParts(settings, read, value, syntax, error)) {
    case codec::EJsonTextRead::READ:
        return true;
    case codec::EJsonTextRead::NOT_JSON:
        error = {"not valid JSON (" + syntax + ")", {}};
        return false;
    // The error stays as the reading left it; only the syntax case above builds its own.
    case codec::EJsonTextRead::NOT_FITTING:
        break;
    }
    return false;
}

std::string Write(WriteFn write, const void* value) { return codec::detail::WriteText(write, value); }

} // namespace timeline_settings

void TimelineTypes::Add(TimelineTrackType type)
{
    auto shared = std::make_shared<const TimelineTrackType>(std::move(type));
    // The move is only a cast here, so reading the name in the same call is fine in either
    // argument order.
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
    // With the built-ins in first, removing one of them lasts: no later first look-up adds it
    // back.
    TypeMap& types = TypesWithBuiltIns();
    if (const auto found = types.find(name); found != types.end())
        types.erase(found);
}

} // namespace engine
