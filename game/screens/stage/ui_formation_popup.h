#pragma once
// The formation editor: the popup over the stage in which the player picks one of the five
// formations, drags dice between the dice strip and the board, merges and swaps them, lets the
// game place or merge dice automatically, rolls slot effects onto board cells and starts the
// stage. It wires the board of the selected formation tab, the strip, the filter panel and the
// slot-effect panel to the player's formation and slot-effect systems and answers their events;
// the cells carry out moves, swaps and merges themselves and the popup writes what they did into
// the formation. The HUD opens it in its ready step and fades it out when play starts.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "game/core/grid/grid_records.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/slot_content.h"
#include "game/screens/stage/ui_dice_inventory.h"
#include "game/screens/stage/ui_stage_small_popups.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_button.h"
#include "game/ui/ui_button_group.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_text.h"
#include "game/ui/ui_toggle.h"

namespace engine {
class Animator;
class AssetStore;
class GameObject;
class RectTransform;
} // namespace engine

namespace korvane {

class CoordLockSystem;
class DiceClass;
class Formation;
class FormationEffect;
class FormationSystem;
class SlotEffect;
class SlotEffectGachaSystem;
class UiCurrency;
class UiFilterView;
class UiFormation;
class UiGrid;
class UiGridSlot;
class UiOnOff;
class UiTab;
class UiTabGroup;
class UiTabViewScrollerDragHandled;

// What the HUD hands each opening of the editor.
struct FormationPopupData {
    // The player's owned dice, read live: a merge takes the consumed dice out of this very list.
    const std::vector<std::unique_ptr<DiceClass>>* dices = nullptr;
    FormationSystem* formationSys = nullptr;
    SlotEffectGachaSystem* slotEffectGachaSys = nullptr;
    // Carried for the screens the editor opens; the editor itself does not read it.
    CoordLockSystem* coordLockSys = nullptr;
};

// The merge popup's side of the bargain: whatever popup the merge address opens receives a
// MergePopupData and answers through its callBack (none registered: the button opens nothing).
// The opener can be replaced, so that the popup can be opened without its template.
using MergePopupOpener = std::function<void(std::shared_ptr<MergePopupData>)>;

// The dice-info popup of the editor, shown while the player holds a dice: show gets the dice and the
// formation effect that covers its cell (none when none does).
struct DiceInfoView {
    std::function<void(DiceClass&, const FormationEffect*)> show;
    std::function<void()> hide;
    std::function<bool()> isShown;
};

// Makes the cells of the slot-effect panel: one per slot-effect gacha of the active preset, under
// the panel's grid. Without a maker the panel's grid copies its own cell template.
using SlotEffectCellMaker = std::function<UiGridSlot*(engine::Transform* parent)>;

class UiFormationPopup : public UiPopupDatabased<FormationPopupData> {
public:
    static constexpr float kDefaultFadeInTime = 0.5f;
    // The refused royal deployment: the royal count's panel shakes in scale.
    static constexpr float kShakeSeconds = 0.25f;
    static constexpr float kShakeStrength = 0.15f;
    static constexpr int kShakeVibrato = 20;

    // Only the start closes the editor: neither a tap on its background nor the back key does, or
    // the stage would be left with nothing to start it.
    UiFormationPopup()
    {
        HideWhenClick = false;
        BlockEscKey = true;
    }

    // --- template references ---
    engine::Ref<UiTabGroup> FormationTabGroup;
    engine::Ref<UiTabViewScrollerDragHandled> FormationScroller;
    engine::Ref<UiGrid> uiSlotBuffGrid;
    engine::Ref<engine::RectTransform> slotEffectRect;
    engine::Ref<UiDiceInventory> uiDiceInventory;
    engine::Ref<UiToggle> editFormationToggle;
    engine::Ref<UiToggle> editSlotBuffToggle;
    engine::Ref<engine::GameObject> InventoryGo;
    engine::Ref<engine::GameObject> SlotBuffGo;
    engine::Ref<engine::GameObject> goPanelCurrency;
    engine::Ref<UiCurrency> currencyGold;
    engine::Ref<engine::GameObject> goPanelSortBtns;
    engine::Ref<UiButtonGroup> sortBtnGroup;
    engine::Ref<UiText> txtLimitRoyal;
    engine::Color colorEnableRoyal{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color colorDisableRoyal{0.9f, 0.25f, 0.2f, 1.0f};
    engine::Ref<UiOnOff> onoffFilter;
    engine::Ref<UiFilterView> filterView;
    engine::Ref<UiButton> btnVantle;
    // The animator of the popup's own object (none: the states are skipped).
    engine::Ref<engine::Animator> Anim;
    float fadeInTime = kDefaultFadeInTime;
    // Fix sounds by effect tier - 1, and step sounds by roll step (0, or 1 for a special roll).
    std::vector<std::string> sfxBySlotEffect;
    std::vector<std::string> sfxSlotEffectRolling;

    // The board of the formation tab shown now.
    UiGrid* uiFormationGrid() const { return m_formationGrid.Get(); }
    void SetUiFormationGrid(UiGrid* grid) { m_formationGrid = grid; }
    // Placing dice or editing slot effects.
    bool IsExpanded() const;
    float ExpandBlend() const { return _expandBlend; }

    // The cells the tutorial points at: (x, y) truncated to whole numbers; none outside.
    UiGridSlot* GetFormationSlot(engine::Vector2 coord) const;
    UiGridSlot* GetInventorySlot(engine::Vector2 coord) const;

    // The HUD's fade before play: the expanded or the normal fade-out; with bWait the routine waits
    // for the state to end, else it ends once the state is current.
    engine::Routine FadeOutCrtn(bool bWait);

    // --- controls ---
    // ON_PLAY when the active formation is ready; otherwise nothing.
    void OnVantle();
    void OnClickAutoFormation();
    void OnClickAutoMerge();
    void OnClickSort(ESortMode mode);
    void OnClickSortLevel() { OnClickSort(ESortMode::LEVEL); }
    void OnClickSortGrade() { OnClickSort(ESortMode::GRADE); }
    // The merge popup's answer: spare dice merged up to level and grade.
    void TryAutoMerge(int lv, EDiceGrade grade);
    const std::shared_ptr<MergePopupData>& MergeData() const { return _mergePopupData; }
    static void SetMergePopupOpener(MergePopupOpener opener);
    static void SetSlotEffectCellMaker(SlotEffectCellMaker maker);
    static void SetDiceInfoView(DiceInfoView view);

    // --- life cycle ---
    void OnAwakeInit() override;
    void ReloadData() override;
    void RefreshUi() override;
    void Clear() override;
    void PurgeCurrentData() override;

    // --- handlers ---
    void OnFormationSelected(UiTab* tab);
    void OnEditFormation(bool on);
    void OnEditSlotBuff(bool on);
    void OnTryDeployment(bool ret);
    void OnSlotSelected(UiGridSlot& slot);
    void OnFormationGridUpdated(UiGridSlot& slot);
    void OnInventoryUpdated(UiGridSlot& slot);
    void OnSlotMerged(UiGridSlot& kept, UiGridSlot& consumed);
    void OnHoveringActor(UiGrid& grid, UiGridSlot& hovered, UiGridSlot& held);
    void OnFilterUpdated();
    void OnResetFilter();
    void OnSlotEffectGachaModified(UiGridSlot& slot, const SlotEffectGachaModifiedInfo* info);

    // --- drawing ---
    void RefreshAllView(UiFormation& view);
    void RefreshFormationGrid(UiGrid* grid);
    void RefreshInventory();
    void RefreshCountRoyalTxt(const Formation& formation);
    void RefreshSlotEffectGrid();
    void RefreshSlotEffectOnFormation();
    void TweenExpand(bool bExpand);

    // --- the roll show ---
    // The show of a roll: the old effect goes, a highlight runs over the candidate cells and stops
    // on each cell the new effect takes. A new roll or a tab change stops the running show; a show
    // stopped by a pause of the popup is finished at once.
    void AnimSelectSlotEffect(UiGridSlot& slot, const SlotEffectGachaModifiedInfo& info,
                              const std::vector<GridCoordinate>& entries);
    bool IsRolling() const { return m_roll.running; }
    void ClearSlotEffect(const std::vector<SlotEffectWithCoord>& effectCoords);
    void ApplySlotEffectOnSlot(UiGridSlot* slot, const SlotEffect* effect, bool bAnim);
    void ActiveSlotEffectGachaInput(bool bAct);
    void SfxSlotEffectRolling(int step);
    // The formation tab views, in tab order.
    const std::vector<engine::Ref<UiFormation>>& FormationViews() const { return _uiFormations; }

    void CollectReferences(References& out) const override;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnHide() override;

private:
    struct RollShow {
        bool running = false;
        bool refreshed = false;
        engine::Ref<UiGridSlot> cell;
        std::vector<SlotEffectWithCoord> target;
        SlotEffectPtr effect;
    };

    // The pointer selection that carries the cells, made when there is none, on the popup's canvas.
    void TakeSelector();
    FormationSystem* FormationSys() const;
    Formation* ActiveFormation() const;
    void ClearListeners();
    void ConnectFormationGrid(UiGrid& grid);
    void DisconnectFormationGrid();
    void UpdateContentState();
    // The dice-info popup closes once no dice is held.
    void CloseDiceInfoWhenReleased();
    void RefreshSlotEffect(const SlotEffectGacha& gacha, bool bAnim);
    void RefreshVantle();
    void StopRoll(bool finish);
    void RefreshGachaCell(UiGridSlot* cell);
    static void RebuildCells(UiGrid& grid, GridInfo size);
    // One cell per gacha of the active preset, in order, each holding its gacha's content.
    bool SlotEffectGridShowsActivePreset() const;
    engine::Routine RefreshUiCrtn();
    engine::Routine AnimSlotEffectChanging(std::vector<GridCoordinate> entries);
    engine::Routine AnimRun(std::vector<GridCoordinate> candidates, bool curve);
    void FinishRoll();

    engine::Ref<UiGrid> m_formationGrid;
    std::vector<engine::Ref<UiFormation>> _uiFormations;
    std::shared_ptr<MergePopupData> _mergePopupData;
    float _expandBlend = 0.0f;
    engine::Ref<UiGridSlot> _lastSlotHovered;
    engine::Tween m_expandTween;
    engine::Tween m_shake;
    std::vector<GridCoordinate> remainEntry;
    RollShow m_roll;
    engine::RoutineHandle m_rollRoutine;
    engine::RoutineHandle m_refreshRoutine;
    std::vector<engine::ScopedConnection> m_formationConnections;
    std::vector<engine::ScopedConnection> m_gridConnections;
    std::vector<engine::ScopedConnection> m_stripConnections;
    engine::ScopedConnection m_slotBuffConnection;
    engine::ScopedConnection m_filterConnection;
    engine::ScopedConnection m_resetConnection;
    // A dice a merge consumed lives until the next frame: the cells that held it let go of it
    // during the drop that merged it.
    std::vector<std::unique_ptr<DiceClass>> m_consumed;
    std::vector<DiceClass*> m_stripDice;
    std::vector<DiceClass*> m_stripFiltered; // the strip's dice through the filter, kept for its storage
    // The slot-effect panel's contents, by gacha index, bound again at every refill.
    std::vector<std::shared_ptr<SlotEffectContent>> m_slotEffectContents;
    // Shown with its data since the last close.
    bool m_open = false;
};

// Registers the editor's template.
void RegisterFormationPopupTemplate(engine::AssetStore& store);

} // namespace korvane
