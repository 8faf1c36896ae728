#pragma once
// The account-level reward popup: one row per account level that carries rewards, the row of the
// player's level marked, a row claimed by touching it, every claimable row by the claim-all button.
//
//   UiAccountLevelRewardCellView  one level's row: the level, its rewards, faded once claimed.
//   UiAccountLevelRewardPopup     the popup over the player's account-level reward system.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/progression/account_rewards/account_level_reward.h"
#include "game/progression/account_rewards/account_level_reward_system.h"
#include "game/screens/lobby/level_reward/ui_reward_list_cell.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/screens/widgets/ui_titled_list.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace level_reward_address {
inline constexpr std::string_view kCell = "UiPrefab/ui_level_reward_cell.prefab";
inline constexpr std::string_view kRewardCell = "UiPrefab/ui_level_reward_item_cell.prefab";
} // namespace level_reward_address

// The row the list jumps to at a level: the row before the first one of that level (the last
// row's when none is of that level), never before the first; -1 (no jump) below level 2.
int LevelRewardJumpIndex(const std::vector<std::unique_ptr<AccountLevelReward>>& rewards, int level);
// Claims every claimable reward in list order and answers what they gave.
RewardList ReceiveAllLevelRewards(const std::vector<std::unique_ptr<AccountLevelReward>>& rewards);

class UiAccountLevelRewardCellView final : public UiRewardRowView, public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> Scroller; // the row's rewards, one cell each
    engine::Ref<UiText> TxtLevel;
    UiRewardListCell* CellRefer = nullptr;

    void RefreshUi(AccountLevelReward* reward);
    void OnPointerClick();
    AccountLevelReward* Reward() const { return _reward; }

    void Dispose() override {}

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    AccountLevelReward* _reward = nullptr;
};

class UiAccountLevelRewardPopup final : public UiPopupDatabased<AccountLevelRewardSystem>,
                                        public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> Scroller;
    engine::Ref<UiButton> btnReceiveAll;
    UiAccountLevelRewardCellView* _cellViewPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override { Unsubscribe(); }
    void PurgeCurrentData() override { Unsubscribe(); }

    void OnBtnGetAllClicked();
    // The rows on screen.
    std::vector<UiAccountLevelRewardCellView*> Rows() const;
    // How many times the rows were redrawn (a claim-all redraws them once).
    int Redraws() const { return _redraws; }
    int JumpedTo() const { return _jumpedTo; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe() { _connections.clear(); }
    void RedrawRows();
    void ScrollerJumpTo();
    void OnRewardUpdated();

    std::vector<engine::ScopedConnection> _connections;
    bool _claimingAll = false;
    int _redraws = 0;
    int _jumpedTo = -1;
};

} // namespace korvane
