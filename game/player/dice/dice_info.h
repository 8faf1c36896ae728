#pragma once
// DiceInfo: one dice kind (one Dice-table row), owned or not. It holds what every dice of the
// kind shares: rank and rank experience, the cube, the abilities and the runes, and the special-
// ability bonuses given to it. Its group stats show the kind at level 1 with those bonuses; each
// member dice gets copies of the kind's operations whenever they change. It knows its members
// (highest level first) and its leader, ranks up for currency and merges equal dice.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "game/core/results/e_result.h"
#include "game/player/dice/ability_system.h"
#include "game/player/dice/cube_system.h"
#include "game/player/dice/dice_records.h"
#include "game/player/dice/rune_system.h"
#include "game/skills/stats/stat_operation.h"

namespace Vessa {
struct RowDice;
struct RowDiceRank;
} // namespace Vessa

namespace korvane {

class DiceClass;
class StatSystem;

class DiceInfo {
public:
    using InfoEvent = engine::Delegate<void(DiceInfo&)>;
    // Whether a dice may take part in an automatic merge (the player's checker refuses deployed ones).
    using MergeChecker = std::function<bool(const DiceClass&)>;

    // Takes the members from dices (every dice of this kind); rank is clamped to 1 … RankMax.
    DiceInfo(const Vessa::RowDice& row, int rank, const std::vector<DiceClass*>& dices);
    ~DiceInfo();
    DiceInfo(const DiceInfo&) = delete;
    DiceInfo& operator=(const DiceInfo&) = delete;

    const Vessa::RowDice& RowDice() const { return *m_rowDice; }
    // The DiceRank row of the kind's type and rank ("roy_3", "nor_3"), or none.
    const Vessa::RowDiceRank* RowRank() const { return m_rowRank; }
    const std::string& DiceKey() const;
    int Rank() const { return m_rank.Value(); }
    std::int64_t RankExp() const { return m_rankExp.Value(); }
    const engine::IReadOnlyReactiveProperty<int>& RankRp() const { return m_rank; }
    const engine::IReadOnlyReactiveProperty<std::int64_t>& RankExpRp() const { return m_rankExp; }
    bool IsMaxRank() const;
    bool bOwned() const { return !m_members.empty(); }

    const std::vector<DiceClass*>& MemberDices() const { return m_members; }
    // The highest member, or the level-1 default dice while the kind is not owned.
    DiceClass& LeaderDice() const;
    DiceClass* CurInfoDice() const { return m_curInfoDice; }
    void ChangeDiceForDisplay(DiceClass& dice) { m_curInfoDice = &dice; }
    const std::vector<DiceClass*>& DiceAutoMerged() const { return m_autoMerged; }

    CubeSystem& CubeSys() { return *m_cube; }
    AbilitySystem& AbilitySys() { return *m_abilities; }
    RuneSystem& RuneSys() { return *m_runes; }
    StatSystem& GroupStats() { return *m_groupStats; }
    double GetStatValue(EStat stat) const;

    InfoEvent onRankUp;
    InfoEvent onUpdated;
    engine::Delegate<void(StatSystem&)> onStatUpdated;
    static InfoEvent& onDiceRankUp();

    // The record. Load clamps the rank (logged), reads a negative RankExp as 0 (logged), loads
    // the cube, abilities and runes and rebuilds the stats once.
    DiceInfoData Save() const;
    void Load(const DiceInfoData& data);
    // The system saved after each change of the kind (none: nothing is saved).
    void SetSaveTarget(const IJsonSerializable<void>* system) { m_saveTarget = system; }
    void SaveSystem() const;

    // By the row's condition: PLAYERLEVEL and PLAYERGRADE against the player; anything else false.
    bool CheckUnlock() const;
    bool UnLocked() const { return CheckUnlock(); }
    // The localisation key of the unlock text, and its argument: the value for PLAYERLEVEL and
    // PLAYERGRADE, the localised value for EVENT and RAID, else empty.
    const std::string& GetDescKey() const;
    std::string GetDescArg() const;

    // A new dice of this kind at level (uid 0) with copies of the kind's last operations.
    std::unique_ptr<DiceClass> CreateDice(int level) const;
    // The dice joins: the kind's rank, its level operations and copies of the kind's operations.
    void AddMember(DiceClass& dice);
    void RemoveMember(DiceClass& dice);

    // Adds rank experience (a negative amount is ignored), raises onUpdated and saves.
    void AddExp(std::int64_t exp);
    void AddSpecialAbilityStat(const StatOperationList& operations);

    // Not at the top rank, the gauge is full and the rank-up currency is held.
    bool CanRankUp() const;
    // FAIL_MAX_RANK at the top; FAIL_NOT_ENOUGH_CURRENCY or FAILURE (the gauge is short) on the
    // once path; SUCCESS only when at least one rank step was made.
    EResult RankUp(bool once);

    // Merges equal members below targetLevel, lowest level first, never past the kind's LevelMax.
    // Gives the consumed dice, which have left the members; the player removes them from its list.
    std::vector<DiceClass*> AutoMerge(int targetLevel, const MergeChecker& checker);

    // The kind's operations anew: rank, cube, abilities, special abilities (new objects).
    StatOperationList CollectStatOperations();
    // New copies of the operations last collected.
    StatOperationList CreateStatOpsForDice() const;
    void UpdateGroupStat();

private:
    // One rank step: pays, then account experience, gauge, rank and cube coins.
    EResult InternalRankUp();
    void TakeRank(int rank);
    void OrderMembers();
    void RefreshMembers();
    void OnGroupStatsUpdated();

    const Vessa::RowDice* m_rowDice;
    const Vessa::RowDiceRank* m_rowRank = nullptr;
    engine::ReactiveProperty<int> m_rank{1};
    engine::ReactiveProperty<std::int64_t> m_rankExp{0};
    std::unique_ptr<DiceClass> m_defaultDice;
    std::vector<DiceClass*> m_members;
    DiceClass* m_curInfoDice = nullptr;
    std::vector<DiceClass*> m_autoMerged;
    StatOperationList m_operations;
    StatOperationList m_specialAbilityOps;
    std::unique_ptr<StatSystem> m_groupStats;
    std::unique_ptr<CubeSystem> m_cube;
    std::unique_ptr<AbilitySystem> m_abilities;
    std::unique_ptr<RuneSystem> m_runes;
    const IJsonSerializable<void>* m_saveTarget = nullptr;
    // While set, the parts' change events do not rebuild the group stats (the caller does once).
    bool m_batching = false;
    // While set, the group stats' event is not passed on (UpdateGroupStat's clear).
    bool m_clearing = false;
    std::vector<engine::ScopedConnection> m_connections;
};

} // namespace korvane
