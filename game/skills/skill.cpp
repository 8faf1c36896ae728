/*
 * Ties a skill asset to one unit and carries the skill through its performances. ApplyAsset has to
 * come before ApplyTo, which reads the stored asset to build the condition and the trigger.
 * BeginPerform stores the callback of a performance and CompletePerform hands it back, while the
 * concrete skill supplies the steps in between. The modifier copies live in one list, filled by
 * AddCloneModifier and emptied by DisposeModifiers.
 */
#include "game/skills/skill.h"

#include "engine/codec/json_record.h"
#include "engine/core/pooled.h"
#include "engine/log/log.h"
#include "game/battle/actors/actor.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/skills/skill_action.h"

namespace korvane {

Skill::Skill() = default;

// A skill that goes unreleased still leaves the bus, so nothing calls into it afterwards.
Skill::~Skill() { DisposeModifiers(); }

const std::string& Skill::Key() const
{
    // The function returns a reference, so the empty key needs storage that outlives the call.
    static const std::string none;
    return m_asset ? m_asset->Key : none;
}

Actor* Skill::Owner() const { return m_owner.Get(); }

void Skill::ApplyAsset(std::shared_ptr<const SkillAsset> asset)
{
    m_asset = std::move(asset);
    // Without an asset the target rule and targeting parameters keep their earlier values.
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
        // This only logs; without a condition the bind goes on and no trigger is built.
        CheckCondition();
        if (m_condition && m_asset->ExecutionImmediately)
            m_trigger = std::make_unique<SkillTriggerConditional>(m_condition.get(), this);
    }
    // Runs last, so the concrete skill finds its condition and trigger already in place.
    Initialize();
}

void Skill::CheckCondition() const
{
    const std::string kind(engine::EnumName(m_asset->TypeConditionExecutive));
    if (!m_condition)
        engine::Log::Warning("Skill \"" + Key() + "\": UseExecutionCondition without a condition of kind " +
                             (kind.empty() ? std::string("?") : kind) + "; it performs on its cool time alone");
    else if (m_condition->MissingDataset())
        engine::Log::Warning("Skill \"" + Key() + "\": its " + kind +
                             " condition has no dataset of its class; it is never satisfied");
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
        // Emptied before the call, so a callback that begins a new performance keeps the callback
        // it stores; a moved-from std::function has no specified content, hence the explicit null.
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

void Skill::OnRegisteredEvent(EGameEvent kind, const void* registrant)
{
    // A null registrant makes the skill itself the key.
    GameEventHandler::RegisterListener(
        kind, GameEventCallback::Keyed(registrant ? registrant : this, [](GameEventParam&) {}).OnlyAbout(this));
}

void Skill::AddModifier(const std::string& address)
{
    auto asset = AssetLoader::Load<SkillModifierAsset>(address);
    if (!asset) {
        engine::Log::Warning("Skill \"" + Key() + "\": no modifier asset at \"" + address + "\"; nothing is added");
        return;
    }
    AddCloneModifier(std::move(asset));
}

void Skill::AddCloneModifier(std::shared_ptr<const SkillModifierAsset> asset)
{
    if (!asset)
        return;
    auto copy = engine::MakePooledShared<SkillModifier>(asset->Context);
    // Initialize gets a reference into the asset, so KeepSource goes first; the copy joins the
    // list only once it is initialised.
    copy->KeepSource(asset);
    copy->Initialize(m_performer, Owner(), this, asset->Context);
    m_modifiers.push_back(std::move(copy));
}

void Skill::WarmUp()
{
    if (!m_asset)
        return;
    // Works on the asset's authored actions, not on m_modifiers, so it needs no bind.
    for (const std::string& address : m_asset->modifierAsset) {
        auto asset = AssetLoader::Load<SkillModifierAsset>(address);
        if (!asset)
            continue;
        for (const SkillActionEventHandler& handler : asset->Context.EventHandledAction) {
            for (const auto& action : handler.Actions) {
                if (auto* skillAction = dynamic_cast<SkillAction*>(action.get()))
                    skillAction->WarmUp();
            }
        }
    }
}

void Skill::DisposeModifiers()
{
    // Raised before any disposal, so a loop that noted the serial can tell that the list was
    // emptied under it.
    ++m_releaseSerial;
    // Taken out first: a disposal that reaches back into this skill finds the list empty.
    ModifierList modifiers = std::move(m_modifiers);
    m_modifiers.clear();
    for (const auto& modifier : modifiers)
        modifier->Dispose();
}

void Skill::Release()
{
    // Modifiers go before OnDispose; the destructor disposes only the modifiers, since the derived
    // part is gone by then.
    DisposeModifiers();
    OnDispose();
}

} // namespace korvane
