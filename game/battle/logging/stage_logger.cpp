/*
 * Sorts monster deaths into two counters while subscribed to the death event all actors share, and
 * raises onUpdated after the counter has changed.
 */
#include "game/battle/logging/stage_logger.h"

#include "game/battle/actors/actor.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/tables/rows/row_monster.h"

namespace korvane {

void StageLogger::StartLog()
{
    NormalKillCount = 0;
    BossKillCount = 0;
    m_listening = Actor::onDeath().Add([this](Actor* actor) { OnActorDeath(actor); });
}

void StageLogger::StopLog() { m_listening.Disconnect(); }

void StageLogger::OnActorDeath(Actor* actor)
{
    const auto* monster = dynamic_cast<const MonsterActor*>(actor);
    if (!monster)
        return;
    // A monster without a row has no boss flag to read and counts as normal.
    if (monster->RowMonster && monster->RowMonster->IsBoss)
        ++BossKillCount;
    else
        ++NormalKillCount;
    onUpdated.Emit();
}

} // namespace korvane
