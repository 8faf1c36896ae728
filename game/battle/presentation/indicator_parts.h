// The parts of the four indicator shapes, for the indicator templates: each call adds the shape
// component to a template's root and builds and wires its parts under it. Arc and circle also get
// an animator on "Animator/indicator.controller", whose one-second "fill" state drives their fill
// over the cast. Every part renderer of a shape shares one material; the shapes write their
// values into the renderers' property blocks.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "game/battle/presentation/indicator_arc_2d.h"
#include "game/battle/presentation/indicator_circle_2d.h"
#include "game/battle/presentation/indicator_line_2d.h"
#include "game/battle/presentation/indicator_scatter_line_2d.h"

namespace korvane {

inline constexpr std::string_view kIndicatorStateTableAddress = "Animator/indicator.controller";

// "Body" (stretched from the root along its up axis) and "Head" children with sprites.
IndicatorLine2D* AddLineIndicatorParts(engine::GameObject* root);
// "CentreDot", "LeftSide", "RightSide" and "Centre" children; the centre holds the masked mesh.
IndicatorArc2D* AddArcIndicatorParts(engine::GameObject* root, engine::AssetStore& store);
// A "Circle" child with its sprite.
IndicatorCircle2D* AddCircleIndicatorParts(engine::GameObject* root, engine::AssetStore& store);
// A fan over the line template at lineTemplate, with `lines` copies of it built in.
IndicatorScatterLine2D* AddScatterLineIndicatorParts(engine::GameObject* root, std::string lineTemplate, int lines,
                                                     engine::AssetStore& store);

} // namespace korvane
