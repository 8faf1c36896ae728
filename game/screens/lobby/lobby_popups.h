#pragma once
// Opening the lobby's popups by address. A screen whose template is not part of this build yet is
// an entry that opens nothing: the first request for it is logged, later ones are not.

#include <memory>
#include <string_view>

#include "game/core/interfaces/i_reward_info.h"
#include "game/progression/rewards/reward_container.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace lobby_address {
inline constexpr std::string_view kOptionPopup = "UiPrefab/option_popup.prefab";
inline constexpr std::string_view kGradeRewardPopup = "UiPrefab/grade_reward_popup.prefab";
inline constexpr std::string_view kGradeChallengePopup = "UiPrefab/Contents/GradeBattle/grade_challenge_popup.prefab";
inline constexpr std::string_view kChapterPopup = "UiPrefab/Contents/Chapter/chapter_popup.prefab";
inline constexpr std::string_view kChapterStageGroup = "UiPrefab/Contents/Chapter/ui_chapter_stage_group.prefab";
inline constexpr std::string_view kChapterStageCell = "UiPrefab/Contents/Chapter/ui_chapter_stage_cell.prefab";
inline constexpr std::string_view kMissionPopup = "UiPrefab/Contents/Mission/mission_popup.prefab";
inline constexpr std::string_view kMailPopup = "UiPrefab/Popup/popup_mail.prefab";
} // namespace lobby_address

// Whether the address has a template; false, logged once per address, when it has none.
bool LobbyScreenExists(std::string_view address);

template <class TData>
UiPopup* ShowLobbyPopup(std::string_view address, EPopupViewType viewType, std::shared_ptr<TData> data, bool modal)
{
    UiController* ui = UiController::instance();
    if (!ui || !LobbyScreenExists(address))
        return nullptr;
    return ui->ShowPopup<UiPopup>(address, viewType, std::move(data), modal, false, false);
}

// What the shared reward popup lists of rewards: their keys and amounts.
RewardInfoList RewardInfos(const RewardList& rewards);
// Shows the rewards in the shared reward popup; nothing for none, or without the UI controller.
void ShowRewards(const RewardList& rewards);

} // namespace korvane
