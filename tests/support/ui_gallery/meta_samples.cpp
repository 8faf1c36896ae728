/*
 * Fills the challenge, dungeon, grade and special-ability templates of the gallery with fixed
 * sample progress. Four builder functions each make one game system on first use, load the tables
 * if the needed one is empty, and keep the system for the whole run. The sample functions find a
 * view on the given root and show one of those systems or an entry of it, returning without
 * changes when the view or entry is missing. Samples of the same area share one system, so
 * progress changed by one of them would show up in the others' pictures.
 */
#include "tests/support/ui_gallery/meta_samples.h"

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/player/special_ability/special_ability_system.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/challenges/challenge_system.h"
#include "game/progression/grades/grade_challenge_system.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/lobby_templates.h"
#include "game/screens/lobby/meta/ui_challenge.h"
#include "game/screens/lobby/meta/ui_dungeon.h"
#include "game/screens/lobby/meta/ui_grade.h"
#include "game/screens/lobby/meta/ui_special_ability.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_grade_result.h"
#include "game/tables/tables.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_scroll_to_selection.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/view_data.h"

namespace korvane::testing {
namespace {

// The game's challenges: the first open with its first stage cleared, the others closed.
ChallengeSystem& SampleChallenges()
{
    // The system is allocated once and never deleted, so views may hold plain pointers to it and
    // its entries after a sample function returns.
    static ChallengeSystem* system = [] {
        if (Vessa::Tables::Challenge().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        auto* made = new ChallengeSystem(nullptr);
        if (!made->Challenges().empty()) {
            Challenge& first = *made->Challenges().front();
            first.IsActive = true;
            // The record is saved, changed and loaded back so that the progress enters the way
            // stored progress does, with the other fields kept.
            ChallengeData record = first.Save();
            record.Progress = 1;
            first.Load(record);
        }
        return made;
    }();
    return *system;
}

void ChallengeTabSample(engine::GameObject* root)
{
    auto* tab = root->GetComponentInChildren<UiTabViewChallenge>(true);
    if (!tab)
        return;
    // Initialize comes before UpdateUi so that the tab is set up before it receives the system.
    // The cards are read only after both calls, when they and the selected index reflect the
    // sample data.
    tab->Initialize();
    tab->UpdateUi(Unowned(&SampleChallenges()), false);
    // The pager is positioned before the cards outside the view are switched off, so it still
    // works with the full row.
    if (UIScrollToSelectionDragHandled* pager = tab->scrollToSelection.Get())
        pager->UpdatePosition(false);
    // The cards beside the one in view lie past the viewport, which clips them: the check and the
    // picture take the card in view alone.
    for (std::size_t i = 0; i < tab->Cards().size(); ++i)
        if (UiChallengeCellView* card = tab->Cards()[i].Get())
            card->GetGameObject()->SetActive(static_cast<int>(i) == tab->SelectedIndex());
}

// Shows the first challenge, the one SampleChallenges opened. The empty test guards front(), which
// needs at least one entry.
void ChallengeCardSample(engine::GameObject* root)
{
    auto* card = root->GetComponent<UiChallengeCellView>();
    if (card && !SampleChallenges().Challenges().empty())
        card->RefreshUi(SampleChallenges().Challenges().front().get());
}

// The game's dungeons, open, with two stages cleared and three tickets.
DungeonSystem& SampleDungeons()
{
    static DungeonSystem* system = [] {
        if (Vessa::Tables::Dungeon().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        auto* made = new DungeonSystem();
        // Each dungeon gets the same progress and tickets, so the samples that take the first one
        // do not depend on the table's order.
        for (const auto& dungeon : made->Dungeons()) {
            DungeonData record = dungeon->Save();
            record.StageProgress = 2;
            record.RemainTicket = 3;
            dungeon->Load(record);
            dungeon->IsActive = true;
        }
        return made;
    }();
    return *system;
}

void DungeonPopupSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiDungeonPopup>())
        popup->ShowWithData(ViewData(Unowned(&SampleDungeons())), false);
}

void DungeonCardSample(engine::GameObject* root)
{
    auto* card = root->GetComponent<UiDungeonCellView>();
    if (!card || SampleDungeons().Dungeons().empty())
        return;
    // The card is refreshed first, so whatever the refresh does to the button group, the group
    // ends up shown.
    card->RefreshUi(SampleDungeons().Dungeons().front().get());
    // The button group as a tap on the card shows it.
    if (engine::GameObject* group = card->rtBtnGroup.Get())
        group->SetActive(true);
}

// The popup takes a single dungeon here, not the whole system as the dungeon popup does.
void SweepSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiSweepPopup>();
    if (popup && !SampleDungeons().Dungeons().empty())
        popup->ShowWithData(ViewData(Unowned(SampleDungeons().Dungeons().front().get())), false);
}

// The game's grade challenges for a player at E5 who has cleared the first sub-stage of the
// first challenge; the first grade's reward is claimable when claimable is set.
GradeChallengeSystem& SampleGrades()
{
    static GradeChallengeSystem* system = [] {
        if (Vessa::Tables::Grade().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        // Static because the system is constructed from this property and lives on after the
        // initializer returns; a local one would be gone by then.
        static engine::ReactiveProperty<EUserGrade> grade(EUserGrade::E5);
        auto* made = new GradeChallengeSystem(grade);
        // Loading without a record comes first, so the stage reported as cleared next is added to
        // a loaded state and is not overwritten by it.
        made->Load(nullptr);
        if (!made->Challenges().empty() && !made->Challenges().front()->Stages.empty())
            made->Challenges().front()->AnyStageCleared(*made->Challenges().front()->Stages.front());
        return made;
    }();
    return *system;
}

void GradeChallengePopupSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiGradeChallengePopup>())
        popup->ShowWithData(ViewData(Unowned(&SampleGrades())), false);
}

// Uses the same first challenge as the reward row, so both rows show the progress made in
// SampleGrades.
void GradeChallengeRowSample(engine::GameObject* root)
{
    auto* row = root->GetComponent<UiGradeChallengeCellView>();
    if (row && !SampleGrades().Challenges().empty())
        row->RefreshUi(SampleGrades().Challenges().front().get());
}

void GradeRewardPopupSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiGradeRewardPopup>())
        popup->ShowWithData(ViewData(Unowned(&SampleGrades())), false);
}

void GradeRewardRowSample(engine::GameObject* root)
{
    auto* row = root->GetComponent<UiAccountGradeRewardCellView>();
    if (row && !SampleGrades().Challenges().empty())
        row->RefreshUi(SampleGrades().Challenges().front().get());
}

// The game's special-ability tree for a player at level 8 who has mastered the first ability.
SpecialAbilitySystem& SampleTree()
{
    static SpecialAbilitySystem* system = [] {
        if (Vessa::Tables::SpecialAbility().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        // Static for the same reason as the system: the system is built from it and must not
        // outlive it.
        static engine::ReactiveProperty<int> level(8);
        // The callback supplies default-constructed targets, so the sample tree is not connected
        // to a player's own systems.
        auto* made = new SpecialAbilitySystem(level, [] { return SpecialAbilityTargets{}; });
        SpecialAbilitySystemData record;
        // One node entry is written, at the first ability's Locate, holding that ability's key
        // with the flag true. With no abilities the record stays empty and is loaded like that.
        if (!made->Abilities().empty())
            record.NodeData.push_back(
                {made->Abilities().front()->Row.Locate, {{made->Abilities().front()->Row.Key, true}}});
        made->Load(&record);
        return made;
    }();
    return *system;
}

// Fills the tab, scrolls the board to a fixed corner and then hides the slots that are not
// completely in view. The order matters, because the slot corners are compared with the viewport
// after scrolling.
void SpecialAbilityTabSample(engine::GameObject* root)
{
    auto* tab = root->GetComponentInChildren<UiTabViewSpecialAbility>(true);
    if (!tab)
        return;
    tab->Initialize();
    tab->UpdateUi(Unowned(&SampleTree()), false);
    engine::ScrollRect* scroll = tab->scroll.Get();
    UiSpecialAbilityBoard* board = tab->board.Get();
    // Without a viewport there is nothing to compare the slots with, so the tab stays filled but
    // no slot is hidden.
    if (!scroll || !board || !scroll->ViewRect())
        return;
    scroll->SetNormalizedPosition({0.0f, 0.0f});
    // The board runs past the viewport, which clips it: the check and the picture take the slots in
    // view alone, and not the board's own press area behind them.
    if (auto* area = board->GetGameObject()->GetComponent<RaycastCollider>())
        area->SetRaycastTarget(false);
    // World corners are used because slots and viewport have different parents, so their local
    // positions could not be compared.
    const auto viewport = scroll->ViewRect()->WorldCorners();
    for (const auto& each : board->Slots())
        if (UiSpecialAbilitySlot* slot = each.Get()) {
            // Corner 0 holds the lowest x and y and corner 2 the highest. With a viewport from 0
            // to 1000, a slot from 900 to 1000 stays, while one from 950 to 1050 is hidden
            // although half of it is in view.
            const auto corners = slot->GetRectTransform()->WorldCorners();
            slot->GetGameObject()->SetActive(corners[0].x >= viewport[0].x && corners[0].y >= viewport[0].y &&
                                             corners[2].x <= viewport[2].x && corners[2].y <= viewport[2].y);
        }
}

void SpecialAbilitySlotSample(engine::GameObject* root)
{
    auto* slot = root->GetComponent<UiSpecialAbilitySlot>();
    if (slot && !SampleTree().Abilities().empty())
        slot->RefreshUi(SampleTree().Abilities().front().get());
}

void SeparatorSample(engine::GameObject* root)
{
    if (auto* separator = root->GetComponent<UiSeperator>())
        separator->RefreshUi("10");
}

// The result of the second challenge's second sub-stage, its animation played to its end.
void GradeSubStageResultSample(engine::GameObject* root)
{
    auto* view = root->GetComponent<UiGradeSubStageResult>();
    // Both sizes are tested before index 1 is used; the challenge count comes first because the
    // stage test already reads the second challenge.
    if (!view || SampleGrades().Challenges().size() < 2 || SampleGrades().Challenges()[1]->Stages.size() < 2)
        return;
    const GradeChallengeStage& stage = *SampleGrades().Challenges()[1]->Stages[1];
    view->RefreshUi(stage);
    // The fill, then the mark it starts, played to their ends.
    engine::TweenManager::Default().KillAll(true);
    // The second call is needed because the mark's animation only starts when the first call
    // completes the fill. KillAll acts on the default manager, so it ends other running animations
    // there as well.
    engine::TweenManager::Default().KillAll(true);
}

// A grade trial's second sub-stage cleared in the result popup, the bar filled to its step.
constexpr std::string_view kResultGradeStep = "Gallery/popup_result_grade_step.prefab";

void GradeStepResultSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiResultPopup>();
    if (!popup || SampleGrades().Challenges().empty() || SampleGrades().Challenges()[0]->Stages.size() < 2)
        return;
    // The stage is held as a shared pointer because the result data takes it in that form; the
    // view's own refresh below takes a reference to the same stage.
    const std::shared_ptr<GradeChallengeStage>& stage = SampleGrades().Challenges()[0]->Stages[1];
    popup->ShowWithData(ViewData(std::make_shared<StageResultData>(StageResultData{stage, EGameClearType::CLEAR})),
                        false);
    // Its reward is not granted here: the view is drawn as a granted one would be.
    if (auto* result = root->GetComponentInChildren<UiGradeSubStageResult>()) {
        // Done after ShowWithData, so this refresh has the last word on what the step view shows.
        result->RefreshUi(*stage);
        engine::TweenManager::Default().KillAll(true);
        engine::TweenManager::Default().KillAll(true);
    }
}

// Takes the last stage of the first challenge, where the sub-stage result sample takes the second
// stage of the second challenge.
void GradeFinalStageResultSample(engine::GameObject* root)
{
    auto* view = root->GetComponent<UiGradeFinalStageResult>();
    if (view && !SampleGrades().Challenges().empty())
        view->RefreshUi(*SampleGrades().Challenges().front()->Stages.back());
}

} // namespace

// Each entry joins a template address to the function that fills its root. The result popup needs
// the extra address because an entry describes a single look of a template.
std::vector<TemplateSample> MetaSamples()
{
    return {
        {lobby_address::kTabChallenge, ChallengeTabSample},
        {challenge_address::kCellView, ChallengeCardSample},
        {dungeon_address::kPopup, DungeonPopupSample},
        {dungeon_address::kCellView, DungeonCardSample},
        {dungeon_address::kSweepPopup, SweepSample},
        {lobby_address::kGradeChallengePopup, GradeChallengePopupSample},
        {grade_address::kChallengeCell, GradeChallengeRowSample},
        {lobby_address::kGradeRewardPopup, GradeRewardPopupSample},
        {grade_address::kRewardCell, GradeRewardRowSample},
        {lobby_address::kTabSpecialAbility, SpecialAbilityTabSample},
        {special_ability_address::kSlot, SpecialAbilitySlotSample},
        {special_ability_address::kSeparator, SeparatorSample},
        {grade_result_address::kSubStageResult, GradeSubStageResultSample},
        {grade_result_address::kFinalStageResult, GradeFinalStageResultSample},
        {kResultGradeStep, GradeStepResultSample},
    };
}

void RegisterMetaGalleryTemplates()
{
    // Binds the same builder as the ordinary result popup to the gallery address, so a change to
    // that template shows here too. It must be registered before the address is asked for.
    ui::RegisterTemplate(engine::AssetStore::Main(), std::string(kResultGradeStep),
                         stage_templates::ResultPopupTemplate);
}

} // namespace korvane::testing
