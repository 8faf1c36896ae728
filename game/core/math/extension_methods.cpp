/*
 * Picks a point around an origin by drawing a distance and a direction separately.
 */
#include "game/core/math/extension_methods.h"

#include <cmath>

#include "engine/random/random.h"

namespace korvane {

engine::Vector2 ExtensionMethods::RandomPointInAnnulus(engine::Vector2 origin, float minRadius, float maxRadius)
{
    // The squared length is compared, so origins within about 0.00001 of zero are replaced as
    // well.
    if (origin.x * origin.x + origin.y * origin.y < 1e-10f)
        origin = engine::Vector2{1.0f, 1.0f};
    const float distance = engine::Random::Range(minRadius, maxRadius);
    // Only the direction of this point is kept: (0.3, 0.4) with distance 2 gives the offset (1.2,
    // 1.6).
    const engine::Random::Point inCircle = engine::Random::InsideUnitCircle();
    const float length = std::sqrt(inCircle.x * inCircle.x + inCircle.y * inCircle.y);
    engine::Vector2 direction{0.0f, 0.0f};
    if (length > 1e-5f)
        direction = engine::Vector2{inCircle.x / length, inCircle.y / length};
    return engine::Vector2{origin.x + direction.x * distance, origin.y + direction.y * distance};
}

} // namespace korvane
