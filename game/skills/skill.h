// Skill: the run-time skill of one unit, over a shared skill asset. The unit's controller binds
// it to itself as performer and to its body as owner (ApplyTo), performs it, and releases it
// when the unit ends. A skill is pending from its performance until it completes, which runs the
// held completion callback once and lets the concrete skill restart its cool time.
//
// A bound skill owns copies of its modifiers (skill_modifier.h): their handlers listen on the
// event bus from the bind to Release, and the completion of a handler's master action completes
// the skill. A released skill receives nothing; destroying a skill releases its modifiers too.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "game/core/events/e_game_event.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/performer/skill_condition.h"
#include "game/skills/skill_asset.h"
#include "game/skills/skill_modifier.h"
#include "game/skills/skill_trigger_conditional.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace korvane {

class Actor;
class ActorRunTimeData;
class ISkillActionPerformable;
class SkillAbilitySystem;
struct SDamageInfo;

// Held as an engine::Ref<Skill> by what may outlive it (a projectile in flight, whose caster's
// controller destroys its skills when the unit ends): empty once the skill is gone.
class Skill : public IGameEventPoster, public engine::Pooled, public engine::Handled {
public:
    using CompletionCallback = std::function<void(Skill&)>;

    Skill();
    ~Skill() override;
    Skill(const Skill&) = delete;
    Skill& operator=(const Skill&) = delete;

    // Stores the asset, takes its targeting parameters; a target is needed unless the asset's
    // targeting type is TT_NONE.
    void ApplyAsset(std::shared_ptr<const SkillAsset> asset);
    // Binds the skill to its performer, owner body, run-time data and ability system (may be
    // none); asks the performer for the asset's execution condition and, for an immediate one,
    // builds the trigger over it; then runs Initialize.
    void ApplyTo(ISkillActionPerformable* performer, Actor* owner, ActorRunTimeData* runTimeData,
                 SkillAbilitySystem* abilitySys);
    // Runs the held completion callback once (if any), then OnCompletePerform.
    void CompletePerform();
    // Performs as triggered unless the skill is pending, the trigger is missing or its condition
    // does not hold; true when it performed.
    bool Trigger(SkillTriggerConditional* trigger, CompletionCallback callback);
    // Registers a listener that does nothing for the event kind, under the identity of its
    // registrant (a handler), so that it goes when the registrant deregisters that identity.
    void OnRegisteredEvent(EGameEvent kind, const void* registrant);

    // Loads a modifier asset by address and adds a copy of it; an address that loads nothing is
    // logged and adds nothing.
    void AddModifier(const std::string& address);
    // Adds a copy of the modifier asset, initialised for this skill's unit against the asset's own
    // modifier.
    void AddCloneModifier(std::shared_ptr<const SkillModifierAsset> asset);
    // Lets every authored action of every modifier of the asset prepare its pooled objects.
    void WarmUp();

    virtual void Initialize() = 0;
    // Fills the record's damage and critical flag and returns the damage.
    virtual std::int64_t GetDamage(SDamageInfo& info) = 0;
    virtual void Perform(CompletionCallback callback) = 0;
    virtual void PerformTriggered(SkillTriggerConditional* trigger, CompletionCallback callback) = 0;
    virtual void OnCompletePerform() = 0;
    virtual void OnDispose() = 0;
    // Disposes the modifiers and empties their list, then OnDispose.
    virtual void Release();
    virtual bool CanPerform() = 0;

    // The skill's own modifier copies, in the order added.
    // From the shared pool: every spawn's skills copy their modifiers.
    using ModifierList = engine::PooledVector<std::shared_ptr<SkillModifier>>;
    const ModifierList& Modifiers() const { return m_modifiers; }
    // The asset's key, or "" without an asset (for messages).
    const std::string& Key() const;

    bool RequireTarget() const { return m_requireTarget; }
    const SkillTargetingParam& TargetingParam() const { return m_targetingParam; }
    const std::shared_ptr<const SkillAsset>& GetSkillAsset() const { return m_asset; }
    bool IsPending() const { return m_isPending; }
    SkillAbilitySystem* AbilitySys() const { return m_abilitySys; }
    Condition* ConditionExecutive() const { return m_condition.get(); }
    SkillTriggerConditional* Trigger() const { return m_trigger.get(); }
    Actor* Owner() const;
    ISkillActionPerformable* Performer() const { return m_performer; }
    ActorRunTimeData* RunTimeData() const { return m_runTimeData; }
    float RemainingCoolTime() const { return m_coolTime; }
    float PerformDelay() const { return m_performDelay; }

protected:
    // Holds the callback for this performance and marks the skill pending.
    void BeginPerform(CompletionCallback callback);
    // Disposes every modifier and empties the list.
    void DisposeModifiers();
    // Counts the releases, so that a loop over the modifiers sees one that happens inside it.
    unsigned ReleaseSerial() const { return m_releaseSerial; }

    bool m_requireTarget = true;
    SkillTargetingParam m_targetingParam;
    std::shared_ptr<const SkillAsset> m_asset;
    bool m_isPending = false;
    SkillAbilitySystem* m_abilitySys = nullptr;
    std::unique_ptr<Condition> m_condition;
    std::unique_ptr<SkillTriggerConditional> m_trigger;
    ISkillActionPerformable* m_performer = nullptr;
    ActorRunTimeData* m_runTimeData = nullptr;
    float m_coolTime = 0.0f;     // remaining, seconds
    float m_performDelay = 0.0f; // seconds
    CompletionCallback m_callback;
    ModifierList m_modifiers;

private:
    // Logs what the bind leaves the skill without: a condition, or its dataset.
    void CheckCondition() const;

    unsigned m_releaseSerial = 0;
    engine::Ref<Actor> m_owner;
};

} // namespace korvane
