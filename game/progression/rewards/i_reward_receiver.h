#pragma once
// What a reward grants on the player beyond the inventory: account experience, gold-boost charge,
// days without ads and dice. The player object implements it and binds itself as the receiver of
// every reward (RewardContainer::BindReceiver).

#include <cstdint>
#include <string>

#include "engine/text/time_span.h"
#include "game/tables/rows/row_gacha_dice.h"

namespace korvane {

class IRewardReceiver {
public:
    virtual ~IRewardReceiver() = default;

    virtual void AddLevelExp(std::int64_t exp) = 0;
    // Charge for the gold-per-kill boost.
    virtual void AddGoldBoostCharge(std::int64_t value) = 0;
    virtual void AddRemoveAdsPeriod(engine::TimeSpan period) = 0;
    // The dice of a dice reward joins the owned dice (with a new uid) and the members of its kind,
    // and its kind gains the dice's starting rank experience. False when it could not be given.
    virtual bool ReceiveDice(const Vessa::GeneratedDice& dice) = 0;
};

} // namespace korvane
