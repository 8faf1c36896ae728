/*
 * Turns the drop rows into shuffled draw pools, one per drop level. Initialize reads the row,
 * BuildEntries groups its items by level, and PreCache fills each level's pool from those groups,
 * so the steps must run in this order. The pools hold plain pointers to table rows and own none of
 * them.
 */
#include "game/battle/pickups/drop_item_controller.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/battle/actors/actor.h"
#include "game/core/collections/collection_extensions.h"
#include "game/tables/tables.h"

namespace korvane {

// ---- DropPool ----

void DropPool::Add(const Vessa::RowDropItem* row)
{
    // With Probability 2500 the block gets 2500 row slots and 7500 empty ones. A second row adds
    // another 10000 slots, so the first is then drawn 2500 times in 20000. A null row adds an
    // empty block.
    const int filled = row ? std::clamp(row->Probability, 0, kBlockSize) : 0;
    _entries.reserve(_entries.size() + kBlockSize);
    _entries.insert(_entries.end(), static_cast<std::size_t>(filled), row);
    _entries.insert(_entries.end(), static_cast<std::size_t>(kBlockSize - filled), nullptr);
}

void DropPool::Caching(int count)
{
    if (_entries.empty())
        return;
    // Each round appends a full copy of the slots, so a row's share is exact over a round and only
    // the order is random. Two rounds of 20000 slots make 40000 draws.
    for (int i = 0; i < count; ++i) {
        CollectionExtension::Shuffle(_entries, 1);
        Pool.insert(Pool.end(), _entries.begin(), _entries.end());
    }
}

const Vessa::RowDropItem* DropPool::Get()
{
    if (Pool.empty())
        return nullptr;
    const Vessa::RowDropItem* next = Pool.front();
    Pool.pop_front();
    return next;
}

// ---- DropItemController ----

void DropItemController::Awake() { Actor::onDeath().Add(this, &DropItemController::OnActorDeath); }

void DropItemController::OnDestroy() { Actor::onDeath().Remove(this, &DropItemController::OnActorDeath); }

void DropItemController::Initialize(IAttractor* attractor)
{
    m_row = Vessa::Tables::Drop().Get("default");
    _attractor = attractor;
    BuildEntries();
    PreCache(kPreCacheCount);
}

// Starts from empty entries so that it can run again. A key without a row is skipped and the
// others still count; a key listed twice adds its row twice.
void DropItemController::BuildEntries()
{
    _dropEntries.clear();
    _denominator = 0;
    if (!m_row) {
        engine::Log::Warning("DropItemController: no Drop row \"default\"");
        return;
    }
    for (const std::string& key : m_row->ItemKey) {
        const Vessa::RowDropItem* item = Vessa::Tables::DropItem().Get(key);
        if (!item) {
            engine::Log::Warning("DropItemController: no DropItem row \"" + key + "\"");
            continue;
        }
        // Sums the probabilities as the table gives them, before the clamp that DropPool::Add
        // applies.
        _denominator += item->Probability;
        _dropEntries[item->DorpLv].push_back(item);
    }
}

void DropItemController::PreCache(int count)
{
    _pool.clear();
    for (const auto& [level, rows] : _dropEntries) {
        DropPool& pool = _pool[level];
        for (const Vessa::RowDropItem* row : rows)
            pool.Add(row);
    }
    for (auto& [level, pool] : _pool)
        pool.Caching(count);
}

// The pointer holds until the next PreCache, which clears the map.
DropPool* DropItemController::PoolOf(int dropLevel)
{
    auto it = _pool.find(dropLevel);
    return it == _pool.end() ? nullptr : &it->second;
}

} // namespace korvane
