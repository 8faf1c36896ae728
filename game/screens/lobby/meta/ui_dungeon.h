#pragma once
// The dungeon popup and the sweep.
//
//   UiDungeonPopup           a card per dungeon of the system, a separator between two cards; the
//                            cards are made at every show and destroyed at every hide.
//   UiDungeonCellView        one dungeon: lock cover and condition, the stage in view ("name-n")
//                            with its rewards, tickets, the refill countdown while no ticket or
//                            purchase is left, arrows, start and sweep. The stage in view starts at
//                            the next stage to play, or at the last stage once every one is clear.
//   UiDungeonChargePurchase  the paid refill offer shown when a start or sweep finds no ticket; with
//                            no purchase left it says so and hides itself after ShowDur seconds.
//   UiSweepPopup             the rewards of the highest cleared stage once per ticket; the sweep
//                            counts the tickets again when it is pressed, so a refill or purchase
//                            made while the popup was open is paid in full.

#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "game/core/results/e_result.h"
#include "game/progression/dungeons/dungeon.h"
#include "game/progression/dungeons/dungeon_system.h"
#include "game/progression/rewards/reward_container.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace korvane {

class Localizer;
class UiCurrencyCost;

namespace reward_views {
class UiRewardSimpleGroup;
} // namespace reward_views

namespace dungeon_address {
inline constexpr std::string_view kPopup = "UiPrefab/Contents/Dungeon/dungeon_popup.prefab";
inline constexpr std::string_view kCellView = "UiPrefab/Contents/Dungeon/ui_dungeon_cellview.prefab";
inline constexpr std::string_view kSeparator = "UiPrefab/Contents/Dungeon/ui_dungeon_seperator.prefab";
inline constexpr std::string_view kSweepPopup = "UiPrefab/Contents/Dungeon/ui_dungeon_popup_sweep.prefab";
} // namespace dungeon_address

class UiDungeonChargePurchase : public UiComponent {
public:
    engine::Ref<Localizer> localPurchaseInfo;
    engine::Ref<Localizer> localRemainPurchase;
    engine::Ref<UiButton> btnPurchase;
    engine::Ref<UiCurrencyCost> currencyCost;
    engine::Ref<engine::GameObject> goBtnPanel;
    float ShowDur = 2.0f;
    bool ShowCurrencyStock = false;

    void RefreshUi(Dungeon* dungeon, std::function<void(EResult)> callBack);
    void SetActivate(bool show);
    // The panel sits at the owner's x, one owner height up.
    void RefreshPosition(const engine::RectTransform* owner);
    void OnClickPurchase();

protected:
    void Update() override;

private:
    void InternalRefresh();

    Dungeon* _dungeon = nullptr;
    std::function<void(EResult)> _callBack;
    float _hideIn = -1.0f; // seconds of game time to the auto-hide; below 0: none running
};

class UiDungeonCellView : public UiComponent, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> rtBtnGroup;
    engine::Ref<engine::GameObject> goDisable;
    engine::Ref<reward_views::UiRewardSimpleGroup> rtGroupReward;
    engine::Ref<engine::Image> imgDungeon;
    engine::Ref<UiText> txtDungeonName;
    engine::Ref<UiText> txtUnlockCondition;
    engine::Ref<UiText> txtRemainTicket;
    engine::Ref<UiText> txtTimer;
    engine::Ref<UiButton> btnLeftArrow;
    engine::Ref<UiButton> btnRightArrow;
    engine::Ref<UiButton> btnSweep;
    engine::Ref<UiButton> btnChallenge;
    engine::Ref<UiDungeonChargePurchase> uiChargePurchase;
    engine::Ref<engine::GameObject> goTimer;

    void RefreshUi(Dungeon* dungeon);
    void Clear();
    int IndexStage() const { return _indexStage; }

    void OnClickLeft();
    void OnClickRight();
    void OnClickChallenge();
    void OnClickSweep();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override { Clear(); }
    void OnDestroy() override { Clear(); }

private:
    void InternalRefresh();
    void RefreshLock();
    void ShowError(EResult result);

    Dungeon* _dungeon = nullptr;
    int _indexStage = 0;
    engine::ScopedConnection _updated;
    engine::ScopedConnection _activated;
};

class UiDungeonPopup : public UiPopupDatabased<DungeonSystem> {
public:
    engine::Ref<engine::RectTransform> content;

    const std::vector<engine::Ref<UiDungeonCellView>>& Cards() const { return _cellView; }
    std::size_t SeparatorCount() const { return _seperators.size(); }

    void OnAwakeInit() override {}
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override { Clear(); }
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}

private:
    std::vector<engine::Ref<UiDungeonCellView>> _cellView;
    std::vector<engine::Ref<engine::GameObject>> _seperators;
};

class UiSweepPopup : public UiPopupDatabased<Dungeon> {
public:
    engine::Ref<Localizer> localTicketState;
    engine::Ref<Localizer> localStageProgress;
    engine::Ref<reward_views::UiRewardSimpleGroup> rewardGroup;

    const RewardList& SweepRewards() const { return _sweepRewards; }

    void OnAwakeInit() override { _sweepRewards.clear(); }
    EPopupLayer Layer() const override { return EPopupLayer::FLOATING; }
    void ReloadData() override {}
    void RefreshUi() override;
    void Clear() override {}
    void PurgeCurrentData() override {}
    void OnClickSweep();

private:
    // The rewards of the highest cleared stage, once per ticket held now.
    void ComputeRewards();

    std::shared_ptr<Stage> _targetStage;
    RewardList _sweepRewards;
};

void RegisterDungeonTemplates(engine::AssetStore& store);

} // namespace korvane
