/*
 * Drives the filter panel from tab selection down to the look of single cells. Choosing a tab
 * rebuilds its page through UpdateTabView, and the page's BuildRecords makes one shared record per
 * cell, which a recycled cell receives in RefreshUi. The record's bSelected flag is the link
 * between them: a click goes through onSelect to the tab, the tab changes the flags, and each cell
 * bound by Observe animates itself. Because cells are reused, each RefreshUi has to bind the new
 * record before it sets the final look.
 */
#include "game/screens/stage/ui_filter_view.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/enum_names.h"
#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/player/dice/dice_class.h"
#include "game/player/dice/dice_info.h"
#include "game/player/dice/dice_info_system.h"
#include "game/player/korvane_player.h"
#include "game/screens/widgets/ui_icon_dice.h"
#include "game/services/media/localizer.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_dice.h"
#include "game/ui/kit/ui_tab.h"

namespace korvane {

namespace {

// A leader without a table row counts as -1, so in the descending sort of BuildRecords it comes
// after those with a grade of 0 or more.
int LeaderGrade(const DiceInfo& info)
{
    const Vessa::RowDice* row = info.LeaderDice().Row();
    return row ? static_cast<int>(row->Grade) : -1;
}

// The colour is taken by value, so the caller's colour keeps its own alpha; the alpha is replaced,
// not multiplied.
engine::Color WithAlpha(engine::Color color, float alpha)
{
    color.a = alpha;
    return color;
}

void Show(const engine::Ref<engine::GameObject>& object, bool show)
{
    if (engine::GameObject* live = object.Get())
        live->SetActive(show);
}

} // namespace

// --- the cells ---

void UiFilterCell::OnAwakeInit()
{
    Show(goSelect, false);
    Show(goUnSelect, false);
}

void UiFilterCell::Observe(const engine::IReadOnlyReactiveProperty<bool>& selected)
{
    // A recycled cell may still be bound to its former record. Without this clear, a change to
    // that record would move a cell that now shows another one.
    m_subscriber.Clear();
    m_subscriber.Add(
        selected.Subscribe(engine::BindLive(this, [](UiFilterCell& cell, bool value) { cell.OnSelected(value); })));
}

void UiFilterCell::RefreshSelect(bool select, bool tween)
{
    // The state and the marker are set before the movement, so they are right even when
    // TweenSelect returns early for want of a view root.
    m_selected = select;
    Show(goSelect, select);
    TweenSelect(select, tween);
}

void UiFilterCell::TweenSelect(bool select, bool tween)
{
    engine::RectTransform* root = rtViewRoot.Get();
    if (!root)
        return;
    // With the default values a selected cell grows to 1.05 and rises by 2.5; UiFilterDiceCell
    // sets 1.1 and 4 instead. A deselected cell goes back to scale 1 and position 0.
    const float scale = select ? scaleSelect : 1.0f;
    const engine::Vector3 targetScale{scale, scale, 0.0f};
    const engine::Vector2 targetPosition = select ? offsetSelect : engine::Vector2{0.0f, 0.0f};
    // A running selection tween would go on moving the root from where it began.
    engine::TweenManager::Default().KillTarget(root->GetTransform());
    // The scale tween is held by the transform and the position tween by the rect transform, so
    // each target needs its own kill.
    engine::TweenManager::Default().KillTarget(root);
    if (tween) {
        engine::TweenScale(root->GetTransform(), targetScale, tweenDur).SetEase(engine::EEase::OUT_BOUNCE);
        engine::TweenAnchorPosY(root, targetPosition.y, tweenDur).SetEase(engine::EEase::OUT_BOUNCE);
        return;
    }
    root->SetAnchoredPosition(targetPosition);
    root->GetTransform()->SetLocalScale(targetScale);
}

void UiFilterDiceCell::OnAwakeInit()
{
    // The base call hides the selection marks. The dice group stays hidden as well until RefreshUi
    // gets a record with an Info.
    UiFilterCell::OnAwakeInit();
    Show(goDice, false);
}

void UiFilterDiceCell::OnDisable()
{
    if (engine::RectTransform* root = rtViewRoot.Get()) {
        engine::TweenManager::Default().KillTarget(root->GetTransform());
        engine::TweenManager::Default().KillTarget(root);
    }
}

void UiFilterDiceCell::RefreshUi(std::shared_ptr<FilterDiceCellData> data)
{
    // The cell shares ownership of the record, so the record outlives a rebuild of the tab's list
    // for as long as the cell holds it. With a null record, clicks do nothing.
    m_data = std::move(data);
    if (!m_data)
        return;
    Observe(m_data->bSelected);
    const DiceInfo* info = m_data->Info;
    Show(goDice, info != nullptr);
    if (info) {
        const DiceClass& leader = info->LeaderDice();
        const Vessa::RowDice* row = leader.Row();
        // A leader without a table row has no grade to look up, so its frame and marker are white.
        const engine::Color color = row ? GamePalette::GetDiceGradeColor(row->Grade) : engine::Color::White();
        if (engine::Image* frame = imgFrame.Get())
            frame->SetColor(color);
        if (engine::Image* marker = imgSelect.Get())
            marker->SetColor(WithAlpha(color, SelectColorAlpha));
        if (UiIconDice* icon = iconDice.Get())
            icon->RefreshUi(&leader);
    }
    if (UiText* count = txtCount.Get())
        count->Set(m_data->CountTotal);
    // Observe has already reported the current value through OnSelected, which starts a tween.
    // This call kills that tween and sets the look at once, so a cell scrolled into view does not
    // bounce. It must stay after Observe.
    RefreshSelect(m_data->bSelected.Value(), false);
}

void UiFilterDiceCell::OnPointerClick(engine::PointerEventData&)
{
    // The handler was set by the tab's ReloadData and leads to its OnSelected, which flips the
    // flag; the cell's look then changes through Observe, not here.
    if (m_data)
        m_data->onSelect.Invoke(*this);
}

void UiFilterDiceTypeCell::RefreshUi(std::shared_ptr<FilterDiceTypeCellData> data)
{
    m_data = std::move(data);
    if (!m_data)
        return;
    Observe(m_data->bSelected);
    // The enum's name is shown as it is, while the skill tag cell hands its name to the Localizer
    // as a key.
    if (UiText* text = txtType.Get())
        text->Set(std::string(engine::EnumName(m_data->Type)));
    RefreshSelect(m_data->bSelected.Value(), false);
}

void UiFilterDiceTypeCell::OnPointerClick(engine::PointerEventData&)
{
    if (m_data)
        m_data->onSelect.Invoke(*this);
}

void UiFilterSkillTagCell::RefreshUi(std::shared_ptr<FilterSkillTagCellData> data)
{
    m_data = std::move(data);
    if (!m_data)
        return;
    Observe(m_data->bSelected);
    if (Localizer* text = localType.Get())
        text->SetKey(std::string(engine::EnumName(m_data->Tag)));
    const engine::Color color = GamePalette::GetSkillTagColor(m_data->Tag);
    if (engine::Image* border = imgBorder.Get())
        border->SetColor(color);
    if (engine::Image* marker = imgSelect.Get())
        marker->SetColor(WithAlpha(color, SelectColorAlpha));
    RefreshSelect(m_data->bSelected.Value(), false);
}

void UiFilterSkillTagCell::OnPointerClick(engine::PointerEventData&)
{
    if (m_data)
        m_data->onSelect.Invoke(*this);
}

// --- the tabs ---

float UiTabViewFilterDice::CellSize() const
{
    // The size comes from the template when it is there, so the list's layout follows a template
    // with another CellSize; until then 94 is used.
    const UiFilterDiceCell* cell = _cellPrefab.Get();
    return cell ? cell->CellSize : UiFilterDiceCell::kDefaultCellSize;
}

std::string UiTabViewFilterDice::ValueOf(const FilterDiceCellData& record) const
{
    // The selection is kept as the dice key, since every rebuild makes new records; ReloadData
    // compares keys to find the selected dice again.
    return record.Info ? record.Info->DiceKey() : std::string();
}

void UiTabViewFilterDice::BuildRecords(std::vector<std::shared_ptr<FilterDiceCellData>>& out)
{
    const TabViewFilterDiceData* data = Data().get();
    const DiceInfoSystem* system = data ? data->diceInfoSys : nullptr;
    // No data or no player system leaves the list empty.
    if (!system)
        return;
    for (const std::unique_ptr<DiceInfo>& info : system->DiceInfoList()) {
        if (!info || !info->bOwned())
            continue;
        auto record = std::make_shared<FilterDiceCellData>();
        // The record only borrows the DiceInfo, which belongs to the system's list, so records
        // must not be used after the system drops that entry.
        record->Info = info.get();
        record->CountTotal = static_cast<int>(info->MemberDices().size());
        out.push_back(std::move(record));
    }
    // Highest leader grade first; equal grades keep the system's order. Grades 2, none, 3, 2
    // become 3, 2, 2, none. Info can be dereferenced here because the loop above adds no record
    // without one.
    std::stable_sort(out.begin(), out.end(),
                     [](const auto& a, const auto& b) { return LeaderGrade(*a->Info) > LeaderGrade(*b->Info); });
}

void UiTabViewFilterDiceType::BuildRecords(std::vector<std::shared_ptr<FilterDiceTypeCellData>>& out)
{
    // The order written here is the display order. NONE has no cell, as it stands for no filter.
    for (EDiceType type : {EDiceType::ROYAL, EDiceType::NORMAL}) {
        auto record = std::make_shared<FilterDiceTypeCellData>();
        record->Type = type;
        out.push_back(std::move(record));
    }
}

void UiTabViewFilterSkillTag::BuildRecords(std::vector<std::shared_ptr<FilterSkillTagCellData>>& out)
{
    // A tag missing from this list gets no cell, so a new tag has to be added here to be offered
    // as a filter.
    for (ESkillAttributeTag tag : {ESkillAttributeTag::TARGETING, ESkillAttributeTag::VERTICAL,
                                   ESkillAttributeTag::SCATTER, ESkillAttributeTag::PIERCING,
                                   ESkillAttributeTag::SPREAD, ESkillAttributeTag::BOUNCE, ESkillAttributeTag::BOOM}) {
        auto record = std::make_shared<FilterSkillTagCellData>();
        record->Tag = tag;
        out.push_back(std::move(record));
    }
}

// --- the panel ---

std::optional<EFilterCategory> FilterCategoryOfKey(std::string_view key)
{
    std::string upper(key);
    // The character goes through unsigned char because std::toupper is undefined for negative
    // values other than EOF. A key such as "dice_type" becomes "DICE_TYPE" and matches.
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (upper == "DICE")
        return EFilterCategory::DICE;
    if (upper == "DICE_TYPE")
        return EFilterCategory::DICE_TYPE;
    if (upper == "SKILL_TAG")
        return EFilterCategory::SKILL_TAG;
    return std::nullopt;
}

void UiFilterView::CollectReferences(References& out) const { out.emplace_back("categoryGroup", categoryGroup.Get()); }

void UiFilterView::Awake()
{
    UiTabGroup* group = categoryGroup.Get();
    if (!group)
        return;
    std::vector<UiTab::InitializeData> tabs;
    // These keys are what UpdateTabView and FilterCategoryOfKey compare against, so the spellings
    // have to stay the same in all three places.
    for (const char* key : {"DICE", "DICE_TYPE", "SKILL_TAG"})
        tabs.push_back({key, key});
    group->Initialize(tabs, {}, engine::BindLive(this, [](UiFilterView& view, UiTab* tab) { view.OnSelectTab(tab); }),
                      "DICE", true, false);
}

void UiFilterView::SetActivate(bool active) { GetGameObject()->SetActive(active); }

void UiFilterView::OnSelectTab(UiTab* tab)
{
    if (!tab)
        return;
    // The page is rebuilt first, so it is already up to date when the filter system notifies its
    // listeners.
    UpdateTabView(tab, true);
    if (const std::optional<EFilterCategory> category = FilterCategoryOfKey(tab->Data.key))
        DiceFilterSystem::SelectFilterCategory(*category, true);
}

void UiFilterView::UpdateTabView(UiTab* tab, bool forceReload)
{
    if (!tab)
        return;
    UITabView* view = tab->view.Get();
    if (!view)
        return;
    const std::string& key = tab->Data.key;
    // These two pages build their records from fixed lists and need no data of their own. The
    // comparison is case-sensitive, unlike FilterCategoryOfKey.
    if (key == "DICE_TYPE" || key == "SKILL_TAG") {
        view->UpdateUi(ViewData(), forceReload);
    } else if (key == "DICE") {
        // The data object is made once and reused, but the system is read from the player each
        // time. Without a player it becomes null, and the dice page then shows no cells.
        if (!m_tabViewFilterDiceData)
            m_tabViewFilterDiceData = std::make_shared<TabViewFilterDiceData>();
        KorvanePlayer* player = KorvanePlayer::Player();
        m_tabViewFilterDiceData->diceInfoSys = player ? player->DiceInfoSys() : nullptr;
        view->UpdateUi(m_tabViewFilterDiceData, forceReload);
    }
}

void UiFilterView::OnAutoMerged()
{
    UiTabGroup* group = categoryGroup.Get();
    if (!group)
        return;
    // Pages that are not on show are rebuilt too.
    for (UiTab* tab : group->List())
        UpdateTabView(tab, true);
}

} // namespace korvane
