/*
 * Builds the rows, lists, tab pages and score bar of the mission popup over a player's
 * MissionSystem, and receives rewards one at a time or all together. UiMissionPopup::ReloadData
 * hands the system to both tab pages, whose scrollers sort the missions, keep a record per row and
 * bind recycled cells to them. Changes come back by signal: a mission's onUpdated redraws its cell
 * and makes the scroller sort again, while the system's onMissionUpdated refreshes the popup and
 * the achievement page. Rewards are copied before a receive and shown after it succeeds. Scrollers
 * and the popup drop their mission subscriptions when hidden, and take them up again when shown.
 */
#include "game/screens/lobby/mission/ui_mission.h"

#include <algorithm>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/routine/waits.h"
#include "engine/text/composite_format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_item.h"
#include "game/tables/rows/row_mission.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_tab_view_scroller.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

// The gap between two reward cells of a row, as the row's template lays them out.
constexpr float kRewardSpacing = 10.0f;

constexpr float kReceivedAlpha = 0.4f;

// The one test behind the red dots, the jump target and the receive-all button, so these agree on
// what is waiting. Null answers false, which lets it run straight over a mission list or an
// unbound cell.
bool Receivable(const KorvaneMission* mission)
{
    return mission && mission->IsComplete() && !mission->IsRewardReceived;
}

} // namespace

// Works on a copy, so the caller's list keeps its order. With A and C received, A B C D becomes B
// D A C. Entries must not be null, since the comparison reads them directly.
std::vector<KorvaneMission*> MissionDisplayOrder(const std::vector<KorvaneMission*>& missions)
{
    std::vector<KorvaneMission*> ordered = missions;
    // The sort has to be stable: the comparison sees only received or not, and an unstable one
    // could shuffle missions within either group at each update.
    std::stable_sort(ordered.begin(), ordered.end(), [](const KorvaneMission* a, const KorvaneMission* b) {
        return !a->IsRewardReceived && b->IsRewardReceived;
    });
    return ordered;
}

// The index counts within the list passed in, so a caller that wants a row to jump to must pass
// the display order, not the given one.
int FirstReceivableIndex(const std::vector<KorvaneMission*>& missions)
{
    for (std::size_t i = 0; i < missions.size(); ++i)
        if (Receivable(missions[i]))
            return static_cast<int>(i);
    return -1;
}

RewardList ReceiveAllMissions(MissionSystem& system)
{
    // The missions are taken before any is received: an achievement received here hands its
    // count to the next of its chain, which waits for the next pass.
    std::vector<KorvaneMission*> complete;
    // Guide missions are left out here, and UiMissionPopup::RefreshUi leaves them out in the same
    // way when it decides whether the receive-all button is active. The two filters must stay
    // alike.
    for (const auto& [type, list] : system.Missions())
        if (type != EMissionType::GUIDE)
            complete.insert(complete.end(), list.begin(), list.end());
    RewardList rewards;
    for (KorvaneMission* mission : complete) {
        if (!mission)
            continue;
        // Copied before the receive, so the answer holds what the mission offered at that moment,
        // whatever receiving does to the mission. The copy is used only if the receive succeeds.
        const RewardList given = mission->Rewards;
        if (mission->TryReceiveReward(false))
            rewards.insert(rewards.end(), given.begin(), given.end());
    }
    // A pass that gave nothing skips the closing call and returns an empty list, which
    // OnBtnRewardAllClicked takes as nothing to show.
    if (!rewards.empty())
        system.CompleteRewardAll();
    return rewards;
}

RewardList StackedRewards(const RewardList& rewards)
{
    RewardList stacked;
    for (const auto& [key, reward] : RewardContainer::Stacking(rewards))
        stacked.push_back(reward);
    return stacked;
}

// ---- UiMissionCell ----

void UiMissionCell::RefreshUi(MissionCellData& data)
{
    // The order matters: the mission overload clears _data, so the record is stored after it.
    RefreshUi(data.Mission);
    _data = &data;
}

// Rebinds a recycled row. The reward cells of the former mission go back to the pool first, then
// name, rewards and score are drawn from the table row, and RefreshDynamic adds the parts that
// change with progress.
void UiMissionCell::RefreshUi(KorvaneMission* mission)
{
    _data = nullptr;
    ReleaseRewards();
    // The same mission keeps its connection, so a list reload does not connect the row again.
    // Another mission, or null, ends the old connection first.
    if (mission != _mission) {
        _updated.Disconnect();
        _mission = mission;
        if (mission)
            _updated = mission->onUpdated.Connect(
                engine::BindLive(this, [](UiMissionCell& cell, KorvaneMission& updated, bool) {
                    // Rows are recycled, so an update is drawn only if it belongs to the mission
                    // this row shows now.
                    if (&updated == cell._mission)
                        cell.RefreshDynamic();
                }));
    }
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(this);
    if (!_mission || !_mission->Row)
        return;
    const Vessa::RowMission& row = *_mission->Row;
    GetGameObject()->SetName("mission_" + row.Key);
    // A mission over a keyed condition names the key first and its goal second.
    if (Localizer* name = localMissionName.Get()) {
        if (row.ConditionKey.empty())
            name->SetKeyWithArgs(row.NameKey, {engine::FormatArg(row.ConditionValue)});
        else
            name->SetKeyWithArgs(row.NameKey,
                                 {engine::FormatArg(row.ConditionKey), engine::FormatArg(row.ConditionValue)});
    }
    engine::ScrollRect* scroll = ScrollRewards.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    if (content && pools)
        for (const auto& reward : _mission->Rewards) {
            if (!reward)
                continue;
            auto* cell = pools->Get<reward_views::UiRewardCell>(mission_address::kMissionRewardCell,
                                                                content->GetTransform(), false);
            if (!cell)
                continue;
            cell->GetTransform()->SetParent(content->GetTransform(), false);
            cell->RefreshUi(*reward);
            _uiRewardList.emplace_back(cell);
        }
    // The rewards scroll only when they overflow the row; else a drag over them moves the list.
    if (scroll) {
        // The gap is added from the second cell on: three cells of length 100 give 100 + 110 + 110
        // = 320.
        float length = 0.0f;
        for (const auto& cell : _uiRewardList)
            if (const reward_views::UiRewardCell* live = cell.Get())
                length += live->GetSize(1) + (length > 0.0f ? kRewardSpacing : 0.0f);
        const engine::RectTransform* view = scroll->Viewport();
        // Half a unit of slack keeps a rounding difference from turning scrolling on. A length of
        // 320 scrolls in a view 300 wide, but not in one 320 wide.
        scroll->SetEnabled(view && length > view->Size().x + 0.5f);
    }
    if (engine::GameObject* score = goScore.Get())
        score->SetActive(row.MissionScore > 0);
    if (UiText* score = txtScore.Get(); score && row.MissionScore > 0)
        score->Set(engine::Format("+ {0}", row.MissionScore).value_or(""));
    RefreshDynamic();
}

void UiMissionCell::LateUpdate()
{
    // A row made while its page was hidden had its bar reset when it first showed.
    if (_redrawWhenShown) {
        // Cleared before the redraw, because RefreshDynamic returns without touching the flag when
        // the row has no mission. With a mission it sets the flag anew from the row's visibility.
        _redrawWhenShown = false;
        RefreshDynamic();
    }
}

// Draws what progress or a receive can change, and leaves name and reward cells alone. It runs at
// the end of a bind, on the mission's signal, after a receive, and once more from LateUpdate if
// the row was hidden.
void UiMissionCell::RefreshDynamic()
{
    if (!_mission)
        return;
    _redrawWhenShown = !GetGameObject()->ActiveInHierarchy();
    const std::int64_t max = _mission->MaxCount.Value();
    // The count is capped at the goal, so 12 of 10 is drawn as 10 of 10.
    if (UiSliderMasked* slider = sliderCount.Get())
        slider->UpdateValue(std::min(_mission->CurCount.Value(), max), max, 0);
    const bool complete = _mission->IsComplete();
    const bool received = _mission->IsRewardReceived;
    if (engine::CanvasGroup* panel = MainPanelCG.Get())
        panel->SetAlpha(complete && received ? kReceivedAlpha : 1.0f);
    // Button and disabled image exclude each other. At 10 of 10 and not received the button shows;
    // at 4 of 10 the image shows with the pending colour and text; once received it shows with the
    // complete ones.
    const bool receivable = complete && !received;
    if (UiButton* button = btnReceiveReward.Get())
        button->GetGameObject()->SetActive(receivable);
    if (engine::Image* disabled = imgBtnDisable.Get()) {
        disabled->GetGameObject()->SetActive(!receivable);
        disabled->SetColor(received ? completeColor : pendingColor);
    }
    if (UiText* text = txtBtnDisable.Get()) {
        text->GetGameObject()->SetActive(!receivable);
        if (!receivable)
            text->Set(LocalizeController::ToLocalize(received ? completeKey : pendingKey));
    }
}

// The reward popup opens only if the receive succeeds, so a click on an unfinished or already
// received mission does nothing further.
void UiMissionCell::OnClickReceiveReward()
{
    if (!_mission)
        return;
    // Copied first, because a receive can signal the list, which reloads and may bind this row to
    // another mission. The popup then still shows what was received.
    const RewardList rewards = _mission->Rewards;
    if (!_mission->TryReceiveReward(true))
        return;
    RefreshDynamic();
    ShowRewards(rewards);
}

void UiMissionCell::ReleaseRewards()
{
    // The member is emptied before any cell is handed back, so the row never lists a cell that the
    // pool already has. Cells that no longer exist are skipped, and without a pool the rest are
    // just hidden.
    std::vector<engine::Ref<reward_views::UiRewardCell>> cells;
    cells.swap(_uiRewardList);
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    for (const engine::Ref<reward_views::UiRewardCell>& cell : cells)
        if (reward_views::UiRewardCell* live = cell.Get()) {
            if (pools)
                pools->Release(live);
            else
                live->GetGameObject()->SetActive(false);
        }
}

void UiMissionCell::OnDestroy()
{
    // The held cells go down with the row.
    _uiRewardList.clear();
    UiCellView::OnDestroy();
}

// Unbinds the row from its mission. Clicks and redraws then return at once, and the red dot
// reports nothing to receive.
void UiMissionCell::Dispose()
{
    _updated.Disconnect();
    _mission = nullptr;
    _data = nullptr;
}

bool UiMissionCell::IsActivateRedDot() { return Receivable(_mission); }

// An unbound row counts as complete here, unlike UiRewardMissionScoreCell, which answers false
// without a mission.
bool UiMissionCell::IsCompleteRedDot() { return !_mission || (_mission->IsComplete() && _mission->IsRewardReceived); }

// ---- UiMissionScroller ----

void UiMissionScroller::Awake()
{
    // UpdateData sets the source too, so the list has it whether Awake or the first data comes
    // first.
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
}

// Replaces the whole list: sorts, matches records to rows, subscribes, reloads the view and, with
// tween, starts the move. The signal handler and OnEnable come through here as well, so it must
// stand being called again with the same missions.
void UiMissionScroller::UpdateData(const std::vector<KorvaneMission*>& missions, bool tween)
{
    Unsubscribe();
    // Records that are not carried over live until this call returns, so they still exist while
    // the list reloads below.
    std::vector<std::unique_ptr<MissionCellData>> previous;
    previous.swap(_cellData);
    // Kept as given: a re-sort starts from it, so received missions stay in the given order and one
    // received now goes after those received before it.
    _given = missions;
    _missions = MissionDisplayOrder(_given);
    // A row that was listed keeps its record: its last index is where it stood, so it can move.
    for (std::size_t i = 0; i < _missions.size(); ++i) {
        const int index = static_cast<int>(i);
        // A record that was already moved out leaves a null behind, hence the check on data. A
        // mission listed twice therefore gets its old record for the first place and a new one for
        // the second.
        auto kept = std::find_if(previous.begin(), previous.end(), [&](const std::unique_ptr<MissionCellData>& data) {
            return data && data->Mission == _missions[i];
        });
        if (kept != previous.end()) {
            (*kept)->SetCurIndex(index);
            // If the top one of three missions is received, its record goes from index 0 to 2 and
            // the other two move up by one. TweenReplace gets these records to slide the rows.
            _cellData.push_back(std::move(*kept));
        } else {
            _cellData.push_back(std::make_unique<MissionCellData>(index, _missions[i]));
        }
    }
    Subscribe();
    if (engine::ListView* list = Scroller.Get()) {
        list->SetDataSource(this);
        // Reloads at the present scroll position, so an update does not throw the player back to
        // the top.
        list->ReloadData(list->NormalizedScrollPosition());
    }
    // A list made while its page is hidden moves and jumps when the page shows.
    _movePending = tween && !(GetGameObject()->ActiveInHierarchy() && Enabled());
    if (tween && !_movePending) {
        // A newer update replaces a move still under way, so two slides or jumps never compete for
        // the same rows.
        StopAllRoutines();
        _move = StartRoutine(MoveRows());
    }
}

// Slides the rows, waits kJumpDelaySeconds so the slide can be seen, then scrolls to the first
// receivable mission. Without one it ends there, and JumpedTo keeps its former value.
engine::Routine UiMissionScroller::MoveRows()
{
    if (ListScrollerHelper* helper = scrollerHelper.Get())
        helper->TweenReplace(_cellData);
    co_await engine::WaitForSeconds(kJumpDelaySeconds);
    // Looked up after the wait and in display order, so the index is also the data index of the
    // row.
    const int next = FirstReceivableIndex(_missions);
    if (next < 0)
        co_return;
    _jumpedTo = next;
    if (engine::ListView* list = Scroller.Get())
        list->JumpToDataIndex(next, 0.5f, 1.0f, true, engine::ListView::kDefaultJumpEase,
                              engine::ListView::kDefaultJumpSeconds);
}

std::vector<UiMissionCell*> UiMissionScroller::Cells() const
{
    std::vector<UiMissionCell*> cells;
    if (engine::ListView* list = Scroller.Get())
        for (engine::ListCellView* view : list->ActiveCellViews())
            if (auto* cell = dynamic_cast<UiMissionCell*>(view))
                cells.push_back(cell);
    return cells;
}

// UpdateData makes one record per mission, so this count also bounds _cellData, from which
// GetCellView reads.
int UiMissionScroller::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_missions.size()); }

float UiMissionScroller::GetCellViewSize(engine::ListView&, int) { return kCellSize; }

engine::ListCellView* UiMissionScroller::GetCellView(engine::ListView& list, int dataIndex, int)
{
    if (dataIndex < 0 || dataIndex >= static_cast<int>(_cellData.size()))
        return nullptr;
    MissionCellData& data = *_cellData[static_cast<std::size_t>(dataIndex)];
    const bool achieve = data.Mission && data.Mission->Row && data.Mission->Row->Type == EMissionType::ACHIEVE;
    // Chosen row by row from the table type. A mission without a table row takes the ordinary
    // mission prefab, and an unset prefab gives no cell.
    UiMissionCell* prefab = achieve ? static_cast<UiMissionCell*>(_achievePrefab) : _cellPrefab;
    auto* cell = prefab ? dynamic_cast<UiMissionCell*>(list.GetCellView(prefab)) : nullptr;
    if (!cell)
        return nullptr;
    data.Cell = cell;
    cell->RefreshUi(data);
    return cell;
}

void UiMissionScroller::OnEnable()
{
    // Hidden, the list followed nothing: a reset or a count change meanwhile re-sorts it now.
    if (!_given.empty()) {
        // A copy, because UpdateData assigns to _given. Before the first data there is nothing to
        // rebuild, and this is skipped.
        const std::vector<KorvaneMission*> missions = _given;
        UpdateData(missions, _movePending);
    }
}

void UiMissionScroller::OnDisable()
{
    // Hidden before its rows moved and it jumped: it does so when shown again.
    _movePending = _movePending || _move.IsRunning();
    // Stopped only after the flag above is taken, since a stopped move would no longer count as
    // running.
    StopAllRoutines();
    Unsubscribe();
}

// Connects to every listed mission, so the entries must not be null. A change in any one of them
// rebuilds the whole list, and the signal's flag decides whether the rows slide.
void UiMissionScroller::Subscribe()
{
    Unsubscribe();
    for (KorvaneMission* mission : _missions)
        _connections.emplace_back(mission->onUpdated.Connect(
            engine::BindLive(this, [](UiMissionScroller& scroller, KorvaneMission&, bool tween) {
                // A copy again: UpdateData overwrites _given and drops the connections, including
                // the one this call came through.
                const std::vector<KorvaneMission*> missions = scroller._given;
                scroller.UpdateData(missions, tween);
            })));
}

// The connections are scoped, so destroying them ends the subscriptions.
void UiMissionScroller::Unsubscribe() { _connections.clear(); }

// ---- the tab views ----

void UiTabViewDailyMission::ReloadData()
{
    // Needs no subscription of its own: the scroller follows each daily mission itself. Initialize
    // asks for the move, so a fresh page also jumps to the first receivable mission.
    if (UiMissionScroller* scroller = MissionScroller.Get(); scroller && m_data)
        scroller->Initialize(m_data->Item(EMissionType::DAILY));
}

void UiTabViewAchieve::ReloadData()
{
    if (!m_data)
        return;
    // Assigning replaces the connection of an earlier load, so a reload does not make the page
    // update twice.
    _updated = m_data->onMissionUpdated.Connect(
        engine::BindLive(this, [](UiTabViewAchieve& view) { view.OnMissionUpdated(); }));
    if (UiMissionScroller* scroller = MissionScroller.Get())
        scroller->Initialize(m_data->Item(EMissionType::ACHIEVE));
}

void UiTabViewAchieve::OnMissionUpdated()
{
    // Reads the achievement list from the system again, so the rows follow what it holds now and
    // not only changes to missions already listed. No slide is asked for.
    if (UiMissionScroller* scroller = MissionScroller.Get(); scroller && m_data)
        scroller->UpdateData(m_data->Item(EMissionType::ACHIEVE), false);
}

// ---- UiRewardMissionScoreCell ----

void UiRewardMissionScoreCell::ReloadData(KorvaneMission* mission)
{
    // Disconnected before the null check, so a cell emptied by the popup stops following its
    // former mission.
    _updated.Disconnect();
    _mission = mission;
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(this);
    if (!mission)
        return;
    _updated = mission->onUpdated.Connect(
        engine::BindLive(this, [](UiRewardMissionScoreCell& cell, KorvaneMission&, bool) { cell.RefreshUi(); }));
    _reward = mission->Rewards.empty() ? nullptr : mission->Rewards.front();
    // The cell draws the mission's first reward, and only if that is a RewardItem. A touch still
    // hands over and shows the whole reward list.
    auto* item = dynamic_cast<RewardItem*>(_reward.get());
    if (!item)
        return;
    if (engine::Image* icon = imgIcon.Get(); icon && item->Row)
        icon->SetSprite(item->Row->IconAddr);
    if (UiText* value = txtValue.Get())
        value->Set("+" + std::to_string(item->Value));
    if (UiText* score = txtScore.Get(); score && mission->Row)
        score->Set(std::to_string(mission->Row->ConditionValue));
    RefreshUi();
}

void UiRewardMissionScoreCell::RefreshUi()
{
    _bRewarded = _mission && _mission->IsRewardReceived;
    if (engine::GameObject* rewarded = goRewarded.Get())
        rewarded->SetActive(_bRewarded);
}

// Whether the score is high enough is left to TryReceiveReward, and a refusal shows nothing. The
// received mark is drawn by RefreshUi, not here.
void UiRewardMissionScoreCell::OnPointerClick()
{
    if (!_mission)
        return;
    const RewardList rewards = _mission->Rewards;
    if (_mission->TryReceiveReward(true))
        ShowRewards(rewards);
}

bool UiRewardMissionScoreCell::IsActivateRedDot() { return Receivable(_mission); }

bool UiRewardMissionScoreCell::IsCompleteRedDot()
{
    return _mission && _mission->IsComplete() && _mission->IsRewardReceived;
}

void UiRewardMissionScoreCell::OnDestroy()
{
    _updated.Disconnect();
    _mission = nullptr;
}

// ---- UiMissionPopup ----

bool UiMissionPopup::MissionRedDotDelegator::IsActivateRedDot()
{
    // Reads the system's own list by reference, so the answer follows later changes without a new
    // delegator. That list must outlive this object.
    return std::any_of(_missions.begin(), _missions.end(), Receivable);
}

void UiMissionPopup::ReloadData()
{
    // Needs m_data to be set. Fills both tabs, the score bar and the red dots for the current
    // system; what changes while the popup is open is left to RefreshUi and RefreshScore.
    MissionSystem& system = *m_data;
    if (UiTabGroup* group = categoryGroup.Get()) {
        std::vector<UiTab::InitializeData> tabs;
        for (EMissionTab tab : {EMissionTab::DAILY, EMissionTab::ACHIEVE})
            tabs.push_back({std::string(MissionTabKey(tab)), std::string()});
        group->Initialize(
            tabs, {}, engine::BindLive(this, [](UiMissionPopup& popup, UiTab* tab) { popup.OnSelectTabGroup(tab); }),
            "DAILY", true, false);
        // Both pages are filled now, not just the selected one, so the other already has its rows
        // when the player turns to it.
        for (UiTab* tab : group->List())
            OnSelectTabGroup(tab);
        if (UiTabViewScroller* pager = tabViewScroller.Get())
            pager->Initialize(group);
    }

    const MissionSystem::MissionList& scores = system.Item(EMissionType::MISSION_SCORE);
    _dailyMissionScoreCur = system.ScoreAccumulated().Value();
    // The bar ends at the last score mission's goal, so the list is expected in rising order:
    // goals 20, 60 and 100 give a bar up to 100. An empty list gives 0.
    _dailyMissionScoreMax = scores.empty() || !scores.back()->Row ? 0 : scores.back()->Row->ConditionValue;
    for (std::size_t i = 0; i < rewardMissionScoreCells.size(); ++i)
        if (UiRewardMissionScoreCell* cell = rewardMissionScoreCells[i].Get()) {
            // With five cells and three score missions, the last two cells are hidden and given
            // null, which also ends any subscription they had.
            cell->GetGameObject()->SetActive(i < scores.size());
            cell->ReloadData(i < scores.size() ? scores[i] : nullptr);
        }
    // The old subscription goes first, so a second load does not leave two handlers on the score.
    _scoreConnection.Dispose();
    _scoreConnection =
        system.ScoreAccumulated().Subscribe(engine::BindLive(this, [](UiMissionPopup& popup, std::int64_t score) {
            popup._dailyMissionScoreCur = score;
            popup.RefreshScore();
        }));

    // Made once and kept by the popup; the dots below get a plain pointer to it, so ownership
    // stays here.
    if (!_dailyRedDotDelegator)
        _dailyRedDotDelegator = std::make_unique<MissionRedDotDelegator>(system.Item(EMissionType::DAILY));
    if (!_achieveRedDotDelegator)
        _achieveRedDotDelegator = std::make_unique<MissionRedDotDelegator>(system.Item(EMissionType::ACHIEVE));
    if (RedDotBehaviour* dot = DailyRedDot.Get())
        dot->Initialize(_dailyRedDotDelegator.get());
    if (RedDotBehaviour* dot = AchieveRedDot.Get())
        dot->Initialize(_achieveRedDotDelegator.get());
}

void UiMissionPopup::RefreshUi()
{
    if (!m_data)
        return;
    // Every showing follows the system again (a hide ends it); one subscription at a time.
    if (!_missionUpdated.Connected())
        _missionUpdated = m_data->onMissionUpdated.Connect(
            engine::BindLive(this, [](UiMissionPopup& popup) { popup.OnMissionUpdated(); }));
    // Read afresh from the system, so the bar is right at each showing even before the score next
    // changes.
    _dailyMissionScoreCur = m_data->ScoreAccumulated().Value();
    RefreshScore();
    bool receivable = false;
    for (const auto& [type, list] : m_data->Missions())
        if (type != EMissionType::GUIDE)
            receivable = receivable || std::any_of(list.begin(), list.end(), Receivable);
    if (UiButton* all = btnReceiveAll.Get())
        all->SetActivate(receivable);
}

// Draws from the cached score and goal, so both the score handler and RefreshUi set the current
// score before calling it. The number is printed as it is, even beyond the bar's end.
void UiMissionPopup::RefreshScore()
{
    for (const auto& ref : rewardMissionScoreCells)
        if (UiRewardMissionScoreCell* cell = ref.Get())
            cell->RefreshUi();
    if (UiSliderMasked* slider = sliderMissionScore.Get())
        slider->UpdateValue(_dailyMissionScoreCur, _dailyMissionScoreMax, 0);
    if (UiText* text = txtMissionScore.Get())
        text->Set(std::to_string(_dailyMissionScoreCur));
}

void UiMissionPopup::OnMissionUpdated() { RefreshUi(); }

// Serves both the tab group's callback and the first fill in ReloadData. Tabs with another key, or
// without a view, are passed over.
void UiMissionPopup::OnSelectTabGroup(UiTab* tab)
{
    if (!tab || !m_data)
        return;
    if (tab->Data.key == "DAILY" || tab->Data.key == "ACHIEVE")
        if (UITabView* view = tab->view.Get())
            view->UpdateUi(m_data, false);
}

void UiMissionPopup::SelectTab(EMissionTab tab)
{
    if (UiTabGroup* group = categoryGroup.Get())
        group->Select(std::string(MissionTabKey(tab)), true);
}

EMissionTab UiMissionPopup::SelectedTab() const
{
    const UiTabGroup* group = categoryGroup.Get();
    // Without a tab group, or with any key but ACHIEVE, the answer falls back to DAILY, the tab
    // ReloadData opens with.
    return group && group->Selected() == "ACHIEVE" ? EMissionTab::ACHIEVE : EMissionTab::DAILY;
}

void UiMissionPopup::OnBtnRewardAllClicked()
{
    if (!m_data)
        return;
    const RewardList rewards = ReceiveAllMissions(*m_data);
    if (rewards.empty())
        return;
    // Refreshed before the reward popup opens, so the receive-all button behind it already
    // reflects what is left.
    RefreshUi();
    ShowRewards(StackedRewards(rewards));
}

// Ends only the mission subscription, which RefreshUi makes again at the next showing. The score
// subscription stays, because only ReloadData makes that one.
void UiMissionPopup::Clear() { _missionUpdated.Disconnect(); }

void UiMissionPopup::PurgeCurrentData() { _scoreConnection.Dispose(); }

// Both subscriptions end before the base class is torn down, so no signal reaches a half-destroyed
// popup.
void UiMissionPopup::OnDestroy()
{
    _missionUpdated.Disconnect();
    _scoreConnection.Dispose();
    UiPopupDatabased<MissionSystem>::OnDestroy();
}

} // namespace korvane
