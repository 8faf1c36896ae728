/*
 * Fills a ring around the player with monsters, either over time through SpawnRoutine or at once
 * through Fill; both end in SpawnMonster. That pairs a controller with a pooled body, places it
 * and records it in a slot list. A release comes back through OnBodyReleased, turns the slot into
 * a hole and returns the body to the pool, which lowers AliveCount and makes room for the next
 * spawn. The entry list, the hole marks and the hole count must change together.
 */
#include "game/battle/waves/spawner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/actors/monster/monster_class.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/waves/game_manager.h"
#include "game/core/math/extension_methods.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/tables.h"

namespace korvane {

Spawner::Ring Spawner::RingForDensity(int count, float density, float innerRadius)
{
    const float inner = std::max(innerRadius, 0.0f);
    // Written as a negated comparison so that a NaN density also gives the ring of no width.
    if (count <= 0 || !(density > 0.0f))
        return {inner, inner};
    // π (outer² − inner²) = count / density
    const double area = static_cast<double>(count) / static_cast<double>(density);
    // For 100 monsters at density 0.5 outside radius 7, the area is 200, so outer is sqrt(49 + 200
    // / π), about 10.6.
    const double outer = std::sqrt(static_cast<double>(inner) * inner + area / std::numbers::pi);
    return {inner, static_cast<float>(outer)};
}

void Spawner::KeepAround(int count, float density, float innerRadius)
{
    MaxActor = count;
    const Ring ring = RingForDensity(count, density, innerRadius);
    distMin = ring.distMin;
    distMax = ring.distMax;
}

int Spawner::Fill()
{
    // Refreshed here because Fill may be called before the first Update has read the player's
    // position.
    UpdateControlPoint();
    int made = 0;
    while (AliveCount() < MaxActor && actorTeam == ETeam::TEAM_ALIEN) {
        // A failed spawn leaves AliveCount unchanged, so without the break a missing row or
        // template would loop for ever.
        if (!SpawnMonster(ActorKey))
            break;
        ++made;
    }
    return made;
}

void Spawner::Start() { StartRoutine(SpawnRoutine(engine::Ref<Spawner>(this))); }

void Spawner::Update() { UpdateControlPoint(); }

void Spawner::OnDestroy()
{
    StopAllRoutines();
    for (std::size_t i = 0; i < m_spawned.size(); ++i)
        if (Actor* actor = m_spawned[i].Get()) // a hole reads empty
            static_cast<MonsterActor*>(actor)->onRelease.Remove(this, &Spawner::OnBodyReleased);
}

void Spawner::OnBodyReleased(MonsterActor* body)
{
    // Taken off first, since the pool may hand the same body out again and a handler left on it
    // would run a second time.
    body->onRelease.Remove(this, &Spawner::OnBodyReleased);
    OnReleased(body);
}

void Spawner::UpdateControlPoint()
{
    GamePlayer* player = GameManager::ActivePlayer();
    engine::Transform* transform = player ? player->GetTransform() : nullptr;
    // Without a player the last known position stays in use.
    if (transform)
        m_controlPoint = transform->Position();
}

engine::Routine Spawner::SpawnRoutine(engine::Ref<Spawner> self)
{
    // A rate of 0 (or below) waits for ever.
    const float delay =
        self->RateOverSec > 0 ? 1.0f / static_cast<float>(self->RateOverSec) : std::numeric_limits<float>::infinity();
    float elapsed = 0.0f;
    // The handle reads empty once the spawner is destroyed, which ends the routine.
    while (self) {
        if (elapsed >= delay && self->AliveCount() < self->MaxActor) {
            self->SpawnActor();
            // Reset to zero rather than reduced by the delay, so time beyond it is not made up. At
            // a rate of 100 the delay is 0.01 seconds, yet 60 frames a second give 60 spawns.
            // While the field is full the time keeps adding up, so a freed place is filled without
            // a further delay.
            elapsed = 0.0f;
        }
        elapsed += self->m_time.deltaTime();
        co_await engine::NextFrame();
    }
}

void Spawner::SpawnActor()
{
    if (actorTeam == ETeam::TEAM_ALIEN)
        (void)SpawnMonster(ActorKey);
}

engine::Vector3 Spawner::NextPoint() const
{
    const engine::Vector2 centre{m_controlPoint.x, m_controlPoint.y};
    engine::Vector2 point = ExtensionMethods::RandomPointInAnnulus(centre, distMin, distMax);
    // Mirroring keeps the distance to the centre, so the point stays inside the ring: with the
    // centre at y 5, a point at y 3 moves to y 7.
    if (point.y < centre.y)
        point.y = centre.y + (centre.y - point.y);
    return {point.x, point.y, 0.0f};
}

Actor* Spawner::SpawnMonster(const std::string& key)
{
    const Vessa::RowMonster* row = Vessa::Tables::Monster().Get(key);
    if (!row) {
        if (m_reportedKeys.insert(key).second)
            engine::Log::Error("Fail Spawn Monster Key : " + key);
        return nullptr;
    }
    ResourceController* pools = ResourceController::instance();
    if (!pools)
        return nullptr;
    engine::GameObject* controllerObject = ControllerPrefab
        ? AssetLoader::Store().Instantiate(ControllerPrefab.Get(), GetTransform())
        : pools->GetCharacterController(GetTransform());
    auto* controller = controllerObject ? controllerObject->GetComponent<MonsterController>() : nullptr;
    if (!controller) {
        // The prefixes keep the failures of one key apart in the shared set, so reporting one does
        // not silence another.
        if (m_reportedKeys.insert("controller:" + key).second)
            engine::Log::Error("No monster controller template for the spawner of " + key);
        if (controllerObject)
            engine::Object::Destroy(controllerObject);
        return nullptr;
    }
    controller->InitializeOwned(std::make_unique<MonsterClass>(*row, nullptr));

    auto* body = pools->Get<MonsterActor>(row->PrefabAddr);
    if (!body) {
        if (m_reportedKeys.insert("body:" + key).second)
            engine::Log::Error("No monster body template: " + row->PrefabAddr);
        // The controller was made before the body was asked for, so it must be removed here or
        // each failed try would leave one under the spawner.
        engine::Object::Destroy(controllerObject);
        return nullptr;
    }
    GameWorld::PlaceActor(body, NextPoint());
    body->SetActorTag(actorTag, false);
    body->SetTeamTag(actorTeam);
    // Told once: the handler leaves at the release, and the spawner takes its handlers off the
    // bodies still out when it goes.
    body->onRelease.Add(this, &Spawner::OnBodyReleased);
    controller->Possess(body);
    // The size before the append is the index the body is about to get, so this has to come before
    // emplace_back.
    body->SetSpawnSlot(static_cast<std::uint32_t>(m_spawned.size()));
    m_spawned.emplace_back(body);
    m_hole.push_back(0);
    return body;
}

void Spawner::CloseHoles(bool sweep) const
{
    if (m_holes == 0 && !sweep)
        return;
    // Entries move down in order: with A, a hole, C and D, C goes to slot 1 and D to slot 2, and
    // each body is told its new slot so that OnReleased still finds it directly.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < m_spawned.size(); ++i) {
        if (m_hole[i])
            continue;
        Actor* actor = m_spawned[i].Get();
        if (sweep && !actor)
            continue;
        if (actor)
            static_cast<MonsterActor*>(actor)->SetSpawnSlot(static_cast<std::uint32_t>(kept));
        if (kept != i)
            m_spawned[kept] = m_spawned[i];
        // The target slot may have been a hole itself, so its mark is cleared.
        m_hole[kept] = 0;
        ++kept;
    }
    m_spawned.resize(kept);
    m_hole.resize(kept);
    m_holes = 0;
}

void Spawner::OnReleased(MonsterActor* body)
{
    // The released body leaves a hole at its slot. A release also drops the spawned bodies that
    // were destroyed instead (their handles read empty): spawned bodies have all woken, so only a
    // monster body destroyed since the last sweep calls for one.
    std::size_t at = body->SpawnSlot();
    // The stored slot is trusted only if it is in range, not a hole and holds this very body. If
    // the search finds nothing either, no hole is made, but the body still goes to the pool.
    if (at >= m_spawned.size() || m_hole[at] || !(m_spawned[at] == body)) {
        // Not where it says (sent out by another spawner, say): looked for.
        at = 0;
        while (at < m_spawned.size() && (m_hole[at] || !(m_spawned[at] == body)))
            ++at;
    }
    if (at < m_spawned.size()) {
        m_spawned[at] = nullptr;
        m_hole[at] = 1;
        ++m_holes;
    }
    if (MonsterActor::DestroyedCount() != m_sweptAt) {
        CloseHoles(true);
        m_sweptAt = MonsterActor::DestroyedCount();
    } else if (2 * m_holes > m_spawned.size()) {
        // Closed only when more than half the slots are holes: of ten slots, five holes stay and
        // the sixth closes them, so the cost of moving entries is spread over many releases.
        CloseHoles();
    }
    // The monster's own release has handed the body back already; this one only deactivates it.
    if (ResourceController* pools = ResourceController::instance())
        pools->Release(body);
}

} // namespace korvane
