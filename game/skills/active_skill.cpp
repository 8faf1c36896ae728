/*
 * Drives a skill from its table row to its attack and back into its cool time. The level selects a
 * modifier row and through it the asset, and Initialize then builds the modifiers and starts a
 * full cool time. A normal performance raises SKILL_ATTACK, at once or after the perform delay,
 * while a triggered one calls the modifiers directly. As long as m_isPending is set, the readiness
 * check and the cool-time steps refuse; OnCompletePerform clears it and refills the cool time.
 */
#include "game/skills/active_skill.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/random/random.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor.h"
#include "game/battle/actors/actor_picker.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/performer/i_skill_action_performable.h"
#include "game/skills/stats/actor_run_time_data.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

// A data fault of a skill row is the same for every copy of the skill: it is told once.
void LogOnce(const std::string& message)
{
    // The text includes the skill key and level, so each faulty level of a skill is reported
    // separately.
    static std::set<std::string> told;
    if (told.insert(message).second)
        engine::Log::Warning(message);
}

} // namespace

ActiveSkill::ActiveSkill(const Vessa::RowSkill* row, int level) : KorvaneSkill(row, level)
{
    // A virtual call inside a constructor runs this class's version, even if a derived class
    // overrides it.
    if (row)
        OnApplyLevel(level);
}

std::unique_ptr<ActiveSkill> ActiveSkill::Copy(const ActiveSkill& source, int level)
{
    return std::make_unique<ActiveSkill>(source.Row(), level);
}

// The level picks one of the row's keys, clamped to the keys there are; a skill whose level finds
// no key, no modifier row or no asset never performs.
void ActiveSkill::OnApplyLevel(int level)
{
    (void)level;
    m_modifierRow = nullptr;
    if (!m_row)
        return;
    const std::string skill = "Skill \"" + m_row->Key + "\" level " + std::to_string(m_level) + ": ";
    const auto& keys = m_row->ActiveSkillModifierKey;
    if (keys.empty()) {
        LogOnce(skill + "the row has no ActiveSkillModifierKey; the skill never performs");
        return;
    }
    const int last = static_cast<int>(keys.size()) - 1;
    // Levels count from 1. With three keys, level 1 takes index 0, level 5 takes index 2, and
    // level 0 falls back to index 0.
    const std::string& key = keys[static_cast<std::size_t>(std::clamp(m_level - 1, 0, last))];
    m_modifierRow = Vessa::Tables::ActiveSkillModifier().Get(key);
    if (!m_modifierRow) {
        LogOnce(skill + "no ActiveSkillModifier row \"" + key + "\"; the skill never performs");
        return;
    }
    if (auto asset = AssetLoader::Load<SkillAsset>(m_modifierRow->SkillAddr))
        ApplyAsset(std::move(asset));
    else
        LogOnce(skill + "no skill asset at \"" + m_modifierRow->SkillAddr + "\"; the skill never performs");
}

void ActiveSkill::Initialize()
{
    // A skill bound again starts over with fresh copies of its modifiers.
    DisposeModifiers();
    if (m_asset) {
        for (const std::string& address : m_asset->modifierAsset)
            AddModifier(address);
        const std::string fault = CompletionFault(m_modifiers, EGameEvent::SKILL_ATTACK);
        if (!fault.empty())
            engine::Log::Warning("Skill \"" + Key() + "\": " + fault + "; once performed it stays pending");
    }
    m_attackParam = EventParamSkillAttack(EGameEvent::SKILL_ATTACK, this, this, m_asset ? m_asset->CoolTime : 0.0f);
    // The modifier row's cool time wins over the asset's. The skill starts with all of it still to
    // wait, so it is ready immediately only when this is 0.
    const float coolTime = m_modifierRow ? m_modifierRow->SkillCoolTime : (m_asset ? m_asset->CoolTime : 0.0f);
    m_runTimeCool = coolTime;
    m_coolTime = coolTime;
    m_isPending = false;
    m_performDelay = m_asset ? m_asset->PerformDelay : 0.0f;
}

std::int64_t ActiveSkill::GetDamage(SDamageInfo& info)
{
    if (!Owner() || !m_runTimeData) {
        info.SetDamage(0, false);
        return 0;
    }
    double power = m_runTimeData->Power;
    if (m_modifierRow)
        power *= m_modifierRow->SkillDam;
    // CriticalRate is a fraction: 0.25 makes rolls up to 25 critical. With Power 100, SkillDam 1.5
    // and CriticalDam 2, a hit deals 150, or 300 when critical.
    const bool critical = engine::Random::Range(0.0f, 100.0f) <= m_runTimeData->CriticalRate * 100.0f;
    if (critical)
        power *= m_runTimeData->CriticalDam;
    const auto damage = static_cast<std::int64_t>(std::trunc(power));
    info.SetDamage(damage, critical);
    return damage;
}

Actor* ActiveSkill::Target() const { return m_target.Get(); }

bool ActiveSkill::CanPerform()
{
    if (!m_asset || m_isPending || m_coolTime > 0.0f)
        return false;
    if (m_condition && !m_condition->Satisfied())
        return false;
    if (!m_requireTarget)
        return true;
    Actor* owner = Owner();
    // Each check replaces the stored target, so a failed pick also clears the one found earlier.
    m_target = owner ? ActorPicker::Pick(owner, owner->PointPos(EBodyPointType::BODY), m_targetingParam) : nullptr;
    return static_cast<bool>(m_target);
}

void ActiveSkill::RaiseAttack()
{
    m_attackParam.EventType = EGameEvent::SKILL_ATTACK;
    m_attackParam.Poster = this;
    m_attackParam.Skill = this;
    GameEventHandler::RaiseEvent(m_attackParam);
}

engine::Routine ActiveSkill::DelayedAttack(engine::Ref<ActiveSkill> skill, float delay)
{
    co_await engine::WaitForSeconds(delay);
    // The skill may be destroyed during the wait, so the reference is resolved only afterwards,
    // and a dead skill raises nothing.
    if (ActiveSkill* live = skill.Get())
        live->RaiseAttack();
}

void ActiveSkill::Perform(CompletionCallback callback)
{
    if (!m_asset)
        return;
    // The callback must be handed over before the attack goes out, since an action may complete
    // the skill at once.
    BeginPerform(std::move(callback));
    engine::Behaviour* behaviour = m_performer ? m_performer->Behaviour() : nullptr;
    // A delay needs a running object to wait on; without one the attack goes at once.
    if (m_performDelay > 0.0f && behaviour && behaviour->GetGameObject()->ActiveInHierarchy())
        behaviour->StartRoutine(DelayedAttack(engine::Ref<ActiveSkill>(this), m_performDelay));
    else
        RaiseAttack();
}

void ActiveSkill::PerformTriggered(SkillTriggerConditional* trigger, CompletionCallback callback)
{
    (void)trigger;
    BeginPerform(std::move(callback));
    // An action may complete the skill at once, and its callback may release the skill: go over a
    // copy and stop at a release.
    const unsigned serial = ReleaseSerial();
    const ModifierList modifiers = m_modifiers;
    for (const auto& modifier : modifiers) {
        if (ReleaseSerial() != serial)
            return;
        modifier->ForcePerform(nullptr);
    }
}

void ActiveSkill::OnCompletePerform()
{
    // Refills from the run-time value, so a change made by UpdateRunTimeCool lasts into later
    // cycles.
    m_coolTime = m_runTimeCool;
    m_isPending = false;
    m_performDelay = m_asset ? m_asset->PerformDelay : 0.0f;
}

void ActiveSkill::Skipped() { OnCompletePerform(); }

void ActiveSkill::OnDispose() { m_target.Reset(); }

bool ActiveSkill::AutoProcess(float deltaTime, CompletionCallback callback)
{
    if (m_isPending || !m_asset)
        return false;
    // A trigger bypasses both the remaining cool time and the condition, and this frame's delta is
    // then not counted.
    if (m_trigger && m_trigger->Triggered(callback)) {
        m_isPending = true;
        return true;
    }
    m_coolTime = std::max(m_coolTime - deltaTime, 0.0f);
    if (m_coolTime > 0.0f)
        return false;
    // The cool time stays at 0 while the condition fails, so the condition is asked again on each
    // later step.
    if (m_condition && !m_condition->Satisfied())
        return false;
    Perform(std::move(callback));
    return true;
}

bool ActiveSkill::UpdateCool(float deltaTime)
{
    if (m_isPending)
        return false;
    m_coolTime = std::max(m_coolTime - deltaTime, 0.0f);
    return m_coolTime == 0.0f;
}

void ActiveSkill::UpdateRunTimeCool(float newCoolTime)
{
    // With a full time of 10 and 4 left, 6 have elapsed: a new time of 8 leaves 2. A new time of 5
    // leaves -1, which CanPerform accepts as cooled down.
    m_coolTime = newCoolTime - (m_runTimeCool - m_coolTime);
    m_runTimeCool = newCoolTime;
}

} // namespace korvane
