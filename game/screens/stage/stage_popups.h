#pragma once
// The popups of the stage scene: the result popup (continue, retry, replay, home) and the pause
// popup; the formation editor is in ui_formation_popup.h.

#include <functional>
#include <memory>
#include <string_view>

#include "engine/assets/asset_store.h"
#include "game/battle/stage/stage_view.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace stage_address {
inline constexpr std::string_view kHud = "UiPrefab/InGame/hud.prefab";
inline constexpr std::string_view kFormationPopup = "UiPrefab/InGame/popup_formation.prefab";
inline constexpr std::string_view kResultPopup = "UiPrefab/InGame/popup_result.prefab";
inline constexpr std::string_view kPausePopup = "UiPrefab/InGame/popup_pause.prefab";
inline constexpr std::string_view kHudAnimator = "Animator/hud.controller";
} // namespace stage_address

// A popup with nothing of its own to set up or tear down.
class UiStagePopup : public UiPopup {};

class UiResultPopup : public UiPopupDatabased<StageResultData> {
public:
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override {}
    void PurgeCurrentData() override {}

    // Continue (only after a clear), retry and replay go on to the cut scene; home leaves.
    void OnContinueBtnClick();
    void OnRetryBtnClick();
    void OnReplayBtnClick();
    void OnHomeBtnClick();

    void CollectReferences(References& out) const override;

    engine::Ref<UiText> txtResult;
    engine::Ref<engine::GameObject> btnContinue;
};

class UiPausePopup : public UiStagePopup {
public:
    // ON_FORCE_GAME_FINISH, then hides.
    void OnClickHome();
};

// Registers the HUD, the stage popups and the board, and makes the HUD the stage loop's view.
void RegisterStageScreenTemplates(engine::AssetStore& store);

} // namespace korvane
