#pragma once
// The kill counts of one stage run: from StartLog to StopLog every monster that dies adds one to
// the boss count when its Monster row is a boss, else to the normal count; other actors (dice)
// are not counted. The counts stay readable after StopLog, and a retry starts from 0.

#include "engine/reactive/signal.h"
#include "game/battle/logging/game_log.h"

namespace korvane {

class Actor;

class StageLogger final : public GameLogger {
public:
    explicit StageLogger(const LogType& type = LogType::LogStage) : GameLogger(type) {}

    // Both counts to 0, then listening to the actors' death event.
    void StartLog() override;
    // Stops listening (nothing when not listening).
    void StopLog() override;
    bool IsLogging() const { return m_listening.Connected(); }

    int NormalKillCount = 0;
    int BossKillCount = 0;
    // Raised after each counted kill.
    engine::Signal<> onUpdated;

private:
    void OnActorDeath(Actor* actor);

    engine::ScopedConnection m_listening;
};

} // namespace korvane
