// DiceController: the controller of one dice unit in a stage. The player's placed dice stand in
// a formation around the master (the dice on the centre cell): the master moves with the drag,
// the others follow it. A unit runs its skill every frame, takes damage (armour leaves at least 1
// per hit; a shield takes whole hits until it breaks), heals up to its maximum, takes cool-time
// changes, carries its hp gauge and master indicator, and dies with an animation; the body goes
// back to its pool a second later while the controller stays until the player disposes it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/battle/actors/control/actor_controller.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/dice/i_dice_controller.h"
#include "game/battle/motion/movers.h"
#include "game/player/dice/dice_class.h"
#include "game/skills/skill.h"
#include "game/skills/skill_ability_system.h"
#include "game/tables/rows/row_slot_effect.h"

namespace korvane {

class HpGauge;
class Shield;
class SkillAsset;
class StatSystem;

class DiceController : public ActorController<DiceActor, DiceClass>, public IDiceController {
public:
    static constexpr std::string_view kMasterIndicatorAddress = "Effect/master_default_indicator.prefab";
    static constexpr float kDeathRelease = 1.0f; // seconds of the unit's time before the body goes back

    // --- the player's face ---
    void InitializeDice(DiceClass* dice) override { Initialize(dice); }
    void SetOffsetCoord(GridCoordinate origin, GridCoordinate offset, const Formation& formation) override;
    void SetMaster() override;
    engine::GameObject* TakeBody() override;
    engine::Vector3 ActorScale() const override { return m_actorScale; }
    void PossessPlaced(engine::GameObject* body) override;
    void OnGameStateChanged(EGameState state) override;
    // Applied to the skills at once when the unit is active; before that its body's placement
    // binds the skills afresh, and the effect is applied to them then.
    void ApplySlotEffect(const Vessa::RowSlotEffect& effect) override;
    GridCoordinate OriginCoord() const override { return m_originCoord; }
    engine::Transform* ActorTransform() const override;
    const ActorRunTimeData* UnitData() const override { return m_runtimeData; }
    void MoveToActorPosition() override;
    void Dispose() override;

    // The unit is active once its body stands in place.
    void OnTweenFormationPlace();
    // Adds a skill; with apply also binds it to the unit at once.
    void ApplySkill(std::unique_ptr<Skill> skill, bool apply);
    // Releases the unit's skills and drops them; a unit that plays another set starts from none.
    void ClearSkills();
    void SetInvincible(bool invincible);
    void OnPlay() { SetInvincible(false); }
    void OnEndPlay();
    void UpdateDirection(EDirection side);
    float GetLifeRate() const;
    // Hp within [0, MaxHp], and the gauge's ratio with it.
    void UpdateHp(double hp);
    void UpdateShield(double amount);

    GridCoordinate OffsetCoord() const { return m_offsetCoord; }
    bool IsMaster() const { return static_cast<bool>(m_effectMaster); }
    bool Invincible() const { return m_invincible; }
    EGameState CurGameState() const { return m_curGameState; }
    const std::vector<std::unique_ptr<Skill>>& Skills() const { return m_skills; }
    StatSystem* Stats() const { return m_actorClass ? m_actorClass->Stats() : nullptr; }
    SkillAbilitySystem& AbilitySys() { return m_abilitySys; }
    const engine::IReadOnlyReactiveProperty<float>& CurEnergyNormal() const { return m_curEnergyNormal; }
    Shield* ShieldObject() const;
    HpGauge* Gauge() const;
    engine::GameObject* MasterIndicator() const { return m_effectMaster.Get(); }
    IControllableMove* Mover() const { return m_mover.get(); }

    // Raised after a hit on hp that leaves the unit alive (damage after armour).
    engine::Delegate<void(std::int64_t, IDamageInstigator*)> onTakeDamageFinish;

    // Template values.
    bool SkipSkill = false;
    bool bGhost = false;
    float MagnitudeMin = 0.02f; // the smallest drag that moves the master

protected:
    void InitializeActorState(DiceActor* body, ActorFsmModule<DiceActor>& module) override;
    void OnInitialize(DiceClass& dice) override;
    void OnPossess(DiceActor* body) override;
    void OnUpdate(float deltaTime) override;
    void OnTakeDamage(SDamageInfo info) override;
    void OnTakeControlCoolTime(SControlCoolTimeInfo info) override;
    void OnTakeHeal(SHealInfo info) override;
    std::int64_t OnGetBumpDamage(Actor* victim, engine::Vector3 contactPoint) override;

private:
    bool CanMove() const;
    State* StateGetter() const;
    std::unique_ptr<IControllableMove> GetCharacterMover(DiceActor* body);
    void UpdateSkills();
    void ApplySlotEffectToSkills();
    void OnPerformSkillComplete(Skill& skill);
    void JustDead();
    void ReleaseSkills();
    void ReleaseShield();
    void ReleaseBody();
    void DetachGauge(HpGauge* gauge);
    void OnDiceStatUpdated(StatSystem& stats);
    bool OnCheckActorAlive() { return m_runtimeData && m_runtimeData->Hp > 0.0; }
    void SpawnRecordEffect(const class AttachEffectDataset* dataset);
    void UnsubscribeDice();
    static engine::Routine DeathRoutine(engine::Ref<DiceController> self);

    GridCoordinate m_originCoord;
    GridCoordinate m_offsetCoord;
    engine::Vector2 m_offset{};
    float m_spacing = 0.5f;
    engine::Vector3 m_actorScale{0.8f, 0.8f, 0.8f};
    engine::ReactiveProperty<float> m_curEnergyNormal{1.0f};
    engine::Disposable m_gaugeSubscription;
    engine::Ref<engine::GameObject> m_effectMaster;
    engine::Ref<HpGauge> m_hpGauge;
    engine::Ref<Shield> m_shieldObject;
    bool m_invincible = false;
    engine::Vector3 m_lastActorPos{};
    Skill* m_pendingSkill = nullptr;
    SkillAbilitySystem m_abilitySys;
    std::vector<std::shared_ptr<const SkillAsset>> m_skillAssets; // kept as the template has it; unused
    std::vector<std::unique_ptr<Skill>> m_skills;
    EGameState m_curGameState = EGameState::NONE;
    std::unique_ptr<IControllableMove> m_mover;
    engine::ScopedConnection m_statConnection;
    std::optional<Vessa::RowSlotEffect> m_slotEffect;
    bool m_skillsBound = false;
    bool m_aliveCheckAdded = false;
    bool m_isLoading = false;
    bool m_deathStarted = false;
    bool m_bodyReleased = false;
};

} // namespace korvane
