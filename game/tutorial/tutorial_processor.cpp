/*
 * Each watcher does its setup in the constructor: it opens the inputs its step needs, then
 * subscribes to a signal whose handler marks it complete. Completion is only a flag here; the
 * running sequence polls it and ends the step.
 */
#include "game/tutorial/tutorial_processor.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/slot_content.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/tables/rows/row_dice.h"

namespace korvane {

namespace {

// A null dice, or one without a table row, matches no key, so callers need not test for either.
bool HoldsDice(const DiceClass* dice, const std::string& diceKey)
{
    return dice && dice->Row() && dice->Row()->Key == diceKey;
}

} // namespace

WaitButtonClickProcessor::WaitButtonClickProcessor(engine::Behaviour* owner, UiButton* button) :
      TutorialProcessor(owner),
      _targetBtn(button)
{
    // Without a button nothing is connected, and no click can complete this watcher.
    if (!button)
        return;
    button->SetInteractable(true);
    m_click = button->onClick.Connect([this](UiButton*) {
        m_click.Disconnect();
        Complete();
    });
}

void TutorialClickRelay::OnPointerUp(engine::PointerEventData& eventData)
{
    // A click follows when the release is over the object that took the press.
    engine::GameObject* over = eventData.pointerCurrentRaycast.gameObject.Get();
    // Both tests matter: the press must still count as a click, and the click handler found for
    // the object under the pointer must be this object.
    if (eventData.eligibleForClick &&
        engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(over) == GetGameObject())
        onClick.Emit();
}

WaitObjectClickProcessor::WaitObjectClickProcessor(engine::Behaviour* owner, engine::GameObject* target) :
      TutorialProcessor(owner)
{
    if (!target)
        return;
    // Blocking cleared these flags, and without them the pointer would not reach the target.
    for (engine::Graphic* graphic : target->GetComponentsInChildren<engine::Graphic>())
        graphic->SetRaycastTarget(true);
    auto* relay = target->GetComponent<TutorialClickRelay>();
    // A relay left by an earlier step is reused, so repeated steps on one object do not stack
    // relays.
    if (!relay)
        relay = target->AddComponent<TutorialClickRelay>();
    m_click = relay->onClick.Connect([this] {
        m_click.Disconnect();
        Complete();
    });
}

// A coord of (2.9, 0.5) gives the destination cell (2, 0).
DeployDiceFormationProcessor::DeployDiceFormationProcessor(engine::Behaviour* owner, std::string diceKey,
                                                           engine::Vector2 coord, Formation* formation) :
      TutorialProcessor(owner),
      _destCoord{static_cast<int>(coord.x), static_cast<int>(coord.y)},
      _diceKey(std::move(diceKey)),
      _targetFormation(formation)
{
    for (UiGridSlot* slot : engine::Object::FindObjectsOfType<UiGridSlot>()) {
        // Only the first match becomes the source, but the scan goes on because the destination
        // may come later, or be the same cell.
        if (!m_sourceSlot) {
            const auto* content = dynamic_cast<const DiceSlotContent*>(slot->GetContent());
            if (content && HoldsDice(content->Dice(), _diceKey)) {
                m_sourceSlot = slot;
                slot->SetUsable(true);
                slot->SetInteractable(true);
            }
        }
        auto* formationSlot = dynamic_cast<UiFormationSlot*>(slot);
        if (formationSlot && formationSlot->Coord == _destCoord) {
            _destSlot = formationSlot;
            slot->SetUsable(true);
            slot->SetInteractable(true);
        }
    }
    if (formation)
        m_formationUpdates = formation->onUpdated.Add([this](Formation& updated) { OnFormationUpdated(updated); });
}

void DeployDiceFormationProcessor::OnFormationUpdated(Formation& formation)
{
    for (const DiceDeployedData& entry : formation.List()) {
        // Both must hold for one entry: with destination (2, 0), the right dice at (1, 0) or
        // another dice at (2, 0) leaves the step running.
        if (entry.Coord == _destCoord && HoldsDice(entry.Dice, _diceKey)) {
            Complete();
            m_formationUpdates.Disconnect();
            _targetFormation = nullptr;
            return;
        }
    }
}

} // namespace korvane
