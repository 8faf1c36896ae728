/*
 * Keeps the dice kind's slots, re-roll price and list of live stat operations in step with rank,
 * locks and gold. Loading a save, or a rank change that opens or closes a slot, recomputes the
 * price, then the unique ability, then the live list. ChangeAbilities pays and replaces the slots'
 * rows but leaves the old operations in the live list until FinalizeAbilityChange rebuilds it. The
 * unique ability must be judged before the rebuild, which reads its active flag.
 */
#include "game/player/dice/ability_system.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/log/log.h"
#include "engine/random/random.h"
#include "game/core/collections/collection_extensions.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

constexpr std::string_view kGold = "gold";
constexpr std::string_view kDefaultCostKey = "ability_default_cost";

const Vessa::RowDiceAbility* FirstAbilityRow()
{
    return Vessa::Tables::DiceAbility().Count() > 0 ? Vessa::Tables::DiceAbility().ElementAt(0) : nullptr;
}

std::int64_t DefaultCost()
{
    const Vessa::RowConfig* row = Vessa::Tables::Config().Get(kDefaultCostKey);
    std::int64_t cost = 0;
    // from_chars reports an error for text that does not start with a number and for a number too
    // large for 64 bits; both end at cost 0, as a missing row does.
    if (!row ||
        std::from_chars(row->NameKeyv.data(), row->NameKeyv.data() + row->NameKeyv.size(), cost).ec != std::errc()) {
        engine::Log::Warning("the Config row \"ability_default_cost\" is missing or not a whole number; a re-roll "
                             "costs only its locks");
        return 0;
    }
    return cost;
}

// With ranks {1, 3, 5}, slot 2 opens at rank 5, while slot 3 is past the end and gets the largest
// int.
int RankRequired(const Vessa::RowDice& row, int slot)
{
    const auto& ranks = row.ActiveAbilityConditionValues;
    // A slot the row gives no rank never opens.
    return slot < static_cast<int>(ranks.size()) ? ranks[static_cast<std::size_t>(slot)]
                                                 : std::numeric_limits<int>::max();
}

} // namespace

// --- one slot --------------------------------------------------------------------------------

DiceAbility::DiceAbility(const Vessa::RowDiceAbility* row, int rankRequired) : m_row(row), m_rankRequired(rankRequired)
{
    Roll();
}

std::string DiceAbility::ValueStr() const { return m_statOp ? m_statOp->ValueText() : std::string(); }

void DiceAbility::MakeOp(const char* description)
{
    // Each call builds a new operation instead of altering the old one, so the system's live list
    // can go on holding the previous operation until it is rebuilt.
    m_statOp = m_row ? StatOperation::Make(m_row->StatType, m_row->StatOp, m_value, description, true) : nullptr;
}

void DiceAbility::Roll()
{
    m_value = m_row ? engine::Random::Range(m_row->MinValue, m_row->MaxValue) : 0.0f;
    MakeOp("DiceAbility");
}

void DiceAbility::Change(const Vessa::RowDiceAbility* row)
{
    m_row = row;
    Roll();
    onChangeAbility.Invoke();
}

void DiceAbility::LoadSaved(const Vessa::RowDiceAbility* row, double value, bool lock)
{
    m_row = row;
    m_value = static_cast<float>(value);
    m_lock = lock;
    MakeOp("DiceAbility_Loaded");
    onUpdated.Invoke(*this);
}

void DiceAbility::ToggleLock()
{
    m_lock = !m_lock;
    onToggleLock.Invoke(*this);
}

bool DiceAbility::ApplyRank(int rank)
{
    const bool active = rank >= m_rankRequired;
    const bool changed = active != m_active;
    m_active = active;
    onUpdated.Invoke(*this);
    return changed;
}

// --- the unique ability ----------------------------------------------------------------------

DiceUniqueAbility::DiceUniqueAbility(const Vessa::RowDiceUniqueAbility* row) : m_row(row)
{
    if (!row)
        return;
    for (const EStat stat : row->ActivationConditionStats)
        m_conditions.push_back({stat});
    m_statOp = StatOperation::Make(row->StatType, row->StatOp, row->Value, "DiceUniqueAbility", true);
}

double DiceUniqueAbility::Value() const { return m_row ? m_row->Value : 0.0; }

std::string DiceUniqueAbility::ValueStr() const { return m_statOp ? m_statOp->ValueText() : std::string(); }

void DiceUniqueAbility::UpdateConditions(const std::array<DiceAbility, 4>& slots)
{
    bool all = true;
    for (Condition& condition : m_conditions) {
        // A slot counts only while active, so a closed slot with the right stat does not help. One
        // slot can satisfy several conditions that name the same stat.
        condition.Satisfied = std::any_of(slots.begin(), slots.end(), [&](const DiceAbility& slot) {
            return slot.Active() && slot.Row() && slot.Row()->StatType == condition.StatType;
        });
        // There is no early exit: every condition needs a fresh Satisfied flag, not just those up
        // to the first that fails.
        all = all && condition.Satisfied;
    }
    // The row test matters because a missing row leaves the condition list empty and all still
    // true. A row that lists no conditions is active at once.
    m_activate = m_row && all;
    onUpdated.Invoke(*this);
}

// --- the system ------------------------------------------------------------------------------

namespace {

std::array<DiceAbility, AbilitySystem::kSlotCount> MakeSlots(const Vessa::RowDice& row)
{
    const Vessa::RowDiceAbility* first = FirstAbilityRow();
    return {DiceAbility(first, RankRequired(row, 0)), DiceAbility(first, RankRequired(row, 1)),
            DiceAbility(first, RankRequired(row, 2)), DiceAbility(first, RankRequired(row, 3))};
}

} // namespace

AbilitySystem::AbilitySystem(DiceInfo& info) :
      m_info(&info),
      m_slots(MakeSlots(info.RowDice())),
      m_unique(Vessa::Tables::DiceUniqueAbility().Get(info.RowDice().UniqueAbility))
{
    const auto& table = Vessa::Tables::DiceAbility();
    // Weights are kept in table order, so an index drawn from m_weights is also the position of
    // its row; ChangeAbilities relies on this.
    for (std::size_t i = 0; i < table.Count(); ++i)
        m_weights.push_back(table.ElementAt(static_cast<std::int64_t>(i))->RateValue);
    for (DiceAbility& slot : m_slots) {
        slot.ApplyRank(info.Rank());
        // The handler captures this, so the system must stay at one address for as long as its
        // slots can raise the event.
        slot.onToggleLock.Add([this](DiceAbility& changed) { OnToggleLock(changed); });
    }
    m_baseCost = DefaultCost();
    m_cost.SetValue(m_baseCost);
    InternalUpdate();
}

engine::Delegate<void()>& AbilitySystem::onAbilityChanged()
{
    static engine::Delegate<void()> event;
    return event;
}

void AbilitySystem::Load(const AbilitySystemData& data)
{
    const std::string& kind = m_info->DiceKey();
    if (data.Abilities.size() > m_slots.size())
        engine::Log::Warning("dice \"" + kind + "\": " + std::to_string(data.Abilities.size()) +
                             " saved abilities; those past the fourth are ignored");
    const std::size_t count = std::min(data.Abilities.size(), m_slots.size());
    // Elements are matched by position, the order in which Save writes them; with two saved, slots
    // 2 and 3 keep what they have.
    for (std::size_t i = 0; i < count; ++i) {
        const AbilityData& saved = data.Abilities[i];
        const Vessa::RowDiceAbility* row = Vessa::Tables::DiceAbility().Get(saved.Key);
        if (!row) {
            engine::Log::Warning("dice \"" + kind + "\": saved ability \"" + saved.Key +
                                 "\" is not a DiceAbility key; slot " + std::to_string(i) + " keeps its ability");
            continue;
        }
        m_slots[i].LoadSaved(row, saved.Value, saved.Lock);
    }
    InternalUpdate();
}

AbilitySystemData AbilitySystem::Save() const
{
    AbilitySystemData data;
    for (const DiceAbility& slot : m_slots)
        data.Abilities.push_back({slot.Row() ? slot.Row()->Key : std::string(), slot.Lock(), slot.Value()});
    return data;
}

StatOperationList AbilitySystem::GetStatOperations() const
{
    StatOperationList ops;
    ops.reserve(m_live.size());
    for (const StatOperationPtr& op : m_live)
        ops.push_back(StatOperation::Make(op->Type(), op->Operate(), op->Value(), op->Description(), true));
    return ops;
}

bool AbilitySystem::EnoughStock() const { return DiceWallet::Enough(kGold, m_cost.Value()); }

void AbilitySystem::CalcChangeAbilityCost()
{
    // With a base cost of 100 and two active locked slots whose rows have LockCost 50 and 70, the
    // next re-roll costs 220. A lock on an inactive slot adds nothing.
    std::int64_t cost = m_baseCost;
    for (const DiceAbility& slot : m_slots) {
        if (slot.Active() && slot.Lock() && slot.Row())
            cost += slot.Row()->LockCost;
    }
    // Observers hear every recomputation, also an unchanged one.
    m_cost.SetValueAndForceNotify(cost);
}

void AbilitySystem::UpdateUniqueAbilities()
{
    m_unique.UpdateConditions(m_slots);
    const StatOperationPtr& op = m_unique.StatOp();
    if (!op)
        return;
    const auto found = std::find(m_live.begin(), m_live.end(), op);
    // Only a change of state touches the list: activation appends the operation if it is absent,
    // deactivation ends it and takes it out, so repeated calls do not add it twice.
    if (m_unique.Activate() && found == m_live.end()) {
        m_live.push_back(op);
    } else if (!m_unique.Activate() && found != m_live.end()) {
        op->Remove();
        m_live.erase(found);
    }
}

void AbilitySystem::UpdateStatOp()
{
    // The old entries are ended through the list, not through the slots, because after a re-roll
    // the slots already hold new operations while the list still has the previous ones.
    for (const StatOperationPtr& op : m_live)
        op->Remove();
    m_live.clear();
    for (const DiceAbility& slot : m_slots) {
        if (slot.Active() && slot.StatOp())
            m_live.push_back(slot.StatOp());
    }
    if (m_unique.Activate() && m_unique.StatOp())
        m_live.push_back(m_unique.StatOp());
}

void AbilitySystem::InternalUpdate()
{
    CalcChangeAbilityCost();
    UpdateUniqueAbilities();
    UpdateStatOp();
}

void AbilitySystem::OnToggleLock(DiceAbility&)
{
    CalcChangeAbilityCost();
    m_info->SaveSystem();
}

bool AbilitySystem::ChangeAbilities()
{
    const std::int64_t cost = m_cost.Value();
    if (!DiceWallet::Enough(kGold, cost))
        return false;
    const bool any = std::any_of(m_slots.begin(), m_slots.end(),
                                 [](const DiceAbility& slot) { return slot.Active() && !slot.Lock(); });
    if (!any)
        return false;
    // No slot changes until Pay succeeds. The price stays valid after the re-roll, since only
    // locked slots add to it and those keep their rows.
    if (DiceWallet::Pay(kGold, cost) != EResult::SUCCESS)
        return false;
    const auto& table = Vessa::Tables::DiceAbility();
    for (DiceAbility& slot : m_slots) {
        if (!slot.Active() || slot.Lock())
            continue;
        slot.Change(table.ElementAt(CollectionExtension::RandomInBasisPoint(m_weights)));
    }
    m_info->SaveSystem();
    onAbilityChanged().Invoke();
    return true;
}

void AbilitySystem::FinalizeAbilityChange()
{
    UpdateUniqueAbilities();
    UpdateStatOp();
    onUpdated.Invoke(*this);
}

void AbilitySystem::OnRankChanged(int rank)
{
    bool changed = false;
    // ApplyRank stands left of the || so that it runs for every slot; the other way round, the
    // first change would keep the later slots from being updated.
    for (DiceAbility& slot : m_slots)
        changed = slot.ApplyRank(rank) || changed;
    if (!changed)
        return;
    InternalUpdate();
    onUpdated.Invoke(*this);
}

} // namespace korvane
