/*
 * Hands out the battle's signals, each created by the first call of its accessor and returned
 * again by later calls, so it does not matter whether a listener or a raiser comes first.
 */
#include "game/battle_events/battle_events.h"

namespace korvane {

// Each signal is never destroyed: listeners may disconnect during static destruction.

engine::Signal<const KillRecord&>& BattleEvents::onKill()
{
    static auto* signal = new engine::Signal<const KillRecord&>();
    return *signal;
}

engine::Signal<const StageClearRecord&>& BattleEvents::onStageClear()
{
    static auto* signal = new engine::Signal<const StageClearRecord&>();
    return *signal;
}

engine::Signal<const WaveRecord&>& BattleEvents::onWaveStart()
{
    static auto* signal = new engine::Signal<const WaveRecord&>();
    return *signal;
}

engine::Signal<const WaveRecord&>& BattleEvents::onWaveEnd()
{
    // Wave start and wave end share a record type, so only the signal tells a handler which of the
    // two happened.
    static auto* signal = new engine::Signal<const WaveRecord&>();
    return *signal;
}

engine::Signal<const DeathRecord&>& BattleEvents::onPlayerDeath()
{
    static auto* signal = new engine::Signal<const DeathRecord&>();
    return *signal;
}

} // namespace korvane
