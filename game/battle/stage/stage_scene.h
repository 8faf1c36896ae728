#pragma once
// The objects of the stage scene, built by code: the game manager, the stage controller with its
// scroller, the spawn controller, the camera rig ("AutoScrollCam", "FollowCam", CenterMark) with
// its shake, and the damage numbers; and the templates the stage uses (a map part per Stage Addr,
// the HUD and the stage popups, damage numbers, gauges, the dice units, drops, the grid).

#include "engine/assets/asset_store.h"

namespace korvane {

// Registers the stage templates with store (the map parts of the Stage rows loaded now).
void RegisterStageTemplates(engine::AssetStore& store);
// Builds the stage scene's objects in the active scene.
void BuildStageSceneObjects();

} // namespace korvane
