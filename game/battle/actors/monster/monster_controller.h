// MonsterController: the controller of one spawned monster. It walks the monster along its path
// or toward the nearest enemy, looks for a new target every 0.4 seconds, runs the monster's skills
// with their cool times, triggers and attack probability, takes damage, dies with an animation
// and frees itself: skills released, body back to the pool, Actor::onDeath, controller destroyed.
// A monster that leaves the screen at the bottom is removed without dying.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "game/battle/actors/actor_interfaces.h"
#include "game/battle/actors/control/actor_controller.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/actors/monster/monster_class.h"
#include "game/battle/motion/moving_path.h"
#include "game/battle/motion/moving_path_mover.h"
#include "game/skills/active_skill.h"
#include "game/skills/i_action_controllers.h"
#include "game/skills/skill_asset.h"

namespace Vessa {
struct RowSpawn;
}

namespace korvane {

class MonsterController : public ActorController<MonsterActor, MonsterClass>,
                          public IActionTriggerDelegator,
                          public IActionMovingPathController,
                          public IObjectSpawnable {
public:
    // Takes the class record; SpawnDur and BumpScale come from the Spawn row.
    void InitializeFromSpawn(const Vessa::RowSpawn& spawn, std::unique_ptr<MonsterClass> monsterClass);
    // Takes the class record of a monster placed without a Spawn row (spawn time and contact
    // scale keep their defaults).
    void InitializeOwned(std::unique_ptr<MonsterClass> monsterClass);
    // Replaces the path's waypoints with those of the text, no loop.
    void SetMovingPath(const std::string& waypoints);

    // --- skill actions ---
    void ExecuteActionTrigger() override {}
    MovingPath* ActiveMovingPath() const override { return m_movingPath.Get(); }
    void SetActiveMovingPath(MovingPath* path) override { m_movingPath = path; }
    // Resets the path from the text; a path mover on a usable path starts over on it from the body.
    void UpdateMovingPathData(const std::string& paths, bool loop, EMovingPathUpdateType type) override;
    // The spawn controller takes the monster back: freed without dying.
    void ReleaseFromSpawn() override { ForceRelease(); }

    // Unsubscribes, releases skills and body (physics off) and destroys the controller at once.
    void ForceRelease();

    ETeam GetEnemyTeam() const { return m_team == ETeam::TEAM_PLAYER ? ETeam::TEAM_ALIEN : ETeam::TEAM_PLAYER; }
    bool CanMove() const;

    // Template data.
    engine::Ref<engine::Transform> ActorRoot;
    EActorTag TargetActorTag = EActorTag::AT_CHARACTER;

    const engine::PooledVector<std::unique_ptr<Skill>>& Skills() const { return m_skills; }
    ActiveSkill* PendingSkill() const { return m_pendingSkill; }
    Actor* Target() const { return m_target.Get(); }
    float SpawnDur() const { return m_spawnDur; }
    float BumpScale() const { return m_bumpScale; }
    IControllableMove* Mover() const { return m_mover.get(); }
    MovingPathMover* PathMover() const { return m_pathMover; }

protected:
    void Awake() override;
    void LateUpdate() override;

    void OnInitialize(MonsterClass& record) override;
    void OnPossess(MonsterActor* body) override;
    void InitializeActorState(MonsterActor* body, ActorFsmModule<MonsterActor>& module) override;
    void OnUpdate(float deltaTime) override;
    void OnTakeDamage(SDamageInfo info) override;
    void OnTakeHeal(SHealInfo info) override { (void)info; }
    void OnTakeControlCoolTime(SControlCoolTimeInfo info) override { (void)info; }
    std::int64_t OnGetBumpDamage(Actor* victim, engine::Vector3 contactPoint) override;

private:
    // deltaTime: this controller's frame delta (Time().deltaTime()).
    void SkillStep(float deltaTime);
    // Every skill in m_skills was made as an ActiveSkill, so the frame's step needs no checked cast.
    static ActiveSkill* AsActive(Skill& skill) { return static_cast<ActiveSkill*>(&skill); }
    // m_skills as active skills, in order, for the frame's step.
    std::span<ActiveSkill* const> StepSkills() const
    {
        if (m_skillCount <= kInlineSkills)
            return {m_inlineSkills.data(), m_skillCount};
        return m_moreSkills;
    }
    // The completion callback handed to a skill that starts: it clears the pending skill unless the
    // controller is gone by then. Made only when a skill starts, not at every step.
    Skill::CompletionCallback Clearer();
    void OnSkillCompleted(Skill& skill);
    void UpdateTarget(EBodyPointType point);
    void Die();
    void ReleaseSkills();
    void ReleaseBody();
    bool IsAlive() { return !IsDeath(); }
    // The state machine's conditions.
    bool CannotMove() const { return !CanMove(); }
    bool HasPendingSkill() const { return m_pendingSkill != nullptr; }
    bool HasNoPendingSkill() const { return m_pendingSkill == nullptr; }
    void OnStatUpdated(StatSystem& stats) { (void)stats; }
    void UnsubscribeStats();

    static engine::Routine RetargetRoutine(engine::Ref<MonsterController> self, EBodyPointType point);
    static engine::Routine DeathRoutine(engine::Ref<MonsterController> self);
    static engine::Routine ReservedDeathRoutine(engine::Ref<MonsterController> self);

    std::unique_ptr<MonsterClass> m_ownedClass;
    // The lists a spawn fills come from the shared pool.
    engine::PooledVector<std::shared_ptr<const SkillAsset>> m_skillAssets; // shared with the asset store
    // What every frame reads (the skill step, the machine's conditions) sits together, so that a
    // frame touches few of the controller's cache lines. The members that own something keep
    // their order of destruction.
    float m_spawnDur = 0.0f;
    ActiveSkill* m_pendingSkill = nullptr;
    // The step's view of m_skills: a monster has one or two skills, held here so that the step
    // reads no separate array; past kInlineSkills they are in m_moreSkills. Set with m_skills.
    static constexpr std::size_t kInlineSkills = 3;
    std::array<ActiveSkill*, kInlineSkills> m_inlineSkills{};
    std::size_t m_skillCount = 0;
    engine::Ref<Actor> m_target;
    engine::Ref<MovingPath> m_movingPath;
    engine::PooledVector<std::unique_ptr<Skill>> m_skills; // only OnInitialize fills it, with active skills
    engine::PooledVector<ActiveSkill*> m_readySkills;
    engine::PooledVector<ActiveSkill*> m_moreSkills;
    std::unique_ptr<IControllableMove> m_mover;
    MovingPathMover* m_pathMover = nullptr; // m_mover when the monster walks its path
    engine::RoutineHandle m_reservedDeath;
    bool m_deathReserved = false;
    engine::RoutineHandle m_retarget;
    float m_bumpScale = 1.0f;
    bool m_statsSubscribed = false;
};

} // namespace korvane
