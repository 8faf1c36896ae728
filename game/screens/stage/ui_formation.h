#pragma once
// One formation tab of the formation editor: the board of one Formation. The board is built for
// every new formation (or a forced reload), re-locked and re-filled without events on every
// redraw, and follows the formation's lock changes until the tab is cleared.

#include <string_view>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/player/formation/formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/ui/ui_tab_view.h"

namespace korvane {

namespace stage_address {
inline constexpr std::string_view kFormationTab = "UiPrefab/InGame/formation_tab.prefab";
} // namespace stage_address

class UiFormation : public UITabViewDataBased<Formation> {
public:
    // --- template reference ---
    engine::Ref<UiFormationGrid> FormationGrid;

    // Shows or hides every cell of the board (a board without cells is left alone).
    void OnActivate(bool active) override;
    void OnInitialize() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void Dispose() override;

    void CollectReferences(References& out) const override;

private:
    void OnLockUpdated();

    engine::ScopedConnection m_lockUpdates;
};

} // namespace korvane
