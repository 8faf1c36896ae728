/*
 * Holds the runes of one dice kind and moves them through selection, payment, level steps and
 * activation. RuneSystem decides and pays, then tells the Rune to change, and finally has the
 * owning DiceInfo save. Runes are matched to the Dice row's column and to the saved record by
 * position, so the order of m_runes must not change. The level and the table row of a rune belong
 * together, as the next row's key is built from both.
 */
#include "game/player/dice/rune_system.h"

#include <cstdint>
#include <map>

#include "engine/log/log.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_wallet.h"
#include "game/tables/tables.h"

namespace korvane {

Rune::Rune(const Vessa::RowDiceRune* row) : m_row(row) {}

// A rune without a row counts as finished, which also keeps NextRow from dereferencing null.
bool Rune::IsMaxLevel() const { return !m_row || !m_row->UpgradeCheck; }

void Rune::SetActivate(bool activate)
{
    // The flag is set even if the step below finds no row; such a rune is active at level 0.
    // Deactivating leaves the level alone.
    m_activate = activate;
    if (activate && m_level == 0)
        Upgrade();
}

const Vessa::RowDiceRune* Rune::NextRow() const
{
    if (IsMaxLevel() || m_row->Key.empty())
        return nullptr;
    // Swaps the key's last character for the next level: at level 1, a key ending in 1 gives the
    // same key ending in 2.
    const std::string next = m_row->Key.substr(0, m_row->Key.size() - 1) + std::to_string(m_level + 1);
    const Vessa::RowDiceRune* row = Vessa::Tables::DiceRune().Get(next);
    if (!row)
        engine::Log::Warning("rune \"" + m_row->Key + "\": the next level's row \"" + next +
                             "\" is missing; it is not upgraded");
    return row;
}

bool Rune::Upgrade()
{
    const Vessa::RowDiceRune* row = NextRow();
    if (!row)
        return false;
    ++m_level;
    m_row = row;
    return true;
}

bool Rune::Load(const RuneData& data)
{
    // The lookup comes before any assignment, so a failed load leaves the rune untouched. The row
    // must be set before BuildAbilities, which reads it without a null check.
    const Vessa::RowDiceRune* row = Vessa::Tables::DiceRune().Get(data.Key);
    if (!row)
        return false;
    m_row = row;
    m_activate = data.Activate;
    m_level = data.Level;
    BuildAbilities();
    return true;
}

void Rune::BuildAbilities()
{
    m_abilities.clear();
    for (const std::string& key : m_row->SkillAbility) {
        // Keys without a SkillAbility row are dropped silently, so the list can be shorter than
        // the column.
        if (const Vessa::RowSkillAbility* ability = Vessa::Tables::SkillAbility().Get(key))
            m_abilities.push_back(ability);
    }
}

RuneData Rune::Save() const { return {m_row ? m_row->Key : std::string(), m_level, m_activate}; }

// --- the kind's runes ------------------------------------------------------------------------

RuneSystem::RuneSystem(DiceInfo& info) : m_info(&info)
{
    for (const std::string& key : info.RowDice().Rune) {
        const Vessa::RowDiceRune* row = Vessa::Tables::DiceRune().Get(key);
        if (!row)
            engine::Log::Warning("dice \"" + info.DiceKey() + "\": no DiceRune row \"" + key + "\"");
        // A missing row still gets its Rune, with a null row, so later runes keep the index their
        // saved entries use.
        m_runes.push_back(std::make_unique<Rune>(row));
    }
}

Rune* RuneSystem::Selected() const
{
    // The cast turns a negative index into a huge one, so the single bounds test covers it as well
    // as an empty list.
    const auto index = static_cast<std::size_t>(m_indexSelected);
    return index < m_runes.size() ? m_runes[index].get() : nullptr;
}

bool RuneSystem::IsDiceOwned() const { return m_info->bOwned(); }

std::vector<const Vessa::RowSkillAbility*> RuneSystem::SkillAbilities() const
{
    return Selected() ? Selected()->Abilities() : std::vector<const Vessa::RowSkillAbility*>{};
}

void RuneSystem::Load(const RuneSystemData& data)
{
    const std::string& kind = m_info->DiceKey();
    if (data.RuneDatas.size() > m_runes.size())
        engine::Log::Warning("dice \"" + kind + "\": " + std::to_string(data.RuneDatas.size()) + " saved runes for " +
                             std::to_string(m_runes.size()) + "; the extra ones are ignored");
    for (std::size_t i = 0; i < data.RuneDatas.size() && i < m_runes.size(); ++i) {
        if (!m_runes[i]->Load(data.RuneDatas[i]))
            engine::Log::Warning("dice \"" + kind + "\": saved rune \"" + data.RuneDatas[i].Key +
                                 "\" is not a DiceRune key; rune " + std::to_string(i) + " keeps its state");
    }
}

RuneSystemData RuneSystem::Save() const
{
    RuneSystemData data;
    for (const auto& rune : m_runes)
        data.RuneDatas.push_back(rune->Save());
    return data;
}

bool RuneSystem::TrySelectRune(Rune& rune)
{
    for (std::size_t i = 0; i < m_runes.size(); ++i) {
        // Compared by row key, not by address, so the argument need not be an element of m_runes.
        // A rune without a row matches nothing.
        if (m_runes[i]->Row() && rune.Row() && m_runes[i]->Row()->Key == rune.Row()->Key)
            m_indexSelected = static_cast<int>(i);
    }
    onRuneSelected.Invoke(rune);
    return true;
}

namespace {

// The row's costs summed by key (a key named twice is held once for both); non-positive ones
// cost nothing.
std::map<std::string, std::int64_t, std::less<>> CostsByKey(const Vessa::RowDiceRune& row)
{
    std::map<std::string, std::int64_t, std::less<>> costs;
    // Stops at the shorter column, ignoring unpaired entries. Costs of 30 and 20 under one key
    // become 50, so a stock of 40 fails the check, although it would cover each cost alone.
    for (std::size_t i = 0; i < row.CostTypes.size() && i < row.CostValues.size(); ++i)
        if (row.CostValues[i] > 0)
            costs[row.CostTypes[i]] += row.CostValues[i];
    return costs;
}

} // namespace

bool RuneSystem::CanPay(const Vessa::RowDiceRune& row)
{
    for (const auto& [key, cost] : CostsByKey(row))
        if (!DiceWallet::Enough(key, cost))
            return false;
    return true;
}

EResult RuneSystem::Pay(const Vessa::RowDiceRune& row)
{
    // All costs are checked before the first is taken, so a shortage in the second currency cannot
    // leave the first one spent.
    if (!CanPay(row))
        return EResult::FAIL_NOT_ENOUGH_CURRENCY;
    for (const auto& [key, cost] : CostsByKey(row))
        if (DiceWallet::Pay(key, cost) != EResult::SUCCESS)
            // Checked just above on the same stock: only a broken inventory gets here.
            engine::Log::Error("rune cost " + std::to_string(cost) + " of \"" + key +
                               "\" was not paid after its check");
    return EResult::SUCCESS;
}

EResult RuneSystem::TryUpgradeRune()
{
    Rune* rune = Selected();
    // The next row is confirmed before paying, so no cost is taken for a step that cannot happen.
    if (!rune || !rune->NextRow())
        return EResult::FAILURE;
    // Must run before Upgrade, which replaces the row whose costs are due here.
    if (const EResult paid = Pay(*rune->Row()); paid != EResult::SUCCESS)
        return paid;
    (void)rune->Upgrade();
    onRuneUpgraded.Invoke(*rune);
    m_info->SaveSystem();
    return EResult::SUCCESS;
}

EResult RuneSystem::TryRuneActivate()
{
    Rune* selected = Selected();
    if (!selected)
        return EResult::FAILURE;
    // The first activation is the step to level 1, paid like any other; a rune without that
    // level's row is activated at level 0 for nothing.
    if (selected->Level() == 0 && selected->NextRow())
        if (const EResult paid = Pay(*selected->Row()); paid != EResult::SUCCESS)
            return paid;
    // Reached only after the payment succeeded, so a shortage leaves the previously active rune
    // active.
    for (const auto& rune : m_runes) {
        if (rune.get() != selected)
            rune->SetActivate(false);
    }
    // At level 0 this also performs the step paid for above; from level 1 on it only sets the
    // flag, and activation is free.
    selected->SetActivate(true);
    m_info->SaveSystem();
    return EResult::SUCCESS;
}

} // namespace korvane
