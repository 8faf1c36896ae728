#pragma once
// The popups of the stage scene: the formation editor (ui_formation_popup.h), the result popup
// (ui_result_popup.h), and the pause, merge and dice-info popups (ui_stage_small_popups.h).

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "game/battle/stage/stage_view.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_result_popup.h"
#include "game/screens/stage/ui_stage_small_popups.h"
#include "game/ui/ui_popup.h"

namespace korvane {

namespace stage_address {
inline constexpr std::string_view kHud = "UiPrefab/InGame/hud.prefab";
inline constexpr std::string_view kFormationPopup = "UiPrefab/InGame/popup_formation.prefab";
inline constexpr std::string_view kResultPopup = "UiPrefab/InGame/popup_result.prefab";
inline constexpr std::string_view kPausePopup = "UiPrefab/pause_popup.prefab";
inline constexpr std::string_view kMergePopup = "UiPrefab/merge_popup.prefab";
inline constexpr std::string_view kDiceInfoPopup = "UiPrefab/InGame/popup_dice_info.prefab";
inline constexpr std::string_view kHudAnimator = "Animator/hud.controller";
} // namespace stage_address

// A popup with nothing of its own to set up or tear down.
class UiStagePopup : public UiPopup {};

// Registers the HUD, the stage popups and the board, and makes the HUD the stage loop's view.
void RegisterStageScreenTemplates(engine::AssetStore& store);

} // namespace korvane
