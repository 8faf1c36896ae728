/*
 * Answers a list view's questions about count, size and cell from a RewardList, so a data source
 * can forward its overrides here. ReloadRewardList sets off the reload, and RewardListCellView
 * then draws each entry through the reward cell on the recycled view's object.
 */
#include "game/screens/lobby/level_reward/ui_reward_list_cell.h"

#include "engine/core/game_object.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/build/ui_node.h"

namespace korvane {

reward_views::UiRewardCell* UiRewardListCell::Cell() const
{
    return GetGameObject()->GetComponent<reward_views::UiRewardCell>();
}

float UiRewardListCell::Size(engine::EListDirection direction) const
{
    const reward_views::UiRewardCell* cell = Cell();
    // A horizontal list runs along the width (axis 1), a vertical one along the height.
    return cell ? cell->GetSize(direction == engine::EListDirection::HORIZONTAL ? 1 : 0) : 0.0f;
}

ui::Node RewardListCellNode(std::string name)
{
    return reward_views::RewardCellNode(std::move(name), false).With<UiRewardListCell>();
}

int RewardListCount(const RewardList* rewards) { return rewards ? static_cast<int>(rewards->size()) : 0; }

float RewardListCellSize(const UiRewardListCell* prefab, engine::EListDirection direction)
{
    return prefab ? prefab->Size(direction) : 0.0f;
}

engine::ListCellView* RewardListCellView(engine::ListView& list, UiRewardListCell* prefab, const RewardList* rewards,
                                         int dataIndex)
{
    auto* view = prefab ? dynamic_cast<UiRewardListCell*>(list.GetCellView(prefab)) : nullptr;
    // A bad index or absent list returns the view undrawn; a missing template returns null.
    if (!view || !rewards || dataIndex < 0 || dataIndex >= static_cast<int>(rewards->size()))
        return view;
    const auto& reward = (*rewards)[static_cast<std::size_t>(dataIndex)];
    reward_views::UiRewardCell* cell = view->Cell();
    // A null entry still resets the panel, because a recycled view may be showing an earlier
    // reward.
    if (cell && reward)
        cell->RefreshUi(*reward);
    else if (cell)
        cell->RefreshPanel(nullptr);
    return view;
}

void ReloadRewardList(engine::ListView& list)
{
    list.ReloadData();
    // Read after the reload, since the scrollable length depends on the new cells. A remainder of
    // 0.3 leaves dragging off; 12 turns it on.
    if (engine::ScrollRect* scroll = list.GetScrollRect())
        scroll->SetEnabled(list.ScrollSize() > 0.5f);
}

} // namespace korvane
