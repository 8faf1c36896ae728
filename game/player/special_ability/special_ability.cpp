/*
 * Turns special ability rows into nodes the player can master, and applies a mastered node's
 * effect to other systems. A node is active once the player level meets its condition and its
 * linked node, if it has one, is mastered. Mastering pays the cost, applies the effect, emits
 * onUpdated so that a node linked to this one checks itself again, and queues a save. Initialize
 * makes the subscriptions this relies on and sets the first activation. The gacha modifier is
 * built by one of the effects and offered to the shop's products.
 */
#include "game/player/special_ability/special_ability.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/formation/formation_system.h"
#include "game/player/special_ability/special_ability_system.h"
#include "game/progression/boosts/boost_system.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/shop/shop_system.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    // Blank text has no first character to keep; without this return, substr would be given npos
    // and throw.
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// The number must fill the whole trimmed text: " 12 " reads as 12, while "12a", or "1.5" read as
// an int, gives nothing.
template <class T> std::optional<T> Parse(std::string_view text)
{
    text = Trim(text);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// An EffectValue that does not read is a fault of the tables: logged, and the effect is left out.
template <class T> std::optional<T> EffectNumber(const Vessa::RowSpecialAbility& row)
{
    std::optional<T> value = Parse<T>(row.EffectValue);
    if (!value)
        engine::Log::Error("the special ability \"" + row.Key + "\" has the effect value \"" + row.EffectValue +
                           "\", which is not a number; its effect is left out");
    return value;
}

// Null boosts give an empty list, so callers loop without a check of their own. Entries of another
// class are skipped, and the pointers stay owned elsewhere.
std::vector<GoldPerKillBoost*> GoldBoosts(BoostSystem* boosts)
{
    std::vector<GoldPerKillBoost*> list;
    if (boosts)
        for (Boost* boost : (*boosts)[EBoostType::GOLD_PER_KILL])
            if (auto* gold = dynamic_cast<GoldPerKillBoost*>(boost))
                list.push_back(gold);
    return list;
}

} // namespace

// --- gacha level modifier -------------------------------------------------------------------------

GachaNormalDiceLevelModifier::GachaNormalDiceLevelModifier(const Vessa::RowSpecialAbility& row) : Row(row)
{
    const std::string_view text = row.EffectValue;
    // The separator is a single backslash: 5\30 reads as level 5 and 30 percent. Without one, both
    // parts stay empty and the modifier is invalid.
    const auto split = text.find('\\');
    const std::optional<int> level = split == std::string_view::npos ? std::nullopt : Parse<int>(text.substr(0, split));
    const std::optional<int> percent =
        split == std::string_view::npos ? std::nullopt : Parse<int>(text.substr(split + 1));
    m_valid = level && percent;
    if (!m_valid) {
        engine::Log::Error("the special ability \"" + row.Key + "\" has the gacha level value \"" + row.EffectValue +
                           "\"; \"level\\percent\" is expected, and it raises no dice");
        return;
    }
    Level = *level;
    // Kept in ten-thousandths to match the draw in Qualifies: 30 percent becomes 3000.
    Rating = *percent * 100;
}

int GachaNormalDiceLevelModifier::Locate() const { return Row.Locate; }

// The random draw comes last, so dice ruled out by level or type use up no random number. A die
// above Level is refused, so applying the modifier never lowers one.
bool GachaNormalDiceLevelModifier::Qualifies(const std::string& diceKey, int level) const
{
    if (!m_valid || level > Level)
        return false;
    const Vessa::RowDice* row = Vessa::Tables::Dice().Get(diceKey);
    if (!row || row->DiceType != EDiceType::NORMAL)
        return false;
    return engine::Random::Range(0, 10000) < Rating;
}

bool GachaNormalDiceLevelModifier::Apply(DiceClass& dice) const
{
    if (!Qualifies(dice.Key(), dice.Level()))
        return false;
    dice.UpdateRewardLevel(Level);
    return true;
}

bool GachaNormalDiceLevelModifier::Apply(Vessa::GeneratedDice& dice) const
{
    if (!Qualifies(dice.DiceKey, dice.Level))
        return false;
    // The owned dice made from it takes the level as a reward level, as UpdateRewardLevel does.
    dice.Level = Level;
    return true;
}

// --- special ability ------------------------------------------------------------------------------

SpecialAbility::SpecialAbility(SpecialAbilitySystem& system, const Vessa::RowSpecialAbility& row) :
      Row(row),
      _system(system)
{}

// The callbacks capture this, so the node must stay at its address while they are connected.
// AbilityLinked is set first because UpdatedActivation reads it, and the closing call sets the
// starting state without waiting for a change.
void SpecialAbility::Initialize(SpecialAbility* linked)
{
    AbilityLinked = linked;
    if (linked)
        _linkedUpdated = linked->onUpdated.Connect([this](SpecialAbility&) { UpdatedActivation(); });
    _subscriber.Add(_system.PlayerLevel().Subscribe([this](int) { UpdatedActivation(); }));
    UpdatedActivation();
}

void SpecialAbility::UpdatedActivation()
{
    const bool activated =
        _system.PlayerLevel().Value() >= Row.ConditionLevel && (!AbilityLinked || AbilityLinked->IsMastered);
    // Listeners hear only of real changes, so a level gain that leaves the node as it was emits
    // nothing.
    if (activated == IsActivated)
        return;
    IsActivated = activated;
    onUpdated.Emit(*this);
}

bool SpecialAbility::HoldsCost() const { return InventorySystem::Enough(Row.CostType, Row.CostValue); }

// Gives the first unmet condition in the order level, linked node, currency, and an empty text
// when none is unmet. Whether this node is already mastered is not considered here.
std::string SpecialAbility::StrRequireForMaster() const
{
    if (_system.PlayerLevel().Value() < Row.ConditionLevel)
        return LocalizeController::ToLocalize("not_enough_level");
    if (AbilityLinked && !AbilityLinked->IsMastered)
        return LocalizeController::ToLocalize("not_enough_linked");
    if (HoldsCost())
        return {};
    return LocalizeController::ToLocalize("not_enough_currency");
}

bool SpecialAbility::CanMaster() const { return IsActivated && !IsMastered && HoldsCost(); }

bool SpecialAbility::TryMaster()
{
    // A mastered node would pay again and add its effect twice.
    if (!CanMaster())
        return false;
    // Payment can still be refused after the check above; nothing in the node has changed by then.
    if (InventorySystem::Pay(Row.CostType, Row.CostValue) != EResult::SUCCESS)
        return false;
    // Set before the next two calls: the effect is skipped for an unmastered node, and linked
    // nodes read this flag when onUpdated reaches them.
    IsMastered = true;
    ApplySpecialAbilityEffect(true);
    onUpdated.Emit(*this);
    _system.QueueSave();
    return true;
}

// TryMaster passes true; false reapplies the effect of a node mastered earlier. The stat, royal
// limit and gold scale cases add their value on each call whatever the flag, so a repeat on the
// same targets would count twice.
void SpecialAbility::ApplySpecialAbilityEffect(bool justMastered)
{
    if (!IsMastered)
        return;
    // A target system may be null; its effect is then passed over.
    const SpecialAbilityTargets targets = _system.Targets();
    switch (Row.EffectType) {
    case EAbilityTable::STAT: {
        const Vessa::RowStatAbility* stat = Vessa::Tables::StatAbility().Get(Row.EffectValue);
        if (!stat) {
            engine::Log::Error("the special ability \"" + Row.Key + "\" names the stat ability \"" + Row.EffectValue +
                               "\", which has no row; its effect is left out");
            break;
        }
        if (targets.diceInfos)
            for (const auto& info : targets.diceInfos->DiceInfoList())
                info->AddSpecialAbilityStat(stat->GetStatOperations());
        break;
    }
    case EAbilityTable::INCREASE_MAX_ROYAL_DICE_COUNT:
        if (const auto count = EffectNumber<int>(Row); count && targets.formation)
            targets.formation->IncreaseLimitRoyal(*count);
        break;
    case EAbilityTable::INCREASE_MAX_GOLD_BONUS:
        if (const auto raise = EffectNumber<std::int64_t>(Row); raise) {
            for (GoldPerKillBoost* boost : GoldBoosts(targets.boosts)) {
                // The boost's record keeps the maximum it had at the save, raises included; after
                // a load it is brought to the row's maximum plus every mastered raise once.
                const std::int64_t wanted = boost->Row.ChargeMax + _system.MasteredGoldBonus();
                // With a row maximum of 1000 and mastered raises of 200 and 300, wanted is 1500. A
                // recorded 1500 gives 0, and a recorded 1000 gives 500 for the first node
                // reapplied and 0 for the second. A fresh mastery adds just its own raise.
                const std::int64_t by = justMastered ? *raise : wanted - boost->ChargeMax;
                if (by != 0)
                    boost->IncreaseChargeMaxValue(by);
            }
        }
        break;
    case EAbilityTable::INCREASE_GOLD_BOOST_GET_GOLD:
        if (const auto scale = EffectNumber<float>(Row))
            for (GoldPerKillBoost* boost : GoldBoosts(targets.boosts))
                boost->IncreaseRewardScale(*scale);
        break;
    case EAbilityTable::INCREASE_GOLD_BOOST_EFFICIENCY:
        if (const auto scale = EffectNumber<float>(Row))
            for (GoldPerKillBoost* boost : GoldBoosts(targets.boosts))
                boost->IncreaseEfficiencyScale(*scale);
        break;
    case EAbilityTable::INCREASE_DUNGEON_ENTER_COUNT:
        if (const auto count = EffectNumber<int>(Row); count && targets.dungeons)
            for (const auto& dungeon : targets.dungeons->Dungeons())
                dungeon->IncreaseResetMax(*count, justMastered);
        break;
    case EAbilityTable::UPGRADE_GACHA_NORMAL_DICE_LEVEL:
        if (targets.shop) {
            // One modifier is shared by the products, so a malformed value is logged once here and
            // not per product.
            auto modifier = std::make_shared<GachaNormalDiceLevelModifier>(Row);
            for (const auto& product : targets.shop->Products())
                product->OfferLevelModifier(modifier);
        }
        break;
    case EAbilityTable::SKILL:
    case EAbilityTable::ADD_IDLE_REWARD_GOLD:
    case EAbilityTable::ADD_IDLE_REWARD_DIA:
    case EAbilityTable::UPGRADE_GACHA_TAG:
        break;
    }
}

} // namespace korvane
