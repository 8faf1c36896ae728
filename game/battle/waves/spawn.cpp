/*
 * Turns a Spawn row into actors placed over time. Perform runs LineSpawn or GroupSpawn, which call
 * SpawnOne for each place; the spawnable builds the actor and emits onSpawnActor, then
 * onActorReleased when it is released, and the spawn's two connections keep m_activeActors in
 * step. CompleteLoops says that the placing is over, not that the actors are gone. The routines
 * hold the spawn by shared_ptr, so it lives through their waits.
 */
#include "game/battle/waves/spawn.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/battle/actors/game_world.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/waves/spawn_controller.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_monster.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

// Each missing key is reported once per run of the process.
void LogMissingOnce(const std::string& what, const std::string& key)
{
    static std::set<std::string> reported;
    // insert reports true for a new text only. The text joins message and key, so one key can
    // still appear under different messages.
    if (reported.insert(what + key).second)
        engine::Log::Error(what + key);
}

} // namespace

// Two values leave z at 0, as {2, 3} gives (2, 3, 0). A list of another length, the empty one
// included, gives (1, 1, 1), so a group without GapBetween stands one unit apart.
engine::Vector3 FloatsToVector3(const std::vector<float>& values)
{
    if (values.size() == 2)
        return {values[0], values[1], 0.0f};
    if (values.size() == 3)
        return {values[0], values[1], values[2]};
    return {1.0f, 1.0f, 1.0f};
}

const Vessa::RowMonster* MonsterObjectSpawnable::Row(const std::string& key)
{
    // The first row found is kept whatever key later calls pass, so a spawnable serves one key. A
    // miss is not kept and is looked up again.
    if (!m_row)
        m_row = Vessa::Tables::Monster().Get(key);
    return m_row;
}

void MonsterObjectSpawnable::PreCache(const std::string& key)
{
    const Vessa::RowMonster* row = Row(key);
    if (!row) {
        LogMissingOnce("Fail Spawn Monster Key : ", key);
        return;
    }
    if (ResourceController* pools = ResourceController::instance())
        pools->PreCache<MonsterActor>(row->PrefabAddr);
}

Actor* MonsterObjectSpawnable::SpawnObject(const std::string& key, engine::Transform* root, engine::Vector3 pos)
{
    const Vessa::RowMonster* row = Row(key);
    if (!row) {
        LogMissingOnce("Fail Spawn Monster Key : ", key);
        return nullptr;
    }
    ResourceController* pools = ResourceController::instance();
    if (!pools)
        return nullptr;
    // The body first: a template that gives nothing leaves no controller behind.
    auto* body = pools->Get<MonsterActor>(row->PrefabAddr);
    if (!body) {
        LogMissingOnce("No monster body template: ", row->PrefabAddr);
        return nullptr;
    }
    engine::GameObject* controllerObject = pools->GetCharacterController(root);
    auto* controller = controllerObject ? controllerObject->GetComponent<MonsterController>() : nullptr;
    if (!controller) {
        LogMissingOnce("No monster controller template for ", key);
        if (controllerObject)
            engine::Object::Destroy(controllerObject);
        // The body came from the pool and goes back there, so a failed spawn does not keep it.
        pools->Release(body);
        return nullptr;
    }

    const StatOperationList extra = m_spawnRow.GetStatOperations();
    auto record = std::make_unique<MonsterClass>(*row, &extra);
    record->AttackProbability = m_spawnRow.AttackProbability;
    controller->InitializeFromSpawn(m_spawnRow, std::move(record));
    controller->SetMovingPath(m_spawnRow.MovingPath);

    GameWorld::PlaceActor(body, pos);
    body->SetIndex(m_spawnIndex);
    body->SetActorTag(EActorTag::AT_CHARACTER, false);
    body->SetTeamTag(ETeam::TEAM_ALIEN);
    // The handler must end its own connection, which exists only once Add has returned, so both
    // share it through link. It has to fire once: the body is pooled, and a handler left on it
    // would also report the release of its next use.
    auto link = std::make_shared<engine::Connection>();
    *link = body->onRelease.Add([self = engine::Ref<MonsterObjectSpawnable>(this), link](MonsterActor* released) {
        SpawnController::AdoptSummons(released);
        MonsterObjectSpawnable* spawnable = self.Get();
        // Copied to a local, as is the spawnable above, because Disconnect may destroy the handler
        // and its captures while it is still running.
        std::shared_ptr<engine::Connection> own = link;
        own->Disconnect();
        if (spawnable)
            spawnable->onActorReleased.Emit(released);
    });
    // Comes after the body has its place, index, tags and release handler, so the controller takes
    // over a body that is fully set up.
    controller->Possess(body);
    SpawnController::Track(controller);

    // Reached on success alone, so failed spawns leave no gaps in the indices.
    ++m_spawnIndex;
    onSpawnActor.Emit(body);
    return body;
}

// A type without a spawnable gives null. SpawnOne then returns null as well, while the routines
// still go through their waits and complete.
std::unique_ptr<ObjectSpawnable> MakeSpawnable(const Vessa::RowSpawn& row)
{
    switch (row.ObjectType) {
    case ESpawnObjectType::MONSTER:
        return std::make_unique<MonsterObjectSpawnable>(row);
    case ESpawnObjectType::ITEM:
        return std::make_unique<ItemObjectSpawnable>();
    default:
        return nullptr;
    }
}

Spawn::Spawn(const Vessa::RowSpawn& row) :
      Row(row),
      m_gap(FloatsToVector3(row.GapBetween)),
      m_loopOffset(FloatsToVector3(row.LoopPosOffset))
{
    SetSpawnable(MakeSpawnable(row));
}

void Spawn::SetSpawnable(std::unique_ptr<ObjectSpawnable> spawnable)
{
    // The connections belong to the old spawnable's signals, so they are dropped before it is
    // replaced.
    m_onSpawn = {};
    m_onReleased = {};
    m_spawnable = std::move(spawnable);
    if (!m_spawnable)
        return;
    m_onSpawn = m_spawnable->onSpawnActor.Connect([this](Actor* actor) { m_activeActors.emplace_back(actor); });
    m_onReleased = m_spawnable->onActorReleased.Connect([this](Actor* actor) {
        std::erase_if(m_activeActors, [actor](const engine::Ref<Actor>& held) { return held.Get() == actor; });
    });
}

bool Spawn::HasActiveActors() const
{
    // Tests the references rather than the size, because an actor destroyed without a release
    // leaves an empty one in the list. Hidden group members count as active.
    return std::any_of(m_activeActors.begin(), m_activeActors.end(),
                       [](const engine::Ref<Actor>& actor) { return static_cast<bool>(actor); });
}

void Spawn::ApplyControlPoint()
{
    // Clears the start position only: with ZERO_X, (3, 5, 0) becomes (0, 5, 0), and the row's
    // PositionX is still added at each spawn.
    switch (Row.ControlPointType) {
    case EControlPointType::ZERO_X:
        m_startPos.x = 0.0f;
        break;
    case EControlPointType::ZERO_Y:
        m_startPos.y = 0.0f;
        break;
    case EControlPointType::ZERO_XY:
        m_startPos = {};
        break;
    default:
        break;
    }
}

Actor* Spawn::SpawnOne(engine::Transform* root, engine::Vector3 pos)
{
    if (!m_spawnable)
        return nullptr;
    return m_spawnable->SpawnObject(Row.ObjectKey, root, pos);
}

void Spawn::CompleteLoops()
{
    bLoopComplete = true;
    onLoopComplete.Emit(*this);
}

engine::Routine Spawn::Perform(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root)
{
    self->ApplyControlPoint();
    self->m_activeActors.clear();
    // Made before the co_await: GCC destroys the argument temporaries of a call inside a co_await
    // expression twice, which would drop the shared spawn twice.
    engine::Routine run =
        self->Row.LineCountX > 0 || self->Row.LineCountY > 0 ? GroupSpawn(self, root) : LineSpawn(self, root);
    co_await std::move(run);
}

engine::Routine Spawn::LineSpawn(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root)
{
    const Vessa::RowSpawn& row = self->Row;
    // With LoopCount 2, SpawnCount 3, SpawnInterval 1 and LoopInterval 5, actors come at about 0,
    // 1, 2, 8, 9 and 10 seconds and the loops complete at 16, as the last actor and the last loop
    // are waited for too. A LoopCount of 0 completes at once.
    for (int loops = row.LoopCount; loops > 0; --loops) {
        for (int i = 0; i < row.SpawnCount; ++i) {
            const engine::Vector3 s = self->m_startPos;
            // The root is fetched again for each spawn, since it may have gone during a wait.
            self->SpawnOne(root.Get(), {s.x + row.PositionX, s.y + row.PositionY, s.z});
            co_await engine::WaitForSeconds(row.SpawnInterval);
        }
        co_await engine::WaitForSeconds(row.LoopInterval);
    }
    self->CompleteLoops();
}

engine::Routine Spawn::GroupSpawn(std::shared_ptr<Spawn> self, engine::Ref<engine::Transform> root)
{
    const Vessa::RowSpawn& row = self->Row;
    self->m_group.clear();
    for (int loops = row.LoopCount; loops > 0; --loops) {
        const engine::Vector3 gap = self->m_gap;
        // The half-size uses the counts, so the group sits half a gap off the row position.
        const float halfX = gap.x * static_cast<float>(row.LineCountX) * 0.5f;
        const float halfY = gap.y * static_cast<float>(row.LineCountY) * 0.5f;
        for (int y = 0; y < row.LineCountY; ++y) {
            for (int x = 0; x < row.LineCountX; ++x) {
                const engine::Vector3 s = self->m_startPos;
                // With gap.x 2 and LineCountX 3, halfX is 3 and the columns stand at -3, -1 and 1
                // from the row position.
                const engine::Vector3 pos{s.x + row.PositionX + gap.x * static_cast<float>(x) - halfX,
                                          s.y + row.PositionY + gap.y * static_cast<float>(y) - halfY, s.z};
                if (Actor* actor = self->SpawnOne(root.Get(), pos)) {
                    // Placing takes one frame per actor, so each stays hidden until the whole
                    // group can appear together.
                    actor->GetGameObject()->SetActive(false);
                    self->m_group.emplace_back(actor);
                }
                co_await engine::WaitForEndOfFrame();
            }
        }
        co_await engine::WaitForSeconds(row.LoopInterval);
        // Adds up over the loops: an offset of 4 in y puts the third round 8 above the first.
        self->m_startPos = self->m_startPos + self->m_loopOffset;
    }
    // One more interval before the group shows: LoopCount 2 with LoopInterval 5 waits 15 seconds
    // in all, besides the placing frames.
    co_await engine::WaitForSeconds(row.LoopInterval);
    // Actors destroyed while hidden give null here and are skipped.
    for (const engine::Ref<Actor>& actor : self->m_group)
        if (Actor* live = actor.Get())
            live->GetGameObject()->SetActive(true);
    self->CompleteLoops();
}

engine::Routine Spawn::WarmUp(std::shared_ptr<Spawn> self, const Vessa::RowSpawn& row)
{
    // The fresh spawnable is not hooked to the spawn: warm-up places nothing.
    self->m_onSpawn = {};
    self->m_onReleased = {};
    // This replaces the spawn's own spawnable, so later spawns are not recorded in m_activeActors
    // until SetSpawnable connects one again.
    self->m_spawnable = MakeSpawnable(row);
    if (self->m_spawnable)
        self->m_spawnable->PreCache(row.ObjectKey);
    co_await engine::NextFrame();
}

} // namespace korvane
