#pragma once
// The result popup of a stage: its heading (how the attempt ended), the defeat panel or the clear
// panel, and the buttons. The clear panel shows the clear-result panel of the stage's challenge
// type (the DEFAULT one for a type without its own):
//
//   UiClearResultChapter    the kill counts, the clear reward and, while the gold boost holds
//                           charge and the run paid a kill bonus, the boost's reward; the boost's
//                           spent, held and maximum charge; next, or replay for a repeat run.
//   UiClearResultChallenge  the challenge's progress and rewards; next while a stage follows.
//   UiClearResultDungeon    the floor cleared, the tickets left and the rewards; next unless no
//                           ticket nor refill remains; with refills left, continue offers one.
//   UiClearResultGrade      the final stage raises the grade and shows the grade reached; a
//                           sub-stage grants its step reward once, saves the grade challenges
//                           and shows the trial's progress and the reward (ui_grade_result.h).
//   UiClearResultDefault    the amount of the stage's first reward.
//
// Buttons: continue (after a clear, when the panel lets it go on) and retry / replay go through
// the next-stage cut scene; home leaves the stage for the lobby.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/battle/stage/stage_view.h"
#include "game/core/results/e_result.h"
#include "game/progression/stages/stage.h"
#include "game/screens/stage/ui_grade_result.h"
#include "game/screens/widgets/ui_reward_views.h"
#include "game/services/media/localizer.h"
#include "game/ui/kit/ui_gauges.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class HorizontalLayoutGroup;
} // namespace engine

namespace korvane {

class Dungeon;

class UiClearResult : public UiComponent {
public:
    virtual void RefreshUi(const StageResultData& data) = 0;
    virtual void ActiveShow(bool bShow) { GetGameObject()->SetActive(bShow); }
    // Whether continue may go on.
    virtual bool PreProcessContinue() { return true; }
};

class UiClearResultChapter : public UiClearResult {
public:
    engine::Ref<UiText> txtNormalKill;
    engine::Ref<UiText> txtBossKill;
    engine::Ref<UiText> txtBoostConsume;
    engine::Ref<UiText> txtBoostCharged;
    engine::Ref<UiText> txtBoostMax;
    engine::Ref<engine::GameObject> goNextBtn;
    engine::Ref<engine::GameObject> goReplayBtn;
    // The row of simple reward cells: the clear reward, then the boost's.
    engine::Ref<engine::HorizontalLayoutGroup> groupReward;

    void RefreshUi(const StageResultData& data) override;
    // Every reward cell back to its pool.
    void ClearUiRewards();
    const std::vector<engine::Ref<reward_views::UiRewardCell>>& RewardCells() const { return _uiRewards; }

protected:
    void OnDestroy() override { _uiRewards.clear(); }

private:
    void AddReward(const RewardContainer& reward);

    std::vector<engine::Ref<reward_views::UiRewardCell>> _uiRewards;
};

class UiClearResultChallenge : public UiClearResult {
public:
    engine::Ref<UiProgressStepped> progressStepped;
    engine::Ref<reward_views::UiRewardSimpleGroup> rewardGroup;
    engine::Ref<engine::GameObject> btnNext;

    void RefreshUi(const StageResultData& data) override;
};

// The ticket refill a dungeon offers on continue when its tickets ran out: its price and a buy
// button; the popup hears how the purchase went.
class UiResultDungeonRecharge : public UiComponent {
public:
    engine::Ref<UiText> txtPurchase;

    void RefreshUi(Dungeon* dungeon, std::function<void(EResult)> callback);
    void OnClickPurchase();

private:
    Dungeon* m_dungeon = nullptr;
    std::function<void(EResult)> m_callback;
};

class UiClearResultDungeon : public UiClearResult {
public:
    engine::Ref<Localizer> localTxtClear;
    engine::Ref<Localizer> localTxtRemainTicket;
    engine::Ref<reward_views::UiRewardSimpleGroup> RewardGroup;
    engine::Ref<engine::GameObject> btnNext;
    engine::Ref<UiResultDungeonRecharge> panelPurchase;

    void RefreshUi(const StageResultData& data) override;
    void ActiveShow(bool bShow) override;
    bool PreProcessContinue() override;
    void CallbackPurchase(EResult ret);
    Dungeon* ShownDungeon() const { return _dungeon; }

protected:
    void Awake() override;

private:
    Dungeon* _dungeon = nullptr;
};

class UiClearResultGrade : public UiClearResult {
public:
    engine::Ref<UiGradeSubStageResult> subStageResult;
    engine::Ref<UiGradeFinalStageResult> finalStageResult;

    void RefreshUi(const StageResultData& data) override;

protected:
    // T swaps which of the two views is shown.
    void Update() override;
};

class UiClearResultDefault : public UiClearResult {
public:
    engine::Ref<UiText> txtAmount;

    void RefreshUi(const StageResultData& data) override;
};

struct ClearResultByChallengeType {
    EChallengeType type = EChallengeType::DEFAULT;
    engine::Ref<UiClearResult> uiClearResult;
};

class UiResultPopup : public UiPopupDatabased<StageResultData> {
public:
    EPopupLayer Layer() const override { return EPopupLayer::SYSTEM; }
    void OnAwakeInit() override;
    void ReloadData() override {}
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override {}

    void OnContinueBtnClick();
    void OnRetryBtnClick();
    void OnReplayBtnClick();
    void OnHomeBtnClick();
    void HideAllUiClearResult();

    UiClearResult* ActiveResult() const { return _activeResult.Get(); }

    void CollectReferences(References& out) const override;

    // --- template values ---
    engine::Ref<UiText> txtResult;
    engine::Ref<engine::GameObject> ClearPanel;
    engine::Ref<engine::GameObject> DefeatPanel;
    // The defeat's line: how the attempt was lost.
    engine::Ref<UiText> txtDefeat;
    std::string DeathText = "The dice fell.";
    std::string TimeOverText = "Out of time.";
    engine::Ref<engine::GameObject> btnContinue;
    engine::Ref<engine::GameObject> btnRetry;
    engine::Ref<engine::GameObject> btnReplay;
    std::vector<ClearResultByChallengeType> uiClearResultList;

private:
    std::map<EChallengeType, engine::Ref<UiClearResult>> _clearResultDic;
    std::shared_ptr<Stage> _stageCleared;
    engine::Ref<UiClearResult> _activeResult;
};

} // namespace korvane
