#pragma once
// A reward cell as a cell of a recycling list view, for the lists of rewards inside a row or a
// popup (the account-level rows, the mail rows, a mail's contents): the list recycles the view,
// the reward cell on the same object draws the reward.

#include <string>

#include "engine/ui/list_view/list_cell_view.h"
#include "engine/ui/list_view/list_view.h"
#include "game/progression/rewards/reward_container.h"
#include "game/screens/widgets/ui_reward_views.h"

namespace korvane {

namespace ui {
class Node;
} // namespace ui

class UiRewardListCell final : public engine::ListCellView {
public:
    reward_views::UiRewardCell* Cell() const;
    // The cell's length along a list of the direction.
    float Size(engine::EListDirection direction) const;
};

// The simple reward cell's look, as a list cell.
ui::Node RewardListCellNode(std::string name);

// The data source's answers for a list of rewards copied from the template.
int RewardListCount(const RewardList* rewards);
float RewardListCellSize(const UiRewardListCell* prefab, engine::EListDirection direction);
engine::ListCellView* RewardListCellView(engine::ListView& list, UiRewardListCell* prefab, const RewardList* rewards,
                                         int dataIndex);
// Reloads a list of rewards inside a scrolling row or popup. The list takes drags only while its
// cells overflow it, so that a drag over rewards that fit moves the list around it.
void ReloadRewardList(engine::ListView& list);

} // namespace korvane
