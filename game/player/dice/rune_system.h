#pragma once
// The runes of a dice kind, one per key of the Dice row's Rune column. A rune's level rises by
// taking the DiceRune row of the next level (the key's last digit is the level); exactly one rune
// of the kind is active after an activation. A level step costs what the row it leaves names
// (CostTypes and CostValues, paid together or not at all); activation and upgrade save the
// kind's record.

#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/player/dice/dice_records.h"

namespace Vessa {
struct RowDiceRune;
struct RowSkillAbility;
} // namespace Vessa

namespace korvane {

class DiceInfo;

class Rune {
public:
    explicit Rune(const Vessa::RowDiceRune* row);

    const Vessa::RowDiceRune* Row() const { return m_row; }
    bool Activate() const { return m_activate; }
    int Level() const { return m_level; }
    // The SkillAbility rows of the row the rune was loaded with.
    const std::vector<const Vessa::RowSkillAbility*>& Abilities() const { return m_abilities; }
    bool IsMaxLevel() const;

    engine::Delegate<void(Rune&)> onClicked;
    void OnClick() { onClicked.Invoke(*this); }

    // Activating a level-0 rune upgrades it once.
    void SetActivate(bool activate);
    // Takes the next level's row; false at the last level or when that row is missing. Pays
    // nothing: the system pays before it steps.
    bool Upgrade();
    // The next level's row; none at the last level or when that row is missing.
    const Vessa::RowDiceRune* NextRow() const;
    // False (the rune keeps its state) when the key names no DiceRune row.
    bool Load(const RuneData& data);
    RuneData Save() const;

private:
    void BuildAbilities();

    const Vessa::RowDiceRune* m_row;
    bool m_activate = false;
    int m_level = 0;
    std::vector<const Vessa::RowSkillAbility*> m_abilities;
};

class RuneSystem {
public:
    explicit RuneSystem(DiceInfo& info);

    std::vector<std::unique_ptr<Rune>>& Runes() { return m_runes; }
    int IndexSelected() const { return m_indexSelected; }
    // None for a kind without runes.
    Rune* Selected() const;
    bool IsDiceOwned() const;
    std::vector<const Vessa::RowSkillAbility*> SkillAbilities() const;

    engine::Delegate<void(Rune&)> onRuneSelected;
    engine::Delegate<void(Rune&)> onRuneUpgraded;

    // Saved runes past the kind's and unknown keys keep the constructed state (logged).
    void Load(const RuneSystemData& data);
    RuneSystemData Save() const;

    bool TrySelectRune(Rune& rune);
    // Pays the selected rune's row cost, upgrades it and saves. FAILURE without a next level (or
    // without a selection), FAIL_NOT_ENOUGH_CURRENCY when a cost is short; nothing changes then.
    EResult TryUpgradeRune();
    // The selected rune becomes the only active one, then saves. A level-0 rune rises to 1 first
    // and pays for that step: FAIL_NOT_ENOUGH_CURRENCY when short, and nothing changes.
    EResult TryRuneActivate();
    // Whether the stock holds every cost of the row.
    static bool CanPay(const Vessa::RowDiceRune& row);

private:
    // Checks every cost of the row first, then pays them all.
    static EResult Pay(const Vessa::RowDiceRune& row);

    DiceInfo* m_info;
    std::vector<std::unique_ptr<Rune>> m_runes;
    int m_indexSelected = 0;
};

} // namespace korvane
