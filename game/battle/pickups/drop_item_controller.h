// The drop tables' pools. A DropPool of one drop level holds, for each DropItem row of the level,
// a block of 10000 slots of which the first Probability hold the row (the rest hold nothing);
// Caching shuffles the slots and appends them, count times, and Get draws the next one (none
// means no drop, also once the pool is used up). DropItemController builds one pool per drop level
// of the Drop row "default" for its attractor. Nothing spawns pick-ups from it yet: its death
// handler and DropItem do nothing.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/core/ref.h"
#include "game/battle/pickups/i_attractor.h"
#include "game/core/singleton/singleton.h"
#include "game/tables/rows/row_drop.h"
#include "game/tables/rows/row_drop_item.h"

namespace korvane {

class Actor;

class DropPool {
public:
    static constexpr int kBlockSize = 10000;

    int MaxRange = 0; // not read
    int DropLv = 0;   // not read
    // Slots in draw order; null is an empty slot.
    std::deque<const Vessa::RowDropItem*> Pool;

    // Appends the row's block of kBlockSize slots (Probability clamped to 0..kBlockSize).
    void Add(const Vessa::RowDropItem* row);
    // count times: one shuffle pass over the slots, then all of them appended to Pool.
    void Caching(int count);
    // The next slot, taken out of the pool; null for an empty slot or an empty pool.
    const Vessa::RowDropItem* Get();

    const std::vector<const Vessa::RowDropItem*>& Entries() const { return _entries; }

private:
    std::vector<const Vessa::RowDropItem*> _entries;
};

class DropItemController : public SceneSingleton<DropItemController> {
public:
    static constexpr int kPreCacheCount = 2;

    // Row = the Drop row "default"; keeps the attractor; builds the entries and the pools.
    void Initialize(IAttractor* attractor);
    // No effect.
    void DropItem(Actor* monster) { (void)monster; }

    const Vessa::RowDrop* Row() const { return m_row; }
    IAttractor* Attractor() const { return _attractor; }
    // The pool of a drop level, or none.
    DropPool* PoolOf(int dropLevel);
    const std::map<int, std::vector<const Vessa::RowDropItem*>>& Entries() const { return _dropEntries; }
    std::int64_t Denominator() const { return _denominator; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void BuildEntries();
    void PreCache(int count);
    void OnActorDeath(Actor* actor) { (void)actor; }

    IAttractor* _attractor = nullptr;
    const Vessa::RowDrop* m_row = nullptr;
    std::map<int, std::vector<const Vessa::RowDropItem*>> _dropEntries;
    std::int64_t _denominator = 0;
    std::map<int, DropPool> _pool;
};

} // namespace korvane
