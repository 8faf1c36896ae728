/*
 * Joins the row's stat operations and the spawn's extra ones into one list and feeds it to the
 * stat system first, because the runtime data is then built from those stats.
 */
#include "game/battle/actors/monster/monster_class.h"

#include "game/tables/rows/row_monster.h"

namespace korvane {

MonsterClass::MonsterClass(const Vessa::RowMonster& row, const StatOperationList* extraOperations) :
      m_row(&row),
      m_hp(row.DefaultEnergy),
      m_moveSpeed(row.MoveSpeed),
      m_dropLvMin(row.DropLvMin),
      m_dropLvMax(row.DropLvMax),
      m_operations(row.GetStatOperations()),
      m_stats(std::make_unique<StatSystem>())
{
    SetKey(row.Key);
    if (extraOperations)
        m_operations.insert(m_operations.end(), extraOperations->begin(), extraOperations->end());
    m_stats->AddOperations(m_operations, true);
    SetRunTimeData(std::make_unique<ActorRunTimeData>(*m_stats));
}

} // namespace korvane
