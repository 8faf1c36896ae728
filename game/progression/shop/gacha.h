#pragma once
// The dice gacha: one dice per draw, chosen by weight among the Gacha rows of a pool tag, the
// entries of locked dice kinds left out; and the pity counters that replace a draw with one of
// their own pool after a fixed number of draws, or start over early when a draw already gave a
// dice of their target grade. Entries and weights are rebuilt for every draw, so an unlocked kind
// changes the odds of the next one.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "game/progression/shop/product_content.h"
#include "game/tables/rows/row_gacha_dice.h"

namespace Vessa {
struct RowGacha;
struct RowGachaPity;
} // namespace Vessa

namespace korvane {

// What raises a drawn dice (the special abilities' gacha level modifier). The greater Locate wins
// when a content is offered two.
class IGachaDiceLevelModifier {
public:
    virtual ~IGachaDiceLevelModifier() = default;
    virtual int Locate() const = 0;
    // True when it changed the dice.
    virtual bool Apply(Vessa::GeneratedDice& dice) const = 0;
};

struct DiceGachaProbabilityInfo {
    Vessa::GeneratedDice Dice; // a dice of the result kind at level 1
    float Probability = 0;     // percent, two decimals
};

class ProductContentGachaDice : public KorvaneProductContent {
public:
    // Answers whether the player's kind of that Dice key is locked; without one nothing is.
    using KindLockQuery = std::function<bool(const std::string& diceKey)>;
    static void BindKindLock(KindLockQuery query) { s_kindLocked = std::move(query); }

    ProductContentGachaDice(std::string tag, bool isBonus);

    // One entry per result, weight / BasisTotal as a percent.
    std::vector<DiceGachaProbabilityInfo> ProbabilityInfos();
    // Whether a draw has an entry of weight above 0 to give.
    bool CanDraw();
    // Keeps the offered modifier when none is held or the held one's Locate is smaller.
    void AddSpecialAbilityExecutor(std::shared_ptr<const IGachaDiceLevelModifier> modifier);

    const std::vector<const Vessa::RowGacha*>& Entries() const { return _entries; }
    const std::vector<int>& Weights() const { return _weights; }

    std::shared_ptr<const Vessa::GeneratedDice> Dice; // the last draw's dice
    std::shared_ptr<const IGachaDiceLevelModifier> LevelModifier;
    float BasisTotal = 0;

protected:
    void AppendRewards(RewardList& list) override;
    void BuildEntries();

private:
    static inline KindLockQuery s_kindLocked;
    std::vector<const Vessa::RowGacha*> _entries;
    std::vector<int> _weights;
};

// A gacha content whose result is fixed: the key is a GachaDice row.
class ProductContentFixGachaDice final : public ProductContentGachaDice {
public:
    using ProductContentGachaDice::ProductContentGachaDice;

protected:
    void AppendRewards(RewardList& list) override;
};

struct PityData {
    std::string Key;
    int RemainToPity = 0;
    ENGINE_JSON_FIELDS(Key, RemainToPity)
};

class Pity {
public:
    virtual ~Pity() = default;

    virtual const std::string& Key() const = 0;
    virtual int CountToPity() const = 0;
    virtual std::unique_ptr<KorvaneProductContent> GetContent() const = 0;
    // Whether the reward of a normal draw starts the count over.
    virtual bool CanReset(const RewardContainer& reward) const = 0;

    // Counts one normal draw's reward: the counter's own rewards when it completes, else none.
    RewardList TryRewardPity(const RewardContainer& reward);
    // The rewards of one draw of the counter's content.
    RewardList GetReward() const;
    PityData Save() const { return PityData{Key(), RemainToPity}; }

    int RemainToPity = 0;
};

class DiceGachaPity final : public Pity {
public:
    explicit DiceGachaPity(const Vessa::RowGachaPity& row);

    const std::string& Key() const override;
    int CountToPity() const override;
    std::unique_ptr<KorvaneProductContent> GetContent() const override;
    // A reward dice of the target grade while the count has not run out.
    bool CanReset(const RewardContainer& reward) const override;

    const Vessa::RowGachaPity& Row;
};

} // namespace korvane
