#pragma once
// One arrangement of owned dice on the board. The dice on the centre cell is the master: a
// formation without one cannot start a stage. A formation limits its royal dice and, while a stage
// is prepared, knows the cells the stage's coordinate locks close.
//
// Entries point at dice the player's dice system owns; a dice that leaves the player leaves every
// formation first (FormationSystem::OnDiceRemoved), so no entry outlives its dice.

#include <memory>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/player/formation/formation_records.h"

namespace korvane {

class CoordLock;
class DiceClass;

struct DiceDeployedData {
    int UId = 0;
    GridCoordinate Coord;
    DiceClass* Dice = nullptr;

    DiceDeployedData(DiceClass* dice, GridCoordinate coord);
    void UpdateDice(DiceClass* dice);
    DiceDeployedSaveData Save() const { return {UId, Coord}; }
};

class Formation {
public:
    Formation(int index, GridInfo gridInfo, float spacing);

    int Index() const { return m_index; }
    float Spacing() const { return m_spacing; }
    GridInfo Grid() const { return m_gridInfo; }
    const std::vector<DiceDeployedData>& List() const { return m_list; }
    int LimitRoyal = 1;

    GridCoordinate CenterCoord() const { return {m_gridInfo.horizontalCount / 2, m_gridInfo.verticalCount / 2}; }

    // Entries off the board, on a taken cell or repeating a dice are dropped (logged); so are
    // those whose dice is no longer owned (silently). The royal limit is not checked here.
    void Load(const FormationData& data, const std::vector<DiceClass*>& owned);
    FormationData Save() const;
    // Binds every entry to the dice of its uid.
    void Initialize(const std::vector<DiceClass*>& dices);

    void UpdateFormation(std::vector<DiceDeployedData> data);
    // Puts an entry (or nothing) on a cell; a closed cell is left as it is.
    void OnDeploy(GridCoordinate coord, const DiceDeployedData* deployed);
    void Remove(const DiceClass& dice);
    bool SimulateDeployment(const DiceClass& dice);
    int CountRoyalDiceDeployed() const;
    bool IsCenter(GridCoordinate coord) const { return coord == CenterCoord(); }
    bool IsReady() const;
    bool IsContains(const DiceClass& dice) const;
    const DiceDeployedData* EntryAt(GridCoordinate coord) const;

    void UpdateLocks(std::vector<const CoordLock*> locks);
    void ClearLocks() { m_locks.clear(); }
    const CoordLock* GetCoordLockIn(GridCoordinate coord) const;
    bool IsLocked(GridCoordinate coord) const;
    const std::vector<GridCoordinate>& Locks() const { return m_locks; }
    // Every open cell, column by column.
    std::vector<GridCoordinate> GetEntryCoords() const;
    bool IsOnBoard(GridCoordinate coord) const;

    engine::Delegate<void(Formation&)> onUpdated;
    engine::Delegate<void(Formation&)> onLockUpdated;
    engine::Delegate<void(bool)> onTryDeployment;

private:
    int m_index;
    GridInfo m_gridInfo;
    float m_spacing;
    std::vector<DiceDeployedData> m_list;
    std::vector<const CoordLock*> m_coordLocks;
    std::vector<GridCoordinate> m_locks;
};

} // namespace korvane
