#include "game/player/condition/player_level_require_condition.h"

#include "engine/log/log.h"
#include "game/player/korvane_player.h"

namespace korvane {

PlayerLevelRequireCondition::PlayerLevelRequireCondition(ERequireCondition type,
                                                         Mirel::Condition::IRequireConditionTarget<int>& target) :
      RequireConditionValued(type, target)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (!player) {
        engine::Log::Warning("a player-level condition was made without a player; it is not reached");
        return;
    }
    m_subscriber->Add(player->Level().Subscribe([this](int level) { OnLevelUpdated(level); }));
}

bool PlayerLevelRequireCondition::ValidValue(int value)
{
    const KorvanePlayer* player = KorvanePlayer::Player();
    return player && player->Level().Value() >= value;
}

void PlayerLevelRequireCondition::OnLevelUpdated(int level)
{
    if (IsComplete() || level < Value())
        return;
    MarkComplete();
    Target()->OnConditionReached();
}

void PlayerLevelRequireCondition::Clear()
{
    if (m_subscriber) {
        m_subscriber->Clear();
        m_subscriber.reset();
    }
}

} // namespace korvane
