/*
 * Runs one monster from spawn to removal: it builds the skills and movement states, picks targets,
 * chooses attacks, takes hits and tears everything down. Setup is split over OnInitialize,
 * OnPossess and InitializeActorState. After that OnUpdate advances the skills, the state machine
 * drives the mover, and a routine renews the target. SkillStep sets m_pendingSkill,
 * OnSkillCompleted clears it, and Die looks at it to decide whether the death must wait. Two ways
 * lead out, DeathRoutine after lost hit points and ForceRelease without a kill report, and both
 * end by destroying the controller's object.
 */
#include "game/battle/actors/monster/monster_controller.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/codec/json_record.h"
#include "engine/core/bind_live.h"
#include "engine/core/frame_profile.h"
#include "engine/random/random.h"
#include "engine/render/screen.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/actor_picker.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/actors/monster/character_states.h"
#include "game/battle_events/battle_events.h"
#include "game/core/anim/anim_player.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn.h"

namespace korvane {
namespace {

constexpr float kRetargetInterval = 0.4f; // seconds of game time
constexpr float kRetargetFirstDelayMax = 0.5f;
constexpr float kPickRadiusMin = 2.0f;
constexpr float kPickRadiusMax = 100.0f;
constexpr float kScreenBottomLimit = -200.0f; // screen pixels below the bottom edge

// The late pass asks, for every monster, whether the camera shows it more than the limit below
// the screen. Under an orthographic camera that is not turned, the screen height of a point is its
// world height less the camera's, divided by the positive half height, halved, shifted and scaled
// by the non-negative pixel height: it depends on the world height alone and never falls as that
// rises, as each of those steps keeps the order of its inputs. So once a point was projected to a
// finite height at or above the limit, any point as high or higher is above it too and needs no
// projection, for as long as the camera's transform (by its world stamp), size, viewport and the
// screen stay as they were. Every other case is projected as before.
class BottomEdgeTest {
public:
    // Example with an unturned orthographic camera at height 0, size 5 and a full viewport 1000
    // pixels high: the screen height is 100 * y + 500. A point at y = -7 projects to -200, which
    // is not below the limit, so m_clearFrom becomes -7 and a later point at -6 returns without
    // projection. A point at -7.5 projects to -250 and is reported as below.
    bool Below(const engine::Camera& camera, engine::Vector3 position)
    {
        Refresh(camera);
        if (m_ordered && position.y >= m_clearFrom)
            return false;
        const float screenY = camera.WorldToScreenPoint(position).y;
        if (m_ordered && screenY >= kScreenBottomLimit && position.y < m_clearFrom)
            m_clearFrom = position.y;
        return screenY < kScreenBottomLimit;
    }

private:
    void Refresh(const engine::Camera& camera)
    {
        const engine::Transform* transform = camera.GetTransform();
        const std::uint64_t stamp = transform->WorldStamp();
        const float size = camera.OrthographicSize();
        const engine::Rect viewport = camera.ViewportRect();
        const int width = engine::Screen::Width();
        const int height = engine::Screen::Height();
        if (m_known && stamp == m_stamp && camera.Orthographic() == m_orthographic && SameBits(size, m_size) &&
            SameBits(viewport.x, m_viewport.x) && SameBits(viewport.y, m_viewport.y) &&
            SameBits(viewport.width, m_viewport.width) && SameBits(viewport.height, m_viewport.height) &&
            width == m_width && height == m_height)
            return;
        m_known = true;
        m_stamp = stamp;
        m_orthographic = camera.Orthographic();
        m_size = size;
        m_viewport = viewport;
        m_width = width;
        m_height = height;
        const engine::Quaternion rotation = transform->Rotation();
        // Outside these conditions a higher world point need not be higher on screen, so m_ordered
        // stays false and each call projects its point.
        m_ordered = m_orthographic && size > 0.0f && rotation.x == 0.0f && rotation.y == 0.0f && rotation.z == 0.0f &&
            camera.PixelRect().height >= 0.0f;
        // Infinity means that no height is known to be clear yet; a bound learned under the old
        // camera settings must not outlive them.
        m_clearFrom = std::numeric_limits<float>::infinity();
    }
    // Compares bits instead of using ==, since a NaN is unequal to itself and would force a
    // refresh on every call. The price is that 0.0 and -0.0 count as a change.
    static bool SameBits(float a, float b)
    {
        return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
    }

    bool m_known = false;
    bool m_ordered = false;
    bool m_orthographic = false;
    std::uint64_t m_stamp = 0;
    float m_size = 0.0f;
    engine::Rect m_viewport;
    int m_width = 0;
    int m_height = 0;
    float m_clearFrom = std::numeric_limits<float>::infinity(); // world heights known to be above
};

// One test serves all monsters, so a height projected for one of them spares the others at or
// above it.
BottomEdgeTest& BottomEdge()
{
    static BottomEdgeTest test;
    return test;
}

} // namespace

void MonsterController::Awake()
{
    ActorControllerBase::Awake();
    if (!m_movingPath)
        m_movingPath = GetComponent<MovingPath>();
}

void MonsterController::InitializeFromSpawn(const Vessa::RowSpawn& spawn, std::unique_ptr<MonsterClass> monsterClass)
{
    // The controller keeps ownership; Initialize gets only a raw pointer, so the record has to be
    // in its member beforehand.
    m_ownedClass = std::move(monsterClass);
    Initialize(m_ownedClass.get());
    m_spawnDur = spawn.SpawnDur;
    m_bumpScale = spawn.CollisionDamagePer;
}

void MonsterController::InitializeOwned(std::unique_ptr<MonsterClass> monsterClass)
{
    m_ownedClass = std::move(monsterClass);
    Initialize(m_ownedClass.get());
}

void MonsterController::OnInitialize(MonsterClass& record)
{
    m_team = ETeam::TEAM_ALIEN;
    AttackDirection = {0.0f, -1.0f, 0.0f};
    UnsubscribeStats();
    record.Stats().OnUpdated().Add(this, &MonsterController::OnStatUpdated);
    m_statsSubscribed = true;
    if (!m_movingPath)
        m_movingPath = GetGameObject()->AddComponent<MovingPath>();

    m_skillAssets.clear();
    for (const std::string& address : record.Row().SkillAddrs) {
        // An address that loads nothing is left out, so there may be fewer skills than addresses
        // in the row.
        if (auto asset = AssetLoader::Load<SkillAsset>(address))
            m_skillAssets.push_back(std::move(asset));
    }
    m_skills.clear();
    for (const auto& asset : m_skillAssets) {
        auto skill = std::make_unique<ActiveSkill>(nullptr, 1);
        skill->ApplyAsset(asset);
        m_skills.push_back(std::move(skill));
    }
    m_skillCount = m_skills.size();
    m_inlineSkills.fill(nullptr);
    m_moreSkills.clear();
    for (std::size_t i = 0; i < m_skillCount; ++i) {
        // The pointers go all into the array or all into the vector, never split, so that one span
        // can cover them. They point into m_skills and are valid only while that list keeps its
        // skills.
        if (m_skillCount <= kInlineSkills)
            m_inlineSkills[i] = AsActive(*m_skills[i]);
        else
            m_moreSkills.push_back(AsActive(*m_skills[i]));
    }
    // Sized here, at the spawn, so that the frames' skill steps never grow it.
    m_readySkills.clear();
    m_readySkills.reserve(m_skills.size());
}

void MonsterController::UnsubscribeStats()
{
    if (m_statsSubscribed && m_actorClass)
        m_actorClass->Stats().OnUpdated().Remove(this, &MonsterController::OnStatUpdated);
    m_statsSubscribed = false;
}

void MonsterController::SetMovingPath(const std::string& waypoints)
{
    if (MovingPath* path = m_movingPath.Get())
        path->ResetPoints(waypoints, false, false);
}

void MonsterController::UpdateMovingPathData(const std::string& paths, bool loop, EMovingPathUpdateType type)
{
    MovingPath* path = m_movingPath.Get();
    if (!path)
        return;
    path->ResetPoints(paths, loop, type == EMovingPathUpdateType::ADD);
    MonsterActor* body = OwnActor();
    // m_pathMover is set only when the states were built with a usable path. Without it the new
    // points are stored in the path and the current mover stays in charge.
    if (path->CanUse() && m_pathMover && body)
        m_pathMover->ResetMovingPath(body->CachedTransform(), path);
}

bool MonsterController::CanMove() const
{
    // The target first: a monster that has one needs no look at its path object.
    if (m_target)
        return true;
    const MovingPath* path = m_movingPath.Get();
    return path && path->CanUse();
}

void MonsterController::OnPossess(MonsterActor* body)
{
    if (m_actorClass)
        body->RowMonster = &m_actorClass->Row();
    if (engine::Transform* root = ActorRoot.Get())
        body->CachedTransform()->SetParent(root, true);
    for (const auto& skill : m_skills)
        skill->ApplyTo(this, body, m_runtimeData, nullptr);
    body->onCheckAlive.Add(this, &MonsterController::IsAlive);
    // Ends an earlier retarget loop first, so that possessing another body does not leave two
    // loops running.
    StopRoutine(m_retarget);
    m_retarget = StartRoutine(RetargetRoutine(this, EBodyPointType::BODY));
}

void MonsterController::InitializeActorState(MonsterActor* body, ActorFsmModule<MonsterActor>& module)
{
    MovingPath* path = m_movingPath.Get();
    if (path && path->CanUse()) {
        auto mover = std::make_unique<MovingPathMover>(body, path);
        // A plain pointer to the mover that m_mover owns, kept because ResetMovingPath is called
        // on the concrete type.
        m_pathMover = mover.get();
        m_mover = std::move(mover);
    } else {
        const Stat* speed = m_actorClass ? m_actorClass->Stats().GetStat(EStat::MOVESPEED) : nullptr;
        // Without a usable path the monster heads for its target. The callback reads m_target
        // whenever it is called, so the mover follows later target changes; a missing speed stat
        // gives speed 0.
        m_mover = std::make_unique<TowardTargetMover>(
            body->CachedTransform(), speed ? speed->FinalFloat() : 0.0f,
            [this]() -> IActorTargetable* { return m_target.Get(); }, engine::Vector3{}, EBodyPointType::BODY, true);
    }

    // Idle is added first because the machine starts at its first registered state.
    auto* idle = module.AddState(std::make_unique<CharacterStateIdle>(body));
    auto* move = module.AddState(std::make_unique<CharacterStateMove>(body));
    auto* attack = module.AddState(std::make_unique<CharacterStateAttack>(body));
    auto* death = module.AddState(std::make_unique<CharacterStateDeath>(body));
    // Move and attack share one mover, so an attack carries on the same movement instead of
    // starting a new one.
    move->SetMover(m_mover.get());
    attack->SetMover(m_mover.get());

    // Asked every frame for the current state: member predicates that the states call directly.
    SetTransition<&MonsterController::CanMove>(idle, move, this);
    SetTransition<&MonsterController::IsDeath>(idle, death, this);
    SetTransition<&MonsterController::CannotMove>(move, idle, this);
    SetTransition<&MonsterController::IsDeath>(move, death, this);
    SetTransition<&MonsterController::HasPendingSkill>(move, attack, this);
    SetTransition<&MonsterController::IsDeath>(attack, death, this);
    SetTransition<&MonsterController::HasNoPendingSkill>(attack, move, this);
}

void MonsterController::OnUpdate(float deltaTime)
{
    MonsterActor* body = OwnActor();
    // A dead monster gets no skill step from here; Die makes the one last step itself.
    if (body && body->IsActiveAndEnabled() && !IsDeath())
        SkillStep(deltaTime);
}

void MonsterController::SkillStep(float deltaTime)
{
    static const int kSlot = engine::FrameProfile::Slot("skills and actions");
    engine::ProfileScope scope(kSlot);
    // The spawn delay holds back all skill work, cooldowns included. With 1.0 left and steps of
    // 0.4 it goes to 0.6, 0.2 and -0.2, and skills first run in the fourth step.
    if (m_spawnDur > 0.0f) {
        m_spawnDur -= deltaTime;
        return;
    }
    const std::span<ActiveSkill* const> skills = StepSkills();
    for (ActiveSkill* active : skills) {
        // Triggers are tested even while a skill is pending or the monster is dead, which is what
        // lets a skill fire at death. A skill that triggers becomes the pending one and its
        // cooldown does not advance in this step.
        if (SkillTriggerConditional* trigger = active->Trigger(); trigger && trigger->Triggered(Clearer())) {
            m_pendingSkill = active;
            continue;
        }
        if (active != m_pendingSkill)
            active->UpdateCool(deltaTime);
    }
    // The random choice below is only for a living monster with nothing pending.
    if (m_pendingSkill || IsDeath())
        return;

    m_readySkills.clear();
    for (ActiveSkill* active : skills) {
        if (active->CanPerform())
            m_readySkills.push_back(active);
    }
    if (m_readySkills.empty())
        return;
    // The pending skill is set before Perform, so a completion that arrives during that call can
    // already clear it.
    m_pendingSkill =
        m_readySkills[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(m_readySkills.size())))];
    const int draw = engine::Random::Range(0, 100);
    // The chance is in percent: at 30, draws of 0 to 29 perform the skill and the rest skip it.
    // Without a class record the chance is 0 and the skill is always skipped.
    if (draw < (m_actorClass ? m_actorClass->AttackProbability : 0)) {
        m_pendingSkill->Perform(Clearer());
    } else {
        m_pendingSkill->Skipped();
        m_pendingSkill = nullptr;
    }
}

Skill::CompletionCallback MonsterController::Clearer()
{
    return engine::BindLive<&MonsterController::OnSkillCompleted>(this);
}

void MonsterController::OnSkillCompleted(Skill& skill)
{
    (void)skill;
    m_pendingSkill = nullptr;
    if (IsDeath() && m_deathReserved) {
        // Cleared before the routine starts, so a further completion cannot start a second death
        // routine.
        m_deathReserved = false;
        StartRoutine(DeathRoutine(this));
    }
}

void MonsterController::UpdateTarget(EBodyPointType point)
{
    Actor* held = m_target.Get();
    // A target is kept for as long as it is valid, even if another comes closer. AttackDirection
    // is therefore set only when a new target is picked, and stays as it was when none is found.
    if (held && held->IsValidTarget())
        return;
    MonsterActor* body = OwnActor();
    if (!body)
        return;
    const engine::Vector3 origin = body->W_Pos();
    m_target = ActorPicker::PickNearest(body, m_team, TargetActorTag, origin, kPickRadiusMin, kPickRadiusMax);
    if (Actor* target = m_target.Get())
        AttackDirection = (target->GetPositionTargeted(point) - origin).Normalized();
}

engine::Routine MonsterController::RetargetRoutine(engine::Ref<MonsterController> self, EBodyPointType point)
{
    // The random delay spreads the searches of monsters spawned together. The first search comes
    // 0.4 to 0.9 seconds after the start, later ones every 0.4 seconds plus a frame.
    co_await engine::WaitForSeconds(engine::Random::Range(0.0f, kRetargetFirstDelayMax));
    while (true) {
        co_await engine::WaitForSeconds(kRetargetInterval);
        // Looked up anew after each wait, as the controller may have been destroyed in the
        // meantime.
        MonsterController* controller = self.Get();
        if (!controller || controller->IsDeath())
            co_return;
        controller->UpdateTarget(point);
        co_await engine::NextFrame();
    }
}

void MonsterController::OnTakeDamage(SDamageInfo info)
{
    // Hits on a monster whose hit points are already gone are dropped, so Die is not started again
    // by them.
    if (!m_runtimeData || m_runtimeData->Hp <= 0.0)
        return;
    MonsterActor* body = OwnActor();
    EventActorTakeDamage event(EGameEvent::ACTOR_TAKEDAMAGE, this, info.Instigator, body, info.Dam,
                               body ? body->W_Pos() : engine::Vector3{}, info.IsCritical ? 1 : 0);
    // Raised before the subtraction, so listeners still see the old hit points, and the amount is
    // not capped. With 30 left and a hit of 50, the event says 50 and the hit points end at -20.
    GameEventHandler::RaiseEvent(event);
    if (body && !m_pendingCasting)
        body->PlayAnimation("damage");
    m_runtimeData->Hp -= static_cast<double>(info.Dam);
    if (m_runtimeData->Hp <= 0.0)
        Die();
}

void MonsterController::Die()
{
    // Must come before the death routines are started below, or it would stop them too. It also
    // ends the retarget loop.
    StopAllRoutines();
    ReleaseIndicator();
    if (MonsterActor* body = OwnActor()) {
        body->SetPhysicsState(false);
        body->StopRoutines();
    }
    // Forgets a skill chosen while alive, so that after the step a pending skill can only be one
    // whose trigger fired at this death.
    m_pendingSkill = nullptr;
    SkillStep(Time().deltaTime());
    if (!m_pendingSkill) {
        StartRoutine(DeathRoutine(this));
    } else {
        // The death waits for that skill: OnSkillCompleted sees the flag and starts DeathRoutine.
        m_deathReserved = true;
        m_reservedDeath = StartRoutine(ReservedDeathRoutine(this));
    }
}

engine::Routine MonsterController::ReservedDeathRoutine(engine::Ref<MonsterController> self)
{
    MonsterActor* body = self ? self->OwnActor() : nullptr;
    if (!body)
        co_return;
    // Only plays the animation; releasing the body and reporting the kill are left to
    // DeathRoutine.
    co_await AnimPlayer::PlayAndWaitComplete(body->Anim(), "death", true);
}

engine::Routine MonsterController::DeathRoutine(engine::Ref<MonsterController> self)
{
    if (MonsterActor* body = self ? self->OwnActor() : nullptr)
        co_await AnimPlayer::PlayAndWaitComplete(body->Anim(), "death", true);
    // The controller may have gone during the animation, so nothing read before the wait is used
    // after it.
    MonsterController* controller = self.Get();
    if (!controller)
        co_return;
    // Fetched before ReleaseBody, which unpossesses it, because the death and kill reports below
    // still need it. Their listeners thus get a body that has already been released.
    MonsterActor* body = controller->OwnActor();
    controller->ReleaseSkills();
    controller->ReleaseBody();
    if (MovingPath* path = controller->m_movingPath.Get())
        path->Clear();
    controller->UnsubscribeStats();
    Actor::onDeath().Invoke(body);
    if (body)
        BattleEvents::onKill().Emit(KillRecord{body->RowMonster ? body->RowMonster->Key : std::string(),
                                               body->RowMonster && body->RowMonster->IsBoss});
    engine::Object::Destroy(controller->GetGameObject());
}

void MonsterController::ReleaseSkills()
{
    for (const auto& skill : m_skills)
        skill->Release();
}

void MonsterController::ReleaseBody()
{
    MonsterActor* body = OwnActor();
    if (!body)
        return;
    UnPossess(body);
    body->CachedTransform()->SetParent(nullptr, true);
    // Takes back what OnPossess added before the pool gets the body, so its next use does not ask
    // this controller whether it is alive.
    body->onCheckAlive.Remove(this, &MonsterController::IsAlive);
    if (ResourceController* resources = ResourceController::instance())
        resources->Release(body);
}

// Removes the monster at once, with no death animation and without raising onDeath or onKill
// itself.
void MonsterController::ForceRelease()
{
    UnsubscribeStats();
    ReleaseSkills();
    ReleaseIndicator();
    if (MonsterActor* body = OwnActor())
        body->SetPhysicsState(false);
    ReleaseBody();
    if (MovingPath* path = m_movingPath.Get())
        path->Clear();
    engine::Object::Destroy(GetGameObject());
}

void MonsterController::LateUpdate()
{
    // Every test here only reads, so the one that nearly always fails goes first: a crowd of
    // monsters on screen is turned away on the body's position alone, without a look at the
    // hit points, the body or its object, which a frame over thousands of monsters would fetch
    // from memory again.
    MonsterActor* body = OwnActor();
    engine::Camera* camera = GameWorld::MainCam();
    if (!body || !camera)
        return;
    if (!BottomEdge().Below(*camera, OwnTransform()->Position()))
        return;
    if (IsDeath() || !body->IsActiveAndEnabled())
        return;
    // Set directly instead of through OnTakeDamage, so leaving the screen raises no damage event
    // and does not run Die.
    m_runtimeData->Hp = 0.0;
    ForceRelease();
}

std::int64_t MonsterController::OnGetBumpDamage(Actor* victim, engine::Vector3 contactPoint)
{
    (void)victim;
    (void)contactPoint;
    if (!m_runtimeData)
        return 0;
    // The fraction is cut off: a power of 15 with a scale of 0.5 gives 7.5 and so 7 damage.
    return static_cast<std::int64_t>(std::trunc(m_runtimeData->Power * static_cast<double>(m_bumpScale)));
}

} // namespace korvane
