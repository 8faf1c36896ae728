#include "game/skills/skill_action.h"

#include <iterator>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/battle/actors/actor.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {

SkillActionEvent SkillActionEvent::From(const GameEventParam* param)
{
    SkillActionEvent event;
    if (!param)
        return event;
    event.EventType = param->EventType;
    if (const auto* withTarget = dynamic_cast<const IEventParamTarget*>(param)) {
        event.HasTarget = true;
        event.Target = withTarget->Target();
    }
    if (const auto* withPosition = dynamic_cast<const IEventParamTargetPos*>(param)) {
        event.HasPosition = true;
        event.Position = withPosition->Position();
    }
    return event;
}

SkillAction::~SkillAction() { StopPerformRoutine(); }

Actor* SkillAction::OwnActor() const { return m_owner.Get(); }

bool SkillAction::IsPerforming() const { return m_routine.IsRunning(); }

std::shared_ptr<SkillAction> SkillAction::Self()
{
    return std::static_pointer_cast<SkillAction>(weak_from_this().lock());
}

void SkillAction::Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill,
                             CompletionCallback onComplete, const ISkillActionable* source)
{
    m_skill = skill;
    m_performer = performer;
    m_owner = caster;
    if (!caster)
        engine::Log::Warning("Skill Action OwnActor is null");
    m_source = source;
    if (onComplete)
        m_onComplete.push_back(std::move(onComplete));
    m_disposed = false;
    OnInitialize();
}

std::shared_ptr<ISkillActionable> SkillAction::Clone() const
{
    std::shared_ptr<SkillAction> clone = OnClone();
    if (clone)
        clone->CompleteType = CompleteType;
    return clone;
}

RuntimeActionDataset* SkillAction::RuntimeDataset()
{
    if (!m_runtime)
        m_runtime = GetRuntimeData();
    return m_runtime.get();
}

bool SkillAction::CanReportCompletion(std::string* reason) const
{
    if (CompleteType == EActionFinishType::PERFORM_FINISH)
        return true;
    if (reason)
        *reason = std::string(engine::EnumName(m_actionType)) + " reports completion only with PERFORM_FINISH";
    return false;
}

void SkillAction::StopPerformRoutine()
{
    if (engine::Behaviour* behaviour = m_routineBehaviour.Get(); behaviour && m_routine.IsRunning())
        behaviour->StopRoutine(m_routine);
    m_routine = {};
    m_routineBehaviour.Reset();
}

void SkillAction::PerformAction(GameEventParam* param)
{
    StopPerformRoutine();
    engine::Behaviour* behaviour = m_performer ? m_performer->Behaviour() : nullptr;
    // Routines run on the performer's object; without a running one the action cannot act.
    if (m_disposed || !behaviour || !behaviour->GetGameObject()->ActiveInHierarchy())
        return;
    m_routineBehaviour = behaviour;
    m_routine = behaviour->StartRoutine(PerformRoutine(Self(), this, SkillActionEvent::From(param)));
}

engine::Routine SkillAction::PerformRoutine(std::shared_ptr<SkillAction> keep, SkillAction* self,
                                            SkillActionEvent event)
{
    (void)keep; // holds the action for as long as the routine runs
    if (self->CastingDur() > 0.0f) {
        const std::optional<CastingIndicatorParam> param = self->GetIndicatorParam();
        if (param && self->m_performer)
            co_await self->m_performer->PerformCastingTime(&*param);
    }
    engine::Behaviour* behaviour = self->m_routineBehaviour.Get();
    if (self->m_disposed || !behaviour)
        co_return;
    const engine::RoutineHandle kind = behaviour->StartRoutine(self->OnPerformAction(std::move(event), behaviour));
    co_await kind;
    if (self->m_disposed)
        co_return;
    // Cleared before the report, which may perform the action again.
    self->m_routine = {};
    self->m_routineBehaviour.Reset();
    if (self->CompleteType == EActionFinishType::PERFORM_FINISH)
        self->ReportComplete();
}

void SkillAction::ReportComplete()
{
    if (m_disposed || m_onComplete.empty())
        return;
    // Callbacks are only appended (by Initialize, on a fresh clone) or dropped all at once (by
    // Dispose), so the ones to call are the first `count` for the whole walk, read in place. A
    // callback may dispose this action: Dispose then parks the list until the last report ends, so
    // the running callback is not destroyed under itself, and the walk stops there.
    const std::size_t count = m_onComplete.size();
    const int disposals = m_disposals;
    struct Reporting {
        SkillAction& action;
        ~Reporting()
        {
            if (--action.m_reporting == 0)
                action.m_parked.clear();
        }
    } reporting{*this};
    ++m_reporting;
    for (std::size_t i = 0; i < count && !m_disposed && m_disposals == disposals; ++i)
        m_onComplete[i](*this);
}

void SkillAction::Dispose()
{
    StopPerformRoutine();
    m_performer = nullptr;
    m_owner.Reset();
    m_skill = nullptr;
    if (m_reporting > 0 && !m_onComplete.empty()) {
        if (m_parked.empty()) {
            m_parked.swap(m_onComplete); // the callbacks stay where they are
        } else {
            m_parked.insert(m_parked.end(), std::make_move_iterator(m_onComplete.begin()),
                            std::make_move_iterator(m_onComplete.end()));
        }
    }
    m_onComplete.clear();
    ++m_disposals;
    m_disposed = true;
}

} // namespace korvane
