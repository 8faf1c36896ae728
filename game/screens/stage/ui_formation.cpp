/*
 * Binds one Formation to its board. A reload rebuilds the grid and subscribes to the formation's
 * lock signal, a redraw sets the locks and then refills the dice, and a lock change in between
 * touches the locks alone. The methods that use the grid skip that work when there is none.
 */
#include "game/screens/stage/ui_formation.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"

namespace korvane {

void UiFormation::OnActivate(bool active)
{
    UiFormationGrid* grid = FormationGrid.Get();
    if (!grid || !grid->HasSlots())
        return;
    for (const engine::Ref<UiGridSlot>& slot : grid->Slots())
        if (UiGridSlot* live = slot.Get())
            live->GetGameObject()->SetActive(active);
}

void UiFormation::OnInitialize()
{
    if (UiFormationGrid* grid = FormationGrid.Get())
        grid->Clear();
}

void UiFormation::ReloadData()
{
    // Dropped before the early return below, so a reload without a formation leaves no handler on
    // the previous one.
    m_lockUpdates.Disconnect();
    UiFormationGrid* grid = FormationGrid.Get();
    if (grid)
        grid->Clear();
    Formation* formation = Data().get();
    if (!formation)
        return;
    if (grid)
        grid->Initialize(formation, true);
    m_lockUpdates = formation->onLockUpdated.Add(
        engine::BindLive(this, [](UiFormation& view, Formation&) { view.OnLockUpdated(); }));
}

void UiFormation::RefreshUi()
{
    UiFormationGrid* grid = FormationGrid.Get();
    if (!grid || !Data())
        return;
    grid->LockCoords(Data()->Locks());
    grid->RefreshUi();
}

void UiFormation::Clear()
{
    m_lockUpdates.Disconnect();
    if (UiFormationGrid* grid = FormationGrid.Get())
        grid->Clear();
}

void UiFormation::Dispose() { m_lockUpdates.Disconnect(); }

void UiFormation::OnLockUpdated()
{
    // Handles the lock signal without refilling the dice, so the contents already on the board
    // stay as they are.
    if (UiFormationGrid* grid = FormationGrid.Get(); grid && Data())
        grid->LockCoords(Data()->Locks());
}

void UiFormation::CollectReferences(References& out) const { out.emplace_back("FormationGrid", FormationGrid.Get()); }

} // namespace korvane
