/*
 * Turns a SpawnSeq row into Spawn objects and runs them as one unit. Perform starts each spawn as
 * its own routine on the given behaviour, then only watches their state until the row's rule
 * holds. Completion is published as a flag and then a signal, which is how the controller learns
 * of it.
 */
#include "game/battle/waves/spawn_seq.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/core/events/game_event_param.h"
#include "game/tables/rows/row_spawn.h"
#include "game/tables/rows/row_spawn_seq.h"
#include "game/tables/tables.h"

namespace korvane {

SpawnSeq::SpawnSeq(const Vessa::RowSpawnSeq& row) : Row(row)
{
    for (const std::string& key : row.SpawnKeys) {
        const Vessa::RowSpawn* spawn = Vessa::Tables::Spawn().Get(key);
        // A bad key is skipped, so the list can be shorter than the row's keys. With no spawns at
        // all, both the kill rule and the loop rule hold at once.
        if (!spawn) {
            engine::Log::Error("Invalid Spawn SpawnSeq:" + row.Key + "  Spawn:" + key);
            continue;
        }
        m_spawns.push_back(std::make_shared<Spawn>(*spawn));
    }
}

bool SpawnSeq::AnySpawnUnfinished() const
{
    return std::any_of(m_spawns.begin(), m_spawns.end(), [](const auto& spawn) { return spawn->IsUnfinished(); });
}

bool SpawnSeq::AllLoopsComplete() const
{
    return std::all_of(m_spawns.begin(), m_spawns.end(), [](const auto& spawn) { return spawn->bLoopComplete; });
}

engine::Routine SpawnSeq::Perform(std::shared_ptr<SpawnSeq> self, engine::Ref<engine::Behaviour> behaviour,
                                  engine::Ref<engine::Transform> root)
{
    if (self->Row.WarningType != EWarningType::NONE) {
        EnemyWarning warning(EGameEvent::ENEMY_WARNING, self.get(), self->Row.WarningType, "");
        GameEventHandler::RaiseEvent(warning);
        co_await engine::WaitForSeconds(kWarningTime);
    }
    // Looked up after the warning, as the behaviour may be gone by then; the sequence then ends
    // without completing or signalling.
    engine::Behaviour* owner = behaviour.Get();
    if (!owner)
        co_return;
    for (const std::shared_ptr<Spawn>& spawn : self->m_spawns)
        owner->StartRoutine(Spawn::Perform(spawn, root));

    // The conditions capture a plain pointer (the frame's self keeps the sequence): GCC destroys a
    // temporary of a co_await expression twice, which would drop a captured shared pointer twice.
    const SpawnSeq* seq = self.get();
    switch (self->Row.CompleteType) {
    case ESeqCompleteType::DURATION:
        // Counted from the start of the spawns: with a warning and a Dur of 10, completion comes
        // about 12 seconds after Perform began.
        co_await engine::WaitForSeconds(self->Row.Dur);
        break;
    case ESeqCompleteType::ALL_KILL:
        co_await engine::WaitUntil([seq] { return !seq->AnySpawnUnfinished(); });
        break;
    case ESeqCompleteType::END_LOOP:
        co_await engine::WaitUntil([seq] { return seq->AllLoopsComplete(); });
        break;
    default:
        break;
    }
    // Set before the signal, because the controller's handler reads this flag to decide on the
    // stage clear.
    self->bComplete = true;
    self->onComplete.Emit(*self);
}

engine::Routine SpawnSeq::WarmUp(const Vessa::RowSpawnSeq& row)
{
    // Copied: the row outlives the routine, the caller's key list need not.
    const std::vector<std::string> keys = row.SpawnKeys;
    for (const std::string& key : keys) {
        const Vessa::RowSpawn* spawnRow = Vessa::Tables::Spawn().Get(key);
        if (!spawnRow)
            continue;
        engine::Routine warm = Spawn::WarmUp(std::make_shared<Spawn>(*spawnRow), *spawnRow); // see Spawn::Perform
        co_await std::move(warm);
    }
}

} // namespace korvane
