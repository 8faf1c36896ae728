// MonsterClass: the class record of one spawned monster, made from its Monster row and the stat
// operations of the Spawn row that placed it; it lives as long as the monster's controller.
#pragma once

#include <cstdint>
#include <memory>

#include "game/skills/stats/actor_run_time_data.h"
#include "game/skills/stats/stat_operation.h"
#include "game/skills/stats/stat_system.h"

namespace Vessa {
struct RowMonster;
}

namespace korvane {

class MonsterClass : public ActorClass {
public:
    // The row's operations first, then the extra ones (the Spawn row's; may be none). The row
    // must outlive the record (table rows live for the run).
    MonsterClass(const Vessa::RowMonster& row, const StatOperationList* extraOperations);

    const Vessa::RowMonster& Row() const { return *m_row; }
    std::int64_t Hp() const { return m_hp; }
    float MoveSpeed() const { return m_moveSpeed; }
    int DropLvMin() const { return m_dropLvMin; }
    int DropLvMax() const { return m_dropLvMax; }
    // Percent; set from the Spawn row by the spawn code.
    int AttackProbability = 0;
    const StatOperationList& Operations() const { return m_operations; }
    StatSystem& Stats() { return *m_stats; }

private:
    const Vessa::RowMonster* m_row;
    std::int64_t m_hp;
    float m_moveSpeed;
    int m_dropLvMin;
    int m_dropLvMax;
    StatOperationList m_operations;
    std::unique_ptr<StatSystem> m_stats;
};

} // namespace korvane
