#include "game/core/events/game_event_handler.h"

#include <string>
#include <utility>

#include "engine/core/frame_profile.h"
#include "engine/log/log.h"

namespace korvane {

std::size_t GameEvent::ListenerCount() const
{
    std::size_t count = 0;
    for (const Entry& entry : Event)
        count += entry.removedAt == 0 ? 1 : 0;
    return count;
}

void GameEventHandler::InternalInit() { SceneSingleton::InternalInit(); }

void GameEventHandler::RegisterListener(EGameEvent type, GameEventCallback callback)
{
    GameEventHandler* bus = instance();
    if (!bus)
        return;
    auto [it, inserted] = bus->events.try_emplace(type, type);
    it->second.Event.push_back(GameEvent::Entry{std::move(callback), bus->raiseSerial, 0});
}

void GameEventHandler::DeregisterListener(EGameEvent type, const GameEventCallback& callback)
{
    GameEventHandler* bus = instance();
    if (!bus)
        return;
    auto found = bus->events.find(type);
    if (found == bus->events.end())
        return;
    for (GameEvent::Entry& entry : found->second.Event) {
        if (entry.removedAt == 0 && entry.callback.SameAs(callback)) {
            // Marked, not erased: a raise in progress still calls it; erased once raises end.
            entry.removedAt = bus->raiseSerial == 0 ? 1 : bus->raiseSerial;
            bus->needsCompaction = true;
        }
    }
    if (bus->raiseDepth == 0)
        bus->Compact();
}

void GameEventHandler::RaiseEvent(GameEventParam& param)
{
    static const int kSlot = engine::FrameProfile::Slot("event dispatch");
    engine::ProfileScope scope(kSlot);
    if (GameEventHandler* bus = instance())
        bus->Dispatch(param);
    param.Dispose();
}

void GameEventHandler::Dispatch(GameEventParam& param)
{
    auto found = events.find(param.EventType);
    if (found == events.end())
        return;
    GameEvent& kind = found->second;
    // Entries registered before this raise began and not removed before it began are called.
    const std::uint64_t serial = ++raiseSerial;
    const std::size_t count = kind.Event.size();
    const std::uint64_t outer = std::exchange(currentRaise, serial);
    ++raiseDepth;
    for (std::size_t i = 0; i < count; ++i) {
        GameEvent::Entry& entry = kind.Event[i];
        if (entry.addedAt >= serial || (entry.removedAt != 0 && entry.removedAt < serial))
            continue;
        if (entry.callback.ReceiverDestroyed()) {
            if (entry.removedAt == 0)
                entry.removedAt = serial;
            needsCompaction = true;
            continue;
        }
        try {
            entry.callback(param);
        } catch (...) {
            engine::Log::CurrentException("Game event listener of " + std::string(ToString(param.EventType)));
        }
    }
    --raiseDepth;
    currentRaise = outer;
    if (raiseDepth == 0)
        Compact();
}

void GameEventHandler::Compact()
{
    if (!needsCompaction)
        return;
    needsCompaction = false;
    for (auto& [type, kind] : events)
        std::erase_if(kind.Event, [](const GameEvent::Entry& entry) { return entry.removedAt != 0; });
}

} // namespace korvane
