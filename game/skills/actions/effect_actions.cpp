#include "game/skills/actions/effect_actions.h"

namespace korvane {
namespace {

std::unique_ptr<RuntimeActionDataset> AreaRuntime(const SkillTargetingParam& targeting)
{
    auto runtime = std::make_unique<RuntimeActionDataset>();
    runtime->TargetingAreaMin = targeting.RadiusMin;
    runtime->TargetingAreaMax = targeting.RadiusMax;
    return runtime;
}

} // namespace

// --- ATTACH_EFFECT ---

bool ActionAttachEffect::CanReportCompletion(std::string* reason) const
{
    if (CompleteType == EActionFinishType::PERFORM_FINISH)
        return true;
    if (CompleteType == EActionFinishType::ACTION_DURATION_TIME && !Data().PrefabAddr.empty())
        return true;
    if (reason)
        *reason = CompleteType == EActionFinishType::ACTION_DURATION_TIME
            ? "ACTION_DURATION_TIME on an effect action without an effect (PrefabAddr)"
            : "an effect action fires no projectile, so PROJECTILE_DESTROYED never comes";
    return false;
}

engine::Routine ActionAttachEffect::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    // The effect is placed once the battle world's effects take it.
    (void)event;
    (void)behaviour;
    co_return;
}

// --- DAMAGE ---

bool ActionDamage::CanReportCompletion(std::string* reason) const
{
    if (CompleteType == EActionFinishType::PERFORM_FINISH)
        return true;
    if (CompleteType == EActionFinishType::ACTION_DURATION_TIME) {
        for (const ActionDamageData& hit : Data().Damages) {
            if (!hit.AttachEffectData.PrefabAddr.empty())
                return true;
        }
    }
    if (reason)
        *reason = CompleteType == EActionFinishType::ACTION_DURATION_TIME
            ? "DAMAGE with ACTION_DURATION_TIME needs a hit with an effect (AttachEffectData.PrefabAddr)"
            : "DAMAGE fires no projectile, so PROJECTILE_DESTROYED never comes";
    return false;
}

std::unique_ptr<RuntimeActionDataset> ActionDamage::GetRuntimeData() const
{
    const auto& hits = Data().Damages;
    return hits.empty() ? std::make_unique<RuntimeActionDataset>() : AreaRuntime(hits.front().TargetingParam);
}

engine::Routine ActionDamage::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    // The hits land once the battle world's area picks take them.
    (void)event;
    (void)behaviour;
    co_return;
}

// --- HEAL ---

std::unique_ptr<RuntimeActionDataset> ActionHeal::GetRuntimeData() const { return AreaRuntime(Data().TargetingParam); }

engine::Routine ActionHeal::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)event;
    (void)behaviour;
    co_return;
}

// --- CONTROL_COOL_TIME ---

std::unique_ptr<RuntimeActionDataset> ActionControlCoolTime::GetRuntimeData() const
{
    return AreaRuntime(Data().TargetingParam);
}

engine::Routine ActionControlCoolTime::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)event;
    (void)behaviour;
    co_return;
}

} // namespace korvane
