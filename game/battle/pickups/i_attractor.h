// IAttractor: what pick-ups fly to (the player object): the transform to reach, the distance at
// which a pick-up starts to fly, and the report of what was collected.
#pragma once

#include <cstdint>

#include "engine/core/transform.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

class IAttractor {
public:
    virtual ~IAttractor() = default;
    virtual engine::Transform* AttractTransform() = 0;
    virtual float AttractRadius() const = 0;
    virtual void OnPostAttract(EItemType type, std::int64_t amount) = 0;
};

} // namespace korvane
