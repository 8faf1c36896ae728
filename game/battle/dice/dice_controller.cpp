/*
 * Runs one dice unit on the stage: it possesses a body, moves it, works its skills, takes damage
 * and heals, and hands everything back at death or disposal. TakeBody readies the body,
 * PossessPlaced possesses it, and OnTweenFormationPlace then attaches the gauge and binds the
 * skills collected so far. Hp changes go through UpdateHp, which keeps hp in range and passes the
 * hp rate on to the gauge. JustDead starts the death routine at once or leaves that to a triggered
 * skill's completion. m_bodyReleased marks that the body has gone back, and later steps test it
 * before touching the body.
 */
#include "game/battle/dice/dice_controller.h"

#include <cmath>
#include <span>
#include <vector>

#include "engine/core/bind_live.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/camera/virtual_cam_controller.h"
#include "game/battle/dice/dice_states.h"
#include "game/battle/dice/shield.h"
#include "game/battle/presentation/gauges/hp_gauge.h"
#include "game/battle/projectiles/effect.h"
#include "game/battle/waves/game_player.h"
#include "game/battle/waves/stage_controller.h"
#include "game/core/events/game_event_handler.h"
#include "game/player/formation/formation.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/active_skill.h"
#include "game/skills/stats/stat_system.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_slot_effect.h"

namespace korvane {

namespace {
// Movement per frame, in world units, up to which the dice counts as standing still.
constexpr float kNoDirection = 1e-5f;

ResourceController* Pools() { return ResourceController::instance(); }
} // namespace

// --- set-up ---

void DiceController::OnInitialize(DiceClass& dice)
{
    m_team = ETeam::TEAM_PLAYER;
    m_statConnection = dice.onStatUpdated.Add(this, &DiceController::OnDiceStatUpdated);
    m_isLoading = false;
    m_deathStarted = false;
    GetTransform()->SetPosition({0.0f, 0.0f, 0.0f});
    m_effectMaster = nullptr;
    // The skill is only created here; OnTweenFormationPlace binds it once there is a body.
    if (const Vessa::RowSkill* skill = dice.DiceSkillRow())
        m_skills.push_back(std::make_unique<ActiveSkill>(skill, dice.Level()));
    if (m_runtimeData)
        m_curEnergyNormal.SetValue(
            m_runtimeData->MaxHp > 0.0 ? static_cast<float>(m_runtimeData->Hp / m_runtimeData->MaxHp) : 0.0f);
}

void DiceController::SetOffsetCoord(GridCoordinate origin, GridCoordinate offset, const Formation& formation)
{
    m_originCoord = origin;
    m_offsetCoord = offset;
    m_spacing = formation.Spacing();
    // Turns grid cells into world units: offset h 1, v -1 with spacing 0.5 gives (0.5, -0.5).
    m_offset = {static_cast<float>(offset.h) * m_spacing, static_cast<float>(offset.v) * m_spacing};
    GetTransform()->SetPosition({m_offset.x, m_offset.y, 0.0f});
}

// The indicator stays hidden until OnTweenFormationPlace hangs it on the body. If it can't be
// created, the unit goes on without one and later steps skip it.
void DiceController::SetMaster()
{
    engine::GameObject* indicator = AssetLoader::Store().Instantiate(kMasterIndicatorAddress, nullptr);
    if (!indicator) {
        engine::Log::Error("no master indicator at " + std::string(kMasterIndicatorAddress));
        return;
    }
    indicator->SetActive(false);
    m_effectMaster = indicator;
}

engine::GameObject* DiceController::TakeBody()
{
    // Without a row or a resource controller there is nothing to look up, and the caller gets null
    // with no log entry.
    const Vessa::RowDice* row = m_actorClass ? m_actorClass->Row() : nullptr;
    if (!row || !Pools())
        return nullptr;
    // The dice's own body: the one its board cell shows, or a fresh one out of its pool.
    auto* body = dynamic_cast<DiceActor*>(m_actorClass->DiceActor());
    if (!body) {
        engine::Log::Error("dice \"" + row->Key + "\": no body at " + row->PrefabAddr);
        return nullptr;
    }
    if (body->ViewState() == EDiceViewState::UI)
        body->SetPlayMode();
    // Set again even after SetPlayMode, because a body that was not in the UI view skipped that
    // call and may carry another sorting layer or mask.
    body->SetSortingLayer("Actor");
    body->ChangeMaskInteraction(engine::ESpriteMaskInteraction::NONE);
    body->PlayAnimation("idle");
    return body->GetGameObject();
}

// Null, or an object without a DiceActor, is ignored. Possession must come first, since the
// placement step works on OwnActor().
void DiceController::PossessPlaced(engine::GameObject* body)
{
    DiceActor* actor = body ? body->GetComponent<DiceActor>() : nullptr;
    if (!actor)
        return;
    Possess(actor);
    OnTweenFormationPlace();
}

void DiceController::OnPossess(DiceActor* body)
{
    body->Initialize(m_actorClass, true);
    body->SetActorTag(EActorTag::AT_CHARACTER, false);
    body->PlayAnimation("idle");
}

std::unique_ptr<IControllableMove> DiceController::GetCharacterMover(DiceActor* body)
{
    // The dice at offset zero is steered by input; the others follow the active player at their
    // grid offset. A missing speed stat gives speed 0, and a missing row gives damp time 0.
    if (m_offsetCoord == GridCoordinate::zero()) {
        const Stat* speed = Stats() ? Stats()->GetStat(EStat::MOVESPEED) : nullptr;
        const StageAreaInfo* area = StageController::HasInstance() ? &StageController::instance()->Area : nullptr;
        return std::make_unique<InputControlMover>(body->GetTransform(), speed ? speed->FinalFloat() : 0.0f,
                                                   MagnitudeMin, area);
    }
    const Vessa::RowDice* row = m_actorClass ? m_actorClass->Row() : nullptr;
    return std::make_unique<FormationMover>(
        body->GetTransform(),
        [] {
            // Looked up on each call instead of being captured, so the follower holds no pointer
            // to a player that has since been replaced or destroyed.
            GamePlayer* player = GamePlayer::Active();
            return player ? player->GetTransform() : nullptr;
        },
        m_offsetCoord, row ? row->DampTime : 0.0f, m_spacing);
}

bool DiceController::CanMove() const { return OwnActor() && !IsDeath(); }

// Names the state the game phase forces on the dice, or null when it forces none. Time over and
// the player's death both lead to the death state.
State* DiceController::StateGetter() const
{
    if (!m_fsm)
        return nullptr;
    switch (m_curGameState) {
    case EGameState::ON_STAGE_CLEAR:
        return m_fsm->GetState<DiceStateStageClear>();
    case EGameState::ON_PLAYER_DEATH:
    case EGameState::ON_TIME_OVER:
        return m_fsm->GetState<DiceStateDeath>();
    default:
        return nullptr;
    }
}

void DiceController::InitializeActorState(DiceActor* body, ActorFsmModule<DiceActor>& module)
{
    // Must exist before the move state, which gets only a raw pointer; m_mover keeps the
    // ownership, so it has to outlive that state.
    m_mover = GetCharacterMover(body);
    auto idle = std::make_unique<DiceStateIdle>(body, this);
    auto move = std::make_unique<DiceStateMove>(body, this, m_mover.get());
    auto death = std::make_unique<DiceStateDeath>(body, this);
    auto ghost = std::make_unique<DiceStateGhost>(body, this);
    auto clear = std::make_unique<DiceStateStageClear>(body, this);

    // The transitions are wired before the states are moved into the module, because get() on a
    // moved-from unique_ptr returns null.
    SetTransition(idle.get(), move.get(), [this] { return CanMove(); });
    SetTransition(move.get(), idle.get(), [this] { return !CanMove(); });
    SetTransition(idle.get(), ghost.get(), [this] { return bGhost; });
    SetTransition(ghost.get(), idle.get(), [this] { return !bGhost; });
    // Registered on the move state alone, so a dice in idle or ghost reaches the forced state only
    // by way of move.
    SetTransition(
        move.get(), [this] { return StateGetter(); }, false);

    module.AddState(std::move(idle));
    module.AddState(std::move(move));
    module.AddState(std::move(death));
    module.AddState(std::move(ghost));
    module.AddState(std::move(clear));
}

void DiceController::OnTweenFormationPlace()
{
    DiceActor* body = OwnActor();
    if (!body)
        return;
    body->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    m_curEnergyNormal.SetValue(1.0f);
    body->SetPhysicsState(true);
    body->PlayAnimation("idle");
    // The flag keeps a second placement from adding the handler twice; ReleaseBody removes it once
    // and clears the flag.
    if (!m_aliveCheckAdded) {
        body->onCheckAlive.Add(this, &DiceController::OnCheckActorAlive);
        m_aliveCheckAdded = true;
    }
    if (engine::GameObject* indicator = m_effectMaster.Get()) {
        indicator->SetActive(true);
        indicator->GetTransform()->SetParent(body->GetTransform(), false);
        indicator->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        indicator->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    const Vessa::RowDice* row = m_actorClass ? m_actorClass->Row() : nullptr;
    // Only a row of type NORMAL gets the normal gauge; other types, and a dice without a row, get
    // the royal one.
    const std::string_view gaugeAddress =
        row && row->DiceType == EDiceType::NORMAL ? HpGauge::kNormalAddress : HpGauge::kRoyalAddress;
    // A gauge already held is kept, so placing the dice again takes no second one from the pool.
    if (ResourceController* pools = Pools(); pools && !m_hpGauge) {
        if (HpGauge* gauge = pools->Get<HpGauge>(gaugeAddress)) {
            m_hpGauge = gauge;
            // The callback holds a Ref and checks it on each value, so an update after the gauge
            // is gone does nothing.
            engine::Ref<HpGauge> held(gauge);
            m_gaugeSubscription = m_curEnergyNormal.Subscribe([held](float value) {
                if (HpGauge* shown = held.Get())
                    shown->UpdateValue(value);
            });
            body->AttachHpGauge(gauge->GetTransform());
        }
    }
    for (const auto& skill : m_skills)
        skill->ApplyTo(this, body, m_runtimeData, &m_abilitySys);
    m_skillsBound = true;
    // Binding starts each skill over, so an effect handed out before the placement ended goes on now.
    if (m_slotEffect)
        ApplySlotEffectToSkills();
}

// Takes ownership in either case. With apply false the skill is only stored, and a later
// OnTweenFormationPlace binds it.
void DiceController::ApplySkill(std::unique_ptr<Skill> skill, bool apply)
{
    if (!skill)
        return;
    if (apply)
        skill->ApplyTo(this, OwnActor(), m_runtimeData, &m_abilitySys);
    m_skills.push_back(std::move(skill));
}

void DiceController::ClearSkills()
{
    // Skills are released before they are destroyed, and m_pendingSkill is cleared because it
    // points into the list being emptied.
    ReleaseSkills();
    m_pendingSkill = nullptr;
    m_skills.clear();
}

void DiceController::ApplySlotEffect(const Vessa::RowSlotEffect& effect)
{
    // Stored as well as used, so an effect that arrives before the skills are bound can be applied
    // to them when placement ends.
    m_slotEffect = effect;
    if (m_skillsBound)
        ApplySlotEffectToSkills();
    else
        m_abilitySys.Initialize(effect);
}

void DiceController::ApplySlotEffectToSkills()
{
    std::vector<Skill*> skills;
    skills.reserve(m_skills.size());
    for (const auto& skill : m_skills)
        skills.push_back(skill.get());
    // m_slotEffect must hold a value here; both callers make sure of it.
    m_abilitySys.ApplySlotEffect(*m_slotEffect, skills);
}

// --- the frame ---

void DiceController::OnUpdate(float deltaTime)
{
    (void)deltaTime;
    DiceActor* body = OwnActor();
    if (!body || m_isLoading)
        return;
    if (!body->Enabled())
        body->SetEnabled(true);
    const engine::Vector3 position = body->W_Pos();
    const engine::Vector3 moved = position - m_lastActorPos;
    // The direction is this frame's displacement at length 1: a step of (0.3, 0.4) gives (0.6,
    // 0.8). A dice that hardly moved gets zero, which also avoids normalizing a vector of almost
    // no length.
    AttackDirection = moved.Magnitude() > kNoDirection ? moved.Normalized() : engine::Vector3{};
    m_lastActorPos = position;
    if (!IsDeath()) {
        UpdateSkills();
        return;
    }
    if (engine::GameObject* indicator = m_effectMaster.Get())
        engine::Object::Destroy(indicator);
    m_effectMaster = nullptr;
    // Makes the early return at the top take every later frame, so the clean-up for a dead dice
    // runs once.
    m_isLoading = true;
}

// Only active skills are advanced here; SkipSkill holds them all back, and so does a missing body.
void DiceController::UpdateSkills()
{
    if (m_skills.empty() || SkipSkill || !OwnActor())
        return;
    auto completed = engine::BindLive<&DiceController::OnPerformSkillComplete>(this);
    for (const auto& skill : m_skills)
        if (auto* active = dynamic_cast<ActiveSkill*>(skill.get()))
            active->AutoProcess(Time().deltaTime(), completed);
}

void DiceController::OnPerformSkillComplete(Skill& skill)
{
    if (m_pendingSkill == &skill)
        m_pendingSkill = nullptr;
    // Completion of any skill while dead starts the death routine, not just of the pending one;
    // m_deathStarted keeps it to a single start.
    if (IsDeath() && !m_deathStarted) {
        m_deathStarted = true;
        StartRoutine(DeathRoutine(this));
    }
}

// --- records ---

void DiceController::OnTakeDamage(SDamageInfo info)
{
    if (m_invincible || IsDeath() || !m_runtimeData)
        return;
    DiceActor* body = OwnActor();
    const engine::Vector3 at = body ? body->W_Pos() : engine::Vector3{};
    const Stat* armorStat = Stats() ? Stats()->GetStat(EStat::ARMOR) : nullptr;
    // Armor loses its fraction and a hit costs at least 1: damage 10 against armor 3.7 takes 7,
    // and damage 2 against armor 5 still takes 1.
    const auto armor = static_cast<std::int64_t>(std::trunc(armorStat ? armorStat->Final() : 0.0));
    const std::int64_t reduced = std::max<std::int64_t>(1, info.Dam - armor);

    // A shield takes the full damage without armor, and hp stays untouched even when it breaks.
    // With 30 left, a hit of 50 leaves the amount at -20, and OnDiceStatUpdated brings no new
    // shield until the amount is positive again.
    if (Shield* shield = m_shieldObject.Get()) {
        EventActorTakeDamage event(EGameEvent::ACTOR_TAKEDAMAGE, this, info.Instigator, body, info.Dam, at, 0);
        GameEventHandler::RaiseEvent(event);
        m_runtimeData->ShieldAmount -= static_cast<double>(info.Dam);
        if (m_runtimeData->ShieldAmount > 0.0) {
            shield->TakeDamage(info.posDetected, info.Dam);
        } else {
            // What the shield could not hold is lost.
            shield->Destruction();
            ReleaseShield();
        }
        return;
    }

    // Raised before hp changes, so listeners that read hp during the event still see the value
    // from before the hit.
    EventActorTakeDamage event(EGameEvent::ACTOR_TAKEDAMAGE, this, info.Instigator, body, reduced, at, 0);
    GameEventHandler::RaiseEvent(event);
    UpdateHp(m_runtimeData->Hp - static_cast<double>(reduced));
    if (body)
        body->PlayAnimation("damage");
    CamShakeController::PlayShake(ECamShakeType::PLAYER_DAMAGE);
    // A deadly hit goes to JustDead instead, and onTakeDamageFinish is not invoked for it.
    if (m_runtimeData->Hp <= 0.0)
        JustDead();
    else
        onTakeDamageFinish.Invoke(reduced, info.Instigator);
}

void DiceController::UpdateHp(double hp)
{
    if (!m_runtimeData)
        return;
    // The inner max keeps the upper bound from falling below 0, because std::clamp is undefined
    // when its bounds are reversed. With MaxHp 200, a request of 250 stores 200 and one of -30
    // stores 0. Reaching 0 here starts no death; OnTakeDamage does that.
    m_runtimeData->Hp = std::clamp(hp, 0.0, std::max(0.0, m_runtimeData->MaxHp));
    m_curEnergyNormal.SetValue(m_runtimeData->MaxHp > 0.0 ? static_cast<float>(m_runtimeData->Hp / m_runtimeData->MaxHp)
                                                          : 0.0f);
}

void DiceController::UpdateShield(double amount)
{
    if (m_runtimeData)
        m_runtimeData->ShieldAmount = amount;
}

float DiceController::GetLifeRate() const
{
    if (!m_runtimeData || m_runtimeData->MaxHp <= 0.0)
        return 0.0f;
    return static_cast<float>(m_runtimeData->Hp / m_runtimeData->MaxHp);
}

// Needs m_runtimeData, which OnTakeDamage has already checked. Stopping the routines comes first,
// as doing it later would also stop the death routine started at the end.
void DiceController::JustDead()
{
    StopAllRoutines();
    ReleaseIndicator();
    m_runtimeData->Hp = 0.0;
    if (DiceActor* body = OwnActor())
        body->onTakeDamage.Remove(static_cast<ActorControllerBase*>(this), &ActorControllerBase::TakeDamage);
    // The gauge's subscription ends before the value it listens to is disposed.
    m_gaugeSubscription.Dispose();
    m_curEnergyNormal.Dispose();
    onActorDeath.Invoke(*this);

    auto completed = engine::BindLive<&DiceController::OnPerformSkillComplete>(this);
    m_pendingSkill = nullptr;
    for (const auto& skill : m_skills) {
        auto* active = dynamic_cast<ActiveSkill*>(skill.get());
        SkillTriggerConditional* trigger = active ? active->Trigger() : nullptr;
        // Triggered stands before the pending test on purpose of order: each conditional trigger
        // is asked, even once a pending skill is found. Only the first that fires is remembered as
        // pending.
        if (trigger && trigger->Triggered(completed) && !m_pendingSkill)
            m_pendingSkill = active;
    }
    // With no skill to wait for, death begins now. The flag is tested too, because a skill that
    // completes inside Triggered would already have started the routine.
    if (!m_pendingSkill && !m_deathStarted) {
        m_deathStarted = true;
        StartRoutine(DeathRoutine(this));
    }
}

// Plays the death animation, waits until kDeathRelease seconds of the unit's own time have passed,
// then gives the body back.
engine::Routine DiceController::DeathRoutine(engine::Ref<DiceController> self)
{
    DiceController* controller = self.Get();
    if (!controller)
        co_return;
    DiceActor* body = controller->OwnActor();
    Actor::onDeath().Invoke(body);
    if (body)
        body->PlayAnimation("death");
    float elapsed = 0.0f;
    while (true) {
        // The unit may have been destroyed during the wait, so the pointer is fetched anew on each
        // pass instead of being kept across the co_await.
        controller = self.Get();
        if (!controller)
            co_return;
        elapsed += controller->Time().deltaTime();
        if (elapsed >= kDeathRelease)
            break;
        co_await engine::NextFrame();
    }
    controller->ReleaseBody();
}

void DiceController::ReleaseBody()
{
    DiceActor* body = OwnActor();
    if (!body || m_bodyReleased)
        return;
    m_bodyReleased = true;
    // The body returns to a shared pool, so a handler left on it would keep calling this unit for
    // the body's next user.
    if (m_aliveCheckAdded)
        body->onCheckAlive.Remove(this, &DiceController::OnCheckActorAlive);
    m_aliveCheckAdded = false;
    UnPossess(body);
    // The gauge hangs under the body and has its own pool, so it comes off before the body is
    // released and deactivated.
    if (HpGauge* gauge = m_hpGauge.Get())
        DetachGauge(gauge);
    if (ResourceController* pools = Pools())
        pools->Release(body);
}

void DiceController::DetachGauge(HpGauge* gauge)
{
    // Ends first, or this dice's hp would go on driving a gauge that another unit may have taken
    // from the pool.
    m_gaugeSubscription.Dispose();
    gauge->GetTransform()->SetParent(nullptr, true);
    gauge->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    if (ResourceController* pools = Pools())
        pools->Release(gauge);
    m_hpGauge = nullptr;
}

void DiceController::SpawnRecordEffect(const AttachEffectDataset* dataset)
{
    DiceActor* body = OwnActor();
    if (!dataset || dataset->PrefabAddr.empty() || !body)
        return;
    Effect::SpawnEffect(dataset->PrefabAddr, body->GetTransform(), dataset->Offset, 1.0f,
                        engine::Quaternion::Identity(), 1.0f);
}

void DiceController::OnTakeHeal(SHealInfo info)
{
    // A dice at full hp, or a dead one, ignores the heal entirely: no effect and no event.
    if (!m_runtimeData || IsDeath() || m_runtimeData->Hp >= m_runtimeData->MaxHp)
        return;
    UpdateHp(m_runtimeData->Hp + static_cast<double>(info.Amount));
    SpawnRecordEffect(info.EffectData);
    DiceActor* body = OwnActor();
    // The requested amount, also when the heal was clamped.
    EventActorTakeHeal event(EGameEvent::ACTOR_TAKEHEAL, this, info.Instigator, info.Amount,
                             body ? body->W_Pos() : engine::Vector3{});
    GameEventHandler::RaiseEvent(event);
}

void DiceController::OnTakeControlCoolTime(SControlCoolTimeInfo info)
{
    for (const auto& skill : m_skills) {
        auto* active = dynamic_cast<ActiveSkill*>(skill.get());
        if (!active)
            continue;
        // FIXED hands the value over unchanged. RATE takes off a share of the running cool time: 8
        // with a value of 0.25 passes -2. CONST takes off the value itself, so 1.5 passes -1.5.
        switch (info.ControlValueType) {
        case EControlValueType::FIXED:
            active->UpdateRunTimeCool(info.Value);
            break;
        case EControlValueType::RATE:
            active->UpdateCool(active->RunTimeCool() * -info.Value);
            break;
        case EControlValueType::CONST:
            active->UpdateCool(-info.Value);
            break;
        }
    }
    SpawnRecordEffect(info.EffectDataset);
}

std::int64_t DiceController::OnGetBumpDamage(Actor* victim, engine::Vector3 contactPoint)
{
    (void)victim;
    (void)contactPoint;
    // The damage is the runtime armor without its fraction, whoever the victim is: 12.9 deals 12.
    return m_runtimeData ? static_cast<std::int64_t>(std::trunc(m_runtimeData->Armor)) : 0;
}

// Puts up the shield object once the amount is positive. UpdateShield only writes the number, so
// the object appears with the next stat update; while one is held, no second is taken.
void DiceController::OnDiceStatUpdated(StatSystem& stats)
{
    (void)stats;
    DiceActor* body = OwnActor();
    ResourceController* pools = Pools();
    if (!m_runtimeData || m_runtimeData->ShieldAmount <= 0.0 || m_shieldObject || !body || !pools || m_bodyReleased)
        return;
    if (Shield* shield = pools->Get<Shield>(Shield::kAddress)) {
        shield->Initialize(body, body->BodyRoot.Get(), m_runtimeData->ShieldAmount, body->ShieldOffset,
                           body->ShieldScale);
        m_shieldObject = shield;
    }
}

void DiceController::ReleaseShield()
{
    Shield* shield = m_shieldObject.Get();
    // Cleared before the null test, so the unit lets go of the shield even when no pool is there
    // to take it.
    m_shieldObject = nullptr;
    if (!shield)
        return;
    if (ResourceController* pools = Pools())
        pools->Release(shield);
}

// --- states and release ---

void DiceController::OnGameStateChanged(EGameState state)
{
    // The three stage endings release the skills; states not named here are only recorded.
    switch (state) {
    case EGameState::ON_PLAY:
        SetInvincible(false);
        break;
    case EGameState::ON_STAGE_CLEAR:
    case EGameState::ON_PLAYER_DEATH:
    case EGameState::ON_TIME_OVER:
        ReleaseSkills();
        SetInvincible(true);
        break;
    default:
        break;
    }
    // Recorded for every state, since StateGetter reads it to choose the forced state.
    m_curGameState = state;
}

void DiceController::SetInvincible(bool invincible)
{
    m_invincible = invincible;
    if (DiceActor* body = OwnActor())
        body->SetEnabled(!invincible);
}

void DiceController::OnEndPlay()
{
    ReleaseSkills();
    SetInvincible(true);
}

void DiceController::UpdateDirection(EDirection side)
{
    if (DiceActor* body = OwnActor())
        body->UpdateDirection(side);
}

void DiceController::ReleaseSkills()
{
    // Skipped once the body has gone back, because it may already serve another unit.
    if (DiceActor* body = OwnActor(); body && !m_bodyReleased)
        body->StopRoutines();
    // The skills stay in the list, so one can be released more than once, for instance at stage
    // clear and again in Dispose.
    for (const auto& skill : m_skills)
        skill->Release();
}

engine::Transform* DiceController::ActorTransform() const
{
    DiceActor* body = OwnActor();
    return body && !m_bodyReleased ? body->GetTransform() : nullptr;
}

void DiceController::MoveToActorPosition()
{
    engine::Transform* body = ActorTransform();
    if (!body)
        return;
    // The body's world position is read before its local one is zeroed. For an unrotated, unscaled
    // unit at (0, 0) with its body at local (3, 1), the unit moves to (3, 1) and the body stays
    // where it was.
    GetTransform()->SetPosition(body->Position());
    body->SetLocalPosition({0.0f, 0.0f, 0.0f});
}

Shield* DiceController::ShieldObject() const { return m_shieldObject.Get(); }
HpGauge* DiceController::Gauge() const { return m_hpGauge.Get(); }

void DiceController::Dispose()
{
    // Also stops a death routine still waiting, so the body is given back below instead.
    StopAllRoutines();
    ReleaseSkills();
    DiceActor* body = m_bodyReleased ? nullptr : OwnActor();
    const std::span<engine::Transform* const> current = GetTransform()->Children();
    // Copied first, because each SetParent changes the child list that the span looks at.
    const std::vector<engine::Transform*> children(current.begin(), current.end());
    for (engine::Transform* child : children)
        child->SetParent(nullptr, true);
    if (engine::GameObject* indicator = m_effectMaster.Get()) {
        indicator->GetTransform()->SetParent(nullptr, true);
        engine::Object::Destroy(indicator);
    }
    m_effectMaster = nullptr;
    ReleaseShield();
    // Done here as well as in ReleaseBody, so the gauge goes back even when there is no body left
    // to release.
    if (HpGauge* gauge = m_hpGauge.Get())
        DetachGauge(gauge);
    // The body came out of its pool for this stage and goes back with the unit.
    if (body)
        ReleaseBody();
    m_statConnection.Disconnect();
}

} // namespace korvane
