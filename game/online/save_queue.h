#pragma once
// The save queue: saved systems hand themselves in after each change, and once a frame the queue
// hands what it holds to a save target and empties. It keeps one entry per table name, in the
// order of first queuing, and holds systems rather than records: a record is built by the target
// at the hand-off, so the changes of one frame leave in one record.
//
// Where a batch goes is the target's business: the preference store with local data
// (LocalSaveTarget), a save request with the backend. A target that cannot take a batch yet
// (the request runner is not running) is simply not given one, and the queue keeps collecting.

#include <cstddef>
#include <span>
#include <vector>

#include "game/player/records/i_json_serializable.h"

namespace korvane {

class ISaveTarget {
public:
    virtual ~ISaveTarget() = default;
    // Writes or sends the records of systems, built now, as one batch in this order.
    virtual void SaveBatch(std::span<const IJsonSerializable<>* const> systems) = 0;
    // Once a frame, after the queue was handed over (with a batch or without one).
    virtual void AfterFlush() {}
    // Pause and quit: what earlier batches left pending is made durable now.
    virtual void Commit() = 0;
};

class SaveQueue {
public:
    // Queues system unless a queued system has its table name. Nothing once closed.
    void Add(const IJsonSerializable<>& system);
    // Hands the queued systems that still exist to target in queue order, then empties the queue;
    // nothing when it is empty or closed.
    void FlushTo(ISaveTarget& target);

    // Nothing is saved any more: the queue empties and takes nothing (after a failed load).
    void Close();
    bool IsClosed() const { return m_closed; }
    std::size_t Count() const { return m_entries.size(); }
    bool Contains(ETableName table) const;

private:
    struct Entry {
        ETableName table;
        IJsonSerializable<>::Handle system;
    };
    std::vector<Entry> m_entries;
    std::vector<const IJsonSerializable<>*> m_batch; // reused, so a steady flush allocates nothing
    bool m_closed = false;
};

} // namespace korvane
