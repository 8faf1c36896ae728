/*
 * Shows UI templates by address and fills them with sample data for pictures.
 * RegisterEveryTemplate has to run first, as it puts the templates into the main asset store.
 * After that UiTemplateAddresses lists those that are UI, ShowTemplate instantiates one and runs
 * the sample listed under the same address, and GalleryFile derives the picture's path from the
 * address. The sample list joins this file's own table with those of the other sample sets. Much
 * of the data is static, since shown templates hold pointers into it, and several samples load the
 * game's tables themselves when they find them empty.
 */
#include "tests/support/ui_gallery/template_gallery.h"

#include "tests/support/ui_gallery/dice_growth_samples.h"
#include "tests/support/ui_gallery/dice_stat_samples.h"
#include "tests/support/ui_gallery/meta_samples.h"
#include "tests/support/ui_gallery/mission_samples.h"
#include "tests/support/ui_gallery/shop_samples.h"
#include "tests/support/ui_gallery/tutorial_samples.h"

#include <algorithm>
#include <array>
#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/reactive/reactive_property.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/stage/stage_scene.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/formation_system.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/formation/slot_content.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/progression/challenges/challenge.h"
#include "game/progression/chapters/chapter_stage.h"
#include "game/progression/chapters/chapter_system.h"
#include "game/progression/dungeons/dungeon.h"
#include "game/progression/grades/grade_challenge.h"
#include "game/progression/stages/stage.h"
#include "game/screens/lobby/dice/dice_templates.h"
#include "game/screens/lobby/dice/ui_dice_detail.h"
#include "game/screens/lobby/dice/ui_dice_list.h"
#include "game/screens/lobby/dice/ui_rank_up_result.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/lobby_templates.h"
#include "game/screens/lobby/ui_chapter.h"
#include "game/screens/lobby/ui_option_popup.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/stage_templates.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_effect.h"
#include "game/screens/stage/ui_formation_popup.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_hud.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/media/localize_controller.h"
#include "game/services/media/localizer.h"
#include "game/startup/game_scenes.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/rows/row_challenge.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/rows/row_formation_ability.h"
#include "game/tables/rows/row_grade.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/rows/row_slot_gacha.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"
#include "game/tutorial/ui_tutorial_canvas.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_reward_popup.h"
#include "game/ui/ui_shared_popups.h"
#include "game/ui/ui_toast.h"

namespace korvane::testing {
namespace {

constexpr int kGalleryLanguage = 10; // English

// Shows the root's popup of type TPopup over the data, or does nothing when the root has none.
// TData is deduced from the argument and becomes the type held in the ViewData, so the caller must
// pass exactly the type the popup reads: the toast sample wraps its literal in std::string, as a
// bare literal would be deduced as const char*.
template <class TPopup, class TData> void ShowWith(engine::GameObject* root, TData data)
{
    if (auto* popup = root->GetComponent<TPopup>())
        popup->ShowWithData(ViewData(std::make_shared<TData>(std::move(data))), false);
}

// Writes the text when the reference yields a live label and skips it otherwise, so samples can
// set texts without checking the template's wiring.
void SetText(const engine::Ref<UiText>& text, const std::string& value)
{
    if (UiText* live = text.Get())
        live->Set(value);
}

void HudSample(engine::GameObject* root)
{
    auto* hud = root->GetComponent<UiHud>();
    if (!hud)
        return;
    // A chapter stage in play, 2:59 left of 3:00, with its boss caution up.
    static const Vessa::RowStage row = [] {
        Vessa::RowStage stage;
        stage.Key = "ch_1_10";
        stage.TimeLimit = 180.0f;
        return stage;
    }();
    // Row and stage are built at the first showing and reused by later ones, so the kill counter
    // is given the same stage each time.
    static const auto stage = std::make_shared<Stage>(row, EChallengeType::CHAPTER);
    SetText(hud->txtStageName, "Mossy Hollow 10");
    if (UiTimerGauge* timer = hud->TimerGauge.Get()) {
        // 180 is the full time in seconds and matches the row's TimeLimit; 179 is the time left, 2
        // * 60 + 59.
        timer->Initialize(180.0f, 179.0f);
    }
    if (UiHudKillCount* kills = hud->UiKillCount.Get()) {
        kills->Initialize(stage);
        // Puts the counter at its destination directly, so the picture does not depend on a move
        // having been played.
        kills->GetRectTransform()->SetAnchoredPosition(kills->destAnchoredPos);
    }
    if (UiGoldHud* gold = hud->GoldText.Get())
        gold->UpdateValue(1234);
    SetText(hud->txtWave, "wave 10/10");
    SetText(hud->txtState, "ON_PLAY");
    hud->Warning(EWarningType::BOSS);
}

// A chapter stage cleared: its kills, its kill gold and the bounty's bonus.
void ResultSample(engine::GameObject* root)
{
    static const Vessa::RowStage row = [] {
        Vessa::RowStage stage;
        stage.Key = "ch_1_3";
        stage.TimeLimit = 165.0f;
        return stage;
    }();
    // The stage is new at each call, while the row it is built from is shared. The popup's data
    // holds a shared pointer to it, which keeps the stage alive after this function returns.
    auto stage = std::make_shared<ChapterStage>(row);
    // No battle has run, so the counts are written into the stage's log by hand.
    stage->Logger.NormalKillCount = 42;
    stage->Logger.BossKillCount = 1;
    // The amounts belong together: BoostReward's 93 is half of the 186 gold, and KillBonus repeats
    // that 93. Changing one alone would make the popup's figures disagree.
    stage->StageReward = RewardContainer::Create(EItemType::CURRENCY, "gold", 186, false);
    stage->BoostReward = RewardContainer::Create(EItemType::CURRENCY, "gold", 93, true);
    stage->KillBonus = 93;
    stage->BoostConsume = 43;
    ShowWith<UiResultPopup>(root, StageResultData{stage, EGameClearType::CLEAR});
}

// The result popup's other panels, each under an address of the gallery's own.
constexpr std::string_view kResultDefeat = "Gallery/popup_result_defeat.prefab";
// An address like these has to stand both in kSamples and in the registering loop of
// RegisterEveryTemplate. Without the registration the store has no template under it; without the
// table entry the popup is shown unfilled.
constexpr std::string_view kResultDefault = "Gallery/popup_result_default.prefab";
constexpr std::string_view kResultChallenge = "Gallery/popup_result_challenge.prefab";
constexpr std::string_view kResultDungeon = "Gallery/popup_result_dungeon.prefab";
constexpr std::string_view kResultGrade = "Gallery/popup_result_grade.prefab";

// Returns a row that lives for the whole run, so a stage may go on referring to it. A type other
// than FINAL gets the normal row.
const Vessa::RowStage& SampleStageRow(EStageType type = EStageType::NORMAL)
{
    static const Vessa::RowStage normal = [] {
        Vessa::RowStage stage;
        stage.Key = "sample_1_2";
        stage.TimeLimit = 150.0f;
        return stage;
    }();
    static const Vessa::RowStage final = [] {
        // Starts as a copy of normal, which must therefore be declared first. The two rows share
        // key and time limit and differ in StageType.
        Vessa::RowStage stage = normal;
        stage.StageType = EStageType::FINAL;
        return stage;
    }();
    return type == EStageType::FINAL ? final : normal;
}

// Makes new reward objects at each call, so two stages do not share them.
RewardList SampleRewards()
{
    return {RewardContainer::Create(EItemType::CURRENCY, "gold", 2500, false),
            RewardContainer::Create(EItemType::CURRENCY, "dia", 30, false)};
}

// Common end of the panel samples: they differ in the stage's class or challenge type and in the
// clear type, which is CLEAR unless given. The defeat sample passes TIME_OVER.
void ShowResult(engine::GameObject* root, std::shared_ptr<Stage> stage, EGameClearType type = EGameClearType::CLEAR)
{
    ShowWith<UiResultPopup>(root, StageResultData{std::move(stage), type});
}

void DefaultResultSample(engine::GameObject* root)
{
    auto stage = std::make_shared<Stage>(SampleStageRow(), EChallengeType::MISSION);
    stage->Rewards = SampleRewards();
    ShowResult(root, stage);
}

void ChallengeResultSample(engine::GameObject* root)
{
    // Static, so that it outlives this call along with the stage that was built over it and is
    // still shown. Its fields keep their defaults.
    static const Vessa::RowChallenge challenge;
    auto stage = std::make_shared<ChallengeStage>(SampleStageRow(), challenge, 2, [] {});
    stage->Rewards = SampleRewards();
    ShowResult(root, stage);
}

void DungeonResultSample(engine::GameObject* root)
{
    auto stage = std::make_shared<DungeonStage>(SampleStageRow());
    stage->Rewards = SampleRewards();
    ShowResult(root, stage);
}

// A grade's final stage, the grade it reaches shown (the shipped E5 trial's).
void GradeResultSample(engine::GameObject* root)
{
    // Must come before the static row below, which reads the grade table once and keeps what it
    // found for the rest of the run.
    if (Vessa::Tables::Grade().Count() == 0)
        (void)Vessa::Tables::LoadFromResources();
    // A copy of the table's first row, independent of later changes to the table. ElementAt gives
    // null when there is no row; the copy is then a default row whose UpgradeGrade is set to E4.
    static const Vessa::RowGrade grade = [] {
        const Vessa::RowGrade* first = Vessa::Tables::Grade().ElementAt(0);
        Vessa::RowGrade row = first ? *first : Vessa::RowGrade{};
        if (!first)
            row.UpgradeGrade = EUserGrade::E4;
        return row;
    }();
    auto stage = std::make_shared<GradeChallengeStage>(SampleStageRow(EStageType::FINAL), grade, 3);
    ShowResult(root, stage);
    // The final-stage panel is a component of its own below the root, so it is refreshed
    // separately, after the popup is shown and with the same stage. A root without it is skipped.
    if (auto* final = root->GetComponentInChildren<UiGradeFinalStageResult>())
        final->RefreshUi(*stage);
}

// The auto merge up to level 3 of rare dice.
void MergeSample(engine::GameObject* root) { ShowWith<UiMergePopup>(root, MergePopupData{}); }

void RewardCellSample(engine::GameObject* root)
{
    if (auto* cell = root->GetComponent<UiRewardCell>()) {
        // The texts go straight into the labels and no reward object is involved, so the "x" and
        // the comma come from the literal and not from the cell's formatting.
        SetText(cell->txtKey, "gold");
        SetText(cell->txtValue, "x12,345");
    }
}

// The full 7 x 3 board: the royal-only centre, a closed cell and two cells lit by an effect.
void GridSample(engine::GameObject* root)
{
    auto* grid = root->GetComponent<UiGrid>();
    if (!grid)
        return;
    grid->Initialize(GridInfo{7, 3}, true);
    // Coordinates count from zero, column first: on a 7 x 3 board the centre is {3, 1} and {6, 2}
    // is the last column of the last row. The lit cells {2, 1} and {4, 1} lie directly left and
    // right of the centre.
    grid->LockCoords({{6, 2}});
    const std::vector<GridCoordinate> lit = {{2, 1}, {4, 1}};
    grid->Highlight(&lit);
}

// A formation tab with its full 7 x 3 board: the master mark on the centre and a closed corner.
void FormationTabSample(engine::GameObject* root)
{
    auto* tab = root->GetComponent<UiFormation>();
    if (!tab)
        return;
    // The formation brings the board's size with it, so the corner is locked after this call, as
    // GridSample locks its cell after Initialize.
    tab->UpdateUi(std::make_shared<Formation>(0, GridInfo{7, 3}, 0.6f));
    if (UiFormationGrid* grid = tab->FormationGrid.Get())
        grid->LockCoords({{6, 2}});
}

// Declared ahead because the two samples that use it stand before its definition.
const FormationEffect& SampleEffect();

// The formation editor over five empty boards: the placing mode turns itself on.
void FormationPopupSample(engine::GameObject* root)
{
    // Static because the popup's data carries its address, which must stay valid while the popup
    // is shown. The same formations serve a second showing.
    static FormationSystem formations(GridInfo{7, 3});
    ShowWith<UiFormationPopup>(root, FormationPopupData{nullptr, &formations, nullptr, nullptr});
}

// A cross of four cells around the centre, drawn as it stands once the wave has settled.
void FormationEffectSample(engine::GameObject* root)
{
    if (auto* view = root->GetComponent<UiFormationEffectInfo>())
        view->RefreshUi(&SampleEffect());
    // This acts on the default manager as a whole, so tweens that other templates have running
    // there are ended as well.
    engine::TweenManager::Default().KillAll(true); // the wave settled
}

// A royal dice held on the board: its lines (power raised by the effect that covers it) and its
// own pattern. The gallery has no dice tables, so the lines are written as the popup would.
void DiceInfoSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiDiceInfoPopup>();
    UiDiceInfo* info = popup ? popup->uiDiceInfo.Get() : nullptr;
    if (!info)
        return;
    SetText(info->TxtName, "Aurel");
    SetText(info->TxtLevel, "Lv.7");
    SetText(info->TxtTier, "<color=#F2B21B>Legend</color>");
    SetText(info->SkillInfo, "Dawnbeam");
    // One value per stat line, in the order in which the template lists its lines.
    const double values[] = {1250.0, 0.15, 1.5, 0.2};
    // Bounded both by the lines the template has and by the four values, so a template with fewer
    // or more lines is handled. A line without a value label is skipped.
    for (std::size_t i = 0; i < info->StatTexts.size() && i < 4; ++i)
        if (UiStatExpressionDetail* line = info->StatTexts[i].Get(); line && line->TxtStatValue) {
            // The stat type is read from the line's own label, so the template decides what a
            // value means. Reordering its lines calls for reordering the values.
            line->Initialize(line->TxtStatValue->StatType, values[i]);
            // The second argument is the raise by the effect: the first line gets 1250 with 120,
            // the other lines get 0.
            line->RefreshUi(values[i], i == 0 ? 120.0 : 0.0);
        }
    if (UiFormationEffectInfo* pattern = popup->uiFormationEffectInfo.Get()) {
        // Activated before it is filled, so that the refresh and its wave run on an active view.
        pattern->GetGameObject()->SetActive(true);
        pattern->RefreshUi(&SampleEffect());
        engine::TweenManager::Default().KillAll(true); // the wave settled
    }
}

// Returns one effect that lives for the whole run, so views may keep the pointer they are given.
// The row is declared before the effect because the effect is built from it.
const FormationEffect& SampleEffect()
{
    static const Vessa::RowFormationAbility row = [] {
        Vessa::RowFormationAbility ability;
        ability.Key = "sample";
        return ability;
    }();
    static const FormationEffect effect(
        [] {
            auto cells = std::make_shared<GridCoordsAsset>();
            // Authored as the shipped patterns are, around the middle of a 13 x 13 sheet.
            cells->center = {6, 6};
            // Positions count relative to the centre {6, 6}, the middle of indexes 0 to 12. {5, 6}
            // thus means one cell to the left, {7, 6} one to the right, and {6, 5} and {6, 7} one
            // step along the other axis. The centre itself is not in the list.
            cells->coords = {{5, 6}, {7, 6}, {6, 5}, {6, 7}};
            return cells;
        }(),
        row);
    return effect;
}

// A deployment step's guide text with its highlight and the drag's marker half-way to it.
void TutorialCanvasSample(engine::GameObject* root)
{
    auto* canvas = root->GetComponent<UiTutorialCanvas>();
    if (!canvas)
        return;
    // The guide is a Localizer, so the text is set through it and not on a label.
    if (Localizer* guide = canvas->txtGuide.Get())
        guide->SetText("Drag the dice onto the lit cell.");
    if (engine::RectTransform* marker = canvas->rtDragIndicator.Get()) {
        marker->GetGameObject()->SetActive(true);
        marker->SetAnchoredPosition({-180.0f, 260.0f});
    }
}

// Dice of the shipped tables (loaded from the content folder when no test loaded any), one of each
// kind in turn at levels 1 to 5; kept for the whole run, as the shown templates point at them.
const std::vector<DiceClass*>& SampleDice(std::size_t count)
{
    // Allocated on the heap and not deleted, so the dice also survive the destruction of statics
    // at exit. The first vector owns the dice and the second holds plain pointers to them in the
    // same order.
    static std::vector<std::unique_ptr<DiceClass>>* dice = new std::vector<std::unique_ptr<DiceClass>>();
    static std::vector<DiceClass*>* list = new std::vector<DiceClass*>();
    if (Vessa::Tables::Dice().Count() == 0) {
        // The byte source has to be set before the load, since that is where the tables' bytes are
        // read from.
        Pellam::Table::TableResources::SetByteSource(
            std::make_shared<Pellam::Table::FolderByteSource>(engine::AssetStore::Main().ContentRoot()));
        (void)Vessa::Tables::LoadFromResources();
    }
    const auto& kinds = Vessa::Tables::Dice();
    // The store just grows: a request for 3 dice after one for 50 makes nothing new. An empty dice
    // table ends the loop at once, which also keeps the modulo below from dividing by zero.
    while (dice->size() < count && kinds.Count() > 0) {
        const int i = static_cast<int>(dice->size());
        const Vessa::RowDice& row = *kinds.ElementAt(i % static_cast<int>(kinds.Count()));
        // The index picks both kind and level. With 4 kinds in the table, i = 6 takes row 6 % 4 =
        // 2 and level 1 + 6 % 5 = 2.
        dice->push_back(std::make_unique<DiceClass>(row.Key, 1 + i % 5, 0, i));
        dice->back()->Initialize();
        list->push_back(dice->back().get());
    }
    // One vector shared by all callers: the next call overwrites it, so a caller has to be done
    // with the returned reference, or have copied it, before calling again. The std::min covers an
    // empty table, where fewer dice exist than were asked for.
    static std::vector<DiceClass*> shown;
    shown.assign(list->begin(), list->begin() + static_cast<std::ptrdiff_t>(std::min(count, list->size())));
    return shown;
}

// A strip of 50 dice, sorted by level.
void DiceInventorySample(engine::GameObject* root)
{
    if (auto* strip = root->GetComponent<UiDiceInventory>())
        strip->Initialize(SampleDice(50));
}

void IconDiceSample(engine::GameObject* root)
{
    const std::vector<DiceClass*>& dice = SampleDice(3);
    // The last of three dice was made with i = 2, so it is at level 1 + 2 % 5 = 3.
    if (auto* icon = root->GetComponent<UiIconDice>(); icon && !dice.empty())
        icon->RefreshUi(dice.back());
}

// The dice tab over the kinds of a dozen sample dice, the second kind chosen.
void FilterDiceTabSample(engine::GameObject* root)
{
    // Kept for the run, as the view's data carries the plain pointer.
    static DiceInfoSystem* kinds = new DiceInfoSystem(SampleDice(12));
    auto* view = root->GetComponent<UiTabViewFilterDice>();
    if (!view)
        return;
    view->Initialize();
    view->UpdateUi(std::make_shared<TabViewFilterDiceData>(TabViewFilterDiceData{kinds}), true);
    // The cells are read after UpdateUi has given the view its data. With fewer than two cells
    // nothing is chosen.
    if (view->CellDatas().size() > 1)
        view->CellDatas()[1]->bSelected.SetValue(true);
}

// The type and skill-tag tabs with their second cell chosen.
template <class TView> void FilterTabSample(engine::GameObject* root)
{
    auto* view = root->GetComponent<TView>();
    if (!view)
        return;
    view->Initialize();
    view->UpdateUi(ViewData(), true);
    if (view->CellDatas().size() > 1)
        view->CellDatas()[1]->bSelected.SetValue(true);
}

// The texts a new player's home tab shows, under root.
void HomeTexts(engine::GameObject* root)
{
    // A path is the name of the label's parent and the label's own name. Levels above those two
    // are not compared.
    const std::pair<const char*, const char*> texts[] = {
        {"uiChapter/txtChapterName", "Mossy Hollow"},
        {"uiChapter/txtChapterDesc", "The forest's edge, where the first slimes creep out of the dark."},
        {"uiChapter/txtStageName", "Stage 1"},
        {"btnGrade/txtGrade", "E5"},
        {"uiRewardCell/txtKey", "gold"},
        {"uiRewardCell/txtValue", "500"},
        {"btnGuideMission/txtMissionDesc", "Clear stage 1-1"},
        {"uiGoldBoost/txtAmount", "48"},
        {"uiGoldBoost/txtAmountMax", " / 100"},
        {"uiGoldBoost/txtTimer", "4 : 48"},
    };
    // The search does not stop at the first match, so labels that share parent name and own name
    // all get the text. A path that matches no label is passed over silently.
    for (const auto& [path, text] : texts)
        for (UiText* label : root->GetComponentsInChildren<UiText>(true))
            if (const std::string at = label->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name() + "/" +
                    label->GetGameObject()->Name();
                at == path) {
                // A label that has a Localizer is set through it; the others are written directly.
                if (auto* localizer = label->GetGameObject()->GetComponent<Localizer>())
                    localizer->SetText(text);
                else
                    label->Set(text);
            }
}

// The dice kinds of five sample dice: five kinds owned (ranks 1, 3, 2, 2, 2), the others not owned
// and, without a player, locked.
DiceInfoSystem& SampleKinds()
{
    static DiceInfoSystem* kinds = [] {
        auto* system = new DiceInfoSystem(SampleDice(5));
        int rank = 1;
        for (const auto& kind : system->DiceInfoList())
            if (kind->bOwned()) {
                // The rank is changed by way of the saved record: Save, edit, Load. The record's
                // other fields go back as Save gave them.
                DiceInfoData record = kind->Save();
                record.Rank = rank;
                record.RankExp = 1;
                kind->Load(record);
                // Yields the ranks 1, 3, 2, 2, 2: after 1 comes 3, after 3 comes 2, and after 2
                // comes 2 again. The first owned kind thus has rank 1, which RankUpResultSample
                // relies on.
                rank = rank == 1 ? 3 : 2;
            }
        return system;
    }();
    return *kinds;
}

// The normal list: its owned kinds, the separator and the kinds still to own, locked.
void DiceTabSample(engine::GameObject* root)
{
    auto* tab = root->GetComponentInChildren<UiTabViewDice>(true);
    if (!tab)
        return;
    tab->Initialize();
    // The kinds are handed over before the list type is chosen, so the switch to the normal view
    // finds its data in place.
    tab->RefreshUi(&SampleKinds());
    tab->OnListTypeChanged(ETabDiceState::NORMAL_VIEW);
}

DiceInfo* FirstOwnedKind()
{
    // Takes the first owned kind in list order. Without one it falls back to the first kind of the
    // list, and with an empty list it returns null, which both callers test for.
    for (const auto& kind : SampleKinds().DiceInfoList())
        if (kind->bOwned())
            return kind.get();
    return SampleKinds().DiceInfoList().empty() ? nullptr : SampleKinds().DiceInfoList().front().get();
}

// The detail popup over the first owned kind, on the tab of that key.
void DiceDetailSample(engine::GameObject* root, ETabDiceDetailMenu menu)
{
    auto* popup = root->GetComponent<UiDiceDetailPopup>();
    DiceInfo* kind = FirstOwnedKind();
    if (!popup || !kind)
        return;
    auto data = std::make_shared<DiceDetailInfoData>();
    data->Info = kind;
    // The list holds the kinds in the system's order, the chosen one included. The pointers stay
    // valid because SampleKinds keeps its system for the run.
    for (const auto& each : SampleKinds().DiceInfoList())
        data->InfoList.push_back(each.get());
    popup->ShowWithData(ViewData(data), false);
    // Done after the popup is shown. The key is the enumerator's name, DICE_CUBE for example, so
    // the tabs of the group have to be keyed by those names.
    if (UiTabGroup* group = popup->TabGroup.Get())
        group->Select(std::string(engine::EnumName(menu)), true);
}

// The result of a rank-up of the first owned kind from rank 1 to 2, its buttons shown.
void RankUpResultSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiRankUpResultPopup>();
    DiceInfo* kind = FirstOwnedKind();
    if (!popup || !kind)
        return;
    // No rank-up is performed on the kind, which the other dice samples share. The gain is written
    // into the popup's data instead.
    auto data = std::make_shared<RankUpResultData>(*kind);
    for (auto& [stat, change] : data->Changes)
        change.curr = change.prev * 1.1;
    popup->ShowWithData(ViewData(data), false);
    if (popup->BtnGroup)
        popup->BtnGroup->SetAlpha(1.0f);
}

// (Under the dice addresses: the result popups of "Gallery/" are drawn before the tables load.)
constexpr std::string_view kDiceDetailCube = "UiPrefab/Dice/Gallery/dice_detail_cube.prefab";
// These addresses show the same popup on its other tabs. The DICE_INFO tab is the one shown under
// kDetailPopup.
constexpr std::string_view kDiceDetailAbility = "UiPrefab/Dice/Gallery/dice_detail_ability.prefab";
constexpr std::string_view kDiceDetailRune = "UiPrefab/Dice/Gallery/dice_detail_rune.prefab";

// The lobby with its tabs set up (HOME selected and its page alone shown) and a new player's texts.
void LobbyCanvasSample(engine::GameObject* root)
{
    auto* canvas = root->GetComponent<LobbyCanvas>();
    if (!canvas)
        return;
    // The tabs are set up before the texts are written. HomeTexts then searches the whole canvas
    // by path, so the home page below it gets the same texts as the home tab shown alone.
    canvas->InitializeTabs();
    SetText(canvas->TxtLevel, "1");
    SetText(canvas->TxtLevelExp, "40/80");
    HomeTexts(root);
}

// The first chapter of the game's tables: its first stage cleared with its reward waiting, the
// second pending.
void ChapterPopupSample(engine::GameObject* root)
{
    auto* popup = root->GetComponent<UiChapterPopup>();
    // The load is tried just when the popup exists and the chapter table is empty. If it fails,
    // the popup stays unshown.
    if (!popup || (Vessa::Tables::Chapter().Count() == 0 && !Vessa::Tables::LoadFromResources().ok))
        return;
    static engine::ReactiveProperty<int> level{1};
    // Built over level, which is therefore declared first. Both are static because the popup gets
    // the system without ownership.
    static ChapterSystem chapters(level);
    chapters.Load(nullptr);
    // Two stages are needed for this state. With fewer, the chapter is shown as Load left it.
    if (Chapter* first = chapters.ChapterSelected; first && first->Stages.size() > 1) {
        first->Stages[0]->SetClear(true);
        first->Stages[0]->SetPending(false);
        first->Stages[1]->SetPending(true);
        // The pending flag and this pointer have to name the same stage, so the two are set
        // together.
        first->PendingStage = first->Stages[1].get();
    }
    popup->ShowWithData(ViewData(Unowned(&chapters)), false);
}

// The options as a guest sees them, with the stored volumes.
void OptionPopupSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiOptionPopup>())
        popup->Show(false);
}

// The editor's four gacha cells: locked, open with a tier-1 effect, with a tier-3 effect, and open
// without one. The gachas live until the next sample of the grid.
struct GachaSample {
    // Lies between the RequireLevel values used below: a gacha that asks for 10 is locked at level
    // 5, one that asks for 1 is open.
    engine::ReactiveProperty<int> level{5};
    SlotEffectGachaSystem system;
    // Declared last because it is built over system and level. Members are destroyed in reverse
    // order, so the preset goes before the two it refers to.
    std::unique_ptr<SlotEffectPreset> preset;
};

void SlotEffectGachaGridSample(engine::GameObject* root)
{
    static std::unique_ptr<GachaSample> sample;
    auto* grid = root->GetComponent<UiGrid>();
    if (!grid)
        return;
    // The earlier gachas are dropped before new rows are loaded into the tables they were made
    // from.
    sample.reset();
    const auto gacha = [](std::string key, int requireLevel, int price) {
        Vessa::RowSlotGacha row;
        row.Key = std::move(key);
        row.Active = 1;
        row.RequireLevel = requireLevel;
        row.MinTier = 1;
        row.MaxTier = 3;
        row.GachaCurrencyType = "slot_effect_ticket";
        row.DefaultPrice = price;
        return row;
    };
    const auto effect = [](std::string key, int tier) {
        Vessa::RowSlotEffect row;
        row.Key = std::move(key);
        row.Tier = tier;
        // Reads row.Key and not key, whose text was moved away above. The key se_split_1 gives
        // "Atlas/slot_effect.spriteatlas[se_split_1]".
        row.IconAddr = "Atlas/slot_effect.spriteatlas[" + row.Key + "]";
        return row;
    };
    // The rows go into the shared tables and stay there after the sample returns. When either load
    // fails, the grid is left unfilled.
    if (!Vessa::Tables::SlotGacha()
             .Load({gacha("sample_locked", 10, 1), gacha("sample_tier1", 1, 1), gacha("sample_tier3", 1, 2),
                    gacha("sample_empty", 1, 3)})
             .ok ||
        !Vessa::Tables::SlotEffect().Load({effect("se_split_1", 1), effect("se_precision_3", 3)}).ok)
        return;
    sample = std::make_unique<GachaSample>();
    // The sample is allocated first so that system and level are at their lasting addresses when
    // the preset is built over them.
    sample->preset = std::make_unique<SlotEffectPreset>(sample->system, GridInfo{}, sample->level);
    const auto& gachas = sample->preset->List();
    if (gachas.size() < 4)
        return;
    // The indexes follow the order of the rows loaded above: 1 is sample_tier1 and 2 is
    // sample_tier3. Entries 0 and 3 get no effect, which leaves one locked and one open but empty.
    gachas[1]->UpdateData(SlotEffectGachaData{"sample_tier1", "se_split_1", 1, 1, 0, false, {{1, 0}}});
    gachas[2]->UpdateData(SlotEffectGachaData{"sample_tier3", "se_precision_3", 2, 1, 0, false, {{5, 2}}});
    grid->Initialize();
    // The contents hold plain pointers to the gachas, which is why the sample outlives this call.
    for (const auto& each : gachas)
        grid->UpdateContent(std::nullopt, std::make_shared<SlotEffectContent>(each.get(), nullptr));
    // The descriptions as the texts table gives them.
    const char* descriptions[] = {"", "Skills fire 1 more projectile.", "Power +30% for every skill.", ""};
    // Limited to the four descriptions. Slots of another class and empty descriptions are skipped,
    // so those cells keep the text they have.
    for (std::size_t i = 0; i < grid->Slots().size() && i < 4; ++i)
        if (auto* cell = dynamic_cast<UiSlotEffectGacha*>(grid->Slots()[i].Get()); cell && *descriptions[i])
            SetText(cell->TxtDesc, descriptions[i]);
}

// The size is written by hand and must equal the number of entries. Too small a number does not
// compile; too large a one leaves empty samples at the end.
const std::array<TemplateSample, 35> kSamples = {{
    {lobby_address::kTabHome, HomeTexts},
    {lobby_address::kOptionPopup, OptionPopupSample},
    {lobby_address::kLobbyCanvas, LobbyCanvasSample},
    {lobby_address::kChapterPopup, ChapterPopupSample},
    {stage_address::kResultPopup, ResultSample},
    {stage_address::kPausePopup,
     [](engine::GameObject* root) {
         if (auto* pause = root->GetComponent<UiPausePopup>())
             pause->Show(true);
     }},
    {stage_address::kMergePopup, MergeSample},
    {stage_address::kDiceInfoPopup, DiceInfoSample},
    {kResultDefeat,
     [](engine::GameObject* root) {
         ShowResult(root, std::make_shared<Stage>(SampleStageRow(), EChallengeType::CHAPTER),
                    EGameClearType::TIME_OVER);
     }},
    {kResultDefault, DefaultResultSample},
    {kResultChallenge, ChallengeResultSample},
    {kResultDungeon, DungeonResultSample},
    {kResultGrade, GradeResultSample},
    {stage_address::kHud, HudSample},
    {ui_address::kNoticePopup,
     [](engine::GameObject* root) {
         ShowWith<UiNoticePopup>(root, NoticeInfo{"SystemMaintenance", {}});
     }},
    {ui_address::kErrorPopup,
     [](engine::GameObject* root) {
         ShowWith<UiErrorPopup>(root, ErrorInfo{"USE_GUEST_ACCOUNT_DESC", {}});
     }},
    {ui_address::kToastPopup,
     [](engine::GameObject* root) { ShowWith<UiToastPopup>(root, std::string("Not enough gold")); }},
    {ui_address::kRewardCell, RewardCellSample},
    {stage_address::kGrid, GridSample},
    {stage_address::kFormationTab, FormationTabSample},
    {stage_address::kFormationPopup, FormationPopupSample},
    {stage_address::kFormationEffectInfo, FormationEffectSample},
    {stage_address::kDiceInventory, DiceInventorySample},
    {widget_address::kIconDice, IconDiceSample},
    {stage_address::kFilterTabDice, FilterDiceTabSample},
    {stage_address::kFilterTabDiceType, FilterTabSample<UiTabViewFilterDiceType>},
    {stage_address::kFilterTabSkillTag, FilterTabSample<UiTabViewFilterSkillTag>},
    {stage_address::kSlotEffectGachaGrid, SlotEffectGachaGridSample},
    {tutorial_address::kTutorialCanvas, TutorialCanvasSample},
    {lobby_address::kTabDice, DiceTabSample},
    {dice_address::kDetailPopup,
     [](engine::GameObject* root) { DiceDetailSample(root, ETabDiceDetailMenu::DICE_INFO); }},
    {kDiceDetailCube, [](engine::GameObject* root) { DiceDetailSample(root, ETabDiceDetailMenu::DICE_CUBE); }},
    {kDiceDetailAbility, [](engine::GameObject* root) { DiceDetailSample(root, ETabDiceDetailMenu::DICE_ABILITY); }},
    {kDiceDetailRune, [](engine::GameObject* root) { DiceDetailSample(root, ETabDiceDetailMenu::DICE_RUNE); }},
    {dice_address::kRankUpResultPopup, RankUpResultSample},
}};

} // namespace

std::span<const TemplateSample> TemplateSamples()
{
    // Built at the first call and kept, so the returned span stays valid for the run.
    static const std::vector<TemplateSample> every = [] {
        std::vector<TemplateSample> samples(kSamples.begin(), kSamples.end());
        // The returned vector lives until its loop ends, so its elements can be moved out.
        // ShowTemplate takes the first match, so for an address listed twice the earlier set wins,
        // beginning with kSamples.
        for (TemplateSample& sample : ShopSamples())
            samples.push_back(std::move(sample));
        for (TemplateSample& sample : MissionSamples())
            samples.push_back(std::move(sample));
        for (TemplateSample& sample : DiceGrowthSamples())
            samples.push_back(std::move(sample));
        for (TemplateSample& sample : MetaSamples())
            samples.push_back(std::move(sample));
        for (TemplateSample& sample : DiceStatSamples())
            samples.push_back(std::move(sample));
        for (TemplateSample& sample : TutorialSamples())
            samples.push_back(std::move(sample));
        return samples;
    }();
    return every;
}

void RegisterEveryTemplate()
{
    // The screens show their texts in English, as the gallery's readers read them.
    LocalizeController::Initialize();
    // The language is chosen before the templates are registered and shown.
    LocalizeController::SetLanguage(kGalleryLanguage);
    RegisterGameScenes();
    // The stage scene's templates are registered with it: the battle's, then its screens'.
    RegisterStageTemplates(engine::AssetStore::Main());
    RegisterStageScreenTemplates(engine::AssetStore::Main());
    // The five panels use one template builder; what sets them apart is the sample that runs after
    // instantiation.
    for (std::string_view address : {kResultDefeat, kResultDefault, kResultChallenge, kResultDungeon, kResultGrade})
        ui::RegisterTemplate(engine::AssetStore::Main(), std::string(address), stage_templates::ResultPopupTemplate);
    for (std::string_view address : {kDiceDetailCube, kDiceDetailAbility, kDiceDetailRune})
        ui::RegisterTemplate(engine::AssetStore::Main(), std::string(address), DiceDetailPopupTemplate);
    RegisterDiceGrowthGalleryTemplates();
    RegisterDiceStatGalleryTemplates();
    RegisterTutorialGalleryTemplates();
    RegisterMetaGalleryTemplates();
}

std::vector<std::string> UiTemplateAddresses()
{
    engine::AssetStore& store = engine::AssetStore::Main();
    std::vector<std::string> addresses;
    for (std::string& address : store.TemplateAddresses()) {
        const engine::GameObject* stored = store.LoadTemplate(address);
        // The store also holds templates that are not UI. A RectTransform on the root is what
        // tells the UI ones apart. The address is moved last, after LoadTemplate has read it.
        if (stored && stored->GetComponent<engine::RectTransform>())
            addresses.push_back(std::move(address));
    }
    return addresses;
}

engine::GameObject* ShowTemplate(std::string_view address, engine::Transform* screenCanvas)
{
    engine::AssetStore& store = engine::AssetStore::Main();
    // The stored template is just inspected; what gets changed is the instance made from it. An
    // unknown address ends here with null.
    const engine::GameObject* stored = store.LoadTemplate(address);
    if (!stored)
        return nullptr;
    engine::GameObject* root =
        store.Instantiate(address, stored->GetComponent<engine::Canvas>() ? nullptr : screenCanvas);
    if (!root)
        return nullptr;
    // Activated before the sample runs, so the sample works on an active object.
    root->SetActive(true);
    const auto samples = TemplateSamples();
    // Addresses are compared whole. A template without a sample is still shown and returned, just
    // as it was instantiated.
    const auto sample = std::find_if(samples.begin(), samples.end(),
                                     [address](const TemplateSample& s) { return s.address == address; });
    if (sample != samples.end())
        sample->apply(root);
    return root;
}

std::filesystem::path GalleryFile(const std::filesystem::path& folder, std::string_view address)
{
    std::string name(address);
    // A dot counts as the start of an extension when no slash follows it: "ui/a.prefab" loses its
    // ending, while the dot in "v1.2/a" stays.
    if (const auto dot = name.rfind('.'); dot != std::string::npos && name.find('/', dot) == std::string::npos)
        name.erase(dot);
    // Slashes become underscores so that the picture lies directly in the folder:
    // "Gallery/popup_result_defeat.prefab" gives "Gallery_popup_result_defeat.png". Addresses that
    // differ just in the extension, or in a slash against an underscore, map to the same file.
    std::replace(name.begin(), name.end(), '/', '_');
    return folder / (name + ".png");
}

} // namespace korvane::testing
