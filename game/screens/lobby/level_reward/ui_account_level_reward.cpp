/*
 * Shows the account's level rewards as rows and claims them one at a time or all together. The
 * popup feeds the outer list and each row feeds its own inner list, so a reload runs from the
 * popup's GetCellView through the row's RefreshUi to the row's reward cells. Claims go through
 * TryReceive, and a reward's onUpdated signal comes back to the popup, which redraws the rows and
 * refreshes the button and scroll position. A claim-all silences that return path while it loops,
 * then redraws once itself.
 */
#include "game/screens/lobby/level_reward/ui_account_level_reward.h"

#include <algorithm>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/rect_transform.h"
#include "game/player/korvane_player.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

constexpr float kClaimedAlpha = 0.4f;

} // namespace

// With rows for levels 2, 3 and 5, level 3 matches index 1 and gives 0, while level 4 matches
// nothing, starts from the last index 2 and gives 1.
int LevelRewardJumpIndex(const std::vector<std::unique_ptr<AccountLevelReward>>& rewards, int level)
{
    if (level < 2)
        return -1;
    int index = rewards.empty() ? 0 : static_cast<int>(rewards.size()) - 1;
    for (std::size_t i = 0; i < rewards.size(); ++i)
        if (rewards[i]->RequireLevel == level) {
            index = static_cast<int>(i);
            break;
        }
    // The clamp covers a match on the first row and also an empty list, where 0 - 1 would
    // otherwise read as "no jump".
    return std::max(0, index - 1);
}

RewardList ReceiveAllLevelRewards(const std::vector<std::unique_ptr<AccountLevelReward>>& rewards)
{
    RewardList all;
    for (const auto& reward : rewards) {
        // Copied before the claim, so the answer holds what the reward contained beforehand,
        // whatever TryReceive changes.
        const RewardList contents = reward->Contents;
        if (reward->TryReceive())
            all.insert(all.end(), contents.begin(), contents.end());
    }
    return all;
}

// ---- UiAccountLevelRewardCellView ----

void UiAccountLevelRewardCellView::RefreshUi(AccountLevelReward* reward)
{
    _reward = reward;
    // The dot and the inner list are updated even for a null reward: the row is recycled, and a
    // count of zero clears the cells of the reward it showed before.
    if (RedDotBehaviour* dot = RedDot.Get())
        dot->Initialize(reward);
    if (engine::ListView* list = Scroller.Get()) {
        list->SetDataSource(this);
        ReloadRewardList(*list);
    }
    if (!reward)
        return;
    GetGameObject()->SetName("levelReward_" + std::to_string(reward->RequireLevel));
    if (UiText* level = TxtLevel.Get())
        level->Set(std::to_string(reward->RequireLevel));
    // Both alphas are written, since a recycled row may still be faded from a claimed reward.
    if (engine::CanvasGroup* panel = PanelMain.Get())
        panel->SetAlpha(reward->IsRewarded ? kClaimedAlpha : 1.0f);
    if (engine::Image* highlight = ImgHighLight.Get())
        highlight->GetGameObject()->SetActive(reward->PendingLevel);
}

int UiAccountLevelRewardCellView::GetNumberOfCells(engine::ListView&)
{
    return RewardListCount(_reward ? &_reward->Contents : nullptr);
}

float UiAccountLevelRewardCellView::GetCellViewSize(engine::ListView& list, int)
{
    return RewardListCellSize(CellRefer, list.Direction());
}

engine::ListCellView* UiAccountLevelRewardCellView::GetCellView(engine::ListView& list, int dataIndex, int)
{
    return RewardListCellView(list, CellRefer, _reward ? &_reward->Contents : nullptr, dataIndex);
}

void UiAccountLevelRewardCellView::OnPointerClick()
{
    if (!_reward)
        return;
    // A successful claim can signal onUpdated, and the popup's redraw may then bind this row to
    // another reward. The copy keeps the rewards shown those of the row that was touched.
    const RewardList contents = _reward->Contents;
    if (_reward->TryReceive())
        ShowRewards(contents);
}

// ---- UiAccountLevelRewardPopup ----

void UiAccountLevelRewardPopup::OnAwakeInit()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
}

void UiAccountLevelRewardPopup::ReloadData()
{
    // Connects to the rewards of the current data; Subscribe drops the earlier connections first,
    // so none is doubled.
    Subscribe();
    ++_redraws;
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(0.0f);
}

void UiAccountLevelRewardPopup::RefreshUi()
{
    // A hide ends the subscriptions; every showing takes them again, once.
    if (_connections.empty())
        Subscribe();
    // One valid, unclaimed reward is enough to activate the button; without data it is inactive.
    if (UiButton* all = btnReceiveAll.Get()) {
        bool claimable = false;
        if (m_data)
            for (const auto& reward : m_data->Rewards())
                claimable = claimable || (reward->RewardValid && !reward->IsRewarded);
        all->SetActivate(claimable);
    }
    ScrollerJumpTo();
}

void UiAccountLevelRewardPopup::Subscribe()
{
    Unsubscribe();
    if (!m_data)
        return;
    for (const auto& reward : m_data->Rewards())
        _connections.emplace_back(reward->onUpdated.Connect(engine::BindLive(
            this, [](UiAccountLevelRewardPopup& popup, AccountLevelReward&) { popup.OnRewardUpdated(); })));
}

void UiAccountLevelRewardPopup::OnRewardUpdated()
{
    // OnBtnGetAllClicked does the redraw after its loop, so claiming five rewards costs one redraw
    // instead of up to five.
    if (_claimingAll)
        return;
    RedrawRows();
    RefreshUi();
}

void UiAccountLevelRewardPopup::RedrawRows()
{
    ++_redraws;
    // Reloads at the present scroll position, whereas ReloadData goes back to the start.
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(list->NormalizedScrollPosition());
}

std::vector<UiAccountLevelRewardCellView*> UiAccountLevelRewardPopup::Rows() const
{
    return ListRows<UiAccountLevelRewardCellView>(Scroller.Get());
}

void UiAccountLevelRewardPopup::ScrollerJumpTo()
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (!m_data || !player)
        return;
    const int index = LevelRewardJumpIndex(m_data->Rewards(), player->Level().Value());
    if (index < 0)
        return;
    _jumpedTo = index;
    if (engine::ListView* list = Scroller.Get())
        list->JumpToDataIndex(index, 0.0f, 0.0f, true, engine::ListView::kDefaultJumpEase,
                              engine::ListView::kDefaultJumpSeconds);
}

int UiAccountLevelRewardPopup::GetNumberOfCells(engine::ListView&)
{
    return m_data ? static_cast<int>(m_data->Rewards().size()) : 0;
}

float UiAccountLevelRewardPopup::GetCellViewSize(engine::ListView&, int)
{
    return _cellViewPrefab ? _cellViewPrefab->GetSize() : 208.0f;
}

engine::ListCellView* UiAccountLevelRewardPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    auto* row =
        _cellViewPrefab ? dynamic_cast<UiAccountLevelRewardCellView*>(list.GetCellView(_cellViewPrefab)) : nullptr;
    // An index outside the data returns the row without binding it.
    if (row && m_data && dataIndex >= 0 && dataIndex < static_cast<int>(m_data->Rewards().size()))
        row->RefreshUi(m_data->Rewards()[static_cast<std::size_t>(dataIndex)].get());
    return row;
}

void UiAccountLevelRewardPopup::OnBtnGetAllClicked()
{
    if (!m_data)
        return;
    // The flag must be up before the first TryReceive and down before RefreshUi, or single updates
    // would redraw in mid-loop or later ones would be ignored.
    _claimingAll = true;
    const RewardList all = ReceiveAllLevelRewards(m_data->Rewards());
    _claimingAll = false;
    if (all.empty())
        return;
    RedrawRows();
    RefreshUi();
    RewardList stacked;
    // The popup of gains is given the entries merged by Stacking, not one entry per claimed row.
    for (const auto& [key, reward] : RewardContainer::Stacking(all))
        stacked.push_back(reward);
    ShowRewards(stacked);
}

void UiAccountLevelRewardPopup::OnDestroy()
{
    // Connections go first, so no reward signal reaches the popup while its base is torn down.
    Unsubscribe();
    UiPopupDatabased<AccountLevelRewardSystem>::OnDestroy();
}

} // namespace korvane
