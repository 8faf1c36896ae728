#pragma once
// The mission popup: the DAILY and ACHIEVE tabs, each a list of its missions (unreceived first,
// received ones at the end in their own order), the bar of today's mission score with its score
// rewards, and the receive-all button.
//
//   UiMissionCell / UiAchieveCell  one mission: name, progress, rewards and the receive button.
//   UiMissionScroller              a tab's list; it follows each listed mission and re-sorts.
//   UiRewardMissionScoreCell       a score reward, received by a touch once the score reaches it.
//   UiMissionPopup                 the popup over the player's mission system.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/signal.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/progression/missions/korvane_mission.h"
#include "game/progression/missions/mission_system.h"
#include "game/progression/rewards/reward_container.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace mission_address {
inline constexpr std::string_view kMissionCell = "UiPrefab/Contents/Mission/ui_mission_cell.prefab";
inline constexpr std::string_view kAchieveCell = "UiPrefab/Contents/Mission/ui_achieve_cell.prefab";
} // namespace mission_address

enum class EMissionTab { DAILY = 0, ACHIEVE = 1 };

// The missions in display order: unreceived first, each group in the given order.
std::vector<KorvaneMission*> MissionDisplayOrder(const std::vector<KorvaneMission*>& missions);
// The index of the first complete, unreceived mission; -1 for none.
int FirstReceivableIndex(const std::vector<KorvaneMission*>& missions);
// Receives every complete mission but the guide missions, type by type, and answers what they
// gave; a mission that a received achievement hands its count to in this pass is not received.
RewardList ReceiveAllMissions(MissionSystem& system);
// The rewards merged by key, for one reward popup.
RewardList StackedRewards(const RewardList& rewards);
// Opens the shared reward popup over the rewards (nothing for none).
void ShowMissionRewards(const RewardList& rewards);

class UiMissionCell : public UiComponent, public IRedDotDelegator {
public:
    engine::Ref<Localizer> localMissionName;
    engine::Ref<engine::Image> imgBtnDisable;
    engine::Ref<UiText> txtBtnDisable;
    engine::Ref<engine::CanvasGroup> MainPanelCG;
    engine::Ref<UiSliderMasked> sliderCount;
    engine::Ref<reward_views::UiRewardSimpleGroup> ScrollRewards;
    engine::Ref<UiButton> btnReceiveReward;
    engine::Ref<RedDotBehaviour> redDot;     // optional
    engine::Ref<engine::GameObject> goScore; // mission rows only
    engine::Ref<UiText> txtScore;            // mission rows only
    engine::Color pendingColor{0.35f, 0.35f, 0.4f, 1.0f};
    engine::Color completeColor{0.2f, 0.3f, 0.25f, 1.0f};
    std::string pendingKey = "mission_btn_pending";
    std::string completeKey = "mission_btn_complete";

    void RefreshUi(KorvaneMission* mission);
    void RefreshDynamic();
    void OnClickReceiveReward();
    KorvaneMission* Mission() const { return _mission; }
    void Dispose();

    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

protected:
    void OnDestroy() override { Dispose(); }

private:
    KorvaneMission* _mission = nullptr;
    engine::ScopedConnection _updated;
};

class UiAchieveCell final : public UiMissionCell {};

class UiMissionScroller final : public UiComponent {
public:
    engine::Ref<engine::GameObject> Content;

    void Initialize(const std::vector<KorvaneMission*>& missions) { UpdateData(missions, true); }
    void UpdateData(const std::vector<KorvaneMission*>& missions, bool tween);
    const std::vector<KorvaneMission*>& Missions() const { return _missions; }
    const std::vector<engine::Ref<UiMissionCell>>& Cells() const { return _cells; }

protected:
    void OnEnable() override;
    void OnDisable() override { Unsubscribe(); }
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();

    std::vector<KorvaneMission*> _missions;
    std::vector<engine::Ref<UiMissionCell>> _cells;
    std::vector<engine::ScopedConnection> _connections;
};

class UiRewardMissionScoreCell final : public UiComponent, public IRedDotDelegator {
public:
    engine::Ref<engine::Image> imgIcon;
    engine::Ref<UiText> txtValue;
    engine::Ref<UiText> txtScore;
    engine::Ref<engine::GameObject> goRewarded;
    engine::Ref<RedDotBehaviour> redDot; // optional

    void ReloadData(KorvaneMission* mission);
    void RefreshUi();
    void OnPointerClick();
    KorvaneMission* Mission() const { return _mission; }

    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<RewardContainer> _reward;
    bool _bRewarded = false;
    KorvaneMission* _mission = nullptr;
    engine::ScopedConnection _updated;
};

class UiMissionPopup final : public UiPopupDatabased<MissionSystem> {
public:
    // Whether a list of missions has a complete, unreceived one.
    class MissionRedDotDelegator final : public IRedDotDelegator {
    public:
        explicit MissionRedDotDelegator(const std::vector<KorvaneMission*>& missions) : _missions(missions) {}
        bool IsActivateRedDot() override;
        bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    private:
        const std::vector<KorvaneMission*>& _missions;
    };

    engine::Ref<UiMissionScroller> dailyScroller;
    engine::Ref<UiMissionScroller> achieveScroller;
    engine::Ref<engine::GameObject> viewDaily;
    engine::Ref<engine::GameObject> viewAchieve;
    std::vector<engine::Ref<UiRewardMissionScoreCell>> rewardMissionScoreCells;
    engine::Ref<UiSliderMasked> sliderMissionScore;
    engine::Ref<UiText> txtMissionScore;
    engine::Ref<UiButton> btnReceiveAll;
    engine::Ref<RedDotBehaviour> DailyRedDot;   // optional
    engine::Ref<RedDotBehaviour> AchieveRedDot; // optional

    void OnAwakeInit() override {}
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override;

    void SelectTab(EMissionTab tab);
    EMissionTab SelectedTab() const { return _tab; }
    void OnClickTabDaily() { SelectTab(EMissionTab::DAILY); }
    void OnClickTabAchieve() { SelectTab(EMissionTab::ACHIEVE); }
    void OnBtnRewardAllClicked();
    std::int64_t ScoreShown() const { return _dailyMissionScoreCur; }

protected:
    void OnDestroy() override;

private:
    void RefreshScore();
    void OnMissionUpdated();

    EMissionTab _tab = EMissionTab::DAILY;
    std::int64_t _dailyMissionScoreMax = 0;
    std::int64_t _dailyMissionScoreCur = 0;
    std::unique_ptr<MissionRedDotDelegator> _dailyRedDotDelegator;
    std::unique_ptr<MissionRedDotDelegator> _achieveRedDotDelegator;
    engine::Disposable _scoreConnection;
    engine::ScopedConnection _missionUpdated;
};

} // namespace korvane
