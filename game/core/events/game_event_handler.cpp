/*
 * Delivers game events to registered listeners, which may register, deregister or raise again
 * while being called. Each raise takes a new serial, and entries carry the serials at which they
 * were added and removed, so a raise can tell which listeners belong to it. Removed entries are
 * only marked, and Compact drops them once no raise is running. A hash index over callback
 * identities finds the entries to deregister.
 */
#include "game/core/events/game_event_handler.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/frame_profile.h"
#include "engine/log/log.h"

namespace korvane {

std::uint64_t GameEventCallback::IdentityDigest() const
{
    if (!key.keyed)
        return 0;
    // FNV-1a over the identity's bytes; a collision only costs a full comparison.
    std::uint64_t digest = 1469598103934665603ull;
    const auto mix = [&digest](const unsigned char* bytes, std::size_t size) {
        for (std::size_t i = 0; i < size; ++i)
            digest = (digest ^ bytes[i]) * 1099511628211ull;
    };
    mix(reinterpret_cast<const unsigned char*>(&key.object), sizeof(key.object));
    mix(key.function.data(), key.function.size());
    // The lowest bit is set so that a keyed callback never yields 0, the mark for no identity and
    // for removed entries.
    return digest | 1;
}

std::size_t GameEvent::ListenerCount() const
{
    // Marked entries stay in the list until compaction, so its size would count too many.
    return static_cast<std::size_t>(
        std::count_if(Event.begin(), Event.end(), [](const Entry& entry) { return entry.removedAt == kRegistered; }));
}

void GameEvent::Append(Entry entry, std::uint64_t digest)
{
    // Identities, Subjects and Event are parallel: position i means the same listener in all
    // three.
    Identities.push_back(digest);
    Subjects.push_back(entry.callback.OnlyAboutSubject());
    Event.push_back(std::move(entry));
    // Keeps the index at least half empty, so probing always meets a free slot. The first entry
    // makes 16 slots and the ninth 32; the size must stay a power of two for the mask in
    // IndexEntry.
    if (Event.size() * 2 > IdentityIndex.size()) {
        // Grown by doubling, so a steady game whose listeners come and go reindexes rarely and
        // allocates nothing once the kind has seen its most listeners.
        IdentityIndex.resize(std::max<std::size_t>(16, IdentityIndex.size() * 2));
        Reindex();
        return;
    }
    IndexEntry(Event.size() - 1);
}

void GameEvent::IndexEntry(std::size_t i)
{
    if (Identities[i] == 0)
        return;
    const std::size_t mask = IdentityIndex.size() - 1;
    std::size_t at = Home(Identities[i]) & mask;
    while (IdentityIndex[at] != 0)
        at = (at + 1) & mask;
    // Stored as i + 1 because 0 marks a free slot.
    IdentityIndex[at] = static_cast<std::uint32_t>(i + 1);
}

void GameEvent::Reindex()
{
    std::fill(IdentityIndex.begin(), IdentityIndex.end(), 0);
    for (std::size_t i = 0; i < Identities.size(); ++i)
        IndexEntry(i);
}

void GameEventHandler::InternalInit() { SceneSingleton::InternalInit(); }

void GameEventHandler::RegisterListener(EGameEvent type, GameEventCallback callback)
{
    GameEventHandler* bus = instance();
    if (!bus)
        return;
    auto [it, inserted] = bus->events.try_emplace(type, type);
    GameEvent& kind = it->second;
    // Taken before the callback is moved into its entry.
    const std::uint64_t digest = callback.IdentityDigest();
    // Stamped with the latest serial: a listener added during raise 5 gets 5, so raise 5 skips it
    // and raise 6 calls it.
    kind.Append(GameEvent::Entry{std::move(callback), bus->raiseSerial, GameEvent::kRegistered}, digest);
}

void GameEventHandler::DeregisterListener(EGameEvent type, const GameEventCallback& callback)
{
    GameEventHandler* bus = instance();
    if (!bus)
        return;
    auto found = bus->events.find(type);
    if (found == bus->events.end())
        return;
    const std::uint64_t digest = callback.IdentityDigest();
    if (digest == 0)
        return; // nothing registered equals a callable without identity
    GameEvent& kind = found->second;
    kind.ForEachWithDigest(digest, [&](std::size_t i) {
        GameEvent::Entry& entry = kind.Event[i];
        // Different callbacks can share a digest, so the full comparison decides.
        if (entry.removedAt == GameEvent::kRegistered && entry.callback.SameAs(callback)) {
            // Marked, not erased: a raise in progress still calls it, later ones do not.
            entry.removedAt = bus->raiseSerial;
            kind.Identities[i] = 0;
            ++kind.Deregistered;
            bus->needsCompaction = true;
        }
    });
    // During a raise the entries must keep their positions, as Dispatch walks them by index; the
    // outermost raise compacts when it ends.
    if (bus->raiseDepth == 0)
        bus->Compact();
}

void GameEventHandler::RaiseEvent(GameEventParam& param)
{
    static const int kSlot = engine::FrameProfile::Slot("event dispatch");
    engine::ProfileScope scope(kSlot);
    if (GameEventHandler* bus = instance())
        bus->Dispatch(param);
    // Runs even without a handler or listeners, so the record is spent once RaiseEvent returns.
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
    // Fixed before the loop, so entries appended by listeners are not visited.
    const std::size_t count = kind.Event.size();
    const std::uint64_t outer = std::exchange(currentRaise, serial);
    ++raiseDepth;
    for (std::size_t i = 0; i < count; ++i) {
        // A listener kept to one subject is passed over for a record about another, read as the
        // record stands at its turn.
        if (const void* only = kind.Subjects[i]; only) {
            const void* subject = nullptr;
            // A record that names no subject still reaches listeners kept to one.
            if (param.NamesSubject(subject) && subject != only)
                continue;
        }
        GameEvent::Entry& entry = kind.Event[i];
        if (entry.addedAt >= serial || entry.removedAt < serial)
            continue;
        if (entry.callback.ReceiverDestroyed()) {
            // An entry deregistered earlier in this same raise is already counted, and counting it
            // twice would upset Compact.
            if (entry.removedAt == GameEvent::kRegistered) {
                entry.removedAt = serial;
                kind.Identities[i] = 0;
                ++kind.Deregistered;
            }
            needsCompaction = true;
            continue;
        }
        try {
            entry.callback(param);
        } catch (...) {
            // Caught for each listener, so one that throws does not keep the rest from being
            // called or raiseDepth from being lowered.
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
    for (auto& [type, kind] : events) {
        if (kind.Deregistered == 0)
            continue;
        // Waits until at least half the entries are marked: 3 of 8 stay, 4 of 8 are cleared. The
        // flag is set again so that a later call looks once more.
        if (kind.Deregistered * 2 < kind.Event.size()) {
            needsCompaction = true; // not worth a pass yet
            continue;
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < kind.Event.size(); ++i) {
            if (kind.Event[i].removedAt != GameEvent::kRegistered)
                continue;
            // Kept entries slide forward in order, so listeners are still called in the order they
            // registered.
            if (kept != i) {
                kind.Event[kept] = std::move(kind.Event[i]);
                kind.Identities[kept] = kind.Identities[i];
                kind.Subjects[kept] = kind.Subjects[i];
            }
            ++kept;
        }
        kind.Event.erase(kind.Event.begin() + static_cast<std::ptrdiff_t>(kept), kind.Event.end());
        kind.Identities.resize(kept);
        kind.Subjects.resize(kept);
        kind.Deregistered = 0;
        // The positions have changed, and the old index still holds slots of removed entries.
        kind.Reindex();
    }
}

} // namespace korvane
