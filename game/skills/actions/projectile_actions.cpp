#include "game/skills/actions/projectile_actions.h"

#include <algorithm>
#include <cmath>

#include "game/skills/i_skill_action_performable.h"

namespace korvane {
namespace {

constexpr float kMaxIndicatorLength = 5.0f;
constexpr float kDegreesPerRadian = 57.29577951308232f;

std::int32_t Truncated(double value) { return static_cast<std::int32_t>(std::trunc(value)); }

// The run-time values both projectile kinds share, recomputed from the authored values.
void UpdateProjectileAbility(RuntimeActionDataset& runtime, EModifyType type, const SkillAbilityOperations& operations,
                             double count, const ProjectileParam& param, float scale)
{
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
    if (fixed.x * fixed.x + fixed.y * fixed.y + fixed.z * fixed.z < 1e-10f) {
        launch.fromAttackDirection = true;
        const engine::Vector3 attack = performer ? performer->PerformerAttackDir() : engine::Vector3{};
        launch.direction = {attack.x, attack.y, 0.0f};
    } else {
        launch.direction = {fixed.x, fixed.y, 0.0f};
    }
    return launch;
}

float LaunchDirection::Angle() const
{
    float degrees = std::atan2(-direction.x, direction.y) * kDegreesPerRadian;
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

// --- SPAWN_PROJECTILE ---

std::optional<CastingIndicatorParam> ActionSpawnProjectile::GetIndicatorParam() const
{
    const SpawnProjectileDataset& data = Data();
    const LaunchDirection launch = LaunchDirection::Of(data.ProjectileParam, Performer());
    CastingIndicatorParam param(ERegionType::LINE, &data);
    param.bLookTarget = launch.fromAttackDirection;
    param.angle = data.IntervalAngle != 0.0f ? data.IndicatorAngle : launch.Angle();
    param.width = data.IndicatorScale.x;
    param.length = std::clamp(data.IndicatorScale.y, 0.0f, kMaxIndicatorLength);
    return param;
}

bool ActionSpawnProjectile::CanReportCompletion(std::string* reason) const
{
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
    // The shots go out once the battle world's projectiles take them.
    (void)event;
    (void)behaviour;
    co_return;
}

// --- SPREAD_PROJECTILE ---

std::optional<CastingIndicatorParam> ActionSpreadProjectile::GetIndicatorParam() const
{
    const SpreadProjectileDataset& data = Data();
    const LaunchDirection launch = LaunchDirection::Of(data.ProjectileParam, Performer());
    const bool arc = data.AngleMin != 0.0f || data.AngleMax != 0.0f;
    CastingIndicatorParam param(arc ? ERegionType::ARC : ERegionType::LINE, &data);
    param.bLookTarget = launch.fromAttackDirection;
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

engine::Routine ActionSpreadProjectile::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    // The volleys go out once the battle world's projectiles take them.
    (void)event;
    (void)behaviour;
    co_return;
}

} // namespace korvane
