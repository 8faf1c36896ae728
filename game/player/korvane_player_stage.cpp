// The player object's part in a stage: the coordinate locks of the stage row and whether the
// formation can start. The units on the field are the stage's (game/battle/stage/stage_player.h).
#include "game/player/korvane_player.h"
#include "game/progression/stages/stage.h"
#include "game/tables/rows/row_stage.h"

namespace korvane {

bool KorvanePlayer::IsFormationReady() const { return m_formationSys && m_formationSys->ActiveFormation().IsReady(); }

void KorvanePlayer::UpdateCoordLock(const Stage* stage)
{
    if (!m_formationSys)
        return;
    m_formationSys->ClearLocks();
    if (stage && m_coordLockSys)
        for (const std::string& tag : stage->Row.CoordLockTag)
            m_formationSys->AddLocks(m_coordLockSys->GetCoordsLock(tag));
    m_formationSys->UpdateFormationLocks();
    DeployNewPlayerFormation();
}

} // namespace korvane
