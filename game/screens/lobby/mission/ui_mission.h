#pragma once
// The mission popup: the DAILY and ACHIEVE tabs, each a list of its missions (unreceived first,
// received ones at the end in their own order), the bar of today's mission score with its score
// rewards, and the receive-all button.
//
//   UiMissionCell / UiAchieveCell  one mission: name, progress, rewards and the receive button.
//   UiMissionScroller              a tab's recycling list; it follows each listed mission and
//                                  re-sorts, sliding the rows after a receive from a row.
//   UiTabViewDailyMission / UiTabViewAchieve  the pages of the two tabs.
//   UiRewardMissionScoreCell       a score reward, received by a touch once the score reaches it.
//   UiMissionPopup                 the popup over the player's mission system: the tab group and
//                                  its pager, the score bar and receive-all.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/disposable.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/scroll_rect.h"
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
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace korvane {

class UiTab;
class UiTabGroup;
class UiTabViewScroller;

namespace mission_address {
inline constexpr std::string_view kMissionCell = "UiPrefab/Contents/Mission/ui_mission_cell.prefab";
inline constexpr std::string_view kAchieveCell = "UiPrefab/Contents/Mission/ui_achieve_cell.prefab";
inline constexpr std::string_view kMissionRewardCell = "UiPrefab/Contents/Mission/ui_mission_reward_cell.prefab";
} // namespace mission_address

enum class EMissionTab { DAILY = 0, ACHIEVE = 1 };
// A tab's key: the member's name.
constexpr std::string_view MissionTabKey(EMissionTab tab) { return tab == EMissionTab::ACHIEVE ? "ACHIEVE" : "DAILY"; }

// The missions in display order: unreceived first, each group in the given order.
std::vector<KorvaneMission*> MissionDisplayOrder(const std::vector<KorvaneMission*>& missions);
// The index of the first complete, unreceived mission; -1 for none.
int FirstReceivableIndex(const std::vector<KorvaneMission*>& missions);
// Receives every complete mission but the guide missions, type by type, and answers what they
// gave; a mission that a received achievement hands its count to in this pass is not received.
RewardList ReceiveAllMissions(MissionSystem& system);
// The rewards merged by key, for one reward popup.
RewardList StackedRewards(const RewardList& rewards);

// A row's record in a list: the mission, and the row's current and previous place for the move.
class MissionCellData final : public UiCellViewData {
public:
    MissionCellData(int index, KorvaneMission* mission) : UiCellViewData(index), Mission(mission) {}
    KorvaneMission* Mission;
};

class UiMissionCell : public UiCellView, public IRedDotDelegator {
public:
    engine::Ref<Localizer> localMissionName;
    engine::Ref<engine::Image> imgBtnDisable;
    engine::Ref<UiText> txtBtnDisable;
    engine::Ref<engine::CanvasGroup> MainPanelCG;
    engine::Ref<UiSliderMasked> sliderCount;
    engine::Ref<engine::ScrollRect> ScrollRewards; // its content holds the row's reward cells
    engine::Ref<UiButton> btnReceiveReward;
    engine::Ref<RedDotBehaviour> redDot;     // optional
    engine::Ref<engine::GameObject> goScore; // mission rows only
    engine::Ref<UiText> txtScore;            // mission rows only
    engine::Color pendingColor{0.35f, 0.35f, 0.4f, 1.0f};
    engine::Color completeColor{0.2f, 0.3f, 0.25f, 1.0f};
    std::string pendingKey = "mission_btn_pending";
    std::string completeKey = "mission_btn_complete";

    void RefreshUi(MissionCellData& data);
    void RefreshUi(KorvaneMission* mission);
    void RefreshDynamic();
    void OnClickReceiveReward();
    KorvaneMission* Mission() const { return _mission; }
    const std::vector<engine::Ref<reward_views::UiRewardCell>>& RewardCells() const { return _uiRewardList; }

    void OnAwakeInit() override {}
    void Dispose() override;
    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Hands the held reward cells back to their pool.
    void ReleaseRewards();

    KorvaneMission* _mission = nullptr;
    std::vector<engine::Ref<reward_views::UiRewardCell>> _uiRewardList;
    MissionCellData* _data = nullptr;
    bool _redrawWhenShown = false; // refreshed while hidden, before its bars woke up
    engine::ScopedConnection _updated;
};

class UiAchieveCell final : public UiMissionCell {};

// A tab's list of missions over a recycling list view: unreceived first; it follows every listed
// mission and re-sorts on each change. A receive asked from a row or a score reward moves the rows
// from their old places to the new ones and then scrolls to the first receivable mission.
class UiMissionScroller final : public UiComponent, public engine::IListViewDataSource {
public:
    static constexpr float kCellSize = 200.0f;
    static constexpr double kJumpDelaySeconds = 0.4;

    engine::Ref<engine::ListView> Scroller;
    engine::Ref<ListScrollerHelper> scrollerHelper; // optional
    UiMissionCell* _cellPrefab = nullptr;
    UiAchieveCell* _achievePrefab = nullptr;

    void Initialize(const std::vector<KorvaneMission*>& missions) { UpdateData(missions, true); }
    void UpdateData(const std::vector<KorvaneMission*>& missions, bool tween);
    const std::vector<KorvaneMission*>& Missions() const { return _missions; }
    const std::vector<std::unique_ptr<MissionCellData>>& CellData() const { return _cellData; }
    // The rows on screen.
    std::vector<UiMissionCell*> Cells() const;
    // The data index of the last jump's row; -1 before any.
    int JumpedTo() const { return _jumpedTo; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Unsubscribe(); }

private:
    void Subscribe();
    void Unsubscribe();
    engine::Routine MoveRows();

    std::vector<KorvaneMission*> _given;
    std::vector<KorvaneMission*> _missions;
    std::vector<std::unique_ptr<MissionCellData>> _cellData;
    std::vector<engine::ScopedConnection> _connections;
    int _jumpedTo = -1;
    bool _movePending = false;
    engine::RoutineHandle _move;
};

// A tab's page: hands its list the tab's missions.
class UiTabViewDailyMission final : public UITabViewDataBased<MissionSystem> {
public:
    engine::Ref<UiMissionScroller> MissionScroller;

    void OnInitialize() override {}
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override {}
    void Dispose() override {}
};

class UiTabViewAchieve final : public UITabViewDataBased<MissionSystem> {
public:
    engine::Ref<UiMissionScroller> MissionScroller;

    void OnInitialize() override {}
    void ReloadData() override;
    void RefreshUi() override {}
    void Clear() override { _updated.Disconnect(); }
    void Dispose() override { Clear(); }

private:
    void OnMissionUpdated();

    engine::ScopedConnection _updated;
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

    engine::Ref<UiTabGroup> categoryGroup;
    engine::Ref<UiTabViewScroller> tabViewScroller; // optional
    engine::Ref<UiMissionScroller> dailyScroller;   // the lists of the two tab views
    engine::Ref<UiMissionScroller> achieveScroller;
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
    EMissionTab SelectedTab() const;
    void OnBtnRewardAllClicked();
    std::int64_t ScoreShown() const { return _dailyMissionScoreCur; }

protected:
    void OnDestroy() override;

private:
    void RefreshScore();
    void OnMissionUpdated();
    void OnSelectTabGroup(UiTab* tab);

    std::int64_t _dailyMissionScoreMax = 0;
    std::int64_t _dailyMissionScoreCur = 0;
    std::unique_ptr<MissionRedDotDelegator> _dailyRedDotDelegator;
    std::unique_ptr<MissionRedDotDelegator> _achieveRedDotDelegator;
    engine::Disposable _scoreConnection;
    engine::ScopedConnection _missionUpdated;
};

} // namespace korvane
