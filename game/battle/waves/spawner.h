#pragma once
// Spawner: keeps monsters of one Monster row coming around the active player without any stage
// data, for test and benchmark scenes. Once started it spawns at most one monster a frame, every
// 1 / RateOverSec seconds of its own scaled time, while fewer than MaxActor of its monsters are
// alive, at a random point of the ring between distMin and distMax around the player's position;
// a point drawn below the player is mirrored above it. Points come from the shared random source
// (engine::Random), so a seeded run places every monster the same way.
//
// Code that builds a scene can also size the ring for a wanted density (KeepAround) and fill the
// spawner up at once (Fill), so a benchmark starts from a full field instead of a ramp.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routine/routine.h"
#include "game/battle/actors/e_team.h"
#include "game/core/time/time_system.h"
#include "game/skills/targeting/e_actor_tag.h"

namespace korvane {

class Actor;
class MonsterActor;

class Spawner : public engine::Behaviour {
public:
    // The ring radii that hold `count` monsters at `density` per square world unit outside a
    // free circle of `innerRadius`: {innerRadius, outer}. A count or density of 0 or less gives
    // a ring of no width.
    struct Ring {
        float distMin = 0.0f;
        float distMax = 0.0f;
    };
    static Ring RingForDensity(int count, float density, float innerRadius);

    // --- authored settings ---
    std::string ActorKey;
    // The monster-controller template; none uses the pools' own (ResourceController).
    engine::Ref<engine::GameObject> ControllerPrefab;
    int MaxActor = 100;
    // Spawns per second; read when the spawn routine starts. 0 spawns nothing.
    int RateOverSec = 100;
    float distMin = 7.0f;
    float distMax = 10.0f;
    EActorTag actorTag = EActorTag::AT_CHARACTER;
    ETeam actorTeam = ETeam::TEAM_ALIEN;
    bool UseJob = false; // kept with the settings; nothing reads it

    // A monster of ActorKey when the spawner's side is the monsters' (TEAM_ALIEN); else nothing.
    void SpawnActor();
    // One monster of the key's row at a ring point; its body, or none when the key has no row
    // (logged once per key) or no body or controller comes from the templates.
    Actor* SpawnMonster(const std::string& key);

    // MaxActor = count and the ring of RingForDensity.
    void KeepAround(int count, float density, float innerRadius);
    // Spawns until MaxActor of its monsters are alive (or a spawn fails); how many came.
    int Fill();

    // The monsters it spawned that are still out.
    int AliveCount() const { return static_cast<int>(m_spawned.size() - m_holes); }
    // In spawn order.
    const std::vector<engine::Ref<Actor>>& SpawnedActors() const
    {
        CloseHoles();
        return m_spawned;
    }
    // The player's position as of this frame's update (the origin without a player).
    engine::Vector3 ControlPoint() const { return m_controlPoint; }
    TimeController& Time() { return m_time; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    static engine::Routine SpawnRoutine(engine::Ref<Spawner> self);
    void UpdateControlPoint();
    engine::Vector3 NextPoint() const;
    void OnBodyReleased(MonsterActor* body);
    void OnReleased(MonsterActor* body);
    // Drops the holes (and, when sweeping, the bodies destroyed instead of released), keeping
    // spawn order, and tells the bodies their new places.
    void CloseHoles(bool sweep = false) const;

    // Spawn order (every entry is a monster body). A release leaves a hole, an empty handle
    // marked in m_hole, closed when the list is read or holds as many holes as bodies: a release
    // costs no move of the bodies after it, and finds its body by the body's SpawnSlot.
    mutable std::vector<engine::Ref<Actor>> m_spawned;
    mutable std::vector<std::uint8_t> m_hole;
    mutable std::size_t m_holes = 0;
    std::uint64_t m_sweptAt = 0; // MonsterActor::DestroyedCount() at the last sweep of m_spawned
    engine::Vector3 m_controlPoint{};
    TimeController m_time;
    std::set<std::string> m_reportedKeys;
};

} // namespace korvane
