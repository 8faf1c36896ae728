#pragma once
// The reward of one account level (an AccountLevel row that lists at least one reward): valid to
// claim once the player's level reaches the row's level, claimed once.

#include <functional>
#include <string>

#include "engine/codec/json_fields.h"
#include "engine/reactive/signal.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/rewards/reward_container.h"

namespace Vessa {
struct RowAccountLevel;
} // namespace Vessa

namespace korvane {

struct AccountLevelRewardData {
    std::string Key;
    bool RewardReceived = false;
    ENGINE_JSON_FIELDS(Key, RewardReceived)
};

class AccountLevelReward : public IRedDotDelegator {
public:
    // requireLevel: the row's level (its key as a number); queueSave saves the owning system.
    AccountLevelReward(const Vessa::RowAccountLevel& row, int requireLevel, std::function<void()> queueSave);
    AccountLevelReward(const AccountLevelReward&) = delete;
    AccountLevelReward& operator=(const AccountLevelReward&) = delete;

    // Valid from the row's level on while not claimed; pending at exactly that level.
    void UpdateData(int level);
    // While valid: receives every content in order, marks the reward claimed and saves; true.
    bool TryReceive();
    void Load(const AccountLevelRewardData& record);
    AccountLevelRewardData Save() const;

    bool IsActivateRedDot() override { return RewardValid && !IsRewarded; }
    bool IsCompleteRedDot() override { return IsRewarded; }

    const Vessa::RowAccountLevel& Row;
    const int RequireLevel;
    RewardList Contents;
    bool IsRewarded = false;
    bool RewardValid = false;
    bool PendingLevel = false;
    engine::Signal<AccountLevelReward&> onUpdated;

private:
    std::function<void()> _queueSave;
};

} // namespace korvane
