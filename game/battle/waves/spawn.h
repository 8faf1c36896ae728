#pragma once
// One Spawn row performed inside a spawn sequence: objects placed one at a time along repeated
// loops, or a rectangular group that shows up all at once. It tracks which of its actors are still
// alive so that the sequence can tell when it is finished. What it places is made by a spawnable:
// the monster spawnable builds a monster (class record, controller, pooled body), the item
// spawnable places nothing.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"

namespace Vessa {
struct RowMonster;
struct RowSpawn;
} // namespace Vessa

namespace korvane {

class Actor;
class Spawn;

// A list of floats read as a vector: (a, b) → (a, b, 0); (a, b, c) as it stands; else (1, 1, 1).
engine::Vector3 FloatsToVector3(const std::vector<float>& values);

class ObjectSpawnable {
public:
    virtual ~ObjectSpawnable() = default;
    // The placed actor, or none.
    virtual Actor* SpawnObject(const std::string& key, engine::Transform* root, engine::Vector3 pos) = 0;
    virtual void PreCache(const std::string& key) = 0;

    engine::Signal<Actor*> onSpawnActor;
    engine::Signal<Actor*> onActorReleased;
};

class ItemObjectSpawnable final : public ObjectSpawnable {
public:
    Actor* SpawnObject(const std::string&, engine::Transform*, engine::Vector3) override { return nullptr; }
    void PreCache(const std::string&) override {}
};

// Handled: the release handlers of placed bodies, which may outlive it, read it through a handle.
class MonsterObjectSpawnable final : public ObjectSpawnable, public engine::Handled {
public:
    explicit MonsterObjectSpawnable(const Vessa::RowSpawn& spawnRow) : m_spawnRow(spawnRow) {}

    // A monster of the key's row at pos under root. A key without a Monster row or a row whose
    // body template gives nothing is logged once per key and places nothing.
    Actor* SpawnObject(const std::string& key, engine::Transform* root, engine::Vector3 pos) override;
    // Caches the row and pre-creates pooled bodies of its template.
    void PreCache(const std::string& key) override;

    int SpawnIndex() const { return m_spawnIndex; }

private:
    const Vessa::RowMonster* Row(const std::string& key);

    const Vessa::RowSpawn& m_spawnRow;
    const Vessa::RowMonster* m_row = nullptr;
    int m_spawnIndex = 0;
};

// Makes the spawnable of an object type: MONSTER and ITEM have one, other types none.
std::unique_ptr<ObjectSpawnable> MakeSpawnable(const Vessa::RowSpawn& row);

class Spawn : public std::enable_shared_from_this<Spawn> {
public:
    explicit Spawn(const Vessa::RowSpawn& row);
    Spawn(const Spawn&) = delete;
    Spawn& operator=(const Spawn&) = delete;

    // One run of the row under root.
    static engine::Routine Perform(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root);
    // A fresh spawnable of the row's type pre-caches its object; one frame.
    static engine::Routine WarmUp(std::shared_ptr<Spawn> self, const Vessa::RowSpawn& row);

    // Loops still to come, or an actor placed by the current run not yet released.
    bool IsUnfinished() const { return !bLoopComplete || HasActiveActors(); }
    bool HasActiveActors() const;
    const std::vector<engine::Ref<Actor>>& ActiveActors() const { return m_activeActors; }
    engine::Vector3 StartPosition() const { return m_startPos; }

    const Vessa::RowSpawn& Row;
    bool bLoopComplete = false;
    engine::Signal<Spawn&> onLoopComplete;

private:
    static engine::Routine LineSpawn(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root);
    static engine::Routine GroupSpawn(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root);
    void ApplyControlPoint();
    void SetSpawnable(std::unique_ptr<ObjectSpawnable> spawnable);
    Actor* SpawnOne(engine::Transform* root, engine::Vector3 pos);
    void CompleteLoops();

    std::vector<engine::Ref<Actor>> m_activeActors;
    std::vector<engine::Ref<Actor>> m_group;
    engine::Vector3 m_startPos{};
    engine::Vector3 m_gap;
    engine::Vector3 m_loopOffset;
    std::unique_ptr<ObjectSpawnable> m_spawnable;
    engine::ScopedConnection m_onSpawn;
    engine::ScopedConnection m_onReleased;
};

} // namespace korvane
