/*
 * Connects a controller to its body and turns what happens to that body into handler calls, a
 * death event and skill support. BindBody subscribes the controller to the body's records and
 * makes it the performer; UnbindBody undoes both, and OnDestroy calls it for a body still held.
 * Between the two, damage passes through TakeDamage to the subclass, while Update runs the
 * subclass's frame work and then the state machine. Casting is a coroutine that shares the
 * indicator handle and the pending flag with the rest of the class.
 */
#include "game/battle/actors/control/actor_controller.h"

#include <string>

#include "engine/routine/waits.h"
#include "game/battle/presentation/indicator_2d.h"
#include "game/core/anim/anim_player.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

void ActorControllerBase::InitializeBase(ActorClass* record)
{
    // The record is borrowed and must outlive its use here. With a null record there is no
    // run-time data, so IsDeath answers false and LifeRate 0.
    m_actorClassBase = record;
    m_runtimeData = record ? record->RunTimeData() : nullptr;
    m_pendingCasting = false;
}

void ActorControllerBase::BindBody(Actor* body)
{
    // The body must not be null, which Possess checks before calling.
    m_ownActor = body;
    m_ownTransform = body->CachedTransform();
    body->SetActionPerformer(this);
    body->onTakeDamage.Add(this, &ActorControllerBase::TakeDamage);
    body->onTakeHeal.Add(this, &ActorControllerBase::TakeHeal);
    body->onControlCoolTime.Add(this, &ActorControllerBase::TakeControlCoolTime);
    body->onTakeBumpDamage.Add(this, &ActorControllerBase::TakeBumpDamage);
    body->BumpDamageValue.Add(this, &ActorControllerBase::OnGetBumpDamage);
    // The side is copied at this moment; a later SetTeam on the controller changes only m_team and
    // reaches the body at the next bind.
    body->SetTeam(m_team);
}

void ActorControllerBase::UnbindBody(Actor* body)
{
    if (!body)
        return;
    body->StopRoutines();
    // Another controller may have bound the body since, and its performer entry must survive; only
    // this controller's own is cleared.
    if (body->ActionPerformer() == this)
        body->SetActionPerformer(nullptr);
    body->onTakeDamage.Remove(this, &ActorControllerBase::TakeDamage);
    body->onTakeHeal.Remove(this, &ActorControllerBase::TakeHeal);
    body->onControlCoolTime.Remove(this, &ActorControllerBase::TakeControlCoolTime);
    body->onTakeBumpDamage.Remove(this, &ActorControllerBase::TakeBumpDamage);
    body->BumpDamageValue.Remove(this, &ActorControllerBase::OnGetBumpDamage);
}

// A controller that goes while it still holds a body leaves it, so the body never calls into a
// freed controller.
void ActorControllerBase::OnDestroy()
{
    Actor* body = m_ownActor.Get();
    // After a release the performer is no longer this controller, so a body given up earlier is
    // left alone.
    if (body && body->ActionPerformer() == this)
        UnbindBody(body);
}

void ActorControllerBase::TakeDamage(SDamageInfo info)
{
    // The handler has to run first, because IsDeath reads the hit points it leaves behind.
    OnTakeDamage(info);
    if (!IsDeath())
        return;
    EventActorDeath death(EGameEvent::ACTOR_DEATH, this, m_actorClassBase ? m_actorClassBase->Key() : std::string(),
                          info.Instigator, m_ownActor.Get());
    GameEventHandler::RaiseEvent(death);
}

float ActorControllerBase::LifeRate()
{
    // Guards the division against a zero maximum. The result is not clamped: 25 of 100 gives 0.25,
    // and 120 of 100 would give 1.2.
    if (!m_runtimeData || m_runtimeData->MaxHp <= 0.0)
        return 0.0f;
    return static_cast<float>(m_runtimeData->Hp / m_runtimeData->MaxHp);
}

void ActorControllerBase::Update()
{
    // The subclass goes first, so the state machine's step sees what OnUpdate changed in this
    // frame.
    OnUpdate(m_time.deltaTime());
    StepMachine();
}

engine::Transform* ActorControllerBase::PerformerTrans() const
{
    Actor* body = m_ownActor.Get();
    // Without a living body the controller's own transform stands in, so callers still get a
    // place.
    return body ? body->CachedTransform() : GetTransform();
}

engine::Behaviour* ActorControllerBase::Behaviour() const { return m_ownActor.Get(); }

engine::Vector3 ActorControllerBase::PerformerPos() const
{
    Actor* body = m_ownActor.Get();
    return body ? body->W_Pos() : GetTransform()->Position();
}

Indicator2D* ActorControllerBase::GetIndicator2D() const { return m_indicator.Get(); }

void ActorControllerBase::SetIndicator2D(Indicator2D* indicator) { m_indicator = indicator; }

void ActorControllerBase::ReleaseIndicator()
{
    Indicator2D* indicator = m_indicator.Get();
    // The handle is emptied before the release, so a second call finds nothing to hand back.
    m_indicator.Reset();
    if (indicator && ResourceController::HasInstance())
        ResourceController::instance()->Release(indicator);
}

std::unique_ptr<Condition> ActorControllerBase::ConstructSkillCondition(ETypeConditionExecutive type,
                                                                        const ConditionDataset* dataset)
{
    switch (type) {
    case ETypeConditionExecutive::CASTER_DEATH:
        // The dataset must be of the kind that belongs to the type; for another kind the cast
        // yields null, and the condition is built with that null.
        return std::make_unique<ConditionExecutiveCasterDeath>(
            this, dynamic_cast<const ConditionDatasetCasterDeath*>(dataset));
    case ETypeConditionExecutive::SPECIFIC_DEATH:
        return std::make_unique<ConditionExecutiveSpecificDeath>(
            dynamic_cast<const ConditionDatasetSpecificDeath*>(dataset));
    case ETypeConditionExecutive::LIFE_RATE:
        return std::make_unique<ConditionExecutiveLifeRate>(this,
                                                            dynamic_cast<const ConditionDatasetLifeRate*>(dataset));
    default:
        return nullptr;
    }
}

engine::Routine ActorControllerBase::PerformCastingTime(const CastingIndicatorParam* param)
{
    // The parameter is copied into the routine, so the caller's object may go while the cast is
    // still waiting. A null one becomes an empty optional, which ends the routine at once.
    return CastingRoutine(this, param ? std::optional<CastingIndicatorParam>(*param) : std::nullopt);
}

engine::Routine ActorControllerBase::CastingRoutine(engine::Ref<ActorControllerBase> self,
                                                    std::optional<CastingIndicatorParam> param)
{
    ActorControllerBase* controller = self.Get();
    if (!param || !controller)
        co_return;
    controller->m_indicator.Reset();
    controller->m_pendingCasting = true;

    // The dataset is borrowed and read only before the wait; the duration is kept as a local.
    const SkillActionDataset* dataset = param->dataSet;
    const float duration = dataset ? dataset->CastingDuration : 0.0f;
    const std::string clip =
        dataset && !dataset->CastingAnimClipName.empty() ? dataset->CastingAnimClipName : std::string("casting");
    if (Actor* body = controller->m_ownActor.Get()) {
        // Only a positive duration is passed on to the animation; zero, or a missing dataset,
        // plays the clip plainly.
        if (duration > 0.0f)
            AnimPlayer::PlayWithDuration(body->Anim(), clip, "cast_speed", duration);
        else
            AnimPlayer::Play(body->Anim(), clip);
    }

    Indicator2D* indicator = nullptr;
    if (dataset && !dataset->IndicatorPrefab.empty() && ResourceController::instance())
        indicator = ResourceController::instance()->Get<Indicator2D>(dataset->IndicatorPrefab);
    controller->m_indicator = indicator;
    if (!indicator) {
        // Without an indicator the casting state keeps playing and nothing is waited.
        controller->m_pendingCasting = false;
        co_return;
    }
    indicator->Initialize(*param, controller);
    co_await engine::WaitForSeconds(duration);
    // The controller may have been destroyed during the wait, so the handle is resolved again
    // instead of using the old pointer.
    if ((controller = self.Get()) != nullptr) {
        controller->ReleaseIndicator();
        controller->m_pendingCasting = false;
    }
}

} // namespace korvane
