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
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/player/records/i_json_serializable.h"

namespace korvane {

enum class ESaveOutcome {
    PENDING,
    SAVED,  // durable: in the store file, or stored by the backend
    FAILED, // it will not be: the batch that held it failed, or saving stopped
};

// The outcome of saving what a target was handed up to one moment, settled on the main thread
// when the target learns of it. Copies share the outcome.
class SaveReceipt {
public:
    // A receipt that never settles (a target that cannot tell).
    SaveReceipt() : m_outcome(std::make_shared<ESaveOutcome>(ESaveOutcome::PENDING)) {}
    static SaveReceipt Settled(ESaveOutcome outcome)
    {
        SaveReceipt receipt;
        receipt.Settle(outcome);
        return receipt;
    }

    ESaveOutcome Outcome() const { return *m_outcome; }
    bool IsSettled() const { return Outcome() != ESaveOutcome::PENDING; }
    // The first settlement holds.
    void Settle(ESaveOutcome outcome) const
    {
        if (*m_outcome == ESaveOutcome::PENDING)
            *m_outcome = outcome;
    }

private:
    std::shared_ptr<ESaveOutcome> m_outcome;
};

// Receipts waiting for a count to reach their mark: a store version, a batch number.
class SaveReceiptLedger {
public:
    void Add(std::uint64_t mark, const SaveReceipt& receipt) { m_waiting.push_back({mark, receipt}); }
    // Settles the receipts whose mark is at most upTo.
    void Settle(std::uint64_t upTo, ESaveOutcome outcome);

private:
    struct Waiting {
        std::uint64_t mark;
        SaveReceipt receipt;
    };
    std::vector<Waiting> m_waiting;
};

class ISaveTarget {
public:
    virtual ~ISaveTarget() = default;
    // Writes or sends the records of systems, built now, as one batch in this order.
    virtual void SaveBatch(std::span<const IJsonSerializable<>* const> systems) = 0;
    // Once a frame, after the queue was handed over (with a batch or without one).
    virtual void AfterFlush() {}
    // Pause and quit: what earlier batches left pending is made durable now.
    virtual void Commit() = 0;
    // Settles receipt with the outcome of saving every batch handed over so far (a target that
    // cannot tell leaves it pending).
    virtual void Track(const SaveReceipt& receipt) { (void)receipt; }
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
