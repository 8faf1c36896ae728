/*
 * Collects changed systems by table name and hands them to a save target as one batch, while the
 * ledger settles receipts by their marks.
 */
#include "game/online/save_queue.h"

#include <algorithm>

namespace korvane {

void SaveReceiptLedger::Settle(std::uint64_t upTo, ESaveOutcome outcome)
{
    std::erase_if(m_waiting, [&](const Waiting& waiting) {
        // With upTo 5, marks 3 and 5 are settled and removed, while 6 keeps waiting.
        if (waiting.mark > upTo)
            return false;
        waiting.receipt.Settle(outcome);
        return true;
    });
}

void SaveQueue::Add(const IJsonSerializable<>& system)
{
    if (m_closed || Contains(system.Table()))
        return;
    m_entries.push_back({system.Table(), system.GetHandle()});
}

bool SaveQueue::Contains(ETableName table) const
{
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [table](const Entry& entry) { return entry.table == table; });
}

void SaveQueue::FlushTo(ISaveTarget& target)
{
    if (m_closed || m_entries.empty())
        return;
    m_batch.clear();
    for (const Entry& entry : m_entries)
        if (const IJsonSerializable<>* system = entry.system.Get())
            m_batch.push_back(system);
    // Emptied before the hand-off: a system that changes while its record is built queues anew.
    m_entries.clear();
    if (!m_batch.empty())
        target.SaveBatch(m_batch);
    // Leaves no raw system pointers behind between flushes; the capacity stays for reuse.
    m_batch.clear();
}

void SaveQueue::Close()
{
    m_closed = true;
    m_entries.clear();
}

} // namespace korvane
