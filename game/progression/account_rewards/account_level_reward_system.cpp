/*
 * Creates the rewards from the AccountLevel table, passes each level change to them and saves
 * their claims as one record. A claim made in a reward comes back through the callback given at
 * its construction, which queues this whole system for saving. Load matches records to rewards by
 * row key.
 */
#include "game/progression/account_rewards/account_level_reward_system.h"

#include <algorithm>
#include <charconv>

#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/player/records/json_record_io.h"
#include "game/tables/tables.h"

namespace korvane {

AccountLevelRewardSystem::AccountLevelRewardSystem(const engine::IReadOnlyReactiveProperty<int>& level) :
      IJsonSerializable(JsonRecordIoOf<AccountLevelRewardSystemData>())
{
    for (const Vessa::RowAccountLevel& row : Vessa::Tables::AccountLevel()) {
        if (row.RewardType.empty())
            continue;
        int required = 0;
        const auto [end, error] = std::from_chars(row.Key.data(), row.Key.data() + row.Key.size(), required);
        // The entire key must be a whole number: "12" makes a reward for level 12, while "12a" is
        // logged and skipped.
        if (row.Key.empty() || error != std::errc() || end != row.Key.data() + row.Key.size()) {
            engine::Log::Error("the AccountLevel row \"" + row.Key +
                               "\" has rewards but its key is not a level; it gives none");
            continue;
        }
        _rewards.push_back(std::make_unique<AccountLevelReward>(row, required, [this] { QueueSave(); }));
    }
    // Subscribing comes after the loop because the current level is delivered at once, and every
    // reward must already exist to receive it.
    _subscriber.Add(level.Subscribe([this](int value) {
        for (const auto& reward : _rewards)
            reward->UpdateData(value);
    }));
}

bool AccountLevelRewardSystem::IsActivateRedDot()
{
    return std::any_of(_rewards.begin(), _rewards.end(), [](const auto& reward) { return reward->IsActivateRedDot(); });
}

AccountLevelRewardSystemData AccountLevelRewardSystem::Save() const
{
    AccountLevelRewardSystemData record;
    // Unclaimed rewards are stored as well, with RewardReceived false.
    for (const auto& reward : _rewards)
        record.RewardData.push_back(reward->Save());
    return record;
}

void AccountLevelRewardSystem::Load(const AccountLevelRewardSystemData* record)
{
    if (!record)
        return;
    // Only rewards named in the record are touched; the others keep the state worked out from the
    // level. If a key occurs twice, the later entry wins.
    for (const AccountLevelRewardData& data : record->RewardData) {
        const auto found = std::find_if(_rewards.begin(), _rewards.end(),
                                        [&](const auto& reward) { return reward->Row.Key == data.Key; });
        if (found != _rewards.end())
            (*found)->Load(data);
    }
}

void AccountLevelRewardSystem::QueueSave() const
{
    if (NetworkController* network = NetworkController::instance())
        network->Save(*this);
}

} // namespace korvane
