/*
 * Draws the player's chapters and stages and turns taps into chapter changes, stage starts and
 * reward collection. The popup passes its ChapterSystem to the header, which picks the chapter,
 * redraws itself and emits the choice; the popup listens, reloads its list, and each row fills
 * itself with pooled stage cells. The header and the cells also listen to the update signal of the
 * chapter or stage they show, so a data change redraws them without going through the popup.
 * Chapters and stages are held as raw pointers that the widgets do not own, and are let go on
 * destruction or on return to the pool.
 */
#include "game/screens/lobby/ui_chapter.h"

#include <cmath>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/rect_transform.h"
#include "game/online/network_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/chapters/chapter.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/stages/stage.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/services/scenes/scene_controller.h"
#include "game/tables/rows/row_chapter.h"
#include "game/tables/rows/row_item.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_text.h"

namespace korvane {

namespace {

// A float as its default text ("1", "1.5", "12").
std::string FloatText(float value)
{
    char text[32];
    // %g keeps six significant digits and drops trailing zeros, so 1.50 becomes "1.5" and 1234567
    // becomes "1.23457e+06". The buffer is ample for that.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// What a locked chapter's condition names: the stage's name for a stage to clear, else the value.
std::string LockValueText(const Vessa::RowChapter& row)
{
    // A stage key absent from the table falls through to the plain value, so the text still names
    // something.
    if (row.RequireCondition == ERequireCondition::CLEAR_STAGE_KEY)
        if (const Vessa::RowStage* stage = Vessa::Tables::Stage().Get(row.RequireValue))
            return LocalizeController::ToLocalize(stage->NameKey);
    return row.RequireValue;
}

void StartStage(Stage& stage, EStageContinueType continueType)
{
    SceneController* scenes = SceneController::instance();
    // The scene argument shares ownership of the stage, while callers hold only a reference. If no
    // shared_ptr owns the stage, lock gives null and nothing starts.
    std::shared_ptr<Stage> shared = stage.weak_from_this().lock();
    if (!scenes || !shared)
        return;
    scenes->OnGameStart(ESceneKey::INGAME,
                        std::make_shared<PlayStageSceneArgument>(EPlayType::STAGE, shared, continueType));
}

} // namespace

// --- UiChapter ---------------------------------------------------------------------------------------

void UiChapter::OnDestroy()
{
    _updated.Disconnect();
    _target = nullptr;
}

void UiChapter::RefreshUi(ChapterSystem* chapterSystem)
{
    // Stored before the chapter is shown, because InternalRefresh reads it to decide on the
    // arrows.
    _sys = chapterSystem;
    UpdateChapterSelected(chapterSystem ? chapterSystem->ChapterSelected : nullptr);
}

void UiChapter::UpdateChapterSelected(Chapter* chapter)
{
    // The old chapter is disconnected first, so its later updates no longer redraw a header that
    // shows another one.
    _updated.Disconnect();
    _target = chapter;
    if (chapter)
        _updated = chapter->onUpdated.Connect(
            engine::BindLive(this, [](UiChapter& widget, Chapter& updated) { widget.OnChapterUpdated(updated); }));
    InternalRefresh();
    // Emitted after the redraw, so a listener finds the header already on the new chapter. It
    // fires for an unchanged or null chapter as well, and listeners have to cope with both.
    onChapterSelected.Emit(_target);
}

void UiChapter::InternalRefresh()
{
    Chapter* chapter = _target;
    // With no chapter the header keeps its last look.
    if (!chapter)
        return;
    if (RedDotBehaviour* dot = ChapterRedDot.Get())
        dot->Initialize(chapter);
    if (engine::Image* poster = imgPoster.Get())
        poster->SetSprite(chapter->Row.ImgAddr);
    if (Localizer* name = localChapterName.Get())
        name->SetKey(chapter->ChapterNameKey());
    if (Localizer* desc = localChapterDesc.Get())
        desc->SetKey(chapter->ChapterDescKey());
    if (Localizer* stage = localStageName.Get())
        stage->SetArgs({engine::FormatArg(chapter->PendingStageNum())});
    // An empty list counts as both first and last, which turns both arrows off and avoids calling
    // front and back on an empty container. With three chapters, the first has only the right
    // arrow and the middle one has both.
    const bool any = _sys && !_sys->Chapters().empty();
    const bool first = !any || _sys->Chapters().front().get() == chapter;
    const bool last = !any || _sys->Chapters().back().get() == chapter;
    if (UiButton* left = btnChapterLeft.Get())
        left->SetActivate(!first);
    if (UiButton* right = btnChapterRight.Get())
        right->SetActivate(!last);
    if (engine::GameObject* lock = goLock.Get())
        lock->SetActive(chapter->IsLock);
    // The condition's text names what opens the chapter: the row's level ("Reach account level {0}
    // ...") or the name of the stage to clear ("Clear {0} ...").
    if (chapter->IsLock)
        if (Localizer* lockDesc = localLockDesc.Get())
            lockDesc->SetKeyWithArgs(chapter->Row.DescCondition, {engine::FormatArg(LockValueText(chapter->Row))});
}

void UiChapter::OnClickChapterLeft()
{
    // Whatever TrySelectChapter returns is shown, and a null result leaves the header with no
    // target.
    if (_sys && _target)
        UpdateChapterSelected(_sys->TrySelectChapter(_target->Index - 1));
}

void UiChapter::OnClickChapterRight()
{
    if (_sys && _target)
        UpdateChapterSelected(_sys->TrySelectChapter(_target->Index + 1));
}

// Redraws without emitting, so a change in the chapter's data does not make the popup reload its
// list.
void UiChapter::OnChapterUpdated(Chapter&) { InternalRefresh(); }

// --- UiChapterStageCell ------------------------------------------------------------------------------

void UiChapterStageCell::Awake()
{
    if (engine::GameObject* rewarded = goRewarded.Get())
        rewarded->SetActive(false);
    // The repeat object must start hidden, since OnPointerClick reads its active state to decide
    // whether a tap repeats the stage.
    if (engine::GameObject* repeat = goRepeat.Get())
        repeat->SetActive(false);
    _bStartingStage = false;
}

void UiChapterStageCell::OnDestroy() { Forget(); }

// Disconnects as well as clearing the pointer; otherwise a cell lying in the pool would bind
// itself again on the old stage's next update.
void UiChapterStageCell::Forget()
{
    _updated.Disconnect();
    _stage = nullptr;
}

void UiChapterStageCell::RefreshUi(Stage* stage)
{
    // The update signal calls this method with the stage already bound. Keeping the connection in
    // that case means it is not replaced while its own signal is being emitted.
    if (stage != _stage) {
        _updated.Disconnect();
        _stage = stage;
        if (stage)
            _updated = stage->onUpdated.Connect(
                engine::BindLive(this, [](UiChapterStageCell& cell, Stage& updated) { cell.RefreshUi(&updated); }));
    }
    if (!stage)
        return;
    // Named after its stage, so each cell of a list is found by its own name.
    GetGameObject()->SetName("stageCell_" + stage->Row.Key);
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(stage);
    if (UiText* number = txtStageNum.Get())
        number->Set(std::to_string(stage->StageNum));
    engine::GameObject* rewarded = goRewarded.Get();
    engine::GameObject* repeat = goRepeat.Get();
    // A cleared REPEAT stage whose reward is still waiting does not qualify, so it keeps the
    // ordinary look and a tap collects the reward first.
    if (stage->IsClear && stage->IsRewarded && stage->Row.StageType == EStageType::REPEAT) {
        if (rewarded)
            rewarded->SetActive(false);
        if (repeat)
            repeat->SetActive(true);
        if (UiText* normal = txtNormalBoost.Get())
            normal->Set(FloatText(stage->Row.KillRewardValue));
        if (UiText* boss = txtBossBoost.Get())
            boss->Set(FloatText(stage->Row.BossRewardScale));
        return;
    }
    // A reused cell may come from a repeated stage. Its repeat look has to go, or a tap would
    // start this stage as a repeat.
    if (repeat)
        repeat->SetActive(false);
    // A stage without rewards has no first reward to show: its reward part stays hidden.
    const bool hasReward = !stage->Row.RewardType.empty() && !stage->Row.RewardValue.empty();
    if (engine::Image* icon = iconReward.Get()) {
        icon->GetGameObject()->SetActive(hasReward);
        // Only the first reward is shown, and hasReward guards the calls to front. An item missing
        // from the table leaves the sprite unchanged.
        if (hasReward)
            if (const Vessa::RowItem* item = Vessa::Tables::Item().Get(stage->Row.RewardType.front()))
                icon->SetSprite(item->IconAddr);
    }
    if (UiText* value = txtRewardValue.Get()) {
        value->GetGameObject()->SetActive(hasReward);
        if (hasReward)
            value->Set(std::to_string(stage->Row.RewardValue.front()));
    }
    if (rewarded)
        rewarded->SetActive(stage->IsRewarded);
    // Stages neither cleared nor pending are dimmed to 0.6.
    if (engine::CanvasGroup* panel = cgPanel.Get())
        panel->SetAlpha(stage->IsPending || stage->IsClear ? 1.0f : 0.6f);
}

// A tap has three possible results, tried in order: repeat a finished stage, start the pending
// one, or collect a reward.
void UiChapterStageCell::OnPointerClick(engine::PointerEventData&)
{
    Stage* stage = _stage;
    if (!stage)
        return;
    engine::GameObject* repeat = goRepeat.Get();
    if (!_bStartingStage && repeat && repeat->ActiveSelf()) {
        // Set before the scene request, so a second tap while the scene loads does not start the
        // stage again.
        _bStartingStage = true;
        StartStage(*stage, EStageContinueType::REPEAT);
        return;
    }
    if (!_bStartingStage && !stage->IsClear && stage->IsPending) {
        _bStartingStage = true;
        StartStage(*stage, EStageContinueType::ONCE);
        return;
    }
    // Reached by a stage that cannot be started. TryReceiveReward decides whether a reward is due,
    // and on false nothing is saved or shown.
    if (_bStartingStage || !stage->TryReceiveReward())
        return;
    // The save is requested before the popup opens. A missing player or network skips only the
    // save, and the popup still appears.
    if (KorvanePlayer* player = KorvanePlayer::Player(); player && player->ChapterSys())
        if (NetworkController* network = NetworkController::instance())
            network->Save(*player->ChapterSys());
    if (UiController* ui = UiController::instance())
        ui->ShowRewardPopup(RewardInfos(stage->Rewards), EPopupViewType::SYSTEM);
}

void UiChapterStageCell::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiChapterStageCell::OnReleaseFromPool()
{
    Forget();
    // The next stage shown by this cell must be startable again.
    _bStartingStage = false;
    GetGameObject()->SetActive(false);
}

void UiChapterStageCell::OnDestroyFromPool() { Forget(); }

// --- UiChapterStageGroup -----------------------------------------------------------------------------

void UiChapterStageGroup::RefreshUi(const std::vector<Stage*>& stages)
{
    ResourceController* pools = ResourceController::instance();
    // The old cells go back to the pool before new ones are taken, so a recycled row can reuse
    // them. Cells destroyed in the meantime are skipped.
    for (const auto& cell : _uiCells)
        if (UiChapterStageCell* live = cell.Get(); live && pools)
            pools->Release(live);
    _uiCells.clear();
    engine::GameObject* layout = layoutGroup.Get();
    if (!pools || !layout)
        return;
    for (Stage* stage : stages) {
        auto* cell = pools->Get<UiChapterStageCell>(lobby_address::kChapterStageCell);
        // A stage whose cell cannot be obtained is left out, so _uiCells may be shorter than the
        // stage list and its indices need not match.
        if (!cell)
            continue;
        cell->RefreshUi(stage);
        cell->GetTransform()->SetParent(layout->GetTransform(), false);
        _uiCells.emplace_back(cell);
    }
}

void UiChapterStageGroup::Dispose() {}

// --- UiChapterPopup ----------------------------------------------------------------------------------

void UiChapterPopup::OnAwakeInit()
{
    if (engine::ListView* list = Scroller.Get())
        list->SetDataSource(this);
    // Connected once on waking; each later choice in the header then arrives at OnChapterSelected.
    if (UiChapter* header = uiChapter.Get())
        _selected = header->onChapterSelected.Connect(
            engine::BindLive(this, [](UiChapterPopup& popup, Chapter* chapter) { popup.OnChapterSelected(chapter); }));
}

void UiChapterPopup::ReloadData()
{
    // Set before the list reloads, because the data source methods below read _chapter. It also
    // matches what the header will emit in RefreshUi, so OnChapterSelected ignores that echo.
    _chapter = m_data ? m_data->ChapterSelected : nullptr;
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(0.0f);
}

void UiChapterPopup::RefreshUi()
{
    if (UiChapter* header = uiChapter.Get())
        header->RefreshUi(m_data.get());
    ScrollerJumpTo();
}

void UiChapterPopup::OnChapterSelected(Chapter* chapter)
{
    // This ends a loop: RefreshUi makes the header emit its chapter, which leads back here.
    // _chapter is updated before RefreshUi for the same reason.
    if (chapter == _chapter)
        return;
    _chapter = chapter;
    RefreshUi();
    if (engine::ListView* list = Scroller.Get())
        list->ReloadData(0.0f);
}

void UiChapterPopup::OnClickBackBtn() { UiPopup::HidePopup(this); }

int UiChapterPopup::RowToJumpTo() const
{
    const Chapter* selected = m_data ? m_data->ChapterSelected : nullptr;
    if (!selected || numberOfCellsPerRow <= 0)
        return 0;
    // The highest cleared index counts, even with gaps below it. With three per row and stages 0
    // to 4 cleared, lastClear is 4 and (4 + 1) / 3 gives row 1, where stage 5 stands. With none
    // cleared, 1 / 3 gives row 0.
    int lastClear = 0;
    for (std::size_t i = 0; i < selected->Stages.size(); ++i)
        if (selected->Stages[i] && selected->Stages[i]->IsClear)
            lastClear = static_cast<int>(i);
    return (lastClear + 1) / numberOfCellsPerRow;
}

void UiChapterPopup::ScrollerJumpTo()
{
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    const float height = list->ScrollRectSize();
    // The offset is one row plus half the spacing, as a fraction of the visible height. A height
    // of 172, a spacing of 8 and a view of 880 give 176 / 880 = 0.2. A view with no height yet
    // gives 0 instead of a division by zero.
    const float offset = height > 0.0f ? (_cellHeight + list->Spacing() * 0.5f) / height : 0.0f;
    list->JumpToDataIndex(RowToJumpTo(), offset, 0.0f, true, engine::ListView::kDefaultJumpEase,
                          engine::ListView::kDefaultJumpSeconds);
}

int UiChapterPopup::GetNumberOfCells(engine::ListView&)
{
    if (!_chapter || numberOfCellsPerRow <= 0)
        return 0;
    return static_cast<int>(
        std::ceil(static_cast<double>(_chapter->Stages.size()) / static_cast<double>(numberOfCellsPerRow)));
}

float UiChapterPopup::GetCellViewSize(engine::ListView&, int) { return _cellHeight; }

engine::ListCellView* UiChapterPopup::GetCellView(engine::ListView& list, int dataIndex, int)
{
    // One buffer serves all rows. It is refilled on each call, and the row reads it only during
    // its RefreshUi.
    _groupData.clear();
    if (_chapter) {
        const std::size_t count = _chapter->Stages.size();
        const std::size_t start = static_cast<std::size_t>(dataIndex * numberOfCellsPerRow);
        // Cut at the stage count for the last row: with 7 stages, row 2 starts at 6 and ends at 7
        // instead of 9, giving one cell.
        const std::size_t end = std::min(start + static_cast<std::size_t>(numberOfCellsPerRow), count);
        for (std::size_t i = start; i < end; ++i)
            _groupData.push_back(_chapter->Stages[i].get());
    }
    // A view of another type becomes null here and is returned as null without being filled.
    auto* row = dynamic_cast<UiChapterStageGroup*>(list.GetCellView(_cellViewPrefab));
    if (row)
        row->RefreshUi(_groupData);
    return row;
}

} // namespace korvane
