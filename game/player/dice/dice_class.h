#pragma once
// DiceClass: one dice the player owns (or is about to be given, or a kind's display dice). It
// carries the row key, uid and level, builds its stats from the Dice row, the level chain of
// DiceStatModifier rows, the bonuses of its kind and an applied formation effect, keeps the run-
// time combat values in step with them and names its active skills (the Skill rows, taken at the
// level they were last built for; the battle makes the skills of a unit from them).
//
// The level rises only by merging two equal dice; UpdateLevel(level, true) applies it at once
// and raises onMerged, then the static onLevelUp (missions count level-ups with it).
//
// A dice has one scene body at a time, taken from its pool on first ask and kept until it goes
// back: the same body is shown in the formation screens and fights in the stage.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "game/player/dice/dice_records.h"
#include "game/player/dice/i_dice_actor.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "game/skills/stats/stat_operation.h"

namespace Vessa {
struct RowDice;
struct RowDiceStatModifier;
struct RowFormationAbility;
struct RowSkill;
} // namespace Vessa

namespace engine {
class Transform;
}

namespace korvane {

class StatSystem;

class DiceClass : public ActorClass {
public:
    using DiceEvent = engine::Delegate<void(DiceClass&)>;

    // The actor address of a dice without a row (the editor mode).
    static constexpr std::string_view DefaultActorAddr = "Dice/DiceDefault.prefab";

    // A level of 0 or below becomes 1, one above the row's LevelMax becomes LevelMax.
    DiceClass(std::string key, int level, int rankExp, int uid);
    ~DiceClass() override;
    DiceClass(const DiceClass&) = delete;
    DiceClass& operator=(const DiceClass&) = delete;

    // The Dice row of the key (none for a key the table lacks).
    const Vessa::RowDice* Row() const;
    int UId() const { return m_uid; }
    int Level() const { return m_level; }
    int Rank() const { return m_rank; }
    int InitRankExp() const { return m_initRankExp; }
    int FormationLevel() const { return m_formationLevel; }
    bool IsLevelMax() const;
    // None after Clear.
    StatSystem* Stats() const { return m_stats.get(); }

    // The Skill rows of the dice's active skills (those the table has), and the level they were
    // taken at: the level of the last Initialize or immediate level change.
    const std::vector<const Vessa::RowSkill*>& SkillRows() const { return m_skillRows; }
    int SkillLevel() const { return m_skillLevel; }
    // The first active skill's row, and its attribute tag mask (0 without one).
    const Vessa::RowSkill* DiceSkillRow() const;
    std::int32_t ActiveSkillTag() const;
    // The operations of the level steps currently in the stats.
    const StatOperationList& StatOpsByLevel() const { return m_statOpsByLevel; }
    // The kind's operations given to this dice (all stats, in the order added).
    const StatOperationList& StatsAdded() const { return m_statsAdded; }
    const Vessa::RowFormationAbility* FormationEffectApplied() const { return m_formationApplied; }

    engine::Delegate<void(StatSystem&)> onStatUpdated;
    DiceEvent onMerged;
    static DiceEvent& onLevelUp();

    // Looks the row up again, then the stats, the skills and (for a royal) the formation effect.
    void Initialize();
    void InitializeStat();
    void InitializeSkill();
    // A royal's own formation effect joins with the formation board; nothing until then.
    void InitializeFormationEffect() {}

    // Clamps as the constructor does. With immediately: the level operations, the skills at the
    // new level, then onMerged and onLevelUp (also when the level did not change).
    void UpdateLevel(int level, bool immediately);
    // Sets the level only (a gacha result); the player's AddDice gives it its level operations.
    void UpdateRewardLevel(int level) { m_level = level; }
    void UpdateUid(int uid) { m_uid = uid; }
    void ApplyRank(int rank) { m_rank = rank; }
    void InitializeRankExp(int exp) { m_initRankExp = exp; }
    // Replaces the level operations with those of steps 1 … level − 1.
    void UpdateStatByLevel(int level);
    // The DiceStatModifier row that covers level step lv, following NextLv past each MaxLv.
    const Vessa::RowDiceStatModifier* GetRowStatModifier(int lv) const;
    void UpdateRunTimeData();

    // The kind's operations: added one at a time, each with the system event.
    void AddStat(const StatOperationPtr& operation);
    void AddStats(const StatOperationList& operations);
    void ClearGroupStats();
    void RefreshGroupStats(const StatOperationList& operations);

    // The effect of a deployed dice whose pattern covers this one, by its ability row; replaces
    // an earlier one.
    void ApplyFormationEffect(const Vessa::RowFormationAbility& rowAbility);
    void ClearFormationEffectStats();

    // --- the scene body ---
    // How a dice takes a body out of the pool of a template address (the battle layer sets it);
    // without one a dice has no body.
    using ActorSource = std::function<IDiceActor*(std::string_view address)>;
    static void SetActorSource(ActorSource source);
    // The dice's body: without a live one, a body out of the pool of the row's PrefabAddr (without
    // a parent), initialised with this dice and shown. Its visual is shown in every case. None when
    // no body can be had.
    IDiceActor* DiceActor();
    // The body the dice holds now, without taking one.
    IDiceActor* HeldActor() const { return m_actor.Get(); }
    // The body goes back to its pool and the dice forgets it.
    void ReleaseActor();
    // When the body's parent is parent: out of it, active or not.
    void DetachFrom(const engine::Transform* parent, bool active);
    // A body that is destroyed is forgotten when it is this dice's.
    void OnActorDestroy(IDiceActor& actor);

    // End of a stage: the body goes back to its pool, the applied formation effect goes.
    void Reset();
    // A dice merged away: the body goes back, unsubscribes and drops the stats.
    void Clear();

    DiceClassData Save() const;

private:
    void OnStatUpdated(StatSystem& stats);
    int ClampLevel(int level) const;

    mutable const Vessa::RowDice* m_row = nullptr;
    int m_uid = 0;
    int m_level = 1;
    int m_rank = 1;
    int m_initRankExp = 0;
    int m_formationLevel = 1;
    std::unique_ptr<StatSystem> m_stats;
    StatOperationList m_statOpsByLevel;
    StatOperationList m_statsAdded;
    StatOperationList m_formationOps;
    const Vessa::RowFormationAbility* m_formationApplied = nullptr;
    std::vector<const Vessa::RowSkill*> m_skillRows;
    int m_skillLevel = 1;
    engine::ScopedConnection m_statsUpdated;
    engine::Ref<IDiceActor> m_actor;
    engine::ScopedConnection m_actorDestroyed;
};

} // namespace korvane
