// The full set of stats of one owner (an owned dice, a dice kind, a monster, a preview): one Stat per
// Stat-table row, indexed by EStat, and the list of every operation handed to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/pooled.h"
#include "engine/reactive/signal.h"
#include "game/skills/stats/i_stats.h"
#include "game/skills/stats/stat.h"

namespace korvane {

class StatSystem : public engine::Pooled {
public:
    using OnStatSystemUpdated = engine::Delegate<void(StatSystem&)>;

    // One stat per row of the process-wide Stat table (StatRows::Source()); empty without one.
    StatSystem();
    // One stat per row of the given table; entry k is the stat of the row whose key is k.
    explicit StatSystem(const IStatRowSource& rows);

    StatSystem(const StatSystem&) = delete;
    StatSystem& operator=(const StatSystem&) = delete;

    // The stat at that list index; an index outside the list is a programming error (throws).
    Stat& operator[](EStat type);
    const Stat& operator[](EStat type) const;
    Stat& Item(EStat type) { return (*this)[type]; }
    // The same, but none for an index outside the list.
    Stat* GetStat(EStat type);
    const Stat* GetStat(EStat type) const;

    int Count() const { return static_cast<int>(m_list.size()); }
    using StatList = engine::PooledVector<std::unique_ptr<Stat>>;
    const StatList& List() const { return m_list; }
    // A copy of every operation handed to this system, in the order received.
    StatOperationList Operations() const { return m_operations; }

    // onUpdated: raised with the system after its operations change (once per batch).
    OnStatSystemUpdated& OnUpdated() { return m_onUpdated; }

    // Nothing for an empty list. Appends the list to Operations, hands each operation to the stat of its
    // type without the system event, then raises OnUpdated once when isUpdate is set. Each stat still
    // raises its own event per operation.
    void AddOperations(const StatOperationList& operations, bool isUpdate);
    // The operations the source yields, as one batch with the system event.
    void AddStats(const IStats& source);
    void AddOperation(const StatOperationPtr& operation);
    // For each operation in order: its first occurrence leaves Operations and it leaves its stat
    // without the system event; then OnUpdated once when isUpdate is set.
    void RemoveOperations(const StatOperationList& operations, bool isUpdate);
    void RemoveOperation(const StatOperationPtr& operation, bool isCallEvent);
    // Empties Operations, clears every stat without the system event, then raises OnUpdated once.
    void ClearOperations();

    // Raises OnUpdated; stats call it for a change made with the system event.
    void OnStatUpdated(Stat& stat);

private:
    void Build(const IStatRowSource& rows);
    void EraseFirst(const StatOperation* operation);

    StatList m_list;
    StatOperationList m_operations;
    OnStatSystemUpdated m_onUpdated;
};

} // namespace korvane
