#pragma once
// One node of the account-wide special-ability tree. It is activated while the player's level
// reaches its condition level and its linked node, if any, is mastered; mastering an activated
// node costs currency once and applies its effect at once (and again after every load).

#include <memory>
#include <string>

#include "engine/reactive/signal.h"
#include "game/core/events/subscriber.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/shop/gacha.h"

namespace Vessa {
struct RowSpecialAbility;
} // namespace Vessa

namespace korvane {

class DiceClass;
class SpecialAbility;
class SpecialAbilitySystem;

// What a special ability puts on objects of type T.
template <class T> class SpecialAbilityExecutor {
public:
    virtual ~SpecialAbilityExecutor() = default;
    // True when it changed the target.
    virtual bool Apply(T& target) const = 0;
};

// Raises a NORMAL dice at or below Level to Level with a chance of Rating basis points. The row's
// EffectValue holds "level\percent".
class GachaNormalDiceLevelModifier final : public SpecialAbilityExecutor<DiceClass>, public IGachaDiceLevelModifier {
public:
    explicit GachaNormalDiceLevelModifier(const Vessa::RowSpecialAbility& row);

    bool Apply(DiceClass& dice) const override;
    // A gacha draw, before it becomes an owned dice.
    bool Apply(Vessa::GeneratedDice& dice) const override;
    int Locate() const override;
    // Whether the text read as a level and a percent.
    bool IsValid() const { return m_valid; }

    const Vessa::RowSpecialAbility& Row;
    int Level = 0;
    int Rating = 0;

private:
    bool Qualifies(const std::string& diceKey, int level) const;
    bool m_valid = false;
};

class SpecialAbility final : public IRedDotDelegator {
public:
    SpecialAbility(SpecialAbilitySystem& system, const Vessa::RowSpecialAbility& row);
    SpecialAbility(const SpecialAbility&) = delete;
    SpecialAbility& operator=(const SpecialAbility&) = delete;

    // Keeps the link and follows it and the player's level; runs the activation test once.
    void Initialize(SpecialAbility* linked);

    // The first unmet requirement as a localised text; empty when it can be mastered.
    std::string StrRequireForMaster() const;
    bool CanMaster() const;
    // Pays the cost, applies the effect and saves; false without change when not activated,
    // already mastered or short of the currency.
    bool TryMaster();
    // The effect of a mastered node; justMastered tells a mastering from the re-application after
    // a load.
    void ApplySpecialAbilityEffect(bool justMastered);

    bool IsActivateRedDot() override { return CanMaster(); }
    bool IsCompleteRedDot() override { return IsActivated && IsMastered; }

    const Vessa::RowSpecialAbility& Row;
    bool IsActivated = false;
    bool IsMastered = false;
    SpecialAbility* AbilityLinked = nullptr;
    engine::Signal<SpecialAbility&> onUpdated;

private:
    void UpdatedActivation();
    bool HoldsCost() const;

    SpecialAbilitySystem& _system;
    Subscriber _subscriber;
    engine::ScopedConnection _linkedUpdated;
};

} // namespace korvane
