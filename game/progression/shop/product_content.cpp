/*
 * Makes the content object for a product content type and turns it into reward containers.
 * GetRewards is the single way in: it empties the buffer, lets the kind's AppendRewards fill it
 * and hands back the list. Kinds built from a key and an amount go through the reward factory,
 * while a plain dice is generated here.
 */
#include "game/progression/shop/product_content.h"

#include "engine/log/log.h"
#include "game/progression/shop/gacha.h"
#include "game/tables/tables.h"

namespace korvane {

KorvaneProductContent::KorvaneProductContent(std::string key, std::int64_t amount, bool isBonus) : IsBonus(isBonus)
{
    Key = std::move(key);
    Amount = amount;
}

RewardList KorvaneProductContent::GetRewards()
{
    // Without this, a second call would return the first call's rewards again along with the new
    // ones.
    _rewards.clear();
    AppendRewards(_rewards);
    return _rewards;
}

std::unique_ptr<KorvaneProductContent> KorvaneProductContent::Create(EProductContentType type, const std::string& key,
                                                                     std::int64_t amount, bool isBonus)
{
    switch (type) {
    case EProductContentType::CURRENCY:
        return std::make_unique<ProductContentCurrency>(key, amount, isBonus);
    case EProductContentType::DICE:
        return std::make_unique<ProductContentDice>(key, amount, isBonus);
    case EProductContentType::GACHA_DICE:
        // The amount is dropped for both gacha kinds, whose constructor sets it to 1: one
        // GetRewards call is one draw, and repeats are up to the caller.
        return std::make_unique<ProductContentGachaDice>(key, isBonus);
    case EProductContentType::REWARD_DICE:
        return std::make_unique<ProductContentRewardDice>(key, amount, isBonus);
    case EProductContentType::FIX_GACHA_DICE:
        return std::make_unique<ProductContentFixGachaDice>(key, isBonus);
    case EProductContentType::REMOVE_ADS:
        return std::make_unique<ProductContentRemoveAds>(key, amount, isBonus);
    }
    // Reached by a value that matches no case. KorvaneShopProduct::AddContent ignores the null.
    return nullptr;
}

namespace {

void AppendCreated(RewardList& list, EItemType type, const std::string& key, std::int64_t amount, bool isBonus)
{
    // A null from the factory is left out, because the purchase code dereferences the listed
    // rewards without a check.
    if (auto reward = RewardContainer::Create(type, key, amount, isBonus))
        list.push_back(std::move(reward));
}

} // namespace

std::string ProductContentCurrency::GetIconSprite() const
{
    const Vessa::RowItem* row = Vessa::Tables::Item().Get(Key);
    return row ? row->IconAddr : std::string();
}

void ProductContentCurrency::AppendRewards(RewardList& list)
{
    AppendCreated(list, EItemType::CURRENCY, Key, Amount, IsBonus);
}

void ProductContentDice::AppendRewards(RewardList& list)
{
    // Amount is not read here: each call gives one dice.
    auto dice = std::make_shared<Vessa::GeneratedDice>(Vessa::GeneratedDice::Make(Key, 1, 0, 0));
    list.push_back(std::make_shared<RewardDice>(std::move(dice), 1, IsBonus));
}

void ProductContentRewardDice::AppendRewards(RewardList& list)
{
    AppendCreated(list, EItemType::REWARD_DICE, Key, 1, IsBonus);
}

void ProductContentRemoveAds::AppendRewards(RewardList& list)
{
    AppendCreated(list, EItemType::REMOVE_ADS, Key, Amount, IsBonus);
}

} // namespace korvane
