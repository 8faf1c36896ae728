// The two kinds that fire projectiles. SPAWN_PROJECTILE fires a row of shots one after another,
// each shifted and turned a little further; SPREAD_PROJECTILE fires volleys of several projectiles
// in one frame, fanned over an arc or side by side. Both take their count, bounces and scale
// through the run-time dataset that skill abilities change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/skills/actions/action_slot.h"
#include "game/skills/actions/projectile_param.h"
#include "game/skills/performer/casting_indicator_param.h"
#include "game/skills/skill_ability_operation.h"
#include "game/skills/skill_action.h"
#include "game/skills/skill_world.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace korvane {

class SpawnProjectileDataset : public SkillActionDataset {
public:
    std::string PrefabAddr;    // the projectile template
    std::int32_t MaxCount = 1; // shots per performance
    float Scale = 1.0f;
    float Delay = 0.0f;                 // seconds before the first shot
    float ShootInterval = 0.2f;         // seconds after each shot
    engine::Vector3 IntervalSpacing{};  // added to the spawn position once per shot index
    float IntervalAngle = 0.0f;         // degrees added to the direction once per shot index
    bool AttacthToCaster = false;       // parent each projectile to the owner
    SkillTargetingParam TargetingParam; // the spawn origin
    korvane::ProjectileParam ProjectileParam;

    SKILL_ACTION_DATASET_JSON_FIELDS(PrefabAddr, MaxCount, Scale, Delay, ShootInterval, IntervalSpacing, IntervalAngle,
                                     AttacthToCaster, TargetingParam, ProjectileParam)
};

class SpreadProjectileDataset : public SkillActionDataset {
public:
    std::string PrefabAddr;
    float Delay = 0.0f;            // seconds before the first volley
    std::int32_t ShootCount = 10;  // volleys per performance
    std::int32_t CountPerOnce = 3; // projectiles per volley
    float Scale = 1.0f;
    bool RandomDirection = false; // in an arc: a random angle inside it
    bool RandomPosition = false;  // side by side: a random offset in ±range/2
    float RandomPositionRange = 0.0f;
    float ProjectileWidth = 0.15f; // slot width side by side
    // Degrees to one side (counter-clockwise) and to the other of the aim; both 0: side by side.
    float AngleMin = 0.0f;
    float AngleMax = 0.0f;
    float ShootInterval = 0.2f; // seconds after each volley
    bool AttacthToCaster = false;
    bool SequentialSpawn = false; // shift and turn growing with the volley index
    engine::Vector3 SequentialSpacing{};
    float SequentialAngle = 0.0f; // degrees
    SkillTargetingParam TargetingParam;
    korvane::ProjectileParam ProjectileParam;

    SKILL_ACTION_DATASET_JSON_FIELDS(PrefabAddr, Delay, ShootCount, CountPerOnce, Scale, RandomDirection,
                                     RandomPosition, RandomPositionRange, ProjectileWidth, AngleMin, AngleMax,
                                     ShootInterval, AttacthToCaster, SequentialSpawn, SequentialSpacing,
                                     SequentialAngle, TargetingParam, ProjectileParam)
};

// The launch direction of a projectile dataset: its fixed direction unless that is (nearly) zero,
// else the performer's attack direction; x and y only.
struct LaunchDirection {
    engine::Vector3 direction{};
    bool fromAttackDirection = false;

    static LaunchDirection Of(const ProjectileParam& param, const ISkillActionPerformable* performer);
    // Degrees in [0, 360) by which the up axis turns counter-clockwise to point along it.
    float Angle() const;
};

// The direction turned counter-clockwise about z by degrees.
engine::Vector3 TurnedCounterClockwise(engine::Vector3 direction, float degrees);

// What both projectile kinds keep of a performance: the aim target and the projectiles fired and
// not yet seen destroyed (they outlive the action; one destroyed after the action is gone goes
// straight back to its pool).
class ProjectileVolleyState {
public:
    // A projectile for one shot: the ability's own template when it has one, else a pooled one of
    // the address; the ability's effect goes on it. None (logged) when none can be had.
    static ISkillProjectile* Take(Skill* skill, const std::string& address);
    // Subscribes the action to the projectile's destruction and adds it to the fired list.
    void Track(ISkillProjectile* projectile, std::weak_ptr<ISkillActionable> action);
    // The destruction of a fired projectile: forgets it and returns it to its pool.
    void OnDestroyed(ISkillProjectile* projectile);

    const std::vector<ISkillProjectile*>& Fired() const { return m_fired; }
    void Reset() { m_fired.clear(); }

    engine::Ref<Actor> target;
    int firedThisPerformance = 0;

private:
    std::vector<ISkillProjectile*> m_fired;
    ActionSlot m_slot; // kept across resets of the state: it names the action
};

class ActionSpawnProjectile final
      : public SkillActionOf<ActionSpawnProjectile, SpawnProjectileDataset, ESkillActionType::SPAWN_PROJECTILE>,
        public ISkillAbilityTarget {
public:
    float CastingDur() const override { return Data().CastingDuration; }
    std::optional<CastingIndicatorParam> GetIndicatorParam() const override;
    bool CanReportCompletion(std::string* reason) const override;
    // INCREASE_SHOOT_COUNT, INCREASE_BOUNCE and INCREASE_SCALE, each from the authored value.
    void UpdateAbility(EModifyType type, const SkillAbilityOperations& operations) override;

    const ProjectileVolleyState& Volley() const { return m_volley; }
    // A fired projectile reported its destruction.
    void OnProjectileDestroyed(ISkillProjectile* projectile);

protected:
    bool IsCoolTimeTrigger() const override { return Data().MasterAction; }
    void OnInitialize() override { m_volley = {}; }
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    static engine::Routine Run(std::shared_ptr<ActionSpawnProjectile> self, SkillActionEvent event);
    void FireShot(int index);
    void FinishPerformance();

    ProjectileVolleyState m_volley;
};

class ActionSpreadProjectile final
      : public SkillActionOf<ActionSpreadProjectile, SpreadProjectileDataset, ESkillActionType::SPREAD_PROJECTILE>,
        public ISkillAbilityTarget {
public:
    float CastingDur() const override { return Data().CastingDuration; }
    std::optional<CastingIndicatorParam> GetIndicatorParam() const override;
    bool CanReportCompletion(std::string* reason) const override;
    // INCREASE_SHOOT_COUNT changes the projectiles per volley, not the volleys.
    void UpdateAbility(EModifyType type, const SkillAbilityOperations& operations) override;

    void WarmUp() override;
    const ProjectileVolleyState& Volley() const { return m_volley; }
    void OnProjectileDestroyed(ISkillProjectile* projectile);

protected:
    bool IsCoolTimeTrigger() const override { return Data().MasterAction; }
    void OnInitialize() override;
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    static engine::Routine Run(std::shared_ptr<ActionSpreadProjectile> self, SkillActionEvent event,
                               engine::Behaviour* behaviour);
    static engine::Routine Volleys(std::shared_ptr<ActionSpreadProjectile> self);
    void FireVolley(int volley);

    ProjectileVolleyState m_volley;
    engine::Ref<engine::Behaviour> m_volleyBehaviour;
    engine::RoutineHandle m_volleyRoutine;
    unsigned m_volleySerial = 0;
};

} // namespace korvane
