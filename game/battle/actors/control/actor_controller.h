// ActorController: a unit in battle is a body (Actor) and a controller that owns its numbers,
// skills and state machine. The controller binds a body to itself (possession), routes the body's
// damage, heal, cool-time and contact records to its own handlers, raises the death event, steps
// its state machine every frame after OnUpdate, and serves the skills as their performer: where it
// stands and aims, the casting time with its animation and indicator, and the skills' conditions.
//
// ActorControllerBase holds everything that does not depend on the body and class types;
// ActorController<TActor, TActorClass> adds the typed body, class record and state machine.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/control/actor_fsm.h"
#include "game/core/events/game_event_param.h"
#include "game/core/time/time_system.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/skills/stats/actor_run_time_data.h"

namespace korvane {

class Indicator2D;

class ActorControllerBase : public engine::Behaviour,
                            public IGameEventPoster,
                            public ISkillActionPerformable,
                            public IConditionActorDeathDelegate,
                            public IConditionLifeRateDelegate {
public:
    // --- records from the body ---
    // OnTakeDamage, then ACTOR_DEATH on the event bus whenever the unit is dead afterwards (also
    // for a unit that was dead already).
    void TakeDamage(SDamageInfo info);
    void TakeHeal(SHealInfo info) { OnTakeHeal(info); }
    void TakeControlCoolTime(SControlCoolTimeInfo info) { OnTakeControlCoolTime(info); }
    // Contact damage: OnTakeDamage only; no death event follows.
    void TakeBumpDamage(SDamageInfo info) { OnTakeDamage(info); }

    // --- the skill performer ---
    engine::Transform* PerformerTrans() const override;
    // The casting routine: plays the casting state for the casting duration and, with an
    // indicator address, shows a pooled indicator and waits the duration in game time.
    engine::Routine PerformCastingTime(const CastingIndicatorParam* param) override;
    // The body: skill routines run on it, so stopping the body's routines stops them.
    engine::Behaviour* Behaviour() const override;
    engine::Vector3 PerformerAttackDir() const override { return AttackDirection; }
    engine::Vector3 PerformerPos() const override;
    Indicator2D* GetIndicator2D() const override;
    void SetIndicator2D(Indicator2D* indicator) override;
    std::unique_ptr<Condition> ConstructSkillCondition(ETypeConditionExecutive type,
                                                       const ConditionDataset* dataset) override;
    bool CheckActorDeath() override { return IsDeath(); }
    // Hit points over the maximum of the run-time data.
    float LifeRate() override;

    // Hit points at 0 or below. Asked several times a frame per unit (state transitions, the
    // skill step, target checks), so it stays inline and is not virtual.
    bool IsDeath() const { return m_runtimeData && m_runtimeData->Hp <= 0.0; }
    virtual void Dispose() {}

    ETeam Team() const { return m_team; }
    void SetTeam(ETeam team) { m_team = team; }
    EActorTag ActorTag() const { return m_actorTag; }
    ActorRunTimeData* RuntimeData() const { return m_runtimeData; }
    bool PendingCasting() const { return m_pendingCasting; }
    TimeController& Time() { return m_time; }
    // The possessed body (kept after a release), untyped.
    Actor* OwnActorBase() const { return m_ownActor.Get(); }

    // The direction in which the unit attacks.
    engine::Vector3 AttackDirection{-1.0f, 0.0f, 0.0f};

protected:
    ActorControllerBase() = default;

    void Update() override;
    void OnDestroy() override;

    virtual void OnUpdate(float deltaTime) = 0;
    virtual void OnTakeDamage(SDamageInfo info) = 0;
    virtual void OnTakeControlCoolTime(SControlCoolTimeInfo info) = 0;
    virtual void OnTakeHeal(SHealInfo info) = 0;
    // The contact damage this unit deals to a victim at a contact point.
    virtual std::int64_t OnGetBumpDamage(Actor* victim, engine::Vector3 contactPoint) = 0;
    // One step of the state machine, when there is one.
    virtual void StepMachine() = 0;

    void InitializeBase(ActorClass* record);
    // Steps 1 to 3 of a possession: the body, its handlers and its side.
    void BindBody(Actor* body);
    // Stops the body's routines, forgets the performer and removes this controller's handlers.
    void UnbindBody(Actor* body);
    // Hands a held casting indicator back to its pool.
    void ReleaseIndicator();
    // The transform of the body OwnActorBase() answers, read only while it answers one: held here,
    // beside the body's handle, so that a frame's check of where the body is reads no line of
    // the body itself (a component keeps its transform for life).
    engine::Transform* OwnTransform() const { return m_ownTransform; }

    EActorTag m_actorTag = EActorTag::AT_CHARACTER;
    ETeam m_team = ETeam::TEAM_PLAYER;
    ActorClass* m_actorClassBase = nullptr;
    ActorRunTimeData* m_runtimeData = nullptr;
    bool m_pendingCasting = false;

private:
    static engine::Routine CastingRoutine(engine::Ref<ActorControllerBase> self,
                                          std::optional<CastingIndicatorParam> param);

    engine::Ref<Actor> m_ownActor;
    engine::Transform* m_ownTransform = nullptr;
    engine::Ref<Indicator2D> m_indicator;
    TimeController m_time;
};

template <class TActor, class TActorClass> class ActorController : public ActorControllerBase {
public:
    // The class record (borrowed) and its run-time data; then OnInitialize.
    void Initialize(TActorClass* record)
    {
        m_actorClass = record;
        InitializeBase(record);
        if (record)
            OnInitialize(*record);
    }

    void Possess(TActor* body)
    {
        if (!body)
            return;
        BindBody(body);
        OnPossess(body);
        if (m_fsm)
            m_fsm->UpdateActor(body);
        else
            m_fsm.emplace(body, [this](TActor* b, ActorFsmModule<TActor>& module) { InitializeActorState(b, module); });
        m_fsm->StartFsm();
        Actor::onActorPossessed().Invoke(body);
    }

    // The body's routines stop and this controller's handlers leave it; the body and the state
    // machine stay known.
    void UnPossess(TActor* body) { UnbindBody(body); }

    TActor* OwnActor() const { return static_cast<TActor*>(OwnActorBase()); }
    TActorClass* GetActorClass() const { return m_actorClass; }
    ActorFsmModule<TActor>* FsmModule() { return m_fsm ? &*m_fsm : nullptr; }
    const ActorFsmModule<TActor>* FsmModule() const { return m_fsm ? &*m_fsm : nullptr; }

protected:
    virtual void InitializeActorState(TActor* body, ActorFsmModule<TActor>& module) = 0;
    virtual void OnInitialize(TActorClass& record) = 0;
    virtual void OnPossess(TActor* body) = 0;
    void StepMachine() override
    {
        // The machine's step takes no delta, so none is read here.
        if (m_fsm)
            m_fsm->Update(0.0f);
    }

    TActorClass* m_actorClass = nullptr;
    // Held in the controller rather than behind a pointer: it is stepped every frame right after the
    // controller's own update, which has the controller's memory at hand already.
    std::optional<ActorFsmModule<TActor>> m_fsm;
};

} // namespace korvane
