#pragma once
// The process-wide game event bus: listeners register per EGameEvent kind, a raise hands one
// record to every listener of its kind in registration order and then disposes the record.
//
// Rules (tested): the listeners called are those registered when the raise began (registrations
// and removals by a listener take effect from the next raise); raises may nest; a listener whose
// receiver is a destroyed scene object is skipped and its registration dropped; a listener that
// throws is logged and the others still run; the record is disposed after every raise.
// A receiver that is not an engine object (a plain system) deregisters before it goes away.

#include <cstdint>
#include <deque>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/core/events/e_game_event.h"
#include "game/core/events/game_event_param.h"
#include "game/core/singleton/singleton.h"

namespace korvane {

// A listener with the identity it was registered under (receiver object and method), so it can be
// deregistered the same way. A receiver that is an engine object is watched for destruction.
class GameEventCallback {
public:
    using Function = std::function<void(GameEventParam&)>;

    template <class C>
    GameEventCallback(C* receiver, void (C::*method)(GameEventParam&)) :
          function([receiver, method](GameEventParam& param) { (receiver->*method)(param); }),
          key(engine::detail::DelegateKey::Of(receiver, method))
    {
        WatchReceiver(receiver);
    }
    GameEventCallback(void (*fn)(GameEventParam&)) // NOLINT: implicit by design
          :
          function(fn),
          key(engine::detail::DelegateKey::Of(nullptr, fn))
    {}
    // A callable without identity: it cannot be deregistered (nothing else equals it).
    explicit GameEventCallback(Function fn) : function(std::move(fn)) {}
    // A callable registered under an identity of the caller's choosing, so that it can be
    // deregistered by that identity. The callable may own what it calls into (a shared relay),
    // which keeps a raise already running safe after the deregistration.
    static GameEventCallback Keyed(const void* identity, Function fn)
    {
        GameEventCallback callback(std::move(fn));
        callback.key = engine::detail::DelegateKey::Of(identity, &KeyedTag);
        return callback;
    }
    // A callable that belongs to `owner`: skipped once the owner is destroyed (or released to its pool).
    GameEventCallback(engine::Object* owner, Function fn) : function(std::move(fn)) { WatchReceiver(owner); }
    // Both: deregistered by its identity, and skipped once the owner is destroyed or has passed
    // to another owner (a pooled object's release).
    static GameEventCallback Keyed(const void* identity, engine::Object* owner, Function fn)
    {
        GameEventCallback callback = Keyed(identity, std::move(fn));
        callback.WatchReceiver(owner);
        return callback;
    }

    // Leaves the listener out of every raise of a record about another subject than `subject`
    // (records about none still reach it); for a listener that would ignore those anyway. Null
    // keeps it for every record.
    GameEventCallback&& OnlyAbout(const void* subject) &&
    {
        onlyAbout = subject;
        return std::move(*this);
    }
    const void* OnlyAboutSubject() const { return onlyAbout; }

    bool SameAs(const GameEventCallback& other) const { return key.keyed && key == other.key; }
    // A digest of the identity for a quick first match (never 0 for an identity; 0 without one).
    std::uint64_t IdentityDigest() const;
    bool ReceiverDestroyed() const { return watchesReceiver && !receiverObject; }
    void operator()(GameEventParam& param) const { function(param); }

private:
    static void KeyedTag(GameEventParam&) {}

    template <class C> void WatchReceiver(C* receiver)
    {
        const engine::Object* object = nullptr;
        if constexpr (std::is_base_of_v<engine::Object, C>)
            object = receiver;
        else if constexpr (std::is_polymorphic_v<C>)
            object = dynamic_cast<const engine::Object*>(receiver);
        if (object) {
            receiverObject = const_cast<engine::Object*>(object);
            watchesReceiver = true;
        }
    }

    Function function;
    engine::detail::DelegateKey key;
    engine::Ref<engine::Object> receiverObject;
    const void* onlyAbout = nullptr;
    bool watchesReceiver = false;
};

// The listeners of one kind, in registration order.
class GameEvent {
public:
    explicit GameEvent(EGameEvent type) : EventType(type) {}

    static constexpr std::uint64_t kRegistered = ~std::uint64_t{0};
    struct Entry {
        GameEventCallback callback;
        std::uint64_t addedAt = 0;             // raise serial when registered
        std::uint64_t removedAt = kRegistered; // raise serial when deregistered
    };

    EGameEvent EventType;
    // Kept stable while raises run (a deque: appending keeps references to running entries).
    // Deregistered entries stay until they are half of it, reaching no raise begun after their
    // removal, so that a removal costs no pass over the rest. Its blocks come from the shared pool:
    // a kind whose listeners come and go takes and drops its last block again and again.
    std::deque<Entry, engine::PooledAllocator<Entry>> Event;
    // Per entry, its callback's identity digest while registered (0 otherwise): what a
    // deregistration matches, instead of the entries themselves.
    std::vector<std::uint64_t> Identities;
    // Per entry, the only subject its listener hears about (null: any), read by a raise before
    // it touches the entry.
    std::vector<const void*> Subjects;
    std::size_t Deregistered = 0;

    // Registered listeners (those not deregistered).
    std::size_t ListenerCount() const;

    // Appends an entry with its identity digest, and indexes it.
    void Append(Entry entry, std::uint64_t digest);
    // Calls found(i) for each entry i whose digest is `digest` (none for 0), in no set order.
    template <class F> void ForEachWithDigest(std::uint64_t digest, F&& found) const
    {
        if (digest == 0 || IdentityIndex.empty())
            return;
        const std::size_t mask = IdentityIndex.size() - 1;
        for (std::size_t at = Home(digest) & mask; IdentityIndex[at] != 0; at = (at + 1) & mask) {
            const std::size_t i = IdentityIndex[at] - 1;
            if (Identities[i] == digest)
                found(i);
        }
    }
    // Indexes the entries again after they moved (a compaction).
    void Reindex();

private:
    static std::size_t Home(std::uint64_t digest)
    {
        return static_cast<std::size_t>((digest * 0x9E3779B97F4A7C15ull) >> 32);
    }
    void IndexEntry(std::size_t i);

    // Open addressing over the entries with an identity: each slot holds an entry's position + 1
    // (0: empty), found by linear probing from its digest's home. An entry that loses its identity
    // keeps its slot (its digest reads 0, which matches nothing) until the next reindex, so
    // probing never has to mend a gap; slots stay at most half full, as every entry ever indexed
    // since the last reindex is still an entry.
    std::vector<std::uint32_t> IdentityIndex;
};

class GameEventHandler : public SceneSingleton<GameEventHandler> {
public:
    static void RegisterListener(EGameEvent type, GameEventCallback callback);
    // Removes every registration with the callback's identity; nothing for an unknown kind.
    static void DeregisterListener(EGameEvent type, const GameEventCallback& callback);
    // Calls the listeners of param.EventType, then param.Dispose().
    static void RaiseEvent(GameEventParam& param);

    const std::unordered_map<EGameEvent, GameEvent>& Events() const { return events; }

    // The raise clock, for a listener that fans one registration out to many receivers of its
    // own and keeps the rules above for each: a receiver added when RaiseSerial() read s is
    // called by the raises whose serial is above s; one removed then is still called by the
    // raises running (serial at most s). CurrentRaise() is the serial of the innermost raise
    // running (0 when none is).
    std::uint64_t RaiseSerial() const { return raiseSerial; }
    std::uint64_t CurrentRaise() const { return currentRaise; }
    bool Raising() const { return raiseDepth > 0; }

protected:
    void InternalInit() override;

private:
    void Dispatch(GameEventParam& param);
    // Between raises: drops the deregistered entries of the kinds where they are half or more.
    void Compact();

    std::unordered_map<EGameEvent, GameEvent> events;
    std::uint64_t raiseSerial = 0;
    std::uint64_t currentRaise = 0;
    int raiseDepth = 0;
    bool needsCompaction = false;
};

} // namespace korvane
