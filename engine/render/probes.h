// Light- and occlusion-probe interpolation. No probes are baked for the 2D battle scene and
// nothing draws them headless, so every point gets the same constant probe: a flat white
// ambient term and full visibility.
#pragma once

#include <array>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// Second-order spherical harmonics of one probe: 9 coefficients for each of red, green, blue.
struct SphericalHarmonicsL2 {
    std::array<float, 27> coefficients{};

    // The ambient probe used everywhere: a constant term of 1 in every colour.
    static SphericalHarmonicsL2 Ambient()
    {
        SphericalHarmonicsL2 sh;
        sh.coefficients[0] = sh.coefficients[9] = sh.coefficients[18] = 1.0f;
        return sh;
    }
    std::vector<float> ToVector() const { return {coefficients.begin(), coefficients.end()}; }
};

class LightProbes {
public:
    static SphericalHarmonicsL2 GetInterpolatedProbe(Vector3 position)
    {
        (void)position;
        return SphericalHarmonicsL2::Ambient();
    }
    // One probe and one occlusion value (1, 1, 1, 1: nothing occluded) per position.
    static void CalculateInterpolatedLightAndOcclusionProbes(const std::vector<Vector3>& positions,
                                                             std::vector<SphericalHarmonicsL2>& lightProbes,
                                                             std::vector<Vector4>& occlusionProbes)
    {
        lightProbes.assign(positions.size(), SphericalHarmonicsL2::Ambient());
        occlusionProbes.assign(positions.size(), Vector4(1.0f, 1.0f, 1.0f, 1.0f));
    }
};

} // namespace engine
