/*
 * Fills the challenge carousel from the player's challenge data and turns clicks into stage starts
 * and collected rewards. Data flows downwards: ReloadData takes a card from the pool for each
 * challenge, the card binds its challenge and hands the stages to its cells, and each cell binds
 * one stage. Cards and cells hold plain pointers to that data and redraw through InternalRefresh,
 * on binding and again when the bound object signals an update. The arrows and the pager's signal
 * both write one selected index, and RefreshUi then redraws the boss name and arrows from it.
 */
#include "game/screens/lobby/meta/ui_challenge.h"

#include <algorithm>
#include <memory>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/online/network_controller.h"
#include "game/player/korvane_player.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/meta/ui_stage_cell.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localizer.h"
#include "game/tables/rows/row_challenge.h"
#include "game/tables/rows/row_stage.h"
#include "game/ui/kit/ui_scroll_to_selection.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_text.h"

namespace korvane {

// --- UiChallengeStageCell ----------------------------------------------------------------------------

void UiChallengeStageCell::Awake()
{
    // Gathered here once; InternalRefresh only walks this list, so a group added under the cell
    // later is not faded.
    for (engine::CanvasGroup* group : GetComponentsInChildren<engine::CanvasGroup>(true))
        cgs.emplace_back(group);
}

void UiChallengeStageCell::OnDestroy()
{
    _updated.Disconnect();
    _stage = nullptr;
}

void UiChallengeStageCell::RefreshUi(ChallengeStage* stage)
{
    // With a null stage nothing is assigned below, so this disconnect is what ends the updates
    // from the previous stage.
    _updated.Disconnect();
    _stage = stage;
    if (stage)
        _updated = stage->onUpdated.Connect(
            engine::BindLive(this, [](UiChallengeStageCell& cell, Stage&) { cell.InternalRefresh(); }));
    InternalRefresh();
}

void UiChallengeStageCell::InternalRefresh()
{
    ChallengeStage* stage = _stage;
    // An unbound cell keeps whatever it last drew; the card deactivates such a cell before it
    // passes null.
    if (!stage)
        return;
    // Named after its stage, so each stage's cell and button are found by their own names.
    GetGameObject()->SetName("challengeStage_" + stage->Row.Key);
    if (UiButton* button = BtnChallenge.Get())
        button->GetGameObject()->SetName("BtnChallenge_" + stage->Row.Key);
    if (RedDotBehaviour* dot = redDot.Get())
        dot->Initialize(stage);
    ShowFirstReward(stage->Row, PanelReward.Get(), ImgRewardIcon.Get(), TxtRewardValue.Get());
    if (engine::GameObject* clear = PanelClear.Get())
        clear->SetActive(stage->IsClear);
    // Cleared stages and stages that are not yet pending are both dimmed: in a row of clear,
    // pending and not yet reached, only the middle cell has a live button and full alpha.
    const bool playable = !stage->IsClear && stage->IsPending;
    if (UiButton* button = BtnChallenge.Get())
        button->SetActivate(playable);
    ShowClearLabel(TxtBtnClear.Get(), TxtBtnDisable.Get(), stage->IsClear);
    for (const auto& group : cgs)
        if (engine::CanvasGroup* live = group.Get())
            live->SetAlpha(playable ? 1.0f : InactiveAlpha);
}

void UiChallengeStageCell::OnClickChallenge() { PlayStageOnce(BtnChallenge.Get(), _stage); }

// TryReceiveReward decides whether there is anything to collect; when it refuses, nothing is saved
// and no popup appears. The new state is handed to Save before the popup is shown, and a missing
// controller skips only its own step.
void UiChallengeStageCell::OnPointerClick(engine::PointerEventData&)
{
    ChallengeStage* stage = _stage;
    if (!stage || !stage->TryReceiveReward())
        return;
    if (KorvanePlayer* player = KorvanePlayer::Player(); player && player->ChallengeSys())
        if (NetworkController* network = NetworkController::instance())
            network->Save(*player->ChallengeSys());
    if (UiController* ui = UiController::instance())
        ui->ShowRewardPopup(RewardInfos(stage->Rewards), EPopupViewType::SYSTEM);
}

// --- UiChallengeCellView -----------------------------------------------------------------------------

void UiChallengeCellView::ClearData()
{
    // Common ending for rebinding, pool release, hiding and destruction. The drawn content and the
    // image list stay until the next RefreshUi.
    _updated.Disconnect();
    _challenge = nullptr;
}

void UiChallengeCellView::RefreshUi(Challenge* challenge)
{
    ClearData();
    _challenge = challenge;
    // Collected afresh on each binding, so a reused card does not list the same images twice.
    _iconImages.clear();
    if (engine::RectTransform* root = rootChallengeIcon.Get())
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>(true))
            _iconImages.emplace_back(image);
    if (!challenge)
        return;
    GetGameObject()->SetName("challengeCell_" + challenge->Row.Key);
    _updated = challenge->onUpdated.Connect(
        engine::BindLive(this, [](UiChallengeCellView& card, Challenge&) { card.InternalRefresh(); }));
    InternalRefresh();
}

void UiChallengeCellView::InternalRefresh()
{
    Challenge* challenge = _challenge;
    if (!challenge)
        return;
    for (const auto& image : _iconImages)
        if (engine::Image* live = image.Get())
            live->SetColor(challenge->IsActive ? engine::Color{1.0f, 1.0f, 1.0f, 1.0f} : DimColor);
    // A card has a fixed number of cells: each shows its stage, and a cell without one is hidden.
    for (std::size_t i = 0; i < uiChallengeStageCells.size(); ++i) {
        UiChallengeStageCell* cell = uiChallengeStageCells[i].Get();
        if (!cell)
            continue;
        // With two stages and three cells, i = 0 and 1 are used and i = 2 is hidden. A stage
        // beyond the last cell would not be drawn.
        const bool used = i < challenge->Stages.size();
        cell->GetGameObject()->SetActive(used);
        // A hidden cell is still given null, so that it lets go of the stage it held for an
        // earlier challenge.
        cell->RefreshUi(used ? challenge->Stages[i].get() : nullptr);
    }
    if (Localizer* condition = localCondition.Get()) {
        condition->GetGameObject()->SetActive(!challenge->IsActive);
        condition->SetKey(challenge->Row.ConditionDesc);
    }
    // Once every stage is clear the progress stays on the last stage rather than past it.
    const int count = static_cast<int>(challenge->Row.StageKey.size());
    // Progress 0 of 3 shows 1 and progress 3 of 3 gives 4, held at 3. The lower bound is min(1,
    // count) because std::clamp needs it no higher than the upper one: an empty stage list gives
    // [0/0].
    const int shown = std::clamp(challenge->Progress + 1, std::min(1, count), count);
    if (UiText* progress = txtProgress.Get())
        progress->Set("[" + std::to_string(shown) + "/" + std::to_string(count) + "]");
}

void UiChallengeCellView::OnGetFromPool() { GetGameObject()->SetActive(true); }

void UiChallengeCellView::OnReleaseFromPool()
{
    // Unbinding comes with the release, otherwise a card waiting in the pool would go on redrawing
    // for its old challenge.
    ClearData();
    GetGameObject()->SetActive(false);
}

// The argument is ignored: the card is made active whichever value the scroll passes.
void UiChallengeCellView::ActiveFromScroll(bool) { GetGameObject()->SetActive(true); }

// --- UiTabViewChallenge ------------------------------------------------------------------------------

void UiTabViewChallenge::OnInitialize()
{
    _contents.clear();
    // Through this signal a selection made in the pager itself, without the arrows, also reaches
    // the boss name and the arrows.
    if (UIScrollToSelectionDragHandled* pager = scrollToSelection.Get())
        _scrolled = pager->onSelectUpdated.Connect(
            engine::BindLive(this, [](UiTabViewChallenge& view, int index) { view.OnScrollUpdated(index); }));
}

void UiTabViewChallenge::ReleaseCards()
{
    // Without a pool controller the cards are not released, but both lists below are still
    // emptied.
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    for (const auto& card : _cards)
        if (UiChallengeCellView* live = card.Get(); live && pools)
            pools->Release(live);
    _cards.clear();
    _contents.clear();
}

void UiTabViewChallenge::ReloadData()
{
    // Runs before the null check, so losing the data also empties the tab, and old cards are back
    // in the pool before new ones are requested.
    ReleaseCards();
    ChallengeSystem* system = m_data.get();
    _systemUpdated.Disconnect();
    if (!system)
        return;
    _systemUpdated = system->onUpdated.Connect(engine::BindLive(this, [](UiTabViewChallenge&, const Stage&) {}));
    ResourceController* pools = ResourceController::HasInstance() ? ResourceController::instance() : nullptr;
    engine::ScrollRect* scroll = scrollChallenge.Get();
    engine::RectTransform* content = scroll ? scroll->Content() : nullptr;
    if (pools && content)
        for (const auto& challenge : system->Challenges()) {
            auto* card = pools->Get<UiChallengeCellView>(challenge_address::kCellView, content->GetTransform());
            if (!card)
                continue;
            card->RefreshUi(challenge.get());
            _cards.emplace_back(card);
            // Added in step with _cards, so one index names the same card for the pager and for
            // RefreshUi.
            _contents.emplace_back(card->GetRectTransform());
        }
    // Counts the unbroken run of open and clear challenges from the start. Clear, clear,
    // unfinished gives 2, the third card; three clear out of three gives 3, which the clamp below
    // brings back to 2.
    int leading = 0;
    for (const auto& challenge : system->Challenges()) {
        if (!challenge->IsActive || !challenge->IsClear())
            break;
        ++leading;
    }
    // With every challenge clear the count names no card: the last one is shown.
    _indexChallengeSelected = std::clamp(leading, 0, std::max(0, static_cast<int>(_cards.size()) - 1));
    if (UIScrollToSelectionDragHandled* pager = scrollToSelection.Get())
        pager->UpdateContents(_contents, _indexChallengeSelected);
}

void UiTabViewChallenge::RefreshUi()
{
    const int count = static_cast<int>(_cards.size());
    // The inner max keeps the upper bound at 0 when there are no cards, where count - 1 would be
    // -1 and break std::clamp.
    _indexChallengeSelected = std::clamp(_indexChallengeSelected, 0, std::max(0, count - 1));
    if (Localizer* name = localBossName.Get())
        if (UiChallengeCellView* card = count > 0 ? _cards[_indexChallengeSelected].Get() : nullptr)
            if (Challenge* challenge = card->BoundChallenge())
                name->SetKey(challenge->Row.NameKey);
    if (UiButton* left = btnLeft.Get())
        left->SetActivate(_indexChallengeSelected > 0);
    // Of three cards, index 0 leaves only the right arrow live and index 2 only the left. With one
    // card or none both are off.
    if (UiButton* right = btnRight.Get())
        right->SetActivate(_indexChallengeSelected < count - 1);
}

void UiTabViewChallenge::OnClickLeft()
{
    // The arrow's own state is the guard: RefreshUi switches it off at the first card, so a click
    // there changes nothing.
    UiButton* left = btnLeft.Get();
    if (!left || !left->isActivate)
        return;
    _indexChallengeSelected = std::max(_indexChallengeSelected - 1, 0);
    if (UIScrollToSelectionDragHandled* pager = scrollToSelection.Get())
        pager->SelectContent(_indexChallengeSelected, true);
    RefreshUi();
}

void UiTabViewChallenge::OnClickRight()
{
    UiButton* right = btnRight.Get();
    if (!right || !right->isActivate)
        return;
    _indexChallengeSelected = std::min(_indexChallengeSelected + 1, static_cast<int>(_cards.size()) - 1);
    if (UIScrollToSelectionDragHandled* pager = scrollToSelection.Get())
        pager->SelectContent(_indexChallengeSelected, true);
    // Redraws at once, without depending on the pager to report the selection back.
    RefreshUi();
}

void UiTabViewChallenge::OnScrollUpdated(int index)
{
    // Stored as received; RefreshUi brings it into the range of the cards before using it.
    _indexChallengeSelected = index;
    RefreshUi();
}

void UiTabViewChallenge::Clear()
{
    if (m_data)
        _systemUpdated.Disconnect();
}

} // namespace korvane
