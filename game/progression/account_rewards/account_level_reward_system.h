#pragma once
// The account-level rewards in table order (rows without rewards make none). It follows the
// player's level from its construction on, so at start the rewards are first worked out as not
// claimed and the record then marks the claimed ones. Saved as "AccountLevelReward".

#include <memory>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "game/core/events/subscriber.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/player/records/i_json_serializable.h"
#include "game/progression/account_rewards/account_level_reward.h"

namespace korvane {

struct AccountLevelRewardSystemData : IJsonRawData {
    std::vector<AccountLevelRewardData> RewardData;
    ENGINE_JSON_FIELDS(RewardData)
};

class AccountLevelRewardSystem : public IJsonSerializable<AccountLevelRewardSystemData>, public IRedDotDelegator {
public:
    // level: the player's account level.
    explicit AccountLevelRewardSystem(const engine::IReadOnlyReactiveProperty<int>& level);

    const std::vector<std::unique_ptr<AccountLevelReward>>& Rewards() const { return _rewards; }

    // Some reward is valid and not claimed / none is.
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    AccountLevelRewardSystemData Save() const override;
    // Each record goes to the reward of its key; unknown keys are skipped.
    void Load(const AccountLevelRewardSystemData* record) override;
    ETableName Table() const override { return ETableName::AccountLevelReward; }

private:
    void QueueSave() const;

    std::vector<std::unique_ptr<AccountLevelReward>> _rewards;
    Subscriber _subscriber;
};

} // namespace korvane
