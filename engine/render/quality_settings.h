// QualitySettings: the renderer's global quality values that game code may adjust.
#pragma once

namespace engine {

class QualitySettings {
public:
    // Multiplier of the distances at which level-of-detail groups switch (1 by default; above 1
    // keeps detailed levels longer). Values below 0.01 are raised to 0.01.
    static float LodBias();
    static void SetLodBias(float bias);
    // Back to the defaults.
    static void Reset();
};

} // namespace engine
