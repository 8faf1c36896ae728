#pragma once
// Holds the canvas's safe-area fitter for screen templates; nothing in the game reads it.

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/safe_area_fitter.h"

namespace korvane {

class CanvasSafeAreal : public engine::Behaviour {
public:
    // The canvas's safe-area fitter.
    engine::Ref<engine::SafeAreaFitter> SafeArea;
};

} // namespace korvane
