/*
 * Listens for actor deaths from construction to destruction and latches once the actor with the
 * dataset's key has died.
 */
#include "game/skills/skill_condition.h"

#include "game/core/events/game_event_handler.h"

namespace korvane {

ConditionExecutiveSpecificDeath::ConditionExecutiveSpecificDeath(const ConditionDatasetSpecificDeath* dataset) :
      ConditionExecutive(dataset)
{
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH,
                                       GameEventCallback(this, &ConditionExecutiveSpecificDeath::OnActorDeath));
}

// A plain object deregisters before it goes away, so the bus never calls into a freed condition.
ConditionExecutiveSpecificDeath::~ConditionExecutiveSpecificDeath()
{
    // The callback is built from the same object and method as at registration, which is how the
    // bus finds the entry to remove.
    if (GameEventHandler::HasInstance())
        GameEventHandler::DeregisterListener(EGameEvent::ACTOR_DEATH,
                                             GameEventCallback(this, &ConditionExecutiveSpecificDeath::OnActorDeath));
}

void ConditionExecutiveSpecificDeath::OnActorDeath(GameEventParam& param)
{
    const auto* death = dynamic_cast<const EventActorDeath*>(&param);
    // The latch is only ever set here, so later deaths of other actors leave it true; without a
    // dataset no death matches.
    if (death && Dataset && death->Key == Dataset->TargetKey)
        m_latched = true;
}

} // namespace korvane
