/*
 * Turns one AccountLevel row into claimable contents and tracks whether they were claimed.
 * UpdateData opens the claim from the player's level, TryReceive pays it out and closes it, and
 * Load restores an earlier claim. Changes are announced through onUpdated.
 */
#include "game/progression/account_rewards/account_level_reward.h"

#include <charconv>

#include "engine/log/log.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

std::int64_t Amount(const Vessa::RowAccountLevel& row, std::size_t index)
{
    if (index >= row.RewardValue.size())
        return 0;
    const std::string& text = row.RewardValue[index];
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: "100" gives 100, while "100x" and an empty text are logged
    // and give 0.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        engine::Log::Error("the AccountLevel row \"" + row.Key + "\" has the reward amount \"" + text +
                           "\", which is not a whole number; 0 is given");
        return 0;
    }
    return value;
}

} // namespace

AccountLevelReward::AccountLevelReward(const Vessa::RowAccountLevel& row, int requireLevel,
                                       std::function<void()> queueSave) :
      Row(row),
      RequireLevel(requireLevel),
      _queueSave(std::move(queueSave))
{
    // RewardType sets the number of entries; a missing key reads as empty and a missing amount as
    // 0. Entries for which no container is created are left out, so positions in Contents can
    // differ from the row's.
    for (std::size_t i = 0; i < row.RewardType.size(); ++i) {
        const std::string key = i < row.RewardKey.size() ? row.RewardKey[i] : std::string();
        if (auto reward = RewardContainer::Create(row.RewardType[i], key, Amount(row, i), false))
            Contents.push_back(std::move(reward));
    }
}

void AccountLevelReward::UpdateData(int level)
{
    RewardValid = false;
    // With RequireLevel 5, level 4 leaves both flags false without a signal, level 5 sets both for
    // an unclaimed reward, and level 6 sets only RewardValid.
    PendingLevel = level == RequireLevel;
    if (level < RequireLevel)
        return;
    RewardValid = !IsRewarded;
    onUpdated.Emit(*this);
}

bool AccountLevelReward::TryReceive()
{
    if (!RewardValid)
        return false;
    for (const auto& content : Contents)
        content->Receive(false);
    // The flags change before the signal and the save, because listeners and Save read them.
    IsRewarded = true;
    RewardValid = false;
    onUpdated.Emit(*this);
    if (_queueSave)
        _queueSave();
    return true;
}

void AccountLevelReward::Load(const AccountLevelRewardData& record)
{
    IsRewarded = record.RewardReceived;
    if (IsRewarded)
        RewardValid = false;
    onUpdated.Emit(*this);
}

AccountLevelRewardData AccountLevelReward::Save() const { return AccountLevelRewardData{Row.Key, IsRewarded}; }

} // namespace korvane
