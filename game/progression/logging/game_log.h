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

#include "game/core/singleton/singleton.h"
#include "game/core/util/enum_class.h"

namespace korvane {

class LogType final : public EnumClassOf<LogType> {
public:
    static const LogType LogStage;

private:
    LogType(int id, std::string name) : EnumClassOf(id, std::move(name)) {}
};

inline const LogType LogType::LogStage{1, "LogStage"};

class GameLogger {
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

private:
    friend class GameLog;
    // Read empty by the registry once the logger is gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

class GameLog : public Singleton<GameLog> {
public:
    // Appends the logger to the list of its type (made when the type is new).
    void RegisterLogger(GameLogger& logger);
    // The live loggers of a type, in registration order.
    std::vector<GameLogger*> Loggers(const LogType& type) const;

private:
    struct Entry {
        GameLogger* logger;
        std::weak_ptr<const bool> alive;
    };
    // Keyed by the type's value, of which there is one object per type.
    std::map<const LogType*, std::vector<Entry>> m_loggers;
};

} // namespace korvane
