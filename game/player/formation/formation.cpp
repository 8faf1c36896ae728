/*
 * Holds the dice placed on one board and decides which cells and dice may be used. Load builds the
 * entries from saved uids and Initialize rebinds them to a dice list, both without an event; later
 * edits raise onUpdated. Closed cells arrive apart from the entries through UpdateLocks, which
 * flattens them into one list that OnDeploy and GetEntryCoords consult.
 */
#include "game/player/formation/formation.h"

#include <algorithm>
#include <string>

#include "engine/log/log.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/coord_lock.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

bool IsRoyal(const DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    return row && row->DiceType == EDiceType::ROYAL;
}

std::string CellText(GridCoordinate c) { return "(" + std::to_string(c.h) + ", " + std::to_string(c.v) + ")"; }

} // namespace

DiceDeployedData::DiceDeployedData(DiceClass* dice, GridCoordinate coord) : Coord(coord) { UpdateDice(dice); }

void DiceDeployedData::UpdateDice(DiceClass* dice)
{
    // A null dice leaves UId as it was, so the entry can still be saved or bound again by uid.
    Dice = dice;
    if (dice)
        UId = dice->UId();
}

Formation::Formation(int index, GridInfo gridInfo, float spacing) :
      m_index(index),
      m_gridInfo(gridInfo),
      m_spacing(spacing)
{}

bool Formation::IsOnBoard(GridCoordinate c) const
{
    // Both ranges are half open: with a horizontalCount of 5, h runs from 0 to 4.
    return c.h >= 0 && c.h < m_gridInfo.horizontalCount && c.v >= 0 && c.v < m_gridInfo.verticalCount;
}

void Formation::Load(const FormationData& data, const std::vector<DiceClass*>& owned)
{
    m_index = data.Index;
    m_list.clear();
    for (const DiceDeployedSaveData& saved : data.DeployedDatas) {
        auto found = std::find_if(owned.begin(), owned.end(), [&](DiceClass* d) { return d && d->UId() == saved.Uid; });
        if (found == owned.end())
            continue;
        // The list grows as the loop runs, so each entry is checked against those already accepted
        // and the earlier one wins. Of two entries saved at (1, 1), the second is dropped. Only
        // the first fault found is logged.
        const char* fault = !IsOnBoard(saved.Coord) ? "lies off the board"
            : EntryAt(saved.Coord)                  ? "is already taken"
            : IsContains(**found)                   ? "repeats its dice"
                                                    : nullptr;
        if (fault) {
            engine::Log::Warning("formation " + std::to_string(m_index) + ": the entry of dice " +
                                 std::to_string(saved.Uid) + " at " + CellText(saved.Coord) + " " + fault +
                                 "; dropped");
            continue;
        }
        m_list.emplace_back(*found, saved.Coord);
    }
}

FormationData Formation::Save() const
{
    FormationData data;
    data.Index = m_index;
    for (const DiceDeployedData& entry : m_list)
        data.DeployedDatas.push_back(entry.Save());
    return data;
}

void Formation::Initialize(const std::vector<DiceClass*>& dices)
{
    for (DiceDeployedData& entry : m_list) {
        // Matching goes by uid because the pointer held may belong to an older dice object. The
        // erase below then compares pointers, which removes the entries that found no match.
        auto found = std::find_if(dices.begin(), dices.end(), [&](DiceClass* d) { return d && d->UId() == entry.UId; });
        if (found != dices.end())
            entry.UpdateDice(*found);
    }
    // An entry whose dice is not in the list would dangle; it goes.
    std::erase_if(m_list, [&](const DiceDeployedData& entry) {
        return std::find(dices.begin(), dices.end(), entry.Dice) == dices.end();
    });
}

void Formation::UpdateFormation(std::vector<DiceDeployedData> data)
{
    // The new list is taken as it is: board limits, locks, repeated dice and the royal limit are
    // left to the caller.
    m_list = std::move(data);
    onUpdated.Invoke(*this);
}

void Formation::OnDeploy(GridCoordinate coord, const DiceDeployedData* deployed)
{
    // A refused deployment raises no event, so listeners see no change.
    if (IsLocked(coord))
        return;
    // Clearing the cell first keeps one entry per cell. deployed must not point into m_list, as a
    // result of EntryAt does, because the erase shifts the entries. Its own Coord is stored, so it
    // has to equal coord.
    std::erase_if(m_list, [&](const DiceDeployedData& entry) { return entry.Coord == coord; });
    if (deployed)
        m_list.push_back(*deployed);
    onUpdated.Invoke(*this);
}

void Formation::Remove(const DiceClass& dice)
{
    auto found = std::find_if(m_list.begin(), m_list.end(), [&](const DiceDeployedData& e) { return e.Dice == &dice; });
    if (found != m_list.end())
        m_list.erase(found);
    // Raised even when the dice was not in this formation.
    onUpdated.Invoke(*this);
}

bool Formation::SimulateDeployment(const DiceClass& dice)
{
    // A dice already placed here adds nothing to the royal count, so it is allowed at once and
    // onTryDeployment stays silent.
    if (std::any_of(m_list.begin(), m_list.end(), [&](const DiceDeployedData& e) { return e.Dice == &dice; }))
        return true;
    // With LimitRoyal 1 and one royal placed, 1 < 1 fails and a second royal is refused; at limit
    // 2 it is allowed. Other dice types skip the count.
    const bool allowed = !IsRoyal(dice) || CountRoyalDiceDeployed() < LimitRoyal;
    onTryDeployment.Invoke(allowed);
    return allowed;
}

int Formation::CountRoyalDiceDeployed() const
{
    return static_cast<int>(std::count_if(m_list.begin(), m_list.end(),
                                          [](const DiceDeployedData& e) { return e.Dice && IsRoyal(*e.Dice); }));
}

// Counts halve as integers, so a 5 by 5 board needs a dice on (2, 2).
bool Formation::IsReady() const { return EntryAt(CenterCoord()) != nullptr; }

bool Formation::IsContains(const DiceClass& dice) const
{
    // Compares uids, while Remove and SimulateDeployment compare pointers.
    return std::any_of(m_list.begin(), m_list.end(), [&](const DiceDeployedData& e) { return e.UId == dice.UId(); });
}

const DiceDeployedData* Formation::EntryAt(GridCoordinate coord) const
{
    // The pointer returned goes stale as soon as m_list changes.
    auto found =
        std::find_if(m_list.begin(), m_list.end(), [&](const DiceDeployedData& e) { return e.Coord == coord; });
    return found == m_list.end() ? nullptr : &*found;
}

void Formation::UpdateLocks(std::vector<const CoordLock*> locks)
{
    // The locks must be non-null and already narrowed to the closed ones, as IsLock is not looked
    // at here. Their cells are copied, so a lock that changes later has no effect on IsLocked
    // until the next call.
    m_coordLocks = std::move(locks);
    m_locks.clear();
    for (const CoordLock* lock : m_coordLocks)
        m_locks.insert(m_locks.end(), lock->Locks.begin(), lock->Locks.end());
    onLockUpdated.Invoke(*this);
}

const CoordLock* Formation::GetCoordLockIn(GridCoordinate coord) const
{
    // Where locks overlap, the first in the order given is returned.
    for (const CoordLock* lock : m_coordLocks)
        if (std::find(lock->Locks.begin(), lock->Locks.end(), coord) != lock->Locks.end())
            return lock;
    return nullptr;
}

bool Formation::IsLocked(GridCoordinate coord) const
{
    return std::find(m_locks.begin(), m_locks.end(), coord) != m_locks.end();
}

std::vector<GridCoordinate> Formation::GetEntryCoords() const
{
    std::vector<GridCoordinate> cells;
    for (int h = 0; h < m_gridInfo.horizontalCount; ++h)
        for (int v = 0; v < m_gridInfo.verticalCount; ++v)
            if (!IsLocked({h, v}))
                cells.emplace_back(h, v);
    return cells;
}

} // namespace korvane
