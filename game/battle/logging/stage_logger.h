#pragma once
// The kill counts of one stage run: from StartLog to StopLog every monster that dies adds one to
// the boss count when its Monster row is a boss, else to the normal count; other actors (dice)
// are not counted. The counts stay readable after StopLog, and a retry starts from 0.

#include "engine/reactive/signal.h"

namespace korvane {

class Actor;

enum class LogType { LogStage = 1 };

class StageLogger {
public:
    explicit StageLogger(LogType type = LogType::LogStage) : Type(type) {}
    StageLogger(const StageLogger&) = delete;
    StageLogger& operator=(const StageLogger&) = delete;

    // Both counts to 0, then listening to the actors' death event.
    void StartLog();
    // Stops listening (nothing when not listening).
    void StopLog();
    bool IsLogging() const { return m_listening.Connected(); }

    const LogType Type;
    int NormalKillCount = 0;
    int BossKillCount = 0;
    // Raised after each counted kill.
    engine::Signal<> onUpdated;

private:
    void OnActorDeath(Actor* actor);

    engine::ScopedConnection m_listening;
};

} // namespace korvane
