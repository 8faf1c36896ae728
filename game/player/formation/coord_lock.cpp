/*
 * Decides which groups of formation cells are locked, from the player's grade and cleared stages.
 * CoordLockSystem builds one CoordLock per table row, grouped by tag, and re-evaluates them when
 * the grade changes, then notifies its listeners. Lock states are derived from the current
 * conditions; the saved flags are written but not read back.
 */
#include "game/player/formation/coord_lock.h"

#include "engine/codec/enum_names.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/records/json_record_io.h"
#include "game/services/assets/asset_loader.h"
#include "game/tables/tables.h"

namespace korvane {

CoordLock::CoordLock(const Vessa::RowCoordLock& row, EUserGrade grade, const ClearStageQuery& isClearStage) :
      m_row(&row)
{
    if (auto asset = AssetLoader::Load<GridCoordsAsset>(row.CoordAddr))
        Locks = asset->coords;
    else
        engine::Log::Warning("coordinate lock \"" + row.Key + "\": no cell set at \"" + row.CoordAddr + "\"");
    // Runs even when the cell set failed to load, so the lock state is still evaluated.
    UpdateLock(grade, isClearStage);
}

void CoordLock::UpdateLock(EUserGrade grade, const ClearStageQuery& isClearStage)
{
    switch (m_row->SlotUnlockType) {
    case ERequireCondition::PLAYERGRADE: {
        // A grade name the enum lacks keeps the lock closed: the tables never ship one.
        const auto required = engine::EnumFromName<EUserGrade>(m_row->RequireValue);
        // The required grade itself opens the lock; only lower grades stay closed. The empty case
        // is tested first, so the value is not read when there is none.
        IsLock = !required || grade < *required;
        break;
    }
    case ERequireCondition::CLEAR_STAGE_KEY:
        // Without a query the stage counts as not cleared and the lock stays closed.
        IsLock = !(isClearStage && isClearStage(m_row->RequireValue));
        break;
    // Other conditions leave IsLock at the value it had.
    default:
        break;
    }
}

CoordLockData CoordLock::Save() const { return {m_row->Key, IsLock}; }

CoordLockSystem::CoordLockSystem(const engine::IReadOnlyReactiveProperty<EUserGrade>& grade,
                                 ClearStageQuery isClearStage) :
      IJsonSerializable(JsonRecordIoOf<CoordLockSystemData>()),
      m_isClearStage(std::move(isClearStage)),
      m_grade(grade.Value())
{
    for (const Vessa::RowCoordLock& row : Vessa::Tables::CoordLock()) {
        // A tag is new only on its first row, so m_tags lists each tag once, in table order.
        auto [at, added] = m_locksByTag.try_emplace(row.Tag);
        if (added)
            m_tags.push_back(row.Tag);
        at->second.push_back(std::make_unique<CoordLock>(row, m_grade, m_isClearStage));
    }
    // Subscribed after the loop, so a grade change finds all locks built. The callback captures
    // this and must not outlive the system.
    m_subscriptions.Add(grade.Subscribe([this](EUserGrade value) { OnGradeUpdate(value); }));
}

CoordLockSystem::~CoordLockSystem() = default;

// The pointers are borrowed from the system; an unknown tag gives an empty list.
std::vector<const CoordLock*> CoordLockSystem::GetCoordsLock(std::string_view tag) const
{
    std::vector<const CoordLock*> locks;
    if (auto found = m_locksByTag.find(tag); found != m_locksByTag.end())
        for (const auto& lock : found->second)
            locks.push_back(lock.get());
    return locks;
}

void CoordLockSystem::OnGradeUpdate(EUserGrade grade)
{
    m_grade = grade;
    for (auto& [tag, locks] : m_locksByTag)
        for (auto& lock : locks)
            lock->UpdateLock(grade, m_isClearStage);
    // Raised once, after all locks are updated, so a listener does not see a mix of old and new
    // states.
    onUpdated.Invoke();
}

CoordLockSystemData CoordLockSystem::Save() const
{
    CoordLockSystemData data;
    // Walks m_tags rather than the map, so the record follows the tags' first appearance in the
    // table. Each tag there has a map entry, so the find cannot miss.
    for (const std::string& tag : m_tags)
        for (const auto& lock : m_locksByTag.find(tag)->second)
            data.Data.push_back(lock->Save());
    return data;
}

void CoordLockSystem::Load(const CoordLockSystemData* record)
{
    if (!record)
        return;
    // Entries serve only to report keys the table has dropped; their lock flags are not applied.
    for (const CoordLockData& data : record->Data)
        if (!Vessa::Tables::CoordLock().Get(data.Key))
            engine::Log::Info("a saved coordinate lock \"" + data.Key + "\" is no longer in the table; ignored");
    Reevaluate();
}

} // namespace korvane
