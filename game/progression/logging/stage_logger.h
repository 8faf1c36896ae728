#pragma once
// The kill counts of one stage run: from StartLog to StopLog every kill the battle announces adds
// one to the boss count when the monster's row is a boss, else to the normal count (the player's
// own units are no kills). The counts stay readable after StopLog, and a retry starts from 0.

#include "engine/reactive/signal.h"
#include "game/battle_events/battle_events.h"
#include "game/progression/logging/game_log.h"

namespace korvane {

class StageLogger final : public GameLogger {
public:
    explicit StageLogger(const LogType& type = LogType::LogStage) : GameLogger(type) {}

    // Both counts to 0, then listening to the kill announcements.
    void StartLog() override;
    // Stops listening (nothing when not listening).
    void StopLog() override;
    bool IsLogging() const { return m_listening.Connected(); }

    int NormalKillCount = 0;
    int BossKillCount = 0;
    // Raised after each counted kill.
    engine::Signal<> onUpdated;

private:
    void OnKill(const KillRecord& kill);

    engine::ScopedConnection m_listening;
};

} // namespace korvane
