#pragma once
// Coordinate locks: groups of board cells closed until the player reaches an account grade or
// clears a stage. A stage row names the lock tags in force; the formations take the closed ones.
//
// The lock state is always derived from the rule (the grade, the cleared stages): a stored
// record is read only and never overrides it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/player/records/i_json_serializable.h"
#include "game/tables/rows/shared_enums.h"

namespace Vessa {
struct RowCoordLock;
}

namespace korvane {

struct CoordLockData {
    std::string Key;
    bool IsLock = false;
    ENGINE_JSON_FIELDS(Key, IsLock)
};

// Table "CoordLock".
struct CoordLockSystemData : IJsonRawData {
    std::vector<CoordLockData> Data;
    ENGINE_JSON_FIELDS(Data)
};

// Whether a stage (by key) has been cleared.
using ClearStageQuery = std::function<bool(const std::string& stageKey)>;

class CoordLock {
public:
    CoordLock(const Vessa::RowCoordLock& row, EUserGrade grade, const ClearStageQuery& isClearStage);

    const Vessa::RowCoordLock& Row() const { return *m_row; }
    bool IsLock = false;
    // The asset's cells as board cells, not re-centred.
    std::vector<GridCoordinate> Locks;

    void UpdateLock(EUserGrade grade, const ClearStageQuery& isClearStage);
    CoordLockData Save() const;

private:
    const Vessa::RowCoordLock* m_row;
};

class CoordLockSystem : public IJsonSerializable<CoordLockSystemData> {
public:
    CoordLockSystem(const engine::IReadOnlyReactiveProperty<EUserGrade>& grade, ClearStageQuery isClearStage);
    ~CoordLockSystem() override;

    // The locks of tag, open or closed, in table order; none for a tag the table lacks.
    std::vector<const CoordLock*> GetCoordsLock(std::string_view tag) const;
    const std::vector<std::string>& Tags() const { return m_tags; }

    void OnGradeUpdate(EUserGrade grade);
    // Runs the rules again with the last grade (after a stage clear).
    void Reevaluate() { OnGradeUpdate(m_grade); }

    CoordLockSystemData Save() const override;
    // The record is only checked against the table; the rules decide the state.
    void Load(const CoordLockSystemData* record) override;
    ETableName Table() const override { return ETableName::CoordLock; }

    engine::Delegate<void()> onUpdated;

private:
    std::vector<std::string> m_tags;
    std::map<std::string, std::vector<std::unique_ptr<CoordLock>>, std::less<>> m_locksByTag;
    ClearStageQuery m_isClearStage;
    EUserGrade m_grade = EUserGrade::E5;
    engine::CompositeDisposable m_subscriptions;
};

} // namespace korvane
