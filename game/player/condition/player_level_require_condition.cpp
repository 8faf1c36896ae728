/*
 * Watches the shared player level and tells the target once the required level is reached. The
 * constructor subscribes, and Clear drops the subscription.
 */
#include "game/player/condition/player_level_require_condition.h"

#include "engine/log/log.h"

namespace korvane {

PlayerLevelRequireCondition::PlayerLevelRequireCondition(ERequireCondition type,
                                                         Mirel::Condition::IRequireConditionTarget<int>& target) :
      RequireConditionValued(type, target)
{
    if (!s_level) {
        engine::Log::Warning("a player-level condition was made without a player; it is not reached");
        return;
    }
    m_subscriber->Add(s_level->Subscribe([this](int level) { OnLevelUpdated(level); }));
}

bool PlayerLevelRequireCondition::ValidValue(int value) { return s_level && s_level->Value() >= value; }

void PlayerLevelRequireCondition::OnLevelUpdated(int level)
{
    // With a required level of 10, an update to 9 is ignored and 10 completes the condition; later
    // updates stop at IsComplete.
    if (IsComplete() || level < Value())
        return;
    MarkComplete();
    Target()->OnConditionReached();
}

void PlayerLevelRequireCondition::Clear()
{
    if (m_subscriber) {
        // The reset makes a repeated Clear harmless.
        m_subscriber->Clear();
        m_subscriber.reset();
    }
}

} // namespace korvane
