#include "game/battle/waves/game_mode.h"

namespace korvane {

engine::Signal<Stage&>& GameMode::onStageClear()
{
    // Never destroyed: listeners may disconnect during static destruction.
    static auto* signal = new engine::Signal<Stage&>();
    return *signal;
}

} // namespace korvane
