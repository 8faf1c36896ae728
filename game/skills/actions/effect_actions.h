// The four kinds that act on units without projectiles: ATTACH_EFFECT places a pooled effect,
// DAMAGE deals fixed damage in an area as timed hits, HEAL heals the units in an area and
// CONTROL_COOL_TIME changes their skills' cool times. DAMAGE, HEAL and CONTROL_COOL_TIME are always
// masters and cast inside their own processing; ATTACH_EFFECT is never a master.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/color.h"
#include "game/battle/actors/actor_interfaces.h"
#include "game/core/events/game_event_param.h"
#include "game/skills/actions/action_slot.h"
#include "game/skills/performer/casting_indicator_param.h"
#include "game/skills/skill_ability_operation.h"
#include "game/skills/skill_action.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace korvane {

// Where an effect goes on its subject.
ENGINE_ENUM(EEffectAttachType, ORIGIN = 0, FOLLOW_ORIGIN = 1, OVERHEAD = 2, FOLLOW_OVERHEAD = 3, WORLD_ORIGIN = 4,
            HIT_LOCATION = 5, NOZZLE = 6, NONE = 7);

// The dataset of ATTACH_EFFECT, and the effect record of the other kinds.
class AttachEffectDataset : public SkillActionDataset {
public:
    std::string PrefabAddr; // the effect template
    EEffectAttachType AttachType = EEffectAttachType::WORLD_ORIGIN;
    ETargetDescription EffectTarget = ETargetDescription::CASTER;
    engine::Vector3 Offset{};
    engine::Color Color = engine::Color::White(); // carried, not read
    float LifeTime = 1.0f;                        // life scale: the template's life time times this

    SKILL_ACTION_DATASET_JSON_FIELDS(PrefabAddr, AttachType, EffectTarget, Offset, Color, LifeTime)
};

// One hit of a DAMAGE action, with its own casting and targets.
class ActionDamageData : public SkillActionDataset {
public:
    std::int64_t Damage = 0;              // to every unit the hit reaches
    float Delay = 0.0f;                   // seconds from the perform to the hit, before its casting
    engine::Vector3 OffSetFromOrigin{};   // added to the hit's origin
    AttachEffectDataset AttachEffectData; // only its PrefabAddr is used
    SkillTargetingParam TargetingParam;

    SKILL_ACTION_DATASET_JSON_FIELDS(Damage, Delay, OffSetFromOrigin, AttachEffectData, TargetingParam)
};

class DamageDataSet {
public:
    std::vector<ActionDamageData> Damages;
    ENGINE_JSON_FIELDS(Damages)
};

class ActionHealDataSet : public SkillActionDataset {
public:
    std::int64_t HealAmount = 0;
    AttachEffectDataset TakeHealEffectData; // shown on each healed unit
    SkillTargetingParam TargetingParam;

    SKILL_ACTION_DATASET_JSON_FIELDS(HealAmount, TakeHealEffectData, TargetingParam)
};

class ActionControlCoolTimeDataSet : public SkillActionDataset {
public:
    EControlValueType OpValueType = EControlValueType::CONST;
    float Value = 0.0f;
    AttachEffectDataset TakeEffectData; // shown on each changed unit
    SkillTargetingParam TargetingParam;

    SKILL_ACTION_DATASET_JSON_FIELDS(OpValueType, Value, TakeEffectData, TargetingParam)
};

class ActionAttachEffect final
      : public SkillActionOf<ActionAttachEffect, AttachEffectDataset, ESkillActionType::ATTACH_EFFECT> {
public:
    float CastingDur() const override { return Data().CastingDuration; }
    bool CanReportCompletion(std::string* reason) const override;

protected:
    bool IsCoolTimeTrigger() const override { return false; }
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    void Place(const SkillActionEvent& event);

    ActionSlot m_effectSlot; // names this action to the end handlers of its effects
};

class ActionDamage final : public SkillActionOf<ActionDamage, DamageDataSet, ESkillActionType::DAMAGE>,
                           public ISkillAbilityTarget,
                           public IDamageInstigator {
public:
    bool CanReportCompletion(std::string* reason) const override;
    // Takes no ability.
    void UpdateAbility(EModifyType type, const SkillAbilityOperations& operations) override
    {
        (void)type;
        (void)operations;
    }

protected:
    bool IsCoolTimeTrigger() const override { return true; }
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;

private:
    static engine::Routine Run(std::shared_ptr<ActionDamage> self, SkillActionEvent event,
                               engine::Behaviour* behaviour);
    static engine::Routine Hit(std::shared_ptr<ActionDamage> self, const ActionDamageData* hit,
                               engine::Ref<Actor> origin);

    ActionSlot m_effectSlot; // names this action to the end handlers of its effects
};

class ActionHeal final : public SkillActionOf<ActionHeal, ActionHealDataSet, ESkillActionType::HEAL>,
                         public IHealInstigator {
protected:
    bool IsCoolTimeTrigger() const override { return true; }
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;
};

class ActionControlCoolTime final
      : public SkillActionOf<ActionControlCoolTime, ActionControlCoolTimeDataSet, ESkillActionType::CONTROL_COOL_TIME>,
        public IHealInstigator {
protected:
    bool IsCoolTimeTrigger() const override { return true; }
    std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const override;
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) override;
};

// Places a pooled effect of the address (nothing for an empty one, logged); when its life ends it
// goes back to its pool and, when the action is still there and counts effect ends, the action
// completes. With a parent the position is local. slot is the action's own.
void SpawnActionEffect(SkillAction& action, ActionSlot& slot, const std::string& address, engine::Transform* parent,
                       engine::Vector3 position, float lifeScale);

} // namespace korvane
