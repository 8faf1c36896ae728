/*
 * Counts through a handler on the battle's kill event; both counts are zeroed before it connects,
 * so no counted kill is wiped.
 */
#include "game/progression/logging/stage_logger.h"

namespace korvane {

void StageLogger::StartLog()
{
    NormalKillCount = 0;
    BossKillCount = 0;
    m_listening = BattleEvents::onKill().Connect([this](const KillRecord& kill) { OnKill(kill); });
}

void StageLogger::StopLog() { m_listening.Disconnect(); }

void StageLogger::OnKill(const KillRecord& kill)
{
    if (kill.IsBoss)
        ++BossKillCount;
    else
        ++NormalKillCount;
    onUpdated.Emit();
}

} // namespace korvane
