#pragma once
// Everything the player is given is a reward container made from an item type, a key and an
// amount, received at most once: owners that grant again make new containers. A dice reward
// carries the dice drawn when it was made; an item reward carries an Item-table key whose row's
// type decides what receiving does. Stacking merges a list by key for the reward screens.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/results/e_result.h"
#include "game/tables/rows/row_gacha_dice.h"
#include "game/tables/rows/shared_enums.h"

namespace Vessa {
struct RowItem;
} // namespace Vessa

namespace korvane {

class IRewardReceiver;
class RewardContainer;

using RewardList = std::vector<std::shared_ptr<RewardContainer>>;
// Merged containers by key, in the order their keys first appeared.
using RewardStacks = std::vector<std::pair<std::string, std::shared_ptr<RewardContainer>>>;

class RewardContainer {
public:
    virtual ~RewardContainer() = default;

    virtual const std::string& Key() const = 0;
    virtual EItemType Type() const = 0;
    // Grants the reward once; a second receive answers FAIL_ALREADY_REWARD_RECEIVED. The simulate
    // flag is handed to the inventory and changes nothing.
    virtual EResult Receive(bool simulate) = 0;
    virtual bool IsReceived() const = 0;

    void AddCount(std::int64_t add) { Value += add; }

    // REWARD_DICE: the RewardDice row's dice; DICE: a dice drawn from the GachaDice row; any
    // other type: an item reward. None (logged) for a dice key without its row.
    static std::shared_ptr<RewardContainer> Create(EItemType type, const std::string& key, std::int64_t amount,
                                                   bool isBonus);
    // The list merged by key into new, unreceived containers (a dice entry shares the first
    // reward's dice). One shared result: each call empties and refills what an earlier one gave.
    static const RewardStacks& Stacking(const RewardList& list);
    // An empty container of src's kind, key and bonus flag.
    static std::shared_ptr<RewardContainer> CreateStackContainer(const RewardContainer& src);

    // Who receives what is not inventory (the player object); none before it exists.
    static void BindReceiver(IRewardReceiver* receiver) { s_receiver = receiver; }
    static IRewardReceiver* Receiver() { return s_receiver; }

    std::int64_t Value = 0;
    bool IsBonus = false;

private:
    static inline IRewardReceiver* s_receiver = nullptr;
};

// One dice, whatever Value holds. The dice stands in for the owned-dice class until the dice
// collection is part of the game: the receiver makes the owned dice from it.
class RewardDice final : public RewardContainer {
public:
    RewardDice(std::shared_ptr<const Vessa::GeneratedDice> dice, std::int64_t value, bool isBonus);

    // The dice's Dice-row key.
    const std::string& Key() const override { return Dice->DiceKey; }
    EItemType Type() const override { return EItemType::DICE; }
    EResult Receive(bool simulate) override;
    bool IsReceived() const override { return bReceived; }

    std::shared_ptr<const Vessa::GeneratedDice> Dice;
    bool bReceived = false;
};

class RewardItem final : public RewardContainer {
public:
    RewardItem(std::string key, std::int64_t value, bool isBonus);

    // The row's key (the key given when there is no row).
    const std::string& Key() const override;
    // CURRENCY for every item reward; the row's type only decides what receiving does.
    EItemType Type() const override { return EItemType::CURRENCY; }
    // By the row's type: CURRENCY into the inventory (FAIL_ADD_ITEM, still receivable, when that
    // fails), EXP to the account, BOOST to the gold boost, REMOVE_ADS as Value days; DICE,
    // REWARD_DICE and NONE grant nothing and count as received. A key without an Item row grants
    // nothing and answers FAIL_NOT_EXIST, still receivable.
    EResult Receive(bool simulate) override;
    bool IsReceived() const override { return bReceived; }

    const Vessa::RowItem* Row = nullptr;
    bool bReceived = false;

private:
    std::string _key;
};

} // namespace korvane
