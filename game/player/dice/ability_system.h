#pragma once
// The abilities of a dice kind: four slots, each a random stat bonus drawn from the DiceAbility
// table and unlocked by the kind's rank, and one unique ability that turns on while the active
// slots cover the stats it asks for. A re-roll draws every active, unlocked slot anew for gold;
// a locked slot keeps its ability and makes the re-roll dearer.
//
// A re-roll changes the slots at once, but the kind's stats follow only at FinalizeAbilityChange
// (the ability screen calls it when its animation ends). A rank change that alters which slots
// are active updates everything at once.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/player/dice/dice_records.h"
#include "game/skills/stats/stat_operation.h"

namespace Vessa {
struct RowDiceAbility;
struct RowDiceUniqueAbility;
} // namespace Vessa

namespace korvane {

class DiceInfo;

// One ability slot.
class DiceAbility {
public:
    DiceAbility(const Vessa::RowDiceAbility* row, int rankRequired);

    const Vessa::RowDiceAbility* Row() const { return m_row; }
    float Value() const { return m_value; }
    bool Active() const { return m_active; }
    bool Lock() const { return m_lock; }
    int RankRequired() const { return m_rankRequired; }
    std::int64_t CostIncreased() const { return 0; }
    const StatOperationPtr& StatOp() const { return m_statOp; }
    std::string ValueStr() const;

    engine::Delegate<void(DiceAbility&)> onUpdated;
    engine::Delegate<void(DiceAbility&)> onToggleLock;
    engine::Delegate<void()> onChangeAbility;

    void ToggleLock();
    // A fresh value between the row's bounds, both included.
    void Roll();
    // Takes a row and rolls its value (a re-roll).
    void Change(const Vessa::RowDiceAbility* row);
    void LoadSaved(const Vessa::RowDiceAbility* row, double value, bool lock);
    // Active from the rank; true when that changed it.
    bool ApplyRank(int rank);

private:
    void MakeOp(const char* description);

    const Vessa::RowDiceAbility* m_row;
    float m_value = 0.0f;
    bool m_active = false;
    bool m_lock = false;
    int m_rankRequired;
    StatOperationPtr m_statOp;
};

// The kind's unique ability.
class DiceUniqueAbility {
public:
    struct Condition {
        EStat StatType;
        bool Satisfied = false;
    };

    explicit DiceUniqueAbility(const Vessa::RowDiceUniqueAbility* row);

    const Vessa::RowDiceUniqueAbility* Row() const { return m_row; }
    const std::vector<Condition>& Conditions() const { return m_conditions; }
    bool Activate() const { return m_activate; }
    double Value() const;
    // None without a row.
    const StatOperationPtr& StatOp() const { return m_statOp; }
    std::string ValueStr() const;

    engine::Delegate<void(DiceUniqueAbility&)> onUpdated;

    // Each condition holds when some active slot has its stat; active when all hold.
    void UpdateConditions(const std::array<DiceAbility, 4>& slots);

private:
    const Vessa::RowDiceUniqueAbility* m_row;
    std::vector<Condition> m_conditions;
    bool m_activate = false;
    StatOperationPtr m_statOp;
};

class AbilitySystem {
public:
    static constexpr int kSlotCount = 4;

    explicit AbilitySystem(DiceInfo& info);

    DiceInfo& Info() const { return *m_info; }
    std::array<DiceAbility, kSlotCount>& Abilities() { return m_slots; }
    const std::array<DiceAbility, kSlotCount>& Abilities() const { return m_slots; }
    DiceUniqueAbility& UniqueAbilities() { return m_unique; }
    const engine::IReadOnlyReactiveProperty<std::int64_t>& CostChangeAbility() const { return m_cost; }
    // The operations of the active slots and the active unique ability.
    const StatOperationList& LiveOperations() const { return m_live; }

    engine::Delegate<void(AbilitySystem&)> onUpdated;
    static engine::Delegate<void()>& onAbilityChanged();

    // Elements past the fourth are ignored and an unknown key keeps its slot (both logged).
    void Load(const AbilitySystemData& data);
    AbilitySystemData Save() const;
    // New buff copies of the live operations.
    StatOperationList GetStatOperations() const;
    bool EnoughStock() const;

    // Checks the gold and that some active slot is unlocked, pays, then re-rolls those slots and
    // saves; false (nothing changes, nothing is paid) otherwise.
    bool ChangeAbilities();
    void FinalizeAbilityChange();
    // The kind's rank changed: when that alters which slots are active, everything is recomputed
    // and onUpdated is raised.
    void OnRankChanged(int rank);

private:
    void CalcChangeAbilityCost();
    void UpdateUniqueAbilities();
    void UpdateStatOp();
    void InternalUpdate();
    void OnToggleLock(DiceAbility& slot);

    DiceInfo* m_info;
    std::vector<int> m_weights;
    std::array<DiceAbility, kSlotCount> m_slots;
    DiceUniqueAbility m_unique;
    std::int64_t m_baseCost = 0;
    engine::ReactiveProperty<std::int64_t> m_cost{0};
    StatOperationList m_live;
};

} // namespace korvane
