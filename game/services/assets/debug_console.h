// DebugConsole: a development read-out. After every frame's updates it copies the active stage
// player's dice energy into PlayerEnergy. The battle layer supplies that value through
// SetActivePlayerEnergySource (the core cannot see the game manager or the player object); with
// no source, or a source that reports no active player, the field keeps its value.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/behaviour.h"

namespace korvane {

class DebugConsole : public engine::Behaviour {
public:
    using EnergySource = std::function<std::optional<double>()>;

    double PlayerEnergy = 0.0;
    double PlayerExp = 0.0;
    double PlayerLevel = 0.0;
    double NextLevelUpExp = 0.0;

    static void SetActivePlayerEnergySource(EnergySource source);

protected:
    void LateUpdate() override;
};

} // namespace korvane
