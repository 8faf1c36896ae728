#pragma once
// The objects of the stage scene, built by code: the game manager, the stage controller with its
// scroller, the spawn controller, the camera rig ("AutoScrollCam", "FollowCam", CenterMark) with
// its shake, and the damage numbers; and the battle's templates the stage uses (a map part per
// Stage Addr, damage numbers, gauges, the dice units, drops, the grid). The HUD and the stage
// popups are the screens' (RegisterStageScreenTemplates in game/screens/stage).

#include "engine/assets/asset_store.h"

namespace korvane {

class GameManager;

// Registers the stage templates with store (the map parts of the Stage rows loaded now).
void RegisterStageTemplates(engine::AssetStore& store);
// Builds the stage scene's objects in the active scene; the game manager comes last, and its mode
// settings may be changed until it starts in the next frame. With attachPlayer the player object,
// when there is one, becomes the scene's player through its stage adapter (stage_player.h); the
// authoring scene brings a player of its own instead.
GameManager* BuildStageSceneObjects(bool attachPlayer = true);

} // namespace korvane
