/*
 * Checks a condition against the player's current level on request, and creates the live condition
 * that waits for a level. Both support PLAYERLEVEL alone.
 */
#include "game/player/condition/game_require_condition_module.h"

#include <charconv>
#include <string>

#include "engine/log/log.h"
#include "game/player/condition/player_level_require_condition.h"

namespace korvane {

bool GameRequireConditionModule::ValidValue(ERequireCondition condition, std::string_view value)
{
    if (condition != ERequireCondition::PLAYERLEVEL)
        return false;
    int level = 0;
    const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), level);
    // The whole text must be consumed: "12" passes, while "12a" stops early and "" or a number too
    // large for int fails. Leading spaces and a plus sign are refused as well.
    if (failure != std::errc() || end != value.data() + value.size() || value.empty()) {
        engine::Log::Warning("a player-level condition value \"" + std::string(value) + "\" is not a whole number");
        return false;
    }
    return PlayerLevelRequireCondition::ValidValue(level);
}

std::unique_ptr<Mirel::Condition::RequireCondition<ERequireCondition>>
GameRequireConditionModule::CreateConditionInternal(ERequireCondition type,
                                                    Mirel::Condition::IRequireConditionTarget<int>& target)
{
    if (type == ERequireCondition::PLAYERLEVEL)
        return std::make_unique<PlayerLevelRequireCondition>(type, target);
    // Callers get null for every other type.
    return nullptr;
}

} // namespace korvane
