#include "game/skills/actions/effect_actions.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_picker.h"
#include "game/battle/actors/damage_info.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/skills/skill_world.h"

namespace korvane {
namespace {

// The casting of one area step: a circle of the targeting's outer radius, to its end.
engine::Routine CastCircle(SkillAction& action, const SkillActionDataset& data, const SkillTargetingParam& targeting)
{
    if (data.CastingDuration <= 0.0f || !action.Performer())
        co_return;
    CastingIndicatorParam param(ERegionType::CIRCLE, &data);
    param.radius = targeting.RadiusMax;
    co_await action.Performer()->PerformCastingTime(&param);
}

// The targets of an area step around the owner (none when the owner is gone), in a list lent for
// the step: its storage goes back to a spare list when the step is done with it, so a battle's
// area steps stop reaching the heap once the lists have grown. A target's reaction may run
// another area step before this one is done, which is why the lists are lent, not shared.
class AreaTargets {
public:
    AreaTargets(Actor* owner, engine::Vector3 origin, const SkillTargetingParam& targeting)
    {
        std::vector<std::vector<Actor*>>& spare = Spare();
        if (!spare.empty()) {
            m_list = std::move(spare.back());
            spare.pop_back();
        }
        if (owner)
            ActorPicker::PickMultiple(m_list, owner, origin, targeting);
    }
    AreaTargets(const AreaTargets&) = delete;
    AreaTargets& operator=(const AreaTargets&) = delete;
    ~AreaTargets()
    {
        m_list.clear();
        Spare().push_back(std::move(m_list));
    }
    std::vector<Actor*>::const_iterator begin() const { return m_list.begin(); }
    std::vector<Actor*>::const_iterator end() const { return m_list.end(); }

private:
    static std::vector<std::vector<Actor*>>& Spare()
    {
        static std::vector<std::vector<Actor*>> spare;
        return spare;
    }
    std::vector<Actor*> m_list;
};

std::unique_ptr<RuntimeActionDataset> AreaRuntime(const SkillTargetingParam& targeting)
{
    auto runtime = std::make_unique<RuntimeActionDataset>();
    runtime->TargetingAreaMin = targeting.RadiusMin;
    runtime->TargetingAreaMax = targeting.RadiusMax;
    return runtime;
}

// The processing of an area step on the units around the action's own actor (HEAL and
// CONTROL_COOL_TIME): the area's origin is taken before the casting and the owner performs after
// it; the record is made then, once, and every unit in the area takes it. It runs after the
// action's perform routine has ended, so it holds the action itself.
template <class Action, class Info>
engine::Routine ProcessAreaStep(std::shared_ptr<Action> self, Info (*makeInfo)(Action&), void (Actor::*take)(Info))
{
    const auto& data = self->Data();
    Actor* owner = self->OwnActor();
    if (!owner)
        co_return;
    const engine::Vector3 origin = ActorPicker::GetOriginPos(owner, owner, data.TargetingParam);
    co_await CastCircle(*self, data, data.TargetingParam);
    owner = self->OwnActor();
    if (!owner)
        co_return;
    owner->OnActionPerform(self.get(), data.ActionAnimClipName);
    const Info info = makeInfo(*self);
    for (Actor* target : AreaTargets(owner, origin, data.TargetingParam))
        (target->*take)(info);
}

SHealInfo HealInfo(ActionHeal& action)
{
    SHealInfo info;
    info.Initialize(&action, action.Data().HealAmount, &action.Data().TakeHealEffectData, false);
    return info;
}

SControlCoolTimeInfo ControlCoolTimeInfo(ActionControlCoolTime& action)
{
    const ActionControlCoolTimeDataSet& data = action.Data();
    SControlCoolTimeInfo info;
    info.Instigator = &action;
    info.ControlValueType = data.OpValueType;
    info.Value = data.Value;
    info.EffectDataset = &data.TakeEffectData;
    return info;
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

void SpawnActionEffect(SkillAction& action, ActionSlot& slot, const std::string& address, engine::Transform* parent,
                       engine::Vector3 position, float lifeScale)
{
    if (address.empty()) {
        engine::Log::Warning("Try Spawn Effect Null Address");
        return;
    }
    ISkillWorld* world = ISkillWorld::Current();
    ISkillEffect* effect = world ? world->TakeEffect(address) : nullptr;
    if (!effect) {
        engine::Log::Error("No effect can be had for \"" + address + "\"");
        return;
    }
    // The effect drops this handler whenever it goes back to its pool.
    const ActionSlot::Key owner = slot.KeyOf(action.weak_from_this());
    effect->OnEffectEnd().Connect([owner](ISkillEffect* ended) {
        if (ISkillWorld* current = ISkillWorld::Current())
            current->ReleaseEffect(ended);
        if (auto alive = std::static_pointer_cast<SkillAction>(ActionSlot::Lock(owner)))
            alive->OnActionEffectEnded();
    });
    effect->Initialize(parent, position, engine::Vector3::One(), engine::Quaternion::Identity(), lifeScale);
}

engine::Routine ActionAttachEffect::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)behaviour;
    Place(event);
    co_return;
}

void ActionAttachEffect::Place(const SkillActionEvent& event)
{
    const AttachEffectDataset& data = Data();
    Actor* owner = OwnActor();
    Actor* subject = nullptr;
    switch (data.EffectTarget) {
    case ETargetDescription::CASTER:
        subject = owner;
        break;
    case ETargetDescription::TARGET:
        if (event.HasTarget) {
            subject = event.Target.Get();
            if (!subject)
                return; // the slot is empty: nothing to place
        }
        break;
    default:
        break;
    }
    engine::Vector3 position = owner ? owner->W_Pos() : engine::Vector3{};
    if (subject) {
        if (data.AttachType == EEffectAttachType::ORIGIN || data.AttachType == EEffectAttachType::WORLD_ORIGIN)
            position = subject->W_Pos();
        else if (data.AttachType == EEffectAttachType::NOZZLE)
            position = subject->PointPos(EBodyPointType::NOZZLE);
    }
    if (event.HasPosition)
        position = event.Position;
    const bool follow =
        data.AttachType == EEffectAttachType::FOLLOW_ORIGIN || data.AttachType == EEffectAttachType::FOLLOW_OVERHEAD;
    if (follow && subject)
        SpawnActionEffect(*this, m_effectSlot, data.PrefabAddr, subject->CachedTransform(), data.Offset, data.LifeTime);
    else
        SpawnActionEffect(*this, m_effectSlot, data.PrefabAddr, nullptr, position + data.Offset, data.LifeTime);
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
    return Run(SelfAs(), std::move(event), behaviour);
}

engine::Routine ActionDamage::Run(std::shared_ptr<ActionDamage> self, SkillActionEvent event,
                                  engine::Behaviour* behaviour)
{
    const engine::Ref<Actor> origin = event.HasTarget ? event.Target : engine::Ref<Actor>();
    float longest = 0.0f;
    for (const ActionDamageData& hit : self->Data().Damages) {
        // Each hit runs on its own: its delay, casting and targets.
        behaviour->StartRoutine(Hit(self, &hit, origin));
        longest = std::max(longest, hit.Delay);
    }
    if (longest > 0.0f) // a zero wait would still cost a frame
        co_await engine::WaitForSeconds(longest);
}

engine::Routine ActionDamage::Hit(std::shared_ptr<ActionDamage> self, const ActionDamageData* hit,
                                  engine::Ref<Actor> originActor)
{
    if (hit->Delay > 0.0f)
        co_await engine::WaitForSeconds(hit->Delay);
    Actor* owner = self->OwnActor();
    if (!owner)
        co_return;
    const engine::Vector3 origin =
        ActorPicker::GetOriginPos(owner, originActor.Get(), hit->TargetingParam) + hit->OffSetFromOrigin;
    co_await CastCircle(*self, *hit, hit->TargetingParam);
    owner = self->OwnActor();
    if (!owner)
        co_return;
    owner->OnActionPerform(self.get(), hit->ActionAnimClipName);
    if (!hit->AttachEffectData.PrefabAddr.empty())
        SpawnActionEffect(*self, self->m_effectSlot, hit->AttachEffectData.PrefabAddr, nullptr, origin, 1.0f);
    for (Actor* target : AreaTargets(owner, origin, hit->TargetingParam)) {
        SDamageInfo info;
        info.Initialize(self.get(), target->W_Pos(), target->W_Pos());
        info.SetDamage(hit->Damage, false);
        target->TakeDamage(info);
    }
}

// --- HEAL ---

std::unique_ptr<RuntimeActionDataset> ActionHeal::GetRuntimeData() const { return AreaRuntime(Data().TargetingParam); }

engine::Routine ActionHeal::OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour)
{
    (void)event;
    // The processing goes on after this routine; the one completion report is the base's, now.
    behaviour->StartRoutine(ProcessAreaStep(SelfAs(), &HealInfo, &Actor::TakeHeal));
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
    behaviour->StartRoutine(ProcessAreaStep(SelfAs(), &ControlCoolTimeInfo, &Actor::TakeControlCoolTime));
    co_return;
}

} // namespace korvane
