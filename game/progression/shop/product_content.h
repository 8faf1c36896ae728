#pragma once
// What a shop product gives, one content at a time: each content kind turns one draw into reward
// containers (a currency amount, a dice, a gacha draw, a reward dice, a fixed gacha result, days
// without ads). The factory makes the kind a table row names.

#include <cstdint>
#include <memory>
#include <string>

#include "game/progression/rewards/reward_container.h"
#include "game/tables/rows/table_enums.h"

namespace korvane {

struct ProductContent {
    virtual ~ProductContent() = default;
    std::string Key;
    std::int64_t Amount = 0;
};

class KorvaneProductContent : public ProductContent {
public:
    KorvaneProductContent(std::string key, std::int64_t amount, bool isBonus);

    // The rewards of one draw, as new containers (a gacha content draws now).
    RewardList GetRewards();
    // Address of the content's icon; empty when the kind has none.
    virtual std::string GetIconSprite() const { return {}; }

    // (type, key, amount, bonus flag) → the content of that kind; none for a type without one.
    static std::unique_ptr<KorvaneProductContent> Create(EProductContentType type, const std::string& key,
                                                         std::int64_t amount, bool isBonus);

    bool IsBonus = false;

protected:
    // Appends the rewards of one draw.
    virtual void AppendRewards(RewardList& list) = 0;

private:
    RewardList _rewards;
};

class ProductContentCurrency final : public KorvaneProductContent {
public:
    using KorvaneProductContent::KorvaneProductContent;
    std::string GetIconSprite() const override;

protected:
    void AppendRewards(RewardList& list) override;
};

// A dice of the key at level 1.
class ProductContentDice final : public KorvaneProductContent {
public:
    using KorvaneProductContent::KorvaneProductContent;

protected:
    void AppendRewards(RewardList& list) override;
};

class ProductContentRewardDice final : public KorvaneProductContent {
public:
    using KorvaneProductContent::KorvaneProductContent;

protected:
    void AppendRewards(RewardList& list) override;
};

// Amount days without ads.
class ProductContentRemoveAds final : public KorvaneProductContent {
public:
    using KorvaneProductContent::KorvaneProductContent;

protected:
    void AppendRewards(RewardList& list) override;
};

} // namespace korvane
