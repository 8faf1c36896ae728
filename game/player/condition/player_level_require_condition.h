#pragma once
// The live condition of the player's account level.

#include <memory>

#include "engine/reactive/reactive_property.h"
#include "game/core/events/subscriber.h"
#include "game/player/condition/require_condition.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

// Reached when the player's level is the threshold or more; the observable level gives its value
// at once, so a condition that already holds is reached while it is made.
class PlayerLevelRequireCondition : public Mirel::Condition::RequireConditionValued<ERequireCondition, int> {
public:
    using Level = engine::IReadOnlyReactiveProperty<int>;

    PlayerLevelRequireCondition(ERequireCondition type, Mirel::Condition::IRequireConditionTarget<int>& target);

    // The player object binds its level while it exists (none unbinds); the conditions read it
    // from there, so the systems that make them need not know the player.
    static void BindLevel(const Level* level) { s_level = level; }
    static const Level* BoundLevel() { return s_level; }
    // The player's level is value or more (false without a player).
    static bool ValidValue(int value);
    void Clear() override;

private:
    void OnLevelUpdated(int level);

    std::unique_ptr<Subscriber> m_subscriber = std::make_unique<Subscriber>();
    static inline const Level* s_level = nullptr;
};

} // namespace korvane
