#pragma once
// The formation board: a grid of formation cells showing one Formation of the player. Its centre
// cell is the master cell, which takes only a royal dice; cells a coordinate lock closes cannot be
// used and tell on a click what opens them; a dice dropped from the strip is refused when it would
// exceed the active formation's royal limit. A formation cell also shows the slot effect a roll
// applied to it.

#include <string>
#include <string_view>

#include "engine/ui/event_interfaces.h"
#include "game/screens/stage/ui_grid.h"

namespace korvane {

class Formation;

namespace stage_address {
inline constexpr std::string_view kFormationGridBlock = "UiPrefab/InGame/formation_gridblock.prefab";
} // namespace stage_address

class UiFormationSlot : public UiGridSlot, public engine::IPointerClickHandler {
public:
    // --- template references (optional) ---
    engine::Ref<engine::GameObject> goMaster;
    engine::Ref<engine::GameObject> VfxSlotEffect;

    // The slot effect a roll applied to this cell (none when none did).
    const SlotEffectPtr& SlotEffectApplied() const { return m_slotEffect; }
    engine::Delegate<void(UiFormationSlot&)> onClick;

    void SetSlotEffect(SlotEffectPtr effect);
    // Shows the effect's visual while the cell holds a dice the effect is valid for.
    void RefreshSlotEffectVfx();

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnInitialize(GridInfo gridInfo, GridCoordinate coord, SlotContent* content, int mask) override;
    void OnContentUpdated(SlotContent*) override { RefreshSlotEffectVfx(); }
    bool CanMergeSlot(const UiGridSlot&) const override { return true; }
    // The royal limit of the active formation (asked before the masks).
    bool CanAcceptDrop(const SlotContent& content) const override;
    bool CanDeployFx() const override { return true; }
    // A locked cell takes no press; pressing it raises onSelected.
    bool OnPreProcessSelect(bool select) override;

private:
    SlotEffectPtr m_slotEffect;
};

class UiFormationGrid : public UiGrid {
public:
    // Builds the cells from the pool of the formation cell for the formation's board size.
    void Initialize(Formation* formation, bool centerSpecial);
    using UiGrid::Initialize;
    // Empties every cell and places the formation's dice again, without events.
    void RefreshUi();
    // A locked cell shows the condition that opens it as a toast.
    void OnClickSlot(UiFormationSlot& slot);

    Formation* GetFormation() const { return m_formation; }

    // The cells come from their pool, not from a cell template.
    void CollectReferences(References& out) const override;

protected:
    UiGridSlot* CreateSlot(engine::Transform* parent) override;
    void Wire(UiGridSlot& slot) override;

private:
    Formation* m_formation = nullptr;
    // The board's dice contents, handed out again at every redraw.
    DiceSlotContentPool m_contents;
};

// The text a locked cell shows: its lock's condition with the required value, or "" when no
// lock covers the cell.
std::string LockConditionText(const Formation& formation, GridCoordinate coord);

// Registers the formation cell and the formation tab with its board.
void RegisterFormationTemplates(engine::AssetStore& store);

} // namespace korvane
