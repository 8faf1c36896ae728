#pragma once
// The formation editor's cells for the tutorial's highlights: answers the board and strip cells of
// the editor popup that is shown now (none while no editor is shown), so the highlight kinds find
// the cells of whichever editor the stage opened.

#include "engine/core/behaviour.h"
#include "game/screens/stage/i_formation_slot_lookup.h"

namespace korvane {

class UiFormationPopup;

class FormationSlotLookup : public engine::Behaviour, public IFormationSlotLookup {
public:
    UiGridSlot* GetFormationSlot(engine::Vector2 coord) const override;
    UiGridSlot* GetInventorySlot(engine::Vector2 coord) const override;

private:
    static const UiFormationPopup* ShownEditor();
};

} // namespace korvane
