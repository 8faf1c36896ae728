/*
 * Makes reward containers and carries out what receiving them does. Create picks a dice or an item
 * container by type, and Receive then grants it through the inventory or through the bound
 * receiver. Both kinds set bReceived only after the grant went through, so a failed receive can be
 * tried again. Stacking works on separate merged copies and leaves the rewards it is given
 * untouched.
 */
#include "game/progression/rewards/reward_container.h"

#include <algorithm>

#include "engine/log/log.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/rewards/i_reward_receiver.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// Looks up the bound receiver and logs when there is none; callers must still test for null.
IRewardReceiver* ReceiverFor(const std::string& key)
{
    IRewardReceiver* receiver = RewardContainer::Receiver();
    if (!receiver)
        engine::Log::Error("the reward \"" + key + "\" was received before the player exists; nothing is granted");
    return receiver;
}

} // namespace

std::shared_ptr<RewardContainer> RewardContainer::Create(EItemType type, const std::string& key, std::int64_t amount,
                                                         bool isBonus)
{
    if (type == EItemType::REWARD_DICE) {
        const Vessa::RowRewardDice* row = Vessa::Tables::RewardDice().Get(key);
        if (!row) {
            engine::Log::Error("the RewardDice table has no row \"" + key + "\"; the dice reward is left out");
            return nullptr;
        }
        // The dice is fixed now rather than on receipt, so what a screen shows is what Receive
        // hands over. It is const because merged containers share it.
        auto dice = std::make_shared<const Vessa::GeneratedDice>(
            Vessa::GeneratedDice::Make(row->DiceKey, row->LevelValue, row->RankExpValue, 0));
        return std::make_shared<RewardDice>(std::move(dice), amount, isBonus);
    }
    if (type == EItemType::DICE) {
        const Vessa::RowGachaDice* row = Vessa::Tables::GachaDice().Get(key);
        if (!row) {
            engine::Log::Error("the GachaDice table has no row \"" + key + "\"; the dice reward is left out");
            return nullptr;
        }
        // GenerateDice runs once, here; receiving does not draw again.
        return std::make_shared<RewardDice>(std::make_shared<const Vessa::GeneratedDice>(row->GenerateDice()), amount,
                                            isBonus);
    }
    // A key without an Item row still gives a container; the missing row shows only when it is
    // received.
    return std::make_shared<RewardItem>(key, amount, isBonus);
}

// Merges by key alone, so gold 100, gem 5, gold 50 gives gold 150, gem 5. Bonus flag and dice come
// from the first reward of a key. A caller that needs the result past the next call must copy it,
// and the shared static makes the function unfit for concurrent calls.
const RewardStacks& RewardContainer::Stacking(const RewardList& list)
{
    static RewardStacks stacks;
    stacks.clear();
    for (const auto& reward : list) {
        if (!reward)
            continue;
        auto found =
            std::find_if(stacks.begin(), stacks.end(), [&](const auto& entry) { return entry.first == reward->Key(); });
        if (found == stacks.end()) {
            std::shared_ptr<RewardContainer> merged = CreateStackContainer(*reward);
            if (!merged)
                continue;
            stacks.emplace_back(reward->Key(), std::move(merged));
            found = std::prev(stacks.end());
        }
        // New stacks start at 0, so the first reward of a key is added by this same line and is
        // not counted twice.
        found->second->Value += reward->Value;
    }
    return stacks;
}

std::shared_ptr<RewardContainer> RewardContainer::CreateStackContainer(const RewardContainer& src)
{
    // Item rewards report CURRENCY whatever their row says, so they all take this branch.
    if (src.Type() != EItemType::REWARD_DICE && src.Type() != EItemType::DICE)
        return std::make_shared<RewardItem>(src.Key(), 0, src.IsBonus);
    if (const auto* dice = dynamic_cast<const RewardDice*>(&src))
        return std::make_shared<RewardDice>(dice->Dice, 0, src.IsBonus);
    return nullptr;
}

// --- dice ------------------------------------------------------------------------------------

RewardDice::RewardDice(std::shared_ptr<const Vessa::GeneratedDice> dice, std::int64_t value, bool isBonus) :
      Dice(std::move(dice))
{
    Value = value;
    IsBonus = isBonus;
}

EResult RewardDice::Receive(bool)
{
    if (bReceived)
        return EResult::FAIL_ALREADY_REWARD_RECEIVED;
    IRewardReceiver* receiver = ReceiverFor(Key());
    // Value is not read: one dice is handed over per container. A refusal leaves the container
    // receivable.
    if (!receiver || !receiver->ReceiveDice(*Dice))
        return EResult::FAILURE;
    bReceived = true;
    return EResult::SUCCESS;
}

// --- items -----------------------------------------------------------------------------------

RewardItem::RewardItem(std::string key, std::int64_t value, bool isBonus) :
      Row(Vessa::Tables::Item().Get(key)),
      _key(std::move(key))
{
    // Row is declared before _key and so is initialised first, while key still holds its text.
    // Swapping the two members would look up a string already moved away.
    Value = value;
    IsBonus = isBonus;
}

const std::string& RewardItem::Key() const { return Row ? Row->Key : _key; }

EResult RewardItem::Receive(bool simulate)
{
    if (bReceived)
        return EResult::FAIL_ALREADY_REWARD_RECEIVED;
    if (!Row) {
        engine::Log::Error("the reward \"" + _key + "\" has no Item row; nothing is granted");
        return EResult::FAIL_NOT_EXIST;
    }
    switch (Row->Type) {
    case EItemType::CURRENCY:
        // The inventory can refuse; returning before bReceived is set keeps the reward open.
        if (!InventorySystem::Add(Row->Key, Value, simulate))
            return EResult::FAIL_ADD_ITEM;
        break;
    case EItemType::EXP:
    case EItemType::BOOST:
    case EItemType::REMOVE_ADS: {
        // These three types change the player and not the inventory, so they need the receiver and
        // fail without it.
        IRewardReceiver* receiver = ReceiverFor(Row->Key);
        if (!receiver)
            return EResult::FAILURE;
        if (Row->Type == EItemType::EXP)
            receiver->AddLevelExp(Value);
        else if (Row->Type == EItemType::BOOST)
            receiver->AddGoldBoostCharge(Value);
        else
            receiver->AddRemoveAdsPeriod(engine::TimeSpan::FromDays(static_cast<double>(Value)));
        break;
    }
    default:
        break; // dice keys and NONE grant nothing as items
    }
    // Reached by types that grant nothing as well, so such a reward is used up on its first
    // receive.
    bReceived = true;
    return EResult::SUCCESS;
}

} // namespace korvane
