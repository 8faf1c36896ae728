#pragma once
// The filter panel beside the dice strip: one tab per filter category of the dice filter system
// (a dice kind, a dice type, a skill attribute), each tab a horizontal recycling list of filter
// cells of which at most one is selected. Choosing a category or a cell hands the choice to the
// dice filter system with notification; the formation popup listens to the system and rebuilds
// the strip. Which dice pass is the filter system's business.

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/reactive_property.h"
#include "engine/reactive/signal.h"
#include "engine/tween/ease.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/list_view/list_view.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/core/events/subscriber.h"
#include "game/player/formation/dice_filter_system.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
} // namespace engine

namespace korvane {

class DiceInfo;
class DiceInfoSystem;
class Localizer;
class UiIconDice;
class UiTab;
class UiTabGroup;

namespace stage_address {
inline constexpr std::string_view kFilterView = "UiPrefab/InGame/ui_filter_view.prefab";
inline constexpr std::string_view kFilterDiceCell = "UiPrefab/InGame/ui_filter_dice_cell.prefab";
inline constexpr std::string_view kFilterDiceTypeCell = "UiPrefab/InGame/ui_filter_dice_type_cell.prefab";
inline constexpr std::string_view kFilterSkillTagCell = "UiPrefab/InGame/ui_filter_skill_tag_cell.prefab";
// Each tab's page on its own, for the gallery.
inline constexpr std::string_view kFilterTabDice = "UiPrefab/InGame/ui_filter_tab_dice.prefab";
inline constexpr std::string_view kFilterTabDiceType = "UiPrefab/InGame/ui_filter_tab_dice_type.prefab";
inline constexpr std::string_view kFilterTabSkillTag = "UiPrefab/InGame/ui_filter_tab_skill_tag.prefab";
} // namespace stage_address

// --- the tabs' data ---
struct TabViewFilterDiceData {
    DiceInfoSystem* diceInfoSys = nullptr;
};
struct TabViewFilterDiceTypeData {};
struct TabViewFilterSkillTagData {};

class UiFilterDiceCell;
class UiFilterDiceTypeCell;
class UiFilterSkillTagCell;

// --- the cells' records ---
struct FilterDiceCellData {
    const DiceInfo* Info = nullptr;
    int CountTotal = 0;
    engine::ReactiveProperty<bool> bSelected{false};
    engine::Delegate<void(UiFilterDiceCell&)> onSelect;
};
struct FilterDiceTypeCellData {
    EDiceType Type = EDiceType::NONE;
    engine::ReactiveProperty<bool> bSelected{false};
    engine::Delegate<void(UiFilterDiceTypeCell&)> onSelect;
};
struct FilterSkillTagCellData {
    ESkillAttributeTag Tag = ESkillAttributeTag::NONE;
    engine::ReactiveProperty<bool> bSelected{false};
    engine::Delegate<void(UiFilterSkillTagCell&)> onSelect;
};

// What the three filter cells share: the moving view root, the selection marker, the grown and
// raised look of a selected cell, and a click that raises the record's onSelect.
class UiFilterCell : public UiCellView, public engine::IPointerClickHandler {
public:
    // --- template values ---
    engine::Ref<engine::RectTransform> rtViewRoot;
    engine::Ref<engine::GameObject> goSelect;
    // Hidden when the cell is made; never shown by the cell.
    engine::Ref<engine::GameObject> goUnSelect;
    float scaleSelect = 1.05f;
    engine::Vector2 offsetSelect{0.0f, 2.5f};
    float tweenDur = 0.25f;

    bool IsSelected() const { return m_selected; }
    // Shows the selection; animated with tween, else at once.
    void RefreshSelect(bool select, bool tween);
    void TweenSelect(bool select, bool tween);
    void OnSelected(bool select) { RefreshSelect(select, true); }

    void OnAwakeInit() override;
    void Dispose() override { m_subscriber.Clear(); }

protected:
    // Binds the record's selection flag (its current value at once, then every change).
    void Observe(const engine::IReadOnlyReactiveProperty<bool>& selected);

private:
    bool m_selected = false;
    Subscriber m_subscriber;
};

class UiFilterDiceCell : public UiFilterCell {
public:
    static constexpr float kDefaultCellSize = 94.0f;

    engine::Ref<engine::Image> imgFrame;
    engine::Ref<engine::GameObject> goDice;
    engine::Ref<engine::Image> imgSelect;
    engine::Ref<UiIconDice> iconDice;
    engine::Ref<UiText> txtCount;
    float SelectColorAlpha = 0.4f;
    float CellSize = kDefaultCellSize;

    UiFilterDiceCell()
    {
        scaleSelect = 1.1f;
        offsetSelect = {0.0f, 4.0f};
    }

    const std::shared_ptr<FilterDiceCellData>& Data() const { return m_data; }
    void RefreshUi(std::shared_ptr<FilterDiceCellData> data);
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnAwakeInit() override;

protected:
    // A cell turned off stops its moving root.
    void OnDisable() override;

private:
    std::shared_ptr<FilterDiceCellData> m_data;
};

class UiFilterDiceTypeCell : public UiFilterCell {
public:
    engine::Ref<UiText> txtType;

    const std::shared_ptr<FilterDiceTypeCellData>& Data() const { return m_data; }
    void RefreshUi(std::shared_ptr<FilterDiceTypeCellData> data);
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::shared_ptr<FilterDiceTypeCellData> m_data;
};

class UiFilterSkillTagCell : public UiFilterCell {
public:
    engine::Ref<Localizer> localType;
    engine::Ref<engine::Image> imgBorder;
    engine::Ref<engine::Image> imgSelect;
    float SelectColorAlpha = 0.4f;

    const std::shared_ptr<FilterSkillTagCellData>& Data() const { return m_data; }
    void RefreshUi(std::shared_ptr<FilterSkillTagCellData> data);
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::shared_ptr<FilterSkillTagCellData> m_data;
};

// What the three filter tabs share: the list of cell records in display order, the value of the
// selected cell (kept across rebuilds), the selection rule and the jump to the selected cell.
// TValue is how a tab keeps its selection (a kind's key, a type, a tag).
template <class TData, class TRecord, class TCell, class TValue>
class UiTabViewFilter : public UITabViewDataBased<TData>, public engine::IListViewDataSource {
public:
    static constexpr float kCellSize = 94.0f;
    // The jump to the selection: "easeInOutSine" over 0.321 s.
    static constexpr engine::EEase kJumpEase = engine::ListView::kDefaultJumpEase;
    static constexpr float kJumpSeconds = engine::ListView::kDefaultJumpSeconds;

    // --- template values ---
    engine::Ref<engine::ListView> Scroller;
    // The cell template; loaded from its address when the view is initialised when left empty.
    engine::Ref<TCell> _cellPrefab;

    const std::vector<std::shared_ptr<TRecord>>& CellDatas() const { return m_cellDatas; }
    const TValue& LastSelected() const { return m_lastSelected; }

    // A click selects the cell and deselects the others; a click on the selected cell clears the
    // filter.
    void OnSelected(TCell& cell);
    // Clears this tab's selection display (the filter system is left as it is).
    void OnClickResetFilter()
    {
        m_lastSelected = NoFilter();
        ReloadData();
    }
    // The list shows the selected cell second (the first cell when the first or none is selected).
    void ScrollerJumpTo();

    // --- the list's data source ---
    int GetNumberOfCells(engine::ListView&) override { return static_cast<int>(m_cellDatas.size()); }
    float GetCellViewSize(engine::ListView&, int) override { return CellSize(); }
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    void OnInitialize() override;
    void ReloadData() override;
    void Clear() override {}
    void Dispose() override { _cellPrefab = nullptr; }

protected:
    virtual std::string_view CellAddress() const = 0;
    virtual float CellSize() const { return kCellSize; }
    virtual TValue NoFilter() const = 0;
    virtual TValue ValueOf(const TRecord& record) const = 0;
    // What the filter system is handed for a record, and for no filter.
    virtual std::any FilterValueOf(const TRecord& record) const = 0;
    virtual std::any NoFilterValue() const = 0;
    // The records in display order, without their selection.
    virtual void BuildRecords(std::vector<std::shared_ptr<TRecord>>& out) = 0;
    // The dice tab sets its list's source anew at every reload; the others only the first time.
    virtual bool ResetSourceOnReload() const { return false; }

    TValue m_lastSelected{};
    std::vector<std::shared_ptr<TRecord>> m_cellDatas;
};

class UiTabViewFilterDice
      : public UiTabViewFilter<TabViewFilterDiceData, FilterDiceCellData, UiFilterDiceCell, std::string> {
public:
    void RefreshUi() override { ScrollerJumpTo(); }

protected:
    std::string_view CellAddress() const override { return stage_address::kFilterDiceCell; }
    float CellSize() const override;
    std::string NoFilter() const override { return {}; }
    std::string ValueOf(const FilterDiceCellData& record) const override;
    std::any FilterValueOf(const FilterDiceCellData& record) const override { return record.Info; }
    std::any NoFilterValue() const override { return static_cast<const DiceInfo*>(nullptr); }
    void BuildRecords(std::vector<std::shared_ptr<FilterDiceCellData>>& out) override;
    bool ResetSourceOnReload() const override { return true; }
};

class UiTabViewFilterDiceType
      : public UiTabViewFilter<TabViewFilterDiceTypeData, FilterDiceTypeCellData, UiFilterDiceTypeCell, EDiceType> {
public:
    UiTabViewFilterDiceType() { m_lastSelected = EDiceType::NONE; }
    void RefreshUi() override {}

protected:
    std::string_view CellAddress() const override { return stage_address::kFilterDiceTypeCell; }
    EDiceType NoFilter() const override { return EDiceType::NONE; }
    EDiceType ValueOf(const FilterDiceTypeCellData& record) const override { return record.Type; }
    std::any FilterValueOf(const FilterDiceTypeCellData& record) const override { return record.Type; }
    std::any NoFilterValue() const override { return EDiceType::NONE; }
    void BuildRecords(std::vector<std::shared_ptr<FilterDiceTypeCellData>>& out) override;
};

class UiTabViewFilterSkillTag : public UiTabViewFilter<TabViewFilterSkillTagData, FilterSkillTagCellData,
                                                       UiFilterSkillTagCell, ESkillAttributeTag> {
public:
    UiTabViewFilterSkillTag() { m_lastSelected = ESkillAttributeTag::NONE; }
    void RefreshUi() override { ScrollerJumpTo(); }

protected:
    std::string_view CellAddress() const override { return stage_address::kFilterSkillTagCell; }
    ESkillAttributeTag NoFilter() const override { return ESkillAttributeTag::NONE; }
    ESkillAttributeTag ValueOf(const FilterSkillTagCellData& record) const override { return record.Tag; }
    std::any FilterValueOf(const FilterSkillTagCellData& record) const override { return record.Tag; }
    std::any NoFilterValue() const override { return ESkillAttributeTag::NONE; }
    void BuildRecords(std::vector<std::shared_ptr<FilterSkillTagCellData>>& out) override;
};

// The category of a tab key ("DICE", "DICE_TYPE", "SKILL_TAG", any case); none for another key.
std::optional<EFilterCategory> FilterCategoryOfKey(std::string_view key);

class UiFilterView : public UiComponent {
public:
    // --- template values ---
    // Its tabs' views are the three filter tabs.
    engine::Ref<UiTabGroup> categoryGroup;

    // The popup resets the filter system and rebuilds the strip.
    engine::Delegate<void()> onResetFilter;

    void SetActivate(bool active);
    // The category group's selection: the tab's view rebuilt, its category made active.
    void OnSelectTab(UiTab* tab);
    // Hands the tab's view its data (the dice tab: the player's dice kinds).
    void UpdateTabView(UiTab* tab, bool forceReload);
    void OnClickResetFilter() { onResetFilter.Invoke(); }
    // Every tab rebuilt: the dice counts changed.
    void OnAutoMerged();

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;

private:
    std::shared_ptr<TabViewFilterDiceData> m_tabViewFilterDiceData;
};

// Registers the three filter cells, the three tabs and the panel.
void RegisterFilterViewTemplates(engine::AssetStore& store);

// --- the shared tab code ---

template <class TData, class TRecord, class TCell, class TValue>
void UiTabViewFilter<TData, TRecord, TCell, TValue>::OnInitialize()
{
    if (!_cellPrefab)
        _cellPrefab = engine::AssetStore::Main().LoadComponent<TCell>(CellAddress());
}

template <class TData, class TRecord, class TCell, class TValue>
void UiTabViewFilter<TData, TRecord, TCell, TValue>::ReloadData()
{
    if (!_cellPrefab)
        OnInitialize();
    m_cellDatas.clear();
    BuildRecords(m_cellDatas);
    for (const std::shared_ptr<TRecord>& record : m_cellDatas) {
        record->bSelected.SetValue(ValueOf(*record) == m_lastSelected);
        record->onSelect.Set(engine::BindLive(this, [](UiTabViewFilter& view, TCell& cell) { view.OnSelected(cell); }));
    }
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    if (ResetSourceOnReload() || !list->DataSource())
        list->SetDataSource(this);
    list->ReloadData(0.0f);
}

template <class TData, class TRecord, class TCell, class TValue>
engine::ListCellView* UiTabViewFilter<TData, TRecord, TCell, TValue>::GetCellView(engine::ListView& list, int dataIndex,
                                                                                  int)
{
    const TCell* cellTemplate = _cellPrefab.Get();
    if (!cellTemplate || dataIndex < 0 || dataIndex >= static_cast<int>(m_cellDatas.size()))
        return nullptr;
    auto* cell = dynamic_cast<TCell*>(list.GetCellView(cellTemplate));
    if (cell)
        cell->RefreshUi(m_cellDatas[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

template <class TData, class TRecord, class TCell, class TValue>
void UiTabViewFilter<TData, TRecord, TCell, TValue>::OnSelected(TCell& cell)
{
    const std::shared_ptr<TRecord> clicked = cell.Data();
    if (!clicked)
        return;
    for (const std::shared_ptr<TRecord>& record : m_cellDatas)
        record->bSelected.SetValue(record == clicked ? !record->bSelected.Value() : false);
    if (!clicked->bSelected.Value()) {
        DiceFilterSystem::UpdateFilterData(NoFilterValue(), true);
        m_lastSelected = NoFilter();
        return;
    }
    DiceFilterSystem::UpdateFilterData(FilterValueOf(*clicked), true);
    m_lastSelected = ValueOf(*clicked);
}

template <class TData, class TRecord, class TCell, class TValue>
void UiTabViewFilter<TData, TRecord, TCell, TValue>::ScrollerJumpTo()
{
    engine::ListView* list = Scroller.Get();
    if (!list)
        return;
    int selected = 0;
    for (std::size_t i = 0; i < m_cellDatas.size(); ++i)
        if (m_cellDatas[i]->bSelected.Value()) {
            selected = static_cast<int>(i);
            break;
        }
    list->JumpToDataIndex(std::max(selected - 1, 0), 0.0f, 0.0f, true, kJumpEase, kJumpSeconds, {},
                          engine::ELoopJumpDirection::CLOSEST);
}

} // namespace korvane
