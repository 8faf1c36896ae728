/*
 * Polls one process-wide energy source on each LateUpdate and copies its value when it returns
 * one.
 */
#include "game/services/assets/debug_console.h"

#include <utility>

namespace korvane {
namespace {
DebugConsole::EnergySource& Source()
{
    // Never deleted, so it stays usable during static destruction.
    static auto* source = new DebugConsole::EnergySource();
    return *source;
}
} // namespace

void DebugConsole::SetActivePlayerEnergySource(EnergySource source) { Source() = std::move(source); }

void DebugConsole::LateUpdate()
{
    if (!Source())
        return;
    if (auto energy = Source()())
        PlayerEnergy = *energy;
}

} // namespace korvane
