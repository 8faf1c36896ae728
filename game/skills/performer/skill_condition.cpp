/*
 * Maps the dataset class names found in skill assets to their types, and implements the condition
 * that waits for a particular death. That condition listens on the event bus through a small
 * shared relay instead of directly. A matching death sets a latch that is not cleared here, so the
 * condition stays satisfied from then on.
 */
#include "game/skills/performer/skill_condition.h"

#include "engine/codec/json_record.h"
#include "engine/core/pooled.h"
#include "game/core/events/game_event_handler.h"

namespace korvane {

const engine::codec::JsonFamily<ConditionDataset>& ConditionDataset::JsonTypes()
{
    static const auto family = engine::codec::JsonFamily<ConditionDataset>("Type")
                                   .Add<ConditionDataset>("ConditionDataset")
                                   .Add<ConditionDatasetCasterDeath>("ConditionDatasetCasterDeath")
                                   .Add<ConditionDatasetLifeRate>("ConditionDatasetLifeRate")
                                   .Add<ConditionDatasetSpecificDeath>("ConditionDatasetSpecificDeath");
    return family;
}

ConditionExecutiveSpecificDeath::ConditionExecutiveSpecificDeath(const ConditionDatasetSpecificDeath* dataset) :
      ConditionExecutive(dataset),
      m_relay(engine::MakePooledShared<Relay>())
{
    m_relay->condition = this;
    // The relay's address is the listener's key, which lets the destructor deregister with an
    // empty callback. The lambda's own shared pointer keeps the relay valid.
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH,
                                       GameEventCallback::Keyed(m_relay.get(), [relay = m_relay](GameEventParam& p) {
                                           if (relay->condition)
                                               relay->condition->OnActorDeath(p);
                                       }));
}

// A plain object deregisters before it goes away, so the bus never calls into a freed condition.
ConditionExecutiveSpecificDeath::~ConditionExecutiveSpecificDeath()
{
    // Cleared before deregistering, so a callback still held by a running raise finds null and
    // does nothing.
    m_relay->condition = nullptr;
    if (GameEventHandler::HasInstance())
        GameEventHandler::DeregisterListener(EGameEvent::ACTOR_DEATH, GameEventCallback::Keyed(m_relay.get(), {}));
}

void ConditionExecutiveSpecificDeath::OnActorDeath(GameEventParam& param)
{
    const auto* death = dynamic_cast<const EventActorDeath*>(&param);
    if (death && Dataset && death->Key == Dataset->TargetKey)
        m_latched = true;
}

} // namespace korvane
