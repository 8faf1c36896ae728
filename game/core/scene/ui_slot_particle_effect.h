#pragma once
// Data for the particle effect of a UI slot, set up in authored scenes: the particle system it
// plays and the colour-over-lifetime ramps to choose from. Nothing in the game reads it.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/gradient.h"
#include "engine/render/particle_system.h"

namespace korvane {

class UiSlotParticleEffect : public engine::Behaviour {
public:
    // Reads empty once the system's object is destroyed.
    engine::Ref<engine::ParticleSystem> particleSystem;
    std::vector<engine::Gradient> colorOverLifeTime;
};

} // namespace korvane
