#include "game/tutorial/formation_slot_lookup.h"

#include "engine/core/game_object.h"
#include "game/screens/stage/ui_formation_popup.h"

namespace korvane {

const UiFormationPopup* FormationSlotLookup::ShownEditor()
{
    // Active objects only: a popup kept hidden in its pool answers nothing.
    return engine::Object::FindObjectOfType<UiFormationPopup>();
}

UiGridSlot* FormationSlotLookup::GetFormationSlot(engine::Vector2 coord) const
{
    const UiFormationPopup* editor = ShownEditor();
    return editor ? editor->GetFormationSlot(coord) : nullptr;
}

UiGridSlot* FormationSlotLookup::GetInventorySlot(engine::Vector2 coord) const
{
    const UiFormationPopup* editor = ShownEditor();
    return editor ? editor->GetInventorySlot(coord) : nullptr;
}

} // namespace korvane
