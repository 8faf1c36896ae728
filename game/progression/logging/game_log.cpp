#include "game/progression/logging/game_log.h"

namespace korvane {

GameLogger::GameLogger(const LogType& type) : Type(type) { GameLog::instance()->RegisterLogger(*this); }

void GameLog::RegisterLogger(GameLogger& logger)
{
    std::vector<engine::Ref<GameLogger>>& list = m_loggers[&logger.Type];
    // A stage's logger goes with its stage; the lists keep only the live ones.
    std::erase_if(list, [](const engine::Ref<GameLogger>& entry) { return !entry; });
    list.emplace_back(&logger);
}

std::vector<GameLogger*> GameLog::Loggers(const LogType& type) const
{
    std::vector<GameLogger*> live;
    if (const auto found = m_loggers.find(&type); found != m_loggers.end())
        for (const engine::Ref<GameLogger>& entry : found->second)
            if (GameLogger* logger = entry.Get())
                live.push_back(logger);
    return live;
}

} // namespace korvane
