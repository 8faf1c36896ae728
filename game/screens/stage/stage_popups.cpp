#include "game/screens/stage/stage_popups.h"

#include "game/battle/waves/game_manager.h"

namespace korvane {

void UiFormationPopup::OnVantle()
{
    if (IsFormationReady && !IsFormationReady())
        return;
    GameManager::ChangeGameState(EGameState::ON_PLAY);
}

} // namespace korvane
