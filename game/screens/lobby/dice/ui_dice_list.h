#pragma once
// The DICE tab of the lobby and the dice widgets of its list:
//
//   UiDiceActor              the live picture of one dice: the dice's pooled actor when its
//                            template is at hand, else the dice's icon; dimmed on request;
//   UiDiceListItem           one dice kind of the list: rank, rank bar, picture, and for a locked
//                            kind its unlock text; a tap reports the entry;
//   UiDiceRowGroupCellView   one row of the list, its entries taken from the object pool by grade;
//   UiTabViewDice            the tab: the owned kinds of the shown type (highest rank first), a
//                            separator row, then the kinds not owned, three to a row; the royal and
//                            normal buttons change the type; a tap on a kind opens its detail popup.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/list_view/list_view_data_source.h"
#include "game/services/assets/i_pool_object.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_cell_view.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_tab_view.h"
#include "game/ui/ui_text.h"

namespace engine {
class GameObject;
class ListView;
class Transform;
} // namespace engine

namespace Vessa {
struct RowDice;
} // namespace Vessa

namespace korvane {

class DiceActor;
class DiceClass;
class DiceInfo;
class DiceInfoSystem;
class KorvanePlayer;
class Localizer;
class UiIconDice;
class UiSeperatorCellView;
class UiSlider;

namespace dice_address {
inline constexpr std::string_view kRowGroup = "UiPrefab/Dice/dice_row_group.prefab";
inline constexpr std::string_view kSeperator = "UiPrefab/Dice/ui_list_seperator_owned.prefab";
inline constexpr std::string_view kItemRare = "UiPrefab/Dice/uitapdice_dice_rare.prefab";
inline constexpr std::string_view kItemEpic = "UiPrefab/Dice/uitapdice_dice_epic.prefab";
inline constexpr std::string_view kItemLegend = "UiPrefab/Dice/uitapdice_dice_legend.prefab";
inline constexpr std::string_view kDetailPopup = "UiPrefab/Dice/dice_detail_info_popup.prefab";
inline constexpr std::string_view kRankUpResultPopup = "UiPrefab/rankup_result_popup.prefab";
} // namespace dice_address

ENGINE_ENUM(ETabDiceState, ROYAL_VIEW = 0, NORMAL_VIEW = 1);

class UiDiceActor : public UiComponent {
public:
    // --- template values ---
    engine::Vector3 ActorScale{128.0f, 128.0f, 128.0f};
    engine::Color DimColor{0.25f, 0.25f, 0.25f, 1.0f};
    engine::Vector3 DiceActorOffset{};
    // The picture shown while the dice's actor template is not at hand (the lobby does not hold
    // the battle's templates).
    engine::Ref<UiIconDice> iconDice;
    // Whether that picture is the kind's full picture (its row's first image) rather than its
    // small icon: large holders show it, which the icon would only show blown up.
    bool FullPicture = false;

    void RefreshUi(DiceClass* dice, bool dim, engine::ESpriteMaskInteraction mask, engine::Transform* parent);
    // Detaches the held actor inactive; it goes back to the pool at the next refresh.
    void Clear();

    bool Dimmed() const { return _bDim; }
    // The kind and level shown last (none before the first refresh).
    const Vessa::RowDice* ShownRow() const { return m_row; }
    int ShownLevel() const { return m_level; }
    DiceActor* HeldActor() const;

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ReleaseHeld();

    engine::Ref<DiceActor> _diceActor;
    const Vessa::RowDice* m_row = nullptr;
    int m_level = 0;
    bool _bDim = false;
};

class UiDiceListItem : public UiComponent, public IPoolObject, public engine::IPointerClickHandler {
public:
    using SelectCallback = std::function<void(UiDiceListItem*)>;

    // --- template values ---
    engine::Ref<engine::GameObject> ActiveTrans;
    engine::Ref<engine::GameObject> InactiveTrans;
    engine::Ref<UiSlider> SliderRankExp;
    engine::Ref<UiText> TxtExpProgress;
    engine::Ref<UiText> TxtRank;
    engine::Ref<Localizer> localUnlockCondition;
    engine::Ref<UiDiceActor> uiDiceActor;

    DiceInfo* Info() const { return m_info; }
    SelectCallback onSelect;

    // Shows the kind; a null callback keeps the one held.
    void UpdateUi(DiceInfo* info, engine::ESpriteMaskInteraction maskInteraction, SelectCallback selectCallback);
    // Stops listening to the kind and detaches the picture's actor.
    void Clear();

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override { Clear(); }
    void OnDestroyFromPool() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override { m_updated.Disconnect(); }

private:
    void Show();

    DiceInfo* m_info = nullptr;
    engine::ESpriteMaskInteraction _maskInteraction = engine::ESpriteMaskInteraction::NONE;
    engine::ScopedConnection m_updated;
};

// One row of the dice list; the separator row has no kinds (Infos null).
struct DiceRowGroupCellViewInfo {
    int Index = 0;
    std::unique_ptr<std::vector<DiceInfo*>> Infos = std::make_unique<std::vector<DiceInfo*>>();
    bool IsSeperator() const { return !Infos; }
};

class UiTabViewDice;

class UiDiceRowGroupCellView : public UiCellView {
public:
    void UpdateUi(const DiceRowGroupCellViewInfo& info, int dataIndex, int numChild,
                  UiDiceListItem::SelectCallback selectCallback);
    // The tab's fill: each kind's entry is the one the tab keeps for it while its rows stand, so
    // scrolling only moves entries between cells (nothing is drawn anew, nothing allocated).
    void Fill(const DiceRowGroupCellViewInfo& info, int dataIndex, int numChild, UiTabViewDice& tab);
    const std::vector<engine::Ref<UiDiceListItem>>& Items() const { return _activeInfos; }

    void OnAwakeInit() override;
    void Dispose() override {}

private:
    void ReleaseEntries();

    std::map<EDiceGrade, std::string> _prefabAddrs;
    std::vector<engine::Ref<UiDiceListItem>> _activeInfos;
    std::vector<engine::Ref<UiDiceListItem>> m_next;
    // Whether the entries came from the tab (which gives them back) or from the pool.
    bool m_fromTab = false;
    int _numChild = 0;
    int m_index = 0;
};

class UiTabViewDice : public UITabView, public engine::IListViewDataSource {
public:
    // --- template values ---
    engine::Ref<engine::ListView> Scroller;
    engine::Ref<UiButton> SortBtnRoyal;
    engine::Ref<UiButton> SortBtnNormal;
    int numberOfCellsPerRow = 3;
    float seperatorSize = 100.0f;
    float cellViewSize = 300.0f;
    UiDiceRowGroupCellView* _cellViewPrefab = nullptr;
    UiSeperatorCellView* _seperatorPrefab = nullptr;

    ETabDiceState DiceTypeState = ETabDiceState::ROYAL_VIEW;

    void Initialize() override;
    void OnActivate(bool active) override { (void)active; }
    void UpdateUi(const ViewData& data, bool forceReload) override;
    using UITabView::UpdateUi;
    // Rebuilds the rows from these kinds (the player's dice-info system) and reloads the list.
    void RefreshUi(DiceInfoSystem* kinds);
    void RefreshUi();
    void UpdateList(bool reload);
    void OnListTypeChanged(ETabDiceState state);
    void ListItemSelected(UiDiceListItem* item);

    const std::vector<DiceRowGroupCellViewInfo>& Rows() const { return _data; }
    const std::vector<DiceInfo*>& ActiveList() const { return _activeList; }
    int SeperatorIndex() const { return _seperatorIndex; }
    // How many times the rows were rebuilt (a view change to the shown view builds nothing).
    int RebuildCount() const { return m_rebuilds; }

    int GetNumberOfCells(engine::ListView& list) override;
    float GetCellViewSize(engine::ListView& list, int dataIndex) override;
    engine::ListCellView* GetCellView(engine::ListView& list, int dataIndex, int cellIndex) override;

    // The entry of the kind at that place of the active list, taken from the pool and filled the
    // first time it is asked for; none for a grade without a template.
    UiDiceListItem* EntryFor(std::size_t activeIndex);

protected:
    void OnDestroy() override { ReleaseEntries(); }

private:
    void ReleaseEntries();
    void GroupInto(std::vector<DiceInfo*>& kinds);
    DiceRowGroupCellViewInfo& NextRow();

    std::vector<DiceRowGroupCellViewInfo> _data;
    std::size_t m_rowsUsed = 0;
    std::vector<DiceInfo*> _ownedListTemp;
    std::vector<DiceInfo*> _notOwnedListTemp;
    std::vector<DiceInfo*> _activeList;
    int _seperatorIndex = -1;
    KorvanePlayer* _player = nullptr;
    DiceInfoSystem* m_kinds = nullptr;
    int m_rebuilds = 0;
    UiDiceListItem::SelectCallback m_select;
    std::vector<engine::ScopedConnection> m_buttons;
    // One entry per kind of _activeList, in its order (empty until its row is first shown).
    std::vector<engine::Ref<UiDiceListItem>> m_entries;
};

} // namespace korvane
