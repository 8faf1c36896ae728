#pragma once
// The chapter screens: the chapter header widget (also on the home tab) and the chapter popup, on
// which the player browses the chapters, sees the selected chapter's stages three to a row, starts
// the pending stage (or a cleared and rewarded REPEAT stage) and collects a cleared stage's reward.
//
//   UiChapter            poster, name, description, pending stage, lock and its condition, the
//                        arrows (inactive at the list's ends) and the chapter's red dot; raises
//                        onChapterSelected whenever it shows a chapter;
//   UiChapterPopup       the header and a recycling list of stage rows over the ChapterSystem;
//   UiChapterStageGroup  one row of the list, its cells taken from the object pool;
//   UiChapterStageCell   one stage: number, first reward (hidden for a stage without rewards), the
//                        rewarded mark or the repeat look with its boost values, and the red dot; a
//                        tap starts the stage (at most once) or collects its reward.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/services/assets/i_pool_object.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_popup_databased.h"

#include "game/progression/chapters/chapter_system.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class ListView;
} // namespace engine

namespace korvane {

class Chapter;
class ChapterSystem;
class Localizer;
class Stage;

class UiChapter : public UiComponent {
public:
    engine::Ref<engine::Image> imgPoster;
    engine::Ref<Localizer> localChapterName;
    engine::Ref<Localizer> localChapterDesc;
    engine::Ref<Localizer> localStageName;
    engine::Ref<Localizer> localLockDesc;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<RedDotBehaviour> ChapterRedDot;
    engine::Ref<UiButton> btnChapterLeft;
    engine::Ref<UiButton> btnChapterRight;
    engine::Signal<Chapter*> onChapterSelected;

    Chapter* TargetChapter() const { return _target; }
    ChapterSystem* System() const { return _sys; }

    void RefreshUi(ChapterSystem* chapterSystem);
    void UpdateChapterSelected(Chapter* chapter);
    void OnClickChapterLeft();
    void OnClickChapterRight();
    void OnChapterUpdated(Chapter& chapter);

protected:
    void OnDestroy() override;

private:
    void InternalRefresh();

    Chapter* _target = nullptr;
    ChapterSystem* _sys = nullptr;
    engine::ScopedConnection _updated;
};

class UiChapterStageCell : public UiComponent, public IPoolObject, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Image> iconReward;
    engine::Ref<UiText> txtRewardValue;
    engine::Ref<UiText> txtStageNum;
    engine::Ref<UiText> txtNormalBoost;
    engine::Ref<UiText> txtBossBoost;
    engine::Ref<RedDotBehaviour> redDot;
    engine::Ref<engine::GameObject> goRewarded;
    engine::Ref<engine::GameObject> goDefault;
    engine::Ref<engine::GameObject> goRepeat;
    engine::Ref<engine::CanvasGroup> cgPanel;

    void RefreshUi(Stage* stage);
    void RefreshRepeat() {}
    Stage* BoundStage() const { return _stage; }
    bool StartingStage() const { return _bStartingStage; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Forget();

    Stage* _stage = nullptr;
    bool _bStartingStage = false;
    engine::ScopedConnection _updated;
};

class UiChapterStageGroup : public UiCellView {
public:
    engine::Ref<engine::GameObject> layoutGroup;

    void RefreshUi(const std::vector<Stage*>& stages);
    const std::vector<engine::Ref<UiChapterStageCell>>& Cells() const { return _uiCells; }

    void OnAwakeInit() override {}
    void Dispose() override;

private:
    std::vector<engine::Ref<UiChapterStageCell>> _uiCells;
};

class UiChapterPopup : public UiPopupDatabased<ChapterSystem>, public engine::IListViewDataSource {
public:
    engine::Ref<UiChapter> uiChapter;
    engine::Ref<engine::ListView> Scroller;
    UiChapterStageGroup* _cellViewPrefab = nullptr;
    int numberOfCellsPerRow = 3;
    float _cellHeight = 172.0f;

    Chapter* ShownChapter() const { return _chapter; }

    void OnAwakeInit() override;
    EPopupLayer Layer() const override { return EPopupLayer::DEFAULT; }
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override {}
    void PurgeCurrentData() override { _chapter = nullptr; }
    void OnChapterSelected(Chapter* chapter);
    void OnClickBackBtn();
    // The row the list jumps to: the one after the last cleared stage's position.
    int RowToJumpTo() const;

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

private:
    void ScrollerJumpTo();

    Chapter* _chapter = nullptr;
    std::vector<Stage*> _groupData;
    engine::ScopedConnection _selected;
};

} // namespace korvane
