#include "game/skills/skill.h"

#include "game/battle/actors/actor.h"
#include "game/core/events/game_event_handler.h"
#include "game/skills/i_skill_action_performable.h"

namespace korvane {

Skill::Skill() : m_alive(std::make_shared<const bool>(true)) {}

Skill::~Skill() = default;

Actor* Skill::Owner() const { return m_owner.Get(); }

void Skill::ApplyAsset(std::shared_ptr<const SkillAsset> asset)
{
    m_asset = std::move(asset);
    if (!m_asset)
        return;
    m_requireTarget = m_asset->TargetingType != ETargetingType::TT_NONE;
    m_targetingParam = m_asset->targetingParam;
}

void Skill::ApplyTo(ISkillActionPerformable* performer, Actor* owner, ActorRunTimeData* runTimeData,
                    SkillAbilitySystem* abilitySys)
{
    m_performer = performer;
    m_owner = owner;
    m_runTimeData = runTimeData;
    m_abilitySys = abilitySys;
    // The trigger is built over the condition, so both go together.
    m_trigger.reset();
    m_condition.reset();
    if (m_asset && m_asset->UseExecutionCondition && performer) {
        m_condition =
            performer->ConstructSkillCondition(m_asset->TypeConditionExecutive, m_asset->ConditionDataset.get());
        if (m_condition && m_asset->ExecutionImmediately)
            m_trigger = std::make_unique<SkillTriggerConditional>(m_condition.get(), this);
    }
    Initialize();
}

void Skill::BeginPerform(CompletionCallback callback)
{
    m_callback = std::move(callback);
    m_isPending = true;
}

void Skill::CompletePerform()
{
    if (m_callback) {
        CompletionCallback callback = std::move(m_callback);
        m_callback = nullptr;
        callback(*this);
    }
    OnCompletePerform();
}

bool Skill::Trigger(SkillTriggerConditional* trigger, CompletionCallback callback)
{
    if (m_isPending || !trigger || !trigger->GetSkill() || !trigger->GetCondition() ||
        !trigger->GetCondition()->Satisfied())
        return false;
    PerformTriggered(trigger, std::move(callback));
    m_isPending = true;
    return true;
}

void Skill::OnRegisteredEvent(EGameEvent kind)
{
    GameEventHandler::RegisterListener(kind, GameEventCallback(GameEventCallback::Function([](GameEventParam&) {})));
}

void Skill::Release() { OnDispose(); }

} // namespace korvane
