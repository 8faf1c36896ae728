#pragma once
// One spawn sequence: a wave of a stage or a skill's summon. Its spawns start together after an
// optional warning, and it completes by its row's rule: after its duration, once every spawn has
// no loops or live actors left, or once every spawn's loops are done.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/battle/waves/spawn.h"
#include "game/core/events/game_event_handler.h"

namespace Vessa {
struct RowSpawnSeq;
} // namespace Vessa

namespace korvane {

class SpawnSeq : public std::enable_shared_from_this<SpawnSeq>, public IGameEventPoster {
public:
    static constexpr float kWarningTime = 2.0f; // seconds between the warning and the spawns

    // One spawn per spawn key that names a Spawn row (others are logged).
    explicit SpawnSeq(const Vessa::RowSpawnSeq& row);

    // Runs the sequence on behaviour with its spawns placed under root.
    static engine::Routine Perform(std::shared_ptr<SpawnSeq> self, engine::Ref<engine::Behaviour> behaviour,
                                   engine::Ref<engine::Transform> root);
    // Pre-creates the pooled bodies of every spawn of row, one after the other.
    static engine::Routine WarmUp(const Vessa::RowSpawnSeq& row);

    const std::vector<std::shared_ptr<Spawn>>& Spawns() const { return m_spawns; }

    const Vessa::RowSpawnSeq& Row;
    bool bComplete = false;
    engine::Signal<SpawnSeq&> onComplete;

private:
    bool AnySpawnUnfinished() const;
    bool AllLoopsComplete() const;

    std::vector<std::shared_ptr<Spawn>> m_spawns;
};

} // namespace korvane
