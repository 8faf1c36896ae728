#pragma once
// The announcements of the battle: plain records raised on process-wide signals, so that the meta
// game (missions, stage kill logs, the player's kill count) follows a run without reaching into
// the battle's actors, waves or game modes. Handlers run in connection order; one connected while
// an announcement is raised hears the next one.

#include <string>

#include "engine/reactive/signal.h"

namespace korvane {

// A monster died in battle: its Monster row key ("" for a monster without a row) and whether that
// row is a boss. The player's own units are no kills.
struct KillRecord {
    std::string MonsterKey;
    bool IsBoss = false;
};

// A stage was cleared (once per clear, before its rewards are paid).
struct StageClearRecord {
    std::string StageKey;
};

// A wave (spawn sequence) of a stage began to spawn, or had every spawn of it done.
struct WaveRecord {
    std::string WaveKey;
};

// The player's master unit fell, which loses the stage: the key of its dice.
struct DeathRecord {
    std::string DiceKey;
};

class BattleEvents {
public:
    BattleEvents() = delete;

    static engine::Signal<const KillRecord&>& onKill();
    static engine::Signal<const StageClearRecord&>& onStageClear();
    static engine::Signal<const WaveRecord&>& onWaveStart();
    static engine::Signal<const WaveRecord&>& onWaveEnd();
    static engine::Signal<const DeathRecord&>& onPlayerDeath();
};

} // namespace korvane
