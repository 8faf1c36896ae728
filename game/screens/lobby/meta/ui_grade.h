#pragma once
// The grade screens: the list of grade challenges with their stages, and the one-time grade
// rewards with a claim-all.
//
//   UiGradeChallengePopup       one row per grade challenge; it opens on the active challenge and
//                               redraws its rows whenever the system reports a cleared stage.
//   UiGradeChallengeCellView    one challenge: its sub-stages in order in the leading stage views
//                               (views without a sub-stage are hidden) and the final stage in the
//                               last view.
//   UiGradeChallengeSubStage    a sub-stage: its first reward, the clear mark, the start button
//                               while it is the playable stage.
//   UiGradeChallengeFinalStage  the grade stage: its picture, the grade it promotes to and the start
//                               button, "lk_challenge" until cleared, then "lk_complete".
//   UiGradeRewardPopup          one row per grade below MAX, opening two rows above the first grade
//                               not yet cleared; claim-all takes every cleared, unclaimed reward and
//                               shows them merged by item.
//   UiAccountGradeRewardCellView  one grade's reward: its icon, the grade it is for, its rewards,
//                               faded once received, highlighted at the player's grade; a touch
//                               claims it.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/progression/rewards/reward_container.h"
#include "game/screens/widgets/ui_titled_list.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class GameObject;
} // namespace engine

namespace korvane {

namespace reward_views {
class UiRewardSimpleGroup;
} // namespace reward_views

namespace grade_address {
inline constexpr std::string_view kChallengeCell = "UiPrefab/Contents/GradeBattle/ui_grade_challenge_cell.prefab";
inline constexpr std::string_view kRewardCell = "UiPrefab/ui_grade_reward_cell.prefab";
} // namespace grade_address

// The rows of the reward list: every challenge whose promotion is not to MAX, in system order.
std::vector<GradeChallenge*> GradeRewardRows(const GradeChallengeSystem& system);
// The row the reward list opens on: two above the first grade not cleared (the last row's when
// every grade is), never above the first; 0 for an empty list.
int GradeRewardJumpIndex(const std::vector<GradeChallenge*>& rows);
// Claims every cleared, unclaimed reward in order and answers what they gave, merged by item.
RewardList ReceiveAllGradeRewards(const GradeChallengeSystem& system);

class UiGradeChallengeStage : public UiComponent {
public:
    engine::Ref<UiButton> BtnChallenge;
    float InactiveAlpha = 0.7f;

    virtual void RefreshUi(GradeChallengeStage* stage) = 0;
    virtual void SetActive(bool active);
    virtual void SetClear(bool clear) = 0;

    GradeChallengeStage* BoundStage() const { return _stage; }
    void OnClickChallenge();

protected:
    void Awake() override;
    // The start button while the stage is playable, and the alpha of the whole view.
    void RefreshPlayable();
    void NameButton();

    std::vector<engine::Ref<engine::CanvasGroup>> cgs;
    GradeChallengeStage* _stage = nullptr;
};

class UiGradeChallengeSubStage final : public UiGradeChallengeStage {
public:
    engine::Ref<engine::GameObject> PanelReward;
    engine::Ref<engine::GameObject> PanelClear;
    engine::Ref<engine::Image> ImgRewardIcon;
    engine::Ref<UiText> TxtRewardValue;
    engine::Ref<UiText> TxtBtnDisable;
    engine::Ref<UiText> TxtBtnClear;

    void RefreshUi(GradeChallengeStage* stage) override;
    void SetClear(bool clear) override;
};

class UiGradeChallengeFinalStage final : public UiGradeChallengeStage {
public:
    engine::Ref<engine::Image> ImgStage;
    engine::Ref<engine::Image> IconGrade;
    engine::Ref<UiText> TxtGrade;
    engine::Ref<UiText> TxtDisable;
    engine::Ref<engine::RectTransform> RtLock;

    void RefreshUi(GradeChallengeStage* stage) override;
    void SetClear(bool clear) override;
};

class UiGradeChallengeCellView final : public UiCellView {
public:
    // The sub-stage views, then the final stage's view.
    std::vector<engine::Ref<UiGradeChallengeStage>> Stages;

    void RefreshUi(GradeChallenge* challenge);
    GradeChallenge* Challenge() const { return _challenge; }
    float GetSize() const;

    void OnAwakeInit() override {}
    void Dispose() override {}

private:
    GradeChallenge* _challenge = nullptr;
};

class UiGradeChallengePopup final : public UiPopupDatabased<GradeChallengeSystem>, public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> Scroller;
    UiGradeChallengeCellView* _cellViewPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override {}
    void PurgeCurrentData() override { _updated.Disconnect(); }

    void OnDataUpdated();
    void OnClickBackBtn() { OnClickBack(); }
    std::vector<UiGradeChallengeCellView*> Rows() const;
    int JumpedTo() const { return _jumpedTo; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnDestroy() override;

private:
    engine::ScopedConnection _updated;
    int _jumpedTo = -1;
};

class UiAccountGradeRewardCellView final : public UiRewardRowView {
public:
    engine::Ref<engine::Image> iconGrade;
    engine::Ref<UiText> TxtRequireValue;
    engine::Ref<reward_views::UiRewardSimpleGroup> Rewards;

    void RefreshUi(GradeChallenge* challenge);
    void OnPointerClick();
    GradeChallenge* Challenge() const { return _challenge; }

    void Dispose() override { _updated.Disconnect(); }

private:
    void InternalRefresh();

    GradeChallenge* _challenge = nullptr;
    engine::ScopedConnection _updated;
};

class UiGradeRewardPopup final : public UiPopupDatabased<GradeChallengeSystem>, public engine::IListViewDataSource {
public:
    engine::Ref<engine::ListView> Scroller;
    engine::Ref<UiButton> btnReceiveAll;
    UiAccountGradeRewardCellView* _cellViewPrefab = nullptr;

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override { Unsubscribe(); }
    void PurgeCurrentData() override { Unsubscribe(); }

    void OnBtnGetAllClicked();
    void OnClickBackBtn() { OnClickBack(); }
    const std::vector<GradeChallenge*>& ListSorted() const { return _listSorted; }
    std::vector<UiAccountGradeRewardCellView*> Rows() const;
    int JumpedTo() const { return _jumpedTo; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

protected:
    void OnDestroy() override;

private:
    void Subscribe();
    void Unsubscribe() { _connections.clear(); }
    void Rebuild();
    void OnChallengeRewardUpdated();

    std::vector<GradeChallenge*> _listSorted;
    std::vector<engine::ScopedConnection> _connections;
    bool _claimingAll = false;
    int _jumpedTo = -1;
};

void RegisterGradeTemplates(engine::AssetStore& store);

} // namespace korvane
