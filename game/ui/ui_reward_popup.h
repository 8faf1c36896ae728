#pragma once
// UiRewardPopup: the shared list of received rewards (TOAST layer, shown not modal). It reveals
// one pooled reward cell after another, rewardDelay (0.1 s of game time) apart, the first at
// once; every cell goes back to its pool when the list is redrawn or the popup is hidden.
// UiRewardCell is the pooled cell at kCellAddress; this one shows a reward's item key and amount.

#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "game/core/interfaces/i_reward_info.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class ScrollRect;
} // namespace engine

namespace korvane {

class UiRewardCell : public UiComponent {
public:
    engine::Ref<UiText> txtKey;
    engine::Ref<UiText> txtValue;

    void RefreshUi(const IRewardInfo& reward);

    void CollectReferences(References& out) const override;
};

class UiRewardPopup : public UiPopupDatabased<RewardInfoList> {
public:
    static constexpr std::string_view kCellAddress = "UiPrefab/uireward_cell.prefab";

    engine::Ref<engine::ScrollRect> Scroll;
    float rewardDelay = 0.1f;

    EPopupLayer Layer() const override { return EPopupLayer::TOAST; }
    void ReloadData() override { StopAllRoutines(); }
    void RefreshUi() override;
    void Clear() override { StopAllRoutines(); }
    void PurgeCurrentData() override {}

    const std::vector<engine::Ref<UiRewardCell>>& Cells() const { return m_uiRewardCells; }

    void CollectReferences(References& out) const override;

protected:
    void OnDisable() override { ReleaseCells(); }

private:
    engine::Routine IntervalReward();
    void ReleaseCells();

    std::vector<engine::Ref<UiRewardCell>> m_uiRewardCells;
};

} // namespace korvane
