#pragma once
// The game's statistics loggers and their registry. A logger counts something over a stretch of
// play (a stage run's kills) between its StartLog and StopLog; each one is listed in the GameLog
// registry under its log type from its construction on. The registry holds no logger alive: one
// that is destroyed is no longer listed. Nothing in the game reads the registry yet.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "game/core/singleton/singleton.h"
#include "game/core/types/enum_class.h"

namespace korvane {

class LogType final : public EnumClassOf<LogType> {
public:
    static const LogType LogStage;

private:
    LogType(int id, std::string name) : EnumClassOf(id, std::move(name)) {}
};

inline const LogType LogType::LogStage{1, "LogStage"};

// Handled, so the registry reads a logger that is gone as empty.
class GameLogger : public engine::Handled {
public:
    virtual ~GameLogger() = default;
    GameLogger(const GameLogger&) = delete;
    GameLogger& operator=(const GameLogger&) = delete;

    virtual void StartLog() = 0;
    virtual void StopLog() = 0;

    const LogType& Type;

protected:
    // Registers the logger with GameLog under its type.
    explicit GameLogger(const LogType& type);
};

class GameLog : public Singleton<GameLog> {
public:
    // Appends the logger to the list of its type (made when the type is new).
    void RegisterLogger(GameLogger& logger);
    // The live loggers of a type, in registration order.
    std::vector<GameLogger*> Loggers(const LogType& type) const;

private:
    // Keyed by the type's value, of which there is one object per type.
    std::map<const LogType*, std::vector<engine::Ref<GameLogger>>> m_loggers;
};

} // namespace korvane
