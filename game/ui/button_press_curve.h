#pragma once
// ButtonPressCurve: the settings asset of a button's hold-repeat rate: counts per second as a
// function of the seconds since the press began (curve keys as [{"time", "value", "inTangent",
// "outTangent"}]). The game's default is at kDefaultAddress.

#include <string_view>

#include "engine/codec/json_fields.h"
#include "engine/codec/json_math.h"
#include "engine/math/curve.h"

namespace korvane {

struct ButtonPressCurve {
    static constexpr std::string_view kDefaultAddress = "DataAsset/button_press_curve.asset";

    engine::AnimationCurve speed;
    ENGINE_JSON_FIELDS(speed)
};

} // namespace korvane
