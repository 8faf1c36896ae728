#include "game/progression/logging/game_log.h"

namespace korvane {

GameLogger::GameLogger(const LogType& type) : Type(type) { GameLog::instance()->RegisterLogger(*this); }

void GameLog::RegisterLogger(GameLogger& logger)
{
    std::vector<Entry>& list = m_loggers[&logger.Type];
    // A stage's logger goes with its stage; the lists keep only the live ones.
    std::erase_if(list, [](const Entry& entry) { return entry.alive.expired(); });
    list.push_back({&logger, logger.m_alive});
}

std::vector<GameLogger*> GameLog::Loggers(const LogType& type) const
{
    std::vector<GameLogger*> live;
    if (const auto found = m_loggers.find(&type); found != m_loggers.end())
        for (const Entry& entry : found->second)
            if (!entry.alive.expired())
                live.push_back(entry.logger);
    return live;
}

} // namespace korvane
