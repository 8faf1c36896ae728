#pragma once
// A random point in a ring (free spawner, projectiles that start on a random point) and the deep
// copy, which in C++ is the type's copy constructor.

#include "engine/math/vector.h"

namespace korvane {

class ExtensionMethods {
public:
    // origin + a random unit direction × a distance uniform in [minRadius, maxRadius]. An origin
    // of exactly (0, 0) is taken as (1, 1); a direction drawn too close to zero gives the origin.
    static engine::Vector2 RandomPointInAnnulus(engine::Vector2 origin, float minRadius, float maxRadius);

    template <class T> static T DeepClone(const T& value) { return T(value); }
};

} // namespace korvane
