/*
 * Draws the two grade lists and carries out the reward claims made from them. Both popups act as
 * data source for a list view: ReloadData subscribes to the system and reloads the list, the list
 * asks back for count, height and cells, and RefreshUi jumps to the row of interest, so ReloadData
 * has to come first. Each cell binds itself to one challenge, and a challenge cell passes the
 * stages on to its stage views. Claims go through TryReceiveReward, and its answer decides whether
 * rewards are shown. The views hold plain pointers to challenges and stages, which must outlive
 * the binding.
 */
#include "game/screens/lobby/meta/ui_grade.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/meta/ui_stage_cell.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_stage.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

constexpr float kReceivedAlpha = 0.4f;
// Height used when a row has no rect transform to measure, or when a popup has no cell prefab to
// ask.
constexpr float kDefaultRowHeight = 208.0f;

float RowHeight(engine::GameObject* object)
{
    const engine::RectTransform* rect = object ? engine::RectTransform::Of(object) : nullptr;
    return rect ? rect->SizeDelta().y : kDefaultRowHeight;
}

} // namespace

std::vector<GradeChallenge*> GradeRewardRows(const GradeChallengeSystem& system)
{
    std::vector<GradeChallenge*> rows;
    // Rows keep the system's order. The pointers belong to the system, so the list must be rebuilt
    // if its challenges are replaced.
    for (const auto& challenge : system.Challenges())
        if (challenge->Row.UpgradeGrade != EUserGrade::MAX)
            rows.push_back(challenge.get());
    return rows;
}

int GradeRewardJumpIndex(const std::vector<GradeChallenge*>& rows)
{
    if (rows.empty())
        return 0;
    // Starts at the last row, which stays the answer when the loop finds every grade cleared.
    int first = static_cast<int>(rows.size()) - 1;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (!rows[i]->IsClear()) {
            first = static_cast<int>(i);
            break;
        }
    // Ten rows with index 5 the first not cleared give 3; index 1 gives -1, raised to 0; all ten
    // cleared give 9 - 2 = 7.
    return std::max(0, first - 2);
}

RewardList ReceiveAllGradeRewards(const GradeChallengeSystem& system)
{
    RewardList all;
    // Walks every challenge of the system, including those promoting to MAX that GradeRewardRows
    // leaves out.
    for (const auto& challenge : system.Challenges()) {
        // The contents are copied before the claim and added only if it succeeds, so a refused or
        // repeated claim contributes nothing to the result.
        const RewardList contents = challenge->Reward.Contents;
        if (challenge->TryReceiveReward())
            all.insert(all.end(), contents.begin(), contents.end());
    }
    RewardList stacked;
    if (all.empty())
        return stacked;
    // Two claims that give the same item come out as one entry here, because Stacking merges them
    // under one key.
    for (const auto& [key, reward] : RewardContainer::Stacking(all))
        stacked.push_back(reward);
    return stacked;
}

// ---- the stage views ----

void UiGradeChallengeStage::Awake()
{
    // Collected once; RefreshPlayable later fades the whole view through these groups.
    for (engine::CanvasGroup* group : GetComponentsInChildren<engine::CanvasGroup>(true))
        cgs.emplace_back(group);
}

// Switches the start button only. The view's own visibility is set by the cell through its game
// object.
void UiGradeChallengeStage::SetActive(bool active)
{
    if (UiButton* button = BtnChallenge.Get())
        button->SetActivate(active);
}

void UiGradeChallengeStage::RefreshPlayable()
{
    GradeChallengeStage* stage = _stage;
    // A cleared stage is not playable again, and a stage that is not active yet cannot be started.
    // A null stage counts as not playable, so the view is dimmed and its button is off.
    const bool playable = stage && !stage->IsClear && stage->IsActive;
    SetActive(playable);
    for (const auto& group : cgs)
        if (engine::CanvasGroup* live = group.Get())
            live->SetAlpha(playable ? 1.0f : InactiveAlpha);
}

void UiGradeChallengeStage::NameButton()
{
    // Named after its stage, so each stage's button is found by its own name.
    if (UiButton* button = BtnChallenge.Get(); button && _stage)
        button->GetGameObject()->SetName("BtnGrade_" + _stage->Row.Key);
}

void UiGradeChallengeStage::OnClickChallenge() { PlayStageOnce(BtnChallenge.Get(), _stage); }

void UiGradeChallengeSubStage::RefreshUi(GradeChallengeStage* stage)
{
    // Bound before the null test, so passing null also drops the previous stage; the rest of the
    // view then keeps its last look.
    _stage = stage;
    if (!stage)
        return;
    NameButton();
    ShowFirstReward(stage->Row, PanelReward.Get(), ImgRewardIcon.Get(), TxtRewardValue.Get());
    SetClear(stage->IsClear);
    RefreshPlayable();
}

void UiGradeChallengeSubStage::SetClear(bool clear)
{
    if (engine::GameObject* panel = PanelClear.Get())
        panel->SetActive(clear);
    ShowClearLabel(TxtBtnClear.Get(), TxtBtnDisable.Get(), clear);
}

void UiGradeChallengeFinalStage::RefreshUi(GradeChallengeStage* stage)
{
    _stage = stage;
    if (!stage)
        return;
    NameButton();
    // An empty address leaves the picture already on the prefab; the grade icon below follows the
    // same rule.
    if (engine::Image* image = ImgStage.Get(); image && !stage->RowGrade.ImageAddr.empty())
        image->SetSprite(stage->RowGrade.ImageAddr);
    if (engine::Image* icon = IconGrade.Get(); icon && !stage->RowGrade.IconAddr.empty())
        icon->SetSprite(stage->RowGrade.IconAddr);
    if (UiText* grade = TxtGrade.Get())
        grade->Set(std::string(engine::EnumName(stage->RowGrade.UpgradeGrade)));
    RefreshPlayable();
    SetClear(stage->IsClear);
}

void UiGradeChallengeFinalStage::SetClear(bool clear)
{
    // The text depends on the clear state alone, so a stage that is neither cleared nor active
    // reads "lk_challenge" while its button is off.
    if (UiText* text = TxtDisable.Get())
        text->Set(LocalizeController::ToLocalize(clear ? "lk_complete" : "lk_challenge"));
}

// ---- UiGradeChallengeCellView ----

void UiGradeChallengeCellView::RefreshUi(GradeChallenge* challenge)
{
    _challenge = challenge;
    if (!challenge)
        return;
    GetGameObject()->SetName("gradeChallenge_" + challenge->Row.Key);
    // The final stage always takes the last view; the sub-stages fill the views before it in order
    // and a view left without one is hidden, so a shorter challenge keeps its grade stage in place.
    const std::size_t views = Stages.size();
    // The empty case is tested first because the size is unsigned and 0 - 1 would wrap to a huge
    // count.
    const std::size_t subStages = challenge->Stages.empty() ? 0 : challenge->Stages.size() - 1;
    for (std::size_t i = 0; i < views; ++i) {
        UiGradeChallengeStage* view = Stages[i].Get();
        if (!view)
            continue;
        // With four views and three stages, views 0 and 1 take stages 0 and 1, view 2 stays null
        // and is hidden, and view 3 takes stage 2, the final one.
        GradeChallengeStage* stage = nullptr;
        if (i + 1 == views)
            stage = challenge->Stages.empty() ? nullptr : challenge->Stages.back().get();
        else if (i < subStages)
            stage = challenge->Stages[i].get();
        // This hides the whole view object, unlike the view's own SetActive, which only switches
        // its button.
        view->GetGameObject()->SetActive(stage != nullptr);
        if (stage)
            view->RefreshUi(stage);
    }
}

float UiGradeChallengeCellView::GetSize() const { return RowHeight(GetGameObject()); }

// ---- UiGradeChallengePopup ----

void UiGradeChallengePopup::OnAwakeInit()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
}

void UiGradeChallengePopup::ReloadData()
{
    // The old subscription ends first, so after a change of data, or with none, the popup no
    // longer listens to the previous system.
    _updated.Disconnect();
    if (m_data)
        _updated = m_data->onUpdated.Connect(
            engine::BindLive(this, [](UiGradeChallengePopup& popup, const Stage&) { popup.OnDataUpdated(); }));
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(0.0f);
}

void UiGradeChallengePopup::RefreshUi()
{
    if (!m_data)
        return;
    const auto& challenges = m_data->Challenges();
    const auto active =
        std::find_if(challenges.begin(), challenges.end(), [](const auto& challenge) { return challenge->IsActive; });
    _jumpedTo = static_cast<int>(active - challenges.begin());
    if (engine::ListView* list = Scroller.Get())
        list->JumpToDataIndex(_jumpedTo, 0.0f, 0.0f, true, engine::ListView::kDefaultJumpEase,
                              engine::ListView::kDefaultJumpSeconds);
}

void UiGradeChallengePopup::OnDataUpdated()
{
    // Redraws the rows in place without a reload or a jump, so clearing a stage does not send the
    // list back to its start.
    if (engine::ListView* list = Scroller.Get())
        list->RefreshActiveCellViews();
}

std::vector<UiGradeChallengeCellView*> UiGradeChallengePopup::Rows() const
{
    return ListRows<UiGradeChallengeCellView>(Scroller.Get());
}

int UiGradeChallengePopup::GetNumberOfCells(engine::ListView&)
{
    return m_data ? static_cast<int>(m_data->Challenges().size()) : 0;
}

float UiGradeChallengePopup::GetCellViewSize(engine::ListView&, int)
{
    // All rows share the prefab's height, whatever their index.
    return _cellViewPrefab ? _cellViewPrefab->GetSize() : kDefaultRowHeight;
}

engine::ListCellView* UiGradeChallengePopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    // The cast gives null when there is no prefab or the list hands back another kind of cell; the
    // null is then returned to the list.
    auto* row = _cellViewPrefab ? dynamic_cast<UiGradeChallengeCellView*>(list.GetCellView(_cellViewPrefab)) : nullptr;
    if (row && m_data && dataIndex >= 0 && dataIndex < static_cast<int>(m_data->Challenges().size()))
        row->RefreshUi(m_data->Challenges()[static_cast<std::size_t>(dataIndex)].get());
    return row;
}

void UiGradeChallengePopup::OnDestroy()
{
    _updated.Disconnect();
    UiPopupDatabased<GradeChallengeSystem>::OnDestroy();
}

// ---- UiAccountGradeRewardCellView ----

void UiAccountGradeRewardCellView::RefreshUi(GradeChallenge* challenge)
{
    // The list hands rows out again for other challenges, so the link to the previous one is cut
    // before the new one is bound.
    _updated.Disconnect();
    _challenge = challenge;
    if (RedDotBehaviour* dot = RedDot.Get())
        dot->Initialize(challenge);
    if (!challenge)
        return;
    GetGameObject()->SetName("gradeReward_" + challenge->Row.Key);
    // An update repeats only InternalRefresh, the part that changes with a claim or the player's
    // grade. Icon, grade name and rewards are set once per binding.
    _updated = challenge->onUpdated.Connect(
        engine::BindLive(this, [](UiAccountGradeRewardCellView& row, GradeChallenge&) { row.InternalRefresh(); }));
    if (engine::Image* icon = iconGrade.Get(); icon && !challenge->Row.IconAddr.empty())
        icon->SetSprite(challenge->Row.IconAddr);
    if (UiText* grade = TxtRequireValue.Get())
        grade->Set(std::string(engine::EnumName(challenge->Reward.RowGrade.UpgradeGrade)));
    InternalRefresh();
    if (reward_views::UiRewardSimpleGroup* rewards = Rewards.Get())
        rewards->RefreshUi(challenge->Reward.Contents);
}

void UiAccountGradeRewardCellView::InternalRefresh()
{
    GradeChallenge* challenge = _challenge;
    if (!challenge)
        return;
    if (engine::CanvasGroup* panel = PanelMain.Get())
        panel->SetAlpha(challenge->RewardReceived() ? kReceivedAlpha : 1.0f);
    KorvanePlayer* player = KorvanePlayer::Player();
    // Without a player no row is highlighted. The comparison uses the grade the reward is for, the
    // same value the row shows as text.
    if (engine::Image* highlight = ImgHighLight.Get())
        highlight->GetGameObject()->SetActive(player &&
                                              challenge->Reward.RowGrade.UpgradeGrade == player->Grade().Value());
}

void UiAccountGradeRewardCellView::OnPointerClick()
{
    if (!_challenge)
        return;
    // Copied before the claim, so the popup shows what was on offer when the row was touched. A
    // refused claim shows nothing.
    const RewardList contents = _challenge->Reward.Contents;
    if (_challenge->TryReceiveReward())
        ShowRewards(contents);
}

// ---- UiGradeRewardPopup ----

void UiGradeRewardPopup::OnAwakeInit()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
}

void UiGradeRewardPopup::Subscribe()
{
    // Dropping the old connections first keeps a repeated call from redrawing the list twice per
    // claim.
    Unsubscribe();
    if (!m_data)
        return;
    for (const auto& challenge : m_data->Challenges())
        _connections.emplace_back(challenge->Reward.onUpdated.Connect(engine::BindLive(
            this, [](UiGradeRewardPopup& popup, GradeChallengeReward&) { popup.OnChallengeRewardUpdated(); })));
}

void UiGradeRewardPopup::Rebuild()
{
    // The rows are computed before the reload, because the list reads _listSorted when it asks for
    // its cells.
    _listSorted = m_data ? GradeRewardRows(*m_data) : std::vector<GradeChallenge*>{};
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(0.0f);
}

void UiGradeRewardPopup::ReloadData()
{
    Subscribe();
    Rebuild();
}

void UiGradeRewardPopup::RefreshUi()
{
    // A hide ends the subscriptions; every showing takes them again, so a claim made on a later
    // showing still redraws the list and the claim-all button.
    if (_connections.empty())
        Subscribe();
    if (UiButton* all = btnReceiveAll.Get()) {
        // One cleared and unclaimed row is enough to enable the button; an empty list leaves it
        // off.
        bool claimable = false;
        for (GradeChallenge* challenge : _listSorted)
            claimable = claimable || (challenge->IsClear() && !challenge->RewardReceived());
        all->SetActivate(claimable);
    }
    _jumpedTo = GradeRewardJumpIndex(_listSorted);
    if (engine::ListView* list = Scroller.Get())
        list->JumpToDataIndex(_jumpedTo, 0.0f, 0.0f, true, engine::ListView::kDefaultJumpEase,
                              engine::ListView::kDefaultJumpSeconds);
}

void UiGradeRewardPopup::OnChallengeRewardUpdated()
{
    // During claim-all each claim can land here; returning early keeps the list from being rebuilt
    // and scrolled once per reward.
    if (_claimingAll)
        return;
    // RefreshUi reads _listSorted for both the button and the jump, so the rebuild has to come
    // before it.
    Rebuild();
    RefreshUi();
}

void UiGradeRewardPopup::OnBtnGetAllClicked()
{
    if (!m_data)
        return;
    // The rows redraw themselves through their challenges; the list is not rebuilt per claim.
    _claimingAll = true;
    // The flag has to cover the whole call, since the claims raise their updates inside it.
    const RewardList stacked = ReceiveAllGradeRewards(*m_data);
    _claimingAll = false;
    ShowRewards(stacked);
}

std::vector<UiAccountGradeRewardCellView*> UiGradeRewardPopup::Rows() const
{
    return ListRows<UiAccountGradeRewardCellView>(Scroller.Get());
}

int UiGradeRewardPopup::GetNumberOfCells(engine::ListView&) { return static_cast<int>(_listSorted.size()); }

float UiGradeRewardPopup::GetCellViewSize(engine::ListView&, int)
{
    return _cellViewPrefab ? _cellViewPrefab->GetSize() : kDefaultRowHeight;
}

engine::ListCellView* UiGradeRewardPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    auto* row =
        _cellViewPrefab ? dynamic_cast<UiAccountGradeRewardCellView*>(list.GetCellView(_cellViewPrefab)) : nullptr;
    if (row && dataIndex >= 0 && dataIndex < static_cast<int>(_listSorted.size()))
        row->RefreshUi(_listSorted[static_cast<std::size_t>(dataIndex)]);
    return row;
}

void UiGradeRewardPopup::OnDestroy()
{
    // Ends the subscriptions before the base class tears down the popup.
    Unsubscribe();
    UiPopupDatabased<GradeChallengeSystem>::OnDestroy();
}

} // namespace korvane
