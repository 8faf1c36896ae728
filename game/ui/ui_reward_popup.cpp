/*
 * Turns the popup's reward list into pooled cells that a routine adds to the scroll content over
 * time. A redraw returns the earlier cells and starts the routine afresh. Hiding the popup stops
 * the routine through Clear and returns the cells through OnDisable, with m_uiRewardCells
 * recording which ones must go back.
 */
#include "game/ui/ui_reward_popup.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/routine/waits.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

void UiRewardCell::RefreshUi(const IRewardInfo& reward)
{
    if (UiText* key = txtKey.Get())
        key->Set(reward.Key());
    if (UiText* value = txtValue.Get())
        value->Set(std::to_string(reward.Value()));
}

void UiRewardCell::CollectReferences(References& out) const
{
    out.emplace_back("txtKey", txtKey.Get());
    out.emplace_back("txtValue", txtValue.Get());
}

void UiRewardPopup::RefreshUi()
{
    ReleaseCells();
    // The earlier routine must end before the new one starts, or both would add cells to the same
    // list.
    StopAllRoutines();
    StartRoutine(IntervalReward());
}

engine::Routine UiRewardPopup::IntervalReward()
{
    // The routine walks its own copy, since Data may be replaced or dropped while it waits between
    // cells.
    const RewardInfoList rewards = Data() ? *Data() : RewardInfoList{};
    for (const std::shared_ptr<const IRewardInfo>& reward : rewards) {
        ResourceController* pools = ResourceController::instance();
        UiRewardCell* cell = pools ? pools->Get<UiRewardCell>(kCellAddress, nullptr, false) : nullptr;
        if (cell && reward) {
            cell->RefreshUi(*reward);
            engine::ScrollRect* scroll = Scroll.Get();
            if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr)
                cell->GetRectTransform()->SetParent(content->GetTransform(), false);
            m_uiRewardCells.emplace_back(cell);
        }
        // A skipped entry still costs its delay: with 0.1 the third entry comes about 0.2 s after
        // the first, even when the second was null.
        co_await engine::WaitForSeconds(rewardDelay);
    }
}

void UiRewardPopup::ReleaseCells()
{
    // The member is emptied first, so a call that re-enters here during a release finds no cell to
    // release twice.
    std::vector<engine::Ref<UiRewardCell>> cells;
    cells.swap(m_uiRewardCells);
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    for (const engine::Ref<UiRewardCell>& cell : cells)
        if (UiRewardCell* live = cell.Get()) {
            if (pools)
                pools->Release(live);
            else
                live->GetGameObject()->SetActive(false);
        }
}

void UiRewardPopup::CollectReferences(References& out) const { out.emplace_back("Scroll", Scroll.Get()); }

} // namespace korvane
