#pragma once
// The game's requirement conditions: the live condition of the player's level, and the check of a
// condition type and value against the player now. Types without a reading here are never met.

#include <memory>
#include <string_view>

#include "game/player/condition/require_condition.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

class GameRequireConditionModule : public Mirel::Condition::RequireConditionModule<ERequireCondition, int> {
public:
    // Whether the condition holds now: PLAYERLEVEL reads the value as a decimal level (text that is
    // not one is logged and answers false); every other type answers false.
    static bool ValidValue(ERequireCondition condition, std::string_view value);

protected:
    std::unique_ptr<Mirel::Condition::RequireCondition<ERequireCondition>>
    CreateConditionInternal(ERequireCondition type, Mirel::Condition::IRequireConditionTarget<int>& target) override;
};

} // namespace korvane
