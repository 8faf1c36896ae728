/*
 * Turns a performance of a skill action into launched projectiles, using routines that wait out
 * the delay and the intervals between shots or volleys. A shot takes a projectile from the ability
 * system or the pool, fills a ProjectileLaunch, initialises the projectile with it and then tracks
 * it in the action's ProjectileVolleyState. Projectiles end on their own time, so the destruction
 * handler finds the action again through a slot key; the action may then report completion and
 * hands the projectile back to the world. If the action is gone, the handler releases the
 * projectile itself. The number of projectiles comes from the run-time dataset, which is seeded
 * from the authored data and changed by abilities.
 */
#include "game/skills/actions/projectile_actions.h"

#include <algorithm>
#include <cmath>

#include "engine/core/behaviour.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_picker.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/skills/skill.h"
#include "game/skills/skill_ability_system.h"

namespace korvane {
namespace {

// Upper bound for the length of both kinds' indicators: an authored IndicatorScale.y of 8 is shown
// as 5, a negative one as 0.
constexpr float kMaxIndicatorLength = 5.0f;
constexpr float kDegreesPerRadian = 57.29577951308232f;
constexpr int kSpreadWarmUpCount = 20;

// Drops the fraction toward zero, so a modified count of 3.9 gives 3 projectiles and not 4.
std::int32_t Truncated(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

// The run-time values both projectile kinds share, recomputed from the authored values.
void UpdateProjectileAbility(RuntimeActionDataset& runtime, EModifyType type, const SkillAbilityOperations& operations,
                             double count, const ProjectileParam& param, float scale)
{
    // One call refreshes just the value its type names; other types leave the dataset as it is.
    // Since the input is the authored value and not the last result, repeated updates do not pile
    // up on each other.
    switch (type) {
    case EModifyType::INCREASE_SHOOT_COUNT:
        runtime.ProjectileCount = Truncated(runtime.GetFinal(count, operations));
        break;
    case EModifyType::INCREASE_BOUNCE:
        runtime.BounceCount = Truncated(runtime.GetFinal(param.BounceMax, operations));
        break;
    case EModifyType::INCREASE_SCALE:
        runtime.Scale = static_cast<float>(runtime.GetFinal(scale, operations));
        break;
    default:
        break;
    }
}

// Tells whether the chosen finish type can ever be reached. PERFORM_FINISH needs no projectile,
// PROJECTILE_DESTROYED needs at least one to be fired. On false the cause goes into reason, which
// may be null.
bool ProjectileCompletion(EActionFinishType type, bool firesAny, std::string* reason)
{
    if (type == EActionFinishType::PERFORM_FINISH)
        return true;
    if (type == EActionFinishType::PROJECTILE_DESTROYED && firesAny)
        return true;
    if (reason)
        *reason = type == EActionFinishType::PROJECTILE_DESTROYED
            ? "PROJECTILE_DESTROYED on an action that fires no projectile"
            : "a projectile action places no effect, so ACTION_DURATION_TIME never comes";
    return false;
}

} // namespace

LaunchDirection LaunchDirection::Of(const ProjectileParam& param, const ISkillActionPerformable* performer)
{
    LaunchDirection launch;
    const engine::Vector3 fixed = param.FixedDirection;
    // Compares the squared length, so a fixed direction shorter than about 0.00001 counts as
    // unset.
    if (fixed.x * fixed.x + fixed.y * fixed.y + fixed.z * fixed.z < 1e-10f) {
        launch.fromAttackDirection = true;
        // Without a performer the direction stays zero.
        const engine::Vector3 attack = performer ? performer->PerformerAttackDir() : engine::Vector3{};
        launch.direction = {attack.x, attack.y, 0.0f};
    } else {
        launch.direction = {fixed.x, fixed.y, 0.0f};
    }
    return launch;
}

float LaunchDirection::Angle() const
{
    // Measured from the up axis, hence the swapped and negated arguments: (0, 1) gives 0, (-1, 0)
    // gives 90, and (1, 0) gives -90, which becomes 270.
    float degrees = std::atan2(-direction.x, direction.y) * kDegreesPerRadian;
    if (degrees < 0.0f)
        degrees += 360.0f;
    // A tiny negative angle plus 360 can round to exactly 360 in float; folding it to 0 keeps the
    // result below 360.
    return degrees >= 360.0f ? 0.0f : degrees;
}

engine::Vector3 TurnedCounterClockwise(engine::Vector3 direction, float degrees)
{
    // Standard rotation in the plane: (0, 1) turned by 90 becomes (-1, 0). The length is kept and
    // z is dropped.
    const float radians = degrees / kDegreesPerRadian;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {direction.x * c - direction.y * s, direction.x * s + direction.y * c, 0.0f};
}

namespace {

// An owner that is missing, inactive or disabled fires nothing.
bool OwnerCanFire(const SkillAction& action)
{
    const Actor* owner = action.OwnActor();
    return owner && owner->IsActiveAndEnabled();
}

engine::Quaternion AimRotation(Actor* target, const SkillTargetingParam& targeting)
{
    return target ? target->PointRot(targeting.OriginPointType) : engine::Quaternion::Identity();
}

// Fills what both kinds launch alike. The caller must still set position and direction before
// Initialize. param and targeting are stored by address, so pass references into the action's
// dataset and not temporaries.
ProjectileLaunch LaunchOf(SkillAction& action, Actor* target, const ProjectileParam& param,
                          const SkillTargetingParam& targeting)
{
    ProjectileLaunch launch;
    launch.caster = action.OwnActor();
    launch.target = target;
    launch.skill = action.OwnSkill();
    launch.param = &param;
    launch.runtime = action.RuntimeDataset();
    launch.targeting = &targeting;
    launch.time = launch.caster ? &launch.caster->ActorTime() : nullptr;
    launch.rotation = AimRotation(target, targeting);
    return launch;
}

// Subscribes, parents and tracks a projectile just initialised.
template <class TAction>
void Launched(TAction& action, ProjectileVolleyState& volley, ISkillProjectile* projectile, bool attachToCaster)
{
    // Tracking comes first and does not depend on the caster: a projectile without a parent
    // transform is still counted and gets its destruction handler.
    volley.Track(projectile, action.weak_from_this());
    if (attachToCaster && action.Performer()) {
        if (engine::Transform* parent = action.Performer()->PerformerTrans())
            if (engine::Transform* own = projectile->ProjectileTransform())
                own->SetParent(parent);
    }
}

} // namespace

ISkillProjectile* ProjectileVolleyState::Take(Skill* skill, const std::string& address)
{
    // An ability's projectile wins over the pool, and address is then used only for the error
    // text. A null skill or ability system just leads to the pool.
    SkillAbilitySystem* abilities = skill ? skill->AbilitySys() : nullptr;
    ISkillProjectile* projectile = abilities ? abilities->GetAbilityProjectile() : nullptr;
    ISkillWorld* world = ISkillWorld::Current();
    if (!projectile && world)
        projectile = world->TakeProjectile(address);
    if (!projectile) {
        engine::Log::Error("No projectile can be had for \"" + address + "\"; the shot is skipped");
        return nullptr;
    }
    // Also applies to a projectile from the pool: the ability's effect does not depend on the
    // ability having its own projectile.
    if (abilities)
        projectile->AttachEffect(abilities->GetAbilityEffect());
    return projectile;
}

void ProjectileVolleyState::Track(ISkillProjectile* projectile, std::weak_ptr<ISkillActionable> action)
{
    // The counter only grows during a performance while the list shrinks with each destruction.
    // That lets the end of a performance tell "nothing was fired" from "all fired ones are already
    // gone".
    ++firedThisPerformance;
    m_fired.push_back(projectile);
    // The handler captures this key and no owning pointer to the action, so a projectile in flight
    // does not hold a reference that would keep the action alive.
    const ActionSlot::Key key = m_slot.KeyOf(std::move(action));
    // The projectile drops this handler whenever it goes back to its pool.
    projectile->OnDestruction().Connect([key](ISkillProjectile* destroyed) {
        // The action's own handler must run when there is one, since it reports completion as well
        // as releasing the projectile. Returning here keeps the fallback below from releasing it a
        // second time.
        if (auto owner = ActionSlot::Lock(key)) {
            if (auto* spawn = dynamic_cast<ActionSpawnProjectile*>(owner.get()))
                return spawn->OnProjectileDestroyed(destroyed);
            if (auto* spread = dynamic_cast<ActionSpreadProjectile*>(owner.get()))
                return spread->OnProjectileDestroyed(destroyed);
        }
        if (ISkillWorld* world = ISkillWorld::Current())
            world->ReleaseProjectile(destroyed);
    });
}

void ProjectileVolleyState::OnDestroyed(ISkillProjectile* projectile)
{
    // Harmless when the projectile is not in the list, as after the state was reset; it is still
    // released.
    m_fired.erase(std::remove(m_fired.begin(), m_fired.end(), projectile), m_fired.end());
    if (ISkillWorld* world = ISkillWorld::Current())
        world->ReleaseProjectile(projectile);
}

// --- SPAWN_PROJECTILE ---

std::optional<CastingIndicatorParam> ActionSpawnProjectile::GetIndicatorParam() const
{
    const SpawnProjectileDataset& data = Data();
    const LaunchDirection launch = LaunchDirection::Of(data.ProjectileParam, Performer());
    CastingIndicatorParam param(ERegionType::LINE, &data);
    param.bLookTarget = launch.fromAttackDirection;
    // With a turn between shots no single launch angle describes the row, so the authored
    // indicator angle is used, even if it is 0.
    param.angle = data.IntervalAngle != 0.0f ? data.IndicatorAngle : launch.Angle();
    param.width = data.IndicatorScale.x;
    param.length = std::clamp(data.IndicatorScale.y, 0.0f, kMaxIndicatorLength);
    return param;
}

bool ActionSpawnProjectile::CanReportCompletion(std::string* reason) const
{
    // Judged by the authored MaxCount, not by the count that abilities have changed.
    return ProjectileCompletion(CompleteType, Data().MaxCount > 0, reason);
}

std::unique_ptr<RuntimeActionDataset> ActionSpawnProjectile::GetRuntimeData() const
{
    auto runtime = std::make_unique<RuntimeActionDataset>();
    runtime->ProjectileCount = Data().MaxCount;
    runtime->Scale = Data().Scale;
    runtime->BounceCount = Data().ProjectileParam.BounceMax;
    return runtime;
}

void ActionSpawnProjectile::UpdateAbility(EModifyType type, const SkillAbilityOperations& operations)
{
    const SpawnProjectileDataset& data = Data();
    UpdateProjectileAbility(*RuntimeDataset(), type, operations, data.MaxCount, data.ProjectileParam, data.Scale);
}

engine::Routine ActionSpawnProjectile::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)behaviour;
    // The routine takes a shared pointer by value, so the action's memory stays valid across the
    // waits even if the skill lets go of it. That is also why Run has to test IsDisposed.
    return Run(SelfAs(), std::move(event));
}

engine::Routine ActionSpawnProjectile::Run(std::shared_ptr<ActionSpawnProjectile> self, SkillActionEvent event)
{
    if (event.HasTarget)
        self->m_volley.target = event.Target;
    // Must be cleared for each performance, or shots of an earlier one would hide that this one
    // fired nothing.
    self->m_volley.firedThisPerformance = 0;
    const SpawnProjectileDataset& data = self->Data();
    // Tested once, before the delay; the shots that follow do not test it again.
    if (OwnerCanFire(*self)) {
        if (data.Delay > 0.0f)
            co_await engine::WaitForSeconds(data.Delay);
        // Read after the delay, so an ability change during the delay still counts. Once the row
        // has begun, its number of shots is fixed.
        const int count = self->RuntimeDataset()->ProjectileCount;
        for (int index = 0; index < count; ++index) {
            self->FireShot(index);
            // The owner is notified for each index, even when FireShot found no projectile.
            if (Actor* owner = self->OwnActor())
                owner->OnActionPerform(self.get(), data.ActionAnimClipName);
            // The wait also follows the last shot: 3 shots at 0.2 s keep the performance running
            // for 0.6 s after the delay.
            co_await engine::WaitForSeconds(data.ShootInterval);
            // A disposed action leaves at once and reports nothing.
            if (self->IsDisposed())
                co_return;
        }
    }
    self->m_volley.target.Reset();
    self->FinishPerformance();
}

void ActionSpawnProjectile::FireShot(int index)
{
    const SpawnProjectileDataset& data = Data();
    ISkillProjectile* projectile = ProjectileVolleyState::Take(OwnSkill(), data.PrefabAddr);
    // A skipped shot does not raise the fired counter, so a performance in which each shot is
    // skipped counts as having fired nothing.
    if (!projectile)
        return;
    Actor* target = m_volley.target.Get();
    ProjectileLaunch launch = LaunchOf(*this, target, data.ProjectileParam, data.TargetingParam);
    const LaunchDirection aim = LaunchDirection::Of(data.ProjectileParam, Performer());
    const float step = static_cast<float>(index);
    // Index 0 flies along the plain aim. With an IntervalAngle of 15, index 2 is turned by 30
    // degrees, and its position below is moved by twice IntervalSpacing.
    launch.direction = TurnedCounterClockwise(aim.direction, data.IntervalAngle * step);
    launch.position = ActorPicker::GetOriginPos(OwnActor(), target, data.TargetingParam) + data.IntervalSpacing * step;
    projectile->Initialize(launch);
    Launched(*this, m_volley, projectile, data.AttacthToCaster);
}

// A master that fired nothing in a performance still completes when it counts destructions.
void ActionSpawnProjectile::FinishPerformance()
{
    if (m_volley.firedThisPerformance == 0 && CompleteType == EActionFinishType::PROJECTILE_DESTROYED)
        ReportComplete();
}

void ActionSpawnProjectile::OnProjectileDestroyed(ISkillProjectile* projectile)
{
    // Reports for each destroyed projectile, not just for the last one. The report comes before
    // the removal, so Fired() still contains this projectile while it runs.
    if (CompleteType == EActionFinishType::PROJECTILE_DESTROYED)
        ReportComplete();
    m_volley.OnDestroyed(projectile);
}

// --- SPREAD_PROJECTILE ---

std::optional<CastingIndicatorParam> ActionSpreadProjectile::GetIndicatorParam() const
{
    const SpreadProjectileDataset& data = Data();
    const LaunchDirection launch = LaunchDirection::Of(data.ProjectileParam, Performer());
    // One nonzero angle is enough for a fan. FireVolley uses the same test, so the indicator's
    // shape matches the volley.
    const bool arc = data.AngleMin != 0.0f || data.AngleMax != 0.0f;
    CastingIndicatorParam param(arc ? ERegionType::ARC : ERegionType::LINE, &data);
    param.bLookTarget = launch.fromAttackDirection;
    // Here an authored IndicatorAngle of 0 means "use the launch angle".
    param.angle = data.IndicatorAngle != 0.0f ? data.IndicatorAngle : launch.Angle();
    param.radius = data.IndicatorScale.y;
    param.arc = data.AngleMin + data.AngleMax;
    param.width = data.IndicatorScale.x;
    param.length = std::clamp(data.IndicatorScale.y, 0.0f, kMaxIndicatorLength);
    return param;
}

bool ActionSpreadProjectile::CanReportCompletion(std::string* reason) const
{
    return ProjectileCompletion(CompleteType, Data().ShootCount > 0 && Data().CountPerOnce > 0, reason);
}

std::unique_ptr<RuntimeActionDataset> ActionSpreadProjectile::GetRuntimeData() const
{
    const SpreadProjectileDataset& data = Data();
    auto runtime = std::make_unique<RuntimeActionDataset>();
    // The count per volley, which is why INCREASE_SHOOT_COUNT widens a volley and leaves
    // ShootCount alone.
    runtime->ProjectileCount = data.CountPerOnce;
    runtime->BounceCount = data.ProjectileParam.BounceMax;
    runtime->Scale = data.Scale;
    runtime->SpreadAngleMin = data.AngleMin;
    runtime->SpreadAngleMax = data.AngleMax;
    return runtime;
}

void ActionSpreadProjectile::UpdateAbility(EModifyType type, const SkillAbilityOperations& operations)
{
    const SpreadProjectileDataset& data = Data();
    UpdateProjectileAbility(*RuntimeDataset(), type, operations, data.CountPerOnce, data.ProjectileParam, data.Scale);
}

void ActionSpreadProjectile::WarmUp()
{
    if (ISkillWorld* world = ISkillWorld::Current())
        world->WarmUpProjectiles(Data().PrefabAddr, kSpreadWarmUpCount);
}

void ActionSpreadProjectile::OnInitialize()
{
    // m_volleySerial is deliberately absent here: starting it again from 0 would let a Run still
    // waiting from before match the number of a new performance.
    m_volley = {};
    m_volleyBehaviour.Reset();
    m_volleyRoutine = {};
}

engine::Routine ActionSpreadProjectile::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    return Run(SelfAs(), std::move(event), behaviour);
}

engine::Routine ActionSpreadProjectile::Run(std::shared_ptr<ActionSpreadProjectile> self, SkillActionEvent event,
                                            engine::Behaviour* behaviour)
{
    if (event.HasTarget)
        self->m_volley.target = event.Target;
    // At most one set of volleys runs per action. The old one is stopped before the counter is
    // cleared, so its shots cannot be counted for the new performance.
    if (engine::Behaviour* running = self->m_volleyBehaviour.Get(); running && self->m_volleyRoutine.IsRunning())
        running->StopRoutine(self->m_volleyRoutine);
    self->m_volley.firedThisPerformance = 0;
    // The number marks the newest performance. If the first holds 1 and a second raises the member
    // to 2, the first finds 1 != 2 when it resumes, and leaves the handle and the report to the
    // second.
    const unsigned serial = ++self->m_volleySerial;
    self->m_volleyBehaviour = behaviour;
    // A separate routine, so that a later performance can stop the volleys through the stored
    // behaviour and handle.
    self->m_volleyRoutine = behaviour->StartRoutine(Volleys(self));
    co_await self->m_volleyRoutine;
    if (serial != self->m_volleySerial)
        co_return; // a later performance stopped these volleys and reports for itself
    self->m_volleyRoutine = {};
    self->m_volleyBehaviour.Reset();
    // With nothing fired no destruction will ever arrive, so completion has to be reported here.
    if (self->m_volley.firedThisPerformance == 0 && self->CompleteType == EActionFinishType::PROJECTILE_DESTROYED)
        self->ReportComplete();
}

engine::Routine ActionSpreadProjectile::Volleys(std::shared_ptr<ActionSpreadProjectile> self)
{
    const SpreadProjectileDataset& data = self->Data();
    if (data.Delay > 0.0f) // a zero wait would still cost a frame
        co_await engine::WaitForSeconds(data.Delay);
    for (int volley = 0; volley < data.ShootCount; ++volley) {
        // Comes after the delay and after each interval, so no volley is fired by an action
        // disposed during a wait.
        if (self->IsDisposed())
            co_return;
        self->FireVolley(volley);
        co_await engine::WaitForSeconds(data.ShootInterval);
    }
}

void ActionSpreadProjectile::FireVolley(int volley)
{
    const SpreadProjectileDataset& data = Data();
    ISkillActionPerformable* performer = Performer();
    // Tested for each volley: one that falls due while the owner is inactive is lost, but later
    // ones can still fire.
    if (!performer || !OwnerCanFire(*this))
        return;
    const engine::Vector3 attack = performer->PerformerAttackDir();
    const LaunchDirection aim = LaunchDirection::Of(data.ProjectileParam, performer);
    Actor* target = m_volley.target.Get();
    const engine::Vector3 origin = ActorPicker::GetOriginPos(OwnActor(), target, data.TargetingParam);
    // Read anew for each volley, so an ability change takes effect from the next volley on.
    const int count = RuntimeDataset()->ProjectileCount;
    const bool arc = data.AngleMin != 0.0f || data.AngleMax != 0.0f;
    // Measured from the x axis, unlike LaunchDirection::Angle, because the directions below are
    // built with cos and sin: aiming up gives 90.
    const float beta = std::atan2(aim.direction.y, aim.direction.x) * kDegreesPerRadian;
    // The fan runs clockwise from the aim plus AngleMin down to the aim minus AngleMax. Aiming up
    // with 30 and 30 gives start 120 and spread 60; three projectiles get step 30 and fly at 120,
    // 90 and 60 degrees.
    const float start = data.AngleMin + beta;
    const float spread = data.AngleMin + data.AngleMax;
    // A single projectile gets step 0, which avoids dividing by zero.
    const float step = count >= 2 ? spread / static_cast<float>(count - 1) : 0.0f;

    engine::Vector3 base{origin.x, origin.y, 0.0f};
    if (!arc) {
        // Offset of the first slot's centre, so that the row is centred on the origin: width 0.15
        // and 3 projectiles give 0.075 - 0.225 = -0.15, hence slots at -0.15, 0 and 0.15.
        const float w0 = data.ProjectileWidth * 0.5f - data.ProjectileWidth * static_cast<float>(count) * 0.5f;
        // When aiming by attack direction the row lies across it, along that direction turned 90
        // degrees counter-clockwise. With a fixed direction it lies along the x axis, whatever
        // that direction is.
        base = aim.fromAttackDirection ? base + engine::Vector3{-attack.y, attack.x, 0.0f} * w0
                                       : base + engine::Vector3{w0, 0.0f, 0.0f};
    }
    engine::Vector3 position = base;
    engine::Vector3 direction = aim.direction;
    const float v = static_cast<float>(volley);
    for (int i = 0; i < count; ++i) {
        ISkillProjectile* projectile = ProjectileVolleyState::Take(OwnSkill(), data.PrefabAddr);
        if (arc) {
            const float angle = data.RandomDirection ? engine::Random::Range(start - spread, start)
                                                     : start - static_cast<float>(i) * step;
            const float radians = angle / kDegreesPerRadian;
            direction = {std::cos(radians), std::sin(radians), 0.0f};
        } else {
            const float half = data.RandomPositionRange / 2.0f;
            const float r =
                data.RandomPosition ? engine::Random::Range(-half, half) : data.ProjectileWidth * static_cast<float>(i);
            if (aim.fromAttackDirection)
                position = {base.x - attack.y * r, base.y + attack.x * r, 0.0f};
            else
                position.x = base.x + r;
        }
        if (data.SequentialSpawn) {
            direction = TurnedCounterClockwise(direction, data.SequentialAngle * v);
            position = position + data.SequentialSpacing * v;
        }
        // Called once per projectile slot, before the null check, so the owner hears of slots that
        // stay empty too.
        if (Actor* owner = OwnActor())
            owner->OnActionPerform(this, data.ActionAnimClipName);
        // Skips just this slot; the remaining projectiles are still launched.
        if (!projectile)
            continue;
        ProjectileLaunch launch = LaunchOf(*this, target, data.ProjectileParam, data.TargetingParam);
        launch.position = position;
        launch.direction = {direction.x, direction.y, 0.0f};
        projectile->Initialize(launch);
        Launched(*this, m_volley, projectile, data.AttacthToCaster);
    }
}

void ActionSpreadProjectile::OnProjectileDestroyed(ISkillProjectile* projectile)
{
    if (CompleteType == EActionFinishType::PROJECTILE_DESTROYED)
        ReportComplete();
    m_volley.OnDestroyed(projectile);
}

} // namespace korvane
