#pragma once
// The views of what the player receives, shared by every screen that lists rewards:
//
//   UiRewardCell         the pooled cell of one reward: "x" and the amount, the bonus mark while the
//                        reward is a bonus, and the one panel that draws the reward's item type (a
//                        type without a panel shows its amount alone). It pops in from half size
//                        with an elastic overshoot whenever it becomes active.
//   UiRewardPanelCurrency / UiRewardPanelDice
//                        the item's icon; the dice's icon with its rank and the rank experience it
//                        brings. A reward of another class draws nothing (a debug error only).
//   UiRewardSimpleGroup  a row of simple cells, one per reward, from their pool.
//
// The full cell (kFullCell) and the simple cell (kSimpleCell) are two templates of the same class.
// The kit below the screens keeps its own key-and-amount cell for its reward popup; these live in
// their own namespace beside it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/tween/tween.h"
#include "game/progression/rewards/reward_container.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class GameObject;
class Image;
} // namespace engine

namespace korvane {

namespace ui {
class Node;
} // namespace ui

class DiceClass;
class UiIconDice;

namespace widget_address {
inline constexpr std::string_view kRewardFullCell = "UiPrefab/uireward_full_cell.prefab";
inline constexpr std::string_view kRewardSimpleCell = "UiPrefab/uireward_simple_cell.prefab";
} // namespace widget_address

namespace reward_views {

class UiRewardPanel : public UiComponent {
public:
    virtual EItemType GetRewardType() const { return EItemType::NONE; }
    virtual void RefreshUi(const RewardContainer& reward) { (void)reward; }
};

class UiRewardPanelCurrency final : public UiRewardPanel {
public:
    engine::Ref<engine::Image> IconCurrency;

    EItemType GetRewardType() const override { return EItemType::CURRENCY; }
    void RefreshUi(const RewardContainer& reward) override;
};

class UiRewardPanelDice final : public UiRewardPanel {
public:
    UiRewardPanelDice();
    ~UiRewardPanelDice() override;

    engine::Ref<UiIconDice> iconDice;
    engine::Ref<engine::GameObject> goRankExp; // optional
    engine::Ref<UiText> txtRank;
    engine::Ref<UiText> txtRankExp;

    EItemType GetRewardType() const override { return EItemType::DICE; }
    void RefreshUi(const RewardContainer& reward) override;

protected:
    void OnDestroy() override;

private:
    // The dice the icon shows, made from the reward's drawn dice.
    std::unique_ptr<DiceClass> _shown;
};

class UiRewardCell final : public UiComponent, public IPoolObject {
public:
    static constexpr float kTweenStartScale = 0.5f;

    engine::Ref<UiText> TxtValue;
    engine::Ref<engine::GameObject> PanelBody;
    std::vector<engine::Ref<UiRewardPanel>> RewardPanels;
    engine::Ref<engine::GameObject> goBonus; // optional
    bool ActiveTween = true;
    engine::Vector3 TweenScaleMax{1.2f, 1.2f, 1.2f};
    float TweenTime = 0.35f;

    void RefreshUi(const RewardContainer& reward);
    // Shows the panel of the reward's type and hides the others; none hides every panel.
    void RefreshPanel(const RewardContainer* reward);
    // The width for an axis other than 0, else the height.
    float GetSize(int axis) const;

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Tween _tween;
};

class UiRewardSimpleGroup final : public UiComponent {
public:
    void RefreshUi(const RewardList& rewards);
    void Clear();
    const std::vector<engine::Ref<UiRewardCell>>& Cells() const { return _uiRewards; }

protected:
    void OnDestroy() override;

private:
    std::vector<engine::Ref<UiRewardCell>> _uiRewards;
};

// A reward cell as a node of a screen template; the full cell carries the dice panel's rank.
ui::Node RewardCellNode(std::string name, bool full);

} // namespace reward_views

void RegisterRewardViewTemplates(engine::AssetStore& store);

} // namespace korvane
