/*
 * Runs the formation editor: the formation tabs, the strip of dice not deployed, the slot-effect
 * panel and the show of a roll. ReloadData subscribes to the formations and selects the active
 * tab, and RefreshUi draws the rest at the end of the frame. Selecting a tab goes through
 * RefreshAllView, which makes that formation active before the other views read it. Changes in the
 * cells flow back into the Formation and the player's dice, then the counter and the start button
 * follow. The running roll lives in m_roll, and a new roll, another tab or hiding the popup ends
 * it.
 */
#include "game/screens/stage/ui_formation_popup.h"

#include <algorithm>
#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/random/random.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tween_runtime.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/waves/game_manager.h"
#include "game/core/anim/anim_player.h"
#include "game/core/collections/collection_extensions.h"
#include "game/core/input/input_select_controller.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/dice_filter_system.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_effect.h"
#include "game/player/formation/formation_system.h"
#include "game/player/formation/grid_coords_asset.h"
#include "game/player/formation/slot_effect_gacha.h"
#include "game/player/korvane_player.h"
#include "game/screens/stage/stage_popups.h"
#include "game/screens/stage/ui_filter_view.h"
#include "game/screens/stage/ui_formation.h"
#include "game/screens/stage/ui_formation_grid.h"
#include "game/screens/stage/ui_grid.h"
#include "game/screens/stage/ui_slot_effect_gacha.h"
#include "game/services/media/sound_controller.h"
#include "game/services/palette/game_palette.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/ui/kit/ui_currency.h"
#include "game/ui/kit/ui_marks.h"
#include "game/ui/kit/ui_tab.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane {

namespace {

constexpr const char* kTicketKey = "slot_effect_ticket";
// One step of a running highlight waits the curve's value in seconds; the default curve's.
constexpr float kDefaultStepSeconds = 0.065f;

// One opener shared by all popups, made on the first call, so it can be installed before any popup
// exists. The dice-info view and the cell maker below work the same way.
MergePopupOpener& MergeOpener()
{
    static MergePopupOpener opener;
    return opener;
}

DiceInfoView& InfoView()
{
    static DiceInfoView view;
    return view;
}

bool SelectionHeld() { return InputSelectController::HasInstance() && InputSelectController::instance()->Current(); }

SlotEffectCellMaker& CellMaker()
{
    static SlotEffectCellMaker maker;
    return maker;
}

// Null for an empty cell and for a cell holding something other than a dice, such as a slot
// effect.
DiceClass* DiceIn(const UiGridSlot& slot)
{
    const auto* content = dynamic_cast<const DiceSlotContent*>(slot.GetContent());
    return content ? content->Dice() : nullptr;
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (engine::GameObject* live = object.Get())
        live->SetActive(shown);
}

bool IsOn(const engine::Ref<UiToggle>& toggle)
{
    const UiToggle* live = toggle.Get();
    return live && live->isOn();
}

// The slot-effect panel's grid: its cells come from the installed maker (the gacha cells) or, without
// one, from its own cell template.
class SlotEffectGrid : public UiGrid {
protected:
    UiGridSlot* CreateSlot(engine::Transform* parent) override
    {
        if (const SlotEffectCellMaker& maker = CellMaker())
            return maker(parent);
        return UiGrid::CreateSlot(parent);
    }
};

} // namespace

UiGrid* MakeSlotEffectGrid(engine::GameObject& object) { return object.AddComponent<SlotEffectGrid>(); }

void UiFormationPopup::SetMergePopupOpener(MergePopupOpener opener) { MergeOpener() = std::move(opener); }

void UiFormationPopup::SetSlotEffectCellMaker(SlotEffectCellMaker maker) { CellMaker() = std::move(maker); }

void UiFormationPopup::SetDiceInfoView(DiceInfoView view) { InfoView() = std::move(view); }

void UiFormationPopup::CloseDiceInfoWhenReleased()
{
    const DiceInfoView& view = InfoView();
    // Does nothing while a dice is held or when the view was installed without its hide or isShown
    // function.
    if (!SelectionHeld() && view.hide && view.isShown && view.isShown())
        view.hide();
}

bool UiFormationPopup::IsExpanded() const { return IsOn(editFormationToggle) || IsOn(editSlotBuffToggle); }

FormationSystem* UiFormationPopup::FormationSys() const { return m_data ? m_data->formationSys : nullptr; }

Formation* UiFormationPopup::ActiveFormation() const
{
    FormationSystem* formations = FormationSys();
    return formations ? &formations->ActiveFormation() : nullptr;
}

UiGridSlot* UiFormationPopup::GetFormationSlot(engine::Vector2 coord) const
{
    const UiGrid* grid = m_formationGrid.Get();
    return grid ? grid->GetSlot(coord) : nullptr;
}

UiGridSlot* UiFormationPopup::GetInventorySlot(engine::Vector2 coord) const
{
    const UiDiceInventory* strip = uiDiceInventory.Get();
    return strip ? strip->GetGridSlot(coord) : nullptr;
}

void UiFormationPopup::CollectReferences(References& out) const
{
    out.emplace_back("FormationTabGroup", FormationTabGroup.Get());
    out.emplace_back("FormationScroller", FormationScroller.Get());
    out.emplace_back("uiSlotBuffGrid", uiSlotBuffGrid.Get());
    out.emplace_back("uiDiceInventory", uiDiceInventory.Get());
    out.emplace_back("txtLimitRoyal", txtLimitRoyal.Get());
    out.emplace_back("filterView", filterView.Get());
    out.emplace_back("btnVantle", btnVantle.Get());
}

// --- life cycle ---

void UiFormationPopup::OnAwakeInit()
{
    if (!Anim)
        Anim = GetComponent<engine::Animator>();
    if (UiTabGroup* group = FormationTabGroup.Get()) {
        group->InitializeFromCurrent(
            engine::BindLive(this, [](UiFormationPopup& popup, UiTab* tab) { popup.OnFormationSelected(tab); }), false,
            "", true);
        // ReloadData pairs the view at position i with the formation at position i, so the tabs
        // must stand in the order of the formations. A tab without a UiFormation view takes no
        // position here.
        _uiFormations.clear();
        for (UiTab* tab : group->List())
            if (auto* view = tab ? dynamic_cast<UiFormation*>(tab->view.Get()) : nullptr)
                _uiFormations.emplace_back(view);
    }
    SetShown(goPanelCurrency, false);
    SetShown(goPanelSortBtns, false);
    if (UiToggle* toggle = editFormationToggle.Get())
        toggle->onValueChanged.Connect(
            engine::BindLive(this, [](UiFormationPopup& popup, bool on) { popup.OnEditFormation(on); }));
    if (UiToggle* toggle = editSlotBuffToggle.Get())
        toggle->onValueChanged.Connect(
            engine::BindLive(this, [](UiFormationPopup& popup, bool on) { popup.OnEditSlotBuff(on); }));
    if (UiTabViewScrollerDragHandled* scroller = FormationScroller.Get())
        scroller->Initialize(FormationTabGroup.Get());
    if (UiOnOff* filter = onoffFilter.Get()) {
        filter->RefreshUi(false);
        filter->onUpdate.Add(engine::BindLive(this, [](UiFormationPopup& popup, UiOnOff* onOff) {
            if (UiFilterView* view = popup.filterView.Get())
                view->SetActivate(onOff && onOff->IsOn);
            // The filter works on the strip of dice, which is shown in the placing mode: when
            // neither edit mode is on, touching the filter switch turns that mode on.
            if (!popup.IsExpanded())
                if (UiToggle* toggle = popup.editFormationToggle.Get())
                    toggle->setIsOn(true);
        }));
    }
    if (UiFilterView* view = filterView.Get()) {
        view->SetActivate(false);
        m_resetConnection =
            view->onResetFilter.Add(engine::BindLive(this, [](UiFormationPopup& popup) { popup.OnResetFilter(); }));
    }
    if (UiButtonGroup* sort = sortBtnGroup.Get())
        sort->Initialize(1);
    DiceFilterSystem::Initialize();
    m_filterConnection = DiceFilterSystem::onUpdated().Add(
        engine::BindLive(this, [](UiFormationPopup& popup) { popup.OnFilterUpdated(); }));
    // One data object serves every opening of the merge popup, and its callback leads back to
    // TryAutoMerge with the chosen level and grade.
    _mergePopupData = std::make_shared<MergePopupData>();
    _mergePopupData->callBack = engine::BindLive(
        this, [](UiFormationPopup& popup, int lv, EDiceGrade grade) { popup.TryAutoMerge(lv, grade); });
}

void UiFormationPopup::TakeSelector()
{
    // The cells are picked up on the canvas the popup lies on.
    InputSelectController* selector = InputSelectController::instance();
    if (!selector)
        return;
    if (auto* raycaster = GetComponentInParent<engine::GraphicRaycaster>())
        selector->SetGR(raycaster);
}

void UiFormationPopup::Start()
{
    UiPopupDatabased<FormationPopupData>::Start();
    // The dice-info popup belongs to a held dice: none is held as the editor first shows.
    const DiceInfoView& info = InfoView();
    if (info.hide && info.isShown && info.isShown())
        info.hide();
    TakeSelector();
    if (UiCurrency* tickets = currencyGold.Get())
        tickets->Initialize(std::string(kTicketKey));
}

void UiFormationPopup::OnEnable()
{
    UiPopupDatabased<FormationPopupData>::OnEnable();
    // The counterpart of OnDisable, which switches the selector off again.
    if (InputSelectController::HasInstance())
        InputSelectController::SetEnable(true);
}

void UiFormationPopup::OnDisable()
{
    // A pause hides the popup: a running roll show ends at once with the rolled effect drawn.
    FinishRoll();
    if (InputSelectController::HasInstance())
        InputSelectController::SetEnable(false);
    UiPopupDatabased<FormationPopupData>::OnDisable();
}

void UiFormationPopup::Update()
{
    UiPopupDatabased<FormationPopupData>::Update();
    // Frees the dice that merges consumed since the last frame. OnSlotMerged parks them here
    // instead of destroying them, because the cells and handlers of that event may still point at
    // them.
    m_consumed.clear();
    CloseDiceInfoWhenReleased();
    // The highlight is taken off once the dice is let go, and the remembered cell makes sure this
    // is done once and not on every idle frame.
    if (SelectionHeld() || !_lastSlotHovered)
        return;
    if (UiGrid* grid = m_formationGrid.Get())
        grid->Highlight(nullptr);
    _lastSlotHovered = nullptr;
}

void UiFormationPopup::OnHide()
{
    // Set before the base class hides the popup, so a tab selection raised from here on is ignored
    // by OnFormationSelected.
    m_open = false;
    UiPopupDatabased<FormationPopupData>::OnHide();
}

void UiFormationPopup::ReloadData()
{
    // Must be set before the tab is selected below, since OnFormationSelected ignores a popup that
    // is not open.
    m_open = true;
    FormationSystem* formations = FormationSys();
    if (!formations)
        return;
    // Cleared before subscribing again, otherwise each reload would add another handler and one
    // refused deployment would be answered several times.
    m_formationConnections.clear();
    const auto& list = formations->Formations();
    for (std::size_t i = 0; i < list.size(); ++i) {
        Formation* formation = list[i].get();
        m_formationConnections.emplace_back(formation->onTryDeployment.Add(
            engine::BindLive(this, [](UiFormationPopup& popup, bool ret) { popup.OnTryDeployment(ret); })));
        // The shared_ptr is built on an empty owner: it points at the formation without owning it.
        // The formation system keeps ownership, so the formation must stay alive while a view
        // shows it.
        if (i < _uiFormations.size())
            if (UiFormation* view = _uiFormations[i].Get())
                view->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation), false);
    }
    if (UiGrid* grid = uiSlotBuffGrid.Get()) {
        // Keeps the panel's present size and lets its contents go; RefreshSlotEffectGrid later
        // fits the size to the number of gachas.
        RebuildCells(*grid, grid->Info);
        m_slotBuffConnection = grid->onSlotEffectGachaModified.Add(engine::BindLive(
            this, [](UiFormationPopup& popup, UiGridSlot& slot, const SlotEffectGachaModifiedInfo* info) {
                popup.OnSlotEffectGachaModified(slot, info);
            }));
    }
    const int active = formations->ActiveIndexRP().Value();
    if (UiTabViewScrollerDragHandled* scroller = FormationScroller.Get())
        scroller->SelectContent(active, false);
    if (UiTabGroup* group = FormationTabGroup.Get())
        group->Select(active, true);
    UiToggle* placing = editFormationToggle.Get();
    // The placing mode opens by itself for a formation without dice. When it is already on it
    // stays on, even if the formation has dice.
    if (placing && !placing->isOn())
        placing->setIsOn(formations->ActiveFormation().List().empty());
    // The two edit modes exclude each other, and the placing mode wins here.
    if (placing && placing->isOn())
        if (UiToggle* effects = editSlotBuffToggle.Get())
            effects->setIsOn(false);
    TakeSelector();
    if (InputSelectController::HasInstance())
        InputSelectController::instance()->Initialize();
}

void UiFormationPopup::RefreshUi()
{
    m_open = true;
    // Several requests within one frame end in one drawing, because each one replaces the routine
    // still waiting.
    if (m_refreshRoutine)
        StopRoutine(m_refreshRoutine);
    // A routine needs an active object, so a request to a hidden popup draws nothing and is not
    // remembered.
    if (IsActiveAndEnabled())
        m_refreshRoutine = StartRoutine(RefreshUiCrtn());
}

engine::Routine UiFormationPopup::RefreshUiCrtn()
{
    // The formation is read after the wait, so the drawing shows what is active at the end of the
    // frame and not what was active at the request.
    co_await engine::WaitForEndOfFrame();
    Formation* formation = ActiveFormation();
    if (!formation)
        co_return;
    if (UiTabGroup* group = FormationTabGroup.Get())
        if (UiTab* tab = group->GetTabSelected())
            if (auto* view = dynamic_cast<UiFormation*>(tab->view.Get()))
                view->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), formation), false);
    RefreshVantle();
    // The tab selection of the reload filled the panel already, one cell per gacha; it is refilled
    // (never added to, so that no opening doubles its cells) only when it holds other gachas.
    if (!SlotEffectGridShowsActivePreset())
        RefreshSlotEffectGrid();
    SetShown(SlotBuffGo, false);
    if (engine::Animator* animator = Anim.Get())
        animator->Play("fade_in");
    TweenExpand(IsExpanded());
    // As long as the blend of TweenExpand takes, so the slot effects are drawn once the board has
    // settled.
    co_await engine::WaitForSeconds(fadeInTime * 0.5);
    RefreshSlotEffectOnFormation();
    co_await engine::NextFrame();
}

void UiFormationPopup::Clear() { ClearListeners(); }

void UiFormationPopup::PurgeCurrentData()
{
    ClearListeners();
    if (UiTabGroup* group = FormationTabGroup.Get())
        group->Select(std::string(), true);
}

void UiFormationPopup::ClearListeners()
{
    // Drops what ReloadData and RefreshInventory subscribed to, and both subscribe again when they
    // next run. The board's connections are replaced in RefreshFormationGrid instead.
    m_formationConnections.clear();
    m_stripConnections.clear();
    m_slotBuffConnection.Disconnect();
}

engine::Routine UiFormationPopup::FadeOutCrtn(bool bWait)
{
    const char* state = IsExpanded() ? "expanded_fade_out" : "normal_fade_out";
    if (!Anim) {
        // Without an animator the routine still waits one frame, so it never finishes within the
        // call that started it.
        co_await engine::NextFrame();
        co_return;
    }
    co_await AnimPlayer::PlayAndWaitComplete(Anim, state, bWait);
}

// --- selection of a formation ---

void UiFormationPopup::OnFormationSelected(UiTab* tab)
{
    // A closed editor keeps its last data and its last tab: the tab group's re-selection as the
    // editor is shown again would make that formation active before the new data is read.
    if (!m_data || !m_open || !tab)
        return;
    if (auto* view = dynamic_cast<UiFormation*>(tab->view.Get()))
        RefreshAllView(*view);
}

void UiFormationPopup::RefreshAllView(UiFormation& view)
{
    // A running roll looks its board up again at each step, so left alone it would go on over the
    // board of the new tab. It is dropped without drawing its result.
    StopRoll(false);
    // Comes before the strip and the start button, because both ask ActiveFormation, which this
    // call switches to the selected tab. The slot effects go on last, after the board has been
    // redrawn.
    RefreshFormationGrid(view.FormationGrid.Get());
    RefreshInventory();
    RefreshVantle();
    if (const Formation* formation = view.Data().get())
        RefreshCountRoyalTxt(*formation);
    RefreshSlotEffectGrid();
    RefreshSlotEffectOnFormation();
}

void UiFormationPopup::RefreshFormationGrid(UiGrid* grid)
{
    // The old board is disconnected first and the new one connected last. Filling a board
    // therefore cannot reach OnFormationGridUpdated, which would write the cells back into the
    // formation in the middle of the redraw.
    DisconnectFormationGrid();
    m_formationGrid = grid;
    FormationSystem* formations = FormationSys();
    UiTabGroup* group = FormationTabGroup.Get();
    if (formations && group) {
        // Makes the formation of the selected tab the active one, which ActiveFormation returns
        // from here on.
        Formation& active = formations->SelectFormation(group->IndexSelected());
        if (UiTab* tab = group->GetTabSelected())
            if (auto* view = dynamic_cast<UiFormation*>(tab->view.Get()))
                view->UpdateUi(std::shared_ptr<Formation>(std::shared_ptr<Formation>(), &active), false);
    }
    if (grid)
        ConnectFormationGrid(*grid);
}

void UiFormationPopup::ConnectFormationGrid(UiGrid& grid)
{
    m_gridConnections.emplace_back(grid.onSlotSelected.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& slot) { popup.OnSlotSelected(slot); })));
    m_gridConnections.emplace_back(grid.onSlotUpdated.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& slot) { popup.OnFormationGridUpdated(slot); })));
    m_gridConnections.emplace_back(grid.onSlotMerged.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& kept, UiGridSlot& consumed) {
            popup.OnSlotMerged(kept, consumed);
        })));
    m_gridConnections.emplace_back(grid.onHover.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGrid& from, UiGridSlot& hovered, UiGridSlot& held) {
            popup.OnHoveringActor(from, hovered, held);
        })));
}

void UiFormationPopup::DisconnectFormationGrid() { m_gridConnections.clear(); }

void UiFormationPopup::RefreshInventory()
{
    if (!m_data || !m_data->dices)
        return;
    const Formation* formation = ActiveFormation();
    m_stripDice.clear();
    // A dice is either on the board or in the strip: with A, B and C owned and B deployed, the
    // strip gets A and C. The list holds plain pointers to dice owned elsewhere, so it must be
    // rebuilt whenever dice are removed.
    for (const std::unique_ptr<DiceClass>& dice : *m_data->dices)
        if (dice && (!formation || !formation->IsContains(*dice)))
            m_stripDice.push_back(dice.get());
    UiDiceInventory* strip = uiDiceInventory.Get();
    if (!strip)
        return;
    DiceFilterSystem::Filtering(m_stripDice, m_stripFiltered);
    strip->Initialize(m_stripFiltered);
    // Old handlers go before the new ones are added, since the strip stays the same object and
    // would otherwise answer each event once per refresh.
    m_stripConnections.clear();
    m_stripConnections.emplace_back(strip->onSlotSelected.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& slot) { popup.OnSlotSelected(slot); })));
    m_stripConnections.emplace_back(strip->onSlotMerged.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& kept, UiGridSlot& consumed) {
            popup.OnSlotMerged(kept, consumed);
        })));
    m_stripConnections.emplace_back(strip->onSlotUpdated.Add(
        engine::BindLive(this, [](UiFormationPopup& popup, UiGridSlot& slot) { popup.OnInventoryUpdated(slot); })));
}

void UiFormationPopup::RefreshCountRoyalTxt(const Formation& formation)
{
    UiText* text = txtLimitRoyal.Get();
    if (!text)
        return;
    const int count = formation.CountRoyalDiceDeployed();
    // The colour changes when the limit is reached, not when it is passed: with a limit of 3, "2 /
    // 3" has the enabled colour and "3 / 3" the disabled one.
    text->SetColor(count < formation.LimitRoyal ? colorEnableRoyal : colorDisableRoyal);
    text->Set(std::to_string(count) + " / " + std::to_string(formation.LimitRoyal));
}

void UiFormationPopup::RefreshVantle()
{
    if (UiButton* start = btnVantle.Get()) {
        const Formation* formation = ActiveFormation();
        // Without an active formation the button stays enabled, which matches OnVantle: it refuses
        // only a formation that is not ready.
        start->SetActivate(!formation || formation->IsReady());
    }
}

void UiFormationPopup::UpdateContentState()
{
    // The dice turn to ghosts while slot effects are edited. The cell handlers call this after
    // each change, so a dice just placed follows the current mode as well.
    if (UiGrid* grid = m_formationGrid.Get())
        grid->UpdateContentState(IsOn(editSlotBuffToggle) ? ESlotContentState::GHOST : ESlotContentState::NORMAL);
}

// --- what the cells did ---

void UiFormationPopup::OnFormationGridUpdated(UiGridSlot& slot)
{
    FormationSystem* formations = FormationSys();
    UiTabGroup* group = FormationTabGroup.Get();
    if (!formations || !group)
        return;
    Formation& formation = formations->SelectFormation(group->IndexSelected());
    // The board is the source here and the formation follows: a cell with a dice deploys it at
    // that coordinate, an empty cell reports null for it.
    if (DiceClass* dice = DiceIn(slot)) {
        // Lives only until the end of this block, so its address is good for the duration of the
        // OnDeploy call and no longer.
        const DiceDeployedData entry(dice, slot.Coord);
        formation.OnDeploy(slot.Coord, &entry);
    } else {
        formation.OnDeploy(slot.Coord, nullptr);
    }
    RefreshVantle();
    CloseDiceInfoWhenReleased();
    UpdateContentState();
    RefreshCountRoyalTxt(formation);
}

void UiFormationPopup::OnInventoryUpdated(UiGridSlot&)
{
    CloseDiceInfoWhenReleased();
    UpdateContentState();
}

void UiFormationPopup::OnSlotMerged(UiGridSlot&, UiGridSlot& consumed)
{
    DiceClass* dice = DiceIn(consumed);
    KorvanePlayer* player = KorvanePlayer::Player();
    if (dice && m_data && m_data->dices && player) {
        // The owned dice is looked up by its id, because removing it needs the entry in the
        // owner's list. A dice that is not in the list is left alone.
        const int uid = dice->UId();
        DiceClass* owned = nullptr;
        for (const std::unique_ptr<DiceClass>& candidate : *m_data->dices)
            if (candidate && candidate->UId() == uid) {
                owned = candidate.get();
                break;
            }
        if (owned) {
            owned->Clear();
            // Ownership moves to m_consumed, which keeps the dice alive until the next Update.
            if (std::unique_ptr<DiceClass> removed = player->RemoveDice(*owned))
                m_consumed.push_back(std::move(removed));
        }
    }
    UpdateContentState();
}

void UiFormationPopup::OnTryDeployment(bool ret)
{
    if (ret)
        return;
    UiText* text = txtLimitRoyal.Get();
    engine::Transform* panel = text ? text->GetTransform()->Parent() : nullptr;
    if (!panel)
        return;
    // A shake still running is rewound first. Otherwise a second refusal in quick succession would
    // start from a scale in mid-shake and return the panel to that wrong size.
    engine::TweenManager::Default().RewindTarget(panel, true);
    m_shake = engine::ShakeScale(panel, kShakeSeconds, {kShakeStrength, kShakeStrength, kShakeStrength}, kShakeVibrato,
                                 90.0f, true);
}

void UiFormationPopup::OnSlotSelected(UiGridSlot& slot)
{
    DiceClass* dice = DiceIn(slot);
    const DiceInfoView& view = InfoView();
    // The info is for a held dice, so a selection event that arrives with nothing held shows
    // nothing.
    if (!dice || !SelectionHeld() || !view.show)
        return;
    FormationSystem* formations = FormationSys();
    view.show(*dice, formations ? formations->GetFormationEffectApplied(*dice) : nullptr);
}

void UiFormationPopup::OnHoveringActor(UiGrid& grid, UiGridSlot& hovered, UiGridSlot& held)
{
    DiceClass* dice = DiceIn(held);
    // Hover events repeat while the dice stays over one cell; the pattern is worked out again only
    // when the cell changes.
    if (!dice || _lastSlotHovered.Get() == &hovered)
        return;
    FormationSystem* formations = FormationSys();
    const FormationEffect* effect = formations ? formations->EffectOf(*dice) : nullptr;
    if (!effect || !effect->CoordsAsset)
        return;
    // A locked cell cannot take the dice, so the pattern of the cell hovered before is removed and
    // no new one is drawn.
    if (hovered.IsLock())
        grid.Highlight(nullptr);
    else
        grid.Highlight(&effect->CoordsAsset->GetRelativeCoord(grid.Info, hovered.Coord));
    // Remembered for a locked cell too, so the next event over it returns early and Update resets
    // the state once the dice is released.
    _lastSlotHovered = &hovered;
}

// --- edit modes ---

void UiFormationPopup::OnEditFormation(bool on)
{
    SetShown(InventoryGo, on);
    if (on) {
        // Should this raise OnEditSlotBuff(false), the exchange ends there, because the off case
        // switches no toggle. OnEditSlotBuff is the mirror of this method.
        if (UiToggle* other = editSlotBuffToggle.Get())
            other->setIsOn(false);
        SetShown(SlotBuffGo, false);
    }
    TweenExpand(IsExpanded());
    UpdateContentState();
}

void UiFormationPopup::OnEditSlotBuff(bool on)
{
    SetShown(SlotBuffGo, on);
    if (on) {
        if (UiToggle* other = editFormationToggle.Get())
            other->setIsOn(false);
        SetShown(InventoryGo, false);
    }
    TweenExpand(IsExpanded());
    UpdateContentState();
}

void UiFormationPopup::TweenExpand(bool bExpand)
{
    engine::Animator* animator = Anim.Get();
    if (animator) {
        // The present blend is set before the state is played, so the animation continues from
        // where the panel stands.
        animator->SetFloat("expand", _expandBlend);
        animator->Play("expand_blend");
    }
    SetShown(goPanelCurrency, IsOn(editSlotBuffToggle));
    SetShown(goPanelSortBtns, IsOn(editFormationToggle));
    // Changing from one edit mode to the other while fully expanded needs no movement: the two
    // panels are exchanged and the method ends.
    if (bExpand && _expandBlend >= 1.0f) {
        SetShown(InventoryGo, IsOn(editFormationToggle));
        SetShown(SlotBuffGo, IsOn(editSlotBuffToggle));
        return;
    }
    const float target = bExpand ? 1.0f : 0.0f;
    // Two tweens must not drive _expandBlend at once. The new one starts from the value reached so
    // far: closing at 0.4 runs from 0.4 to 0, in the same time as a full run.
    m_expandTween.Kill();
    // The tween may outlast the popup, so its callbacks reach it through a Ref and test it each
    // time.
    engine::Ref<UiFormationPopup> self(this);
    m_expandTween = engine::TweenManager::Default()
                        .To<float>([self] { return self ? self->_expandBlend : 0.0f; },
                                   [self](float value) {
                                       if (UiFormationPopup* popup = self.Get()) {
                                           popup->_expandBlend = value;
                                           if (engine::Animator* live = popup->Anim.Get())
                                               live->SetFloat("expand", value);
                                       }
                                   },
                                   target, fadeInTime * 0.5f)
                        .OnComplete([self, target, bExpand] {
                            UiFormationPopup* popup = self.Get();
                            if (!popup)
                                return;
                            // Set exactly, because the test for a fully expanded panel above
                            // compares with 1.0.
                            popup->_expandBlend = target;
                            if (engine::Animator* live = popup->Anim.Get()) {
                                live->SetFloat("expand", target);
                                if (bExpand)
                                    live->Play("bounce");
                            }
                        });
}

// --- controls ---

void UiFormationPopup::OnVantle()
{
    const Formation* formation = ActiveFormation();
    if (formation && !formation->IsReady())
        return;
    GameManager::ChangeGameState(EGameState::ON_PLAY);
}

void UiFormationPopup::OnClickAutoFormation()
{
    UiTabGroup* group = FormationTabGroup.Get();
    UiTab* tab = group ? group->GetTabSelected() : nullptr;
    auto* view = tab ? dynamic_cast<UiFormation*>(tab->view.Get()) : nullptr;
    KorvanePlayer* player = KorvanePlayer::Player();
    Formation* formation = ActiveFormation();
    if (!view || !player || !formation)
        return;
    // The formation changes first and everything is drawn from it afterwards, the strip included,
    // since other dice may now be deployed.
    formation->UpdateFormation(player->AutoDeployFormation());
    RefreshAllView(*view);
}

void UiFormationPopup::OnClickAutoMerge()
{
    // An installed opener takes the place of the popup below; both get the same data object and so
    // the same callback.
    if (const MergePopupOpener& opener = MergeOpener()) {
        opener(_mergePopupData);
        return;
    }
    if (UiController* ui = UiController::instance())
        (void)ui->ShowPopup<UiPopup>(stage_address::kMergePopup, EPopupViewType::OVERLAY, _mergePopupData, true);
}

void UiFormationPopup::TryAutoMerge(int lv, EDiceGrade grade)
{
    KorvanePlayer* player = KorvanePlayer::Player();
    if (!player)
        return;
    // The strip lets its dice go first: the merge frees the dice it consumes.
    if (UiDiceInventory* strip = uiDiceInventory.Get())
        strip->Initialize({});
    const EResult merged = player->AutoMerge(lv, grade);
    // Runs after a failed merge as well, because the strip was emptied above and would stay empty.
    RefreshInventory();
    if (merged != EResult::SUCCESS)
        return;
    if (UiFilterView* view = filterView.Get())
        view->OnAutoMerged();
}

void UiFormationPopup::OnClickSort(ESortMode mode)
{
    if (UiDiceInventory* strip = uiDiceInventory.Get())
        strip->UpdateSortMode(mode);
}

void UiFormationPopup::OnFilterUpdated() { RefreshInventory(); }

void UiFormationPopup::OnResetFilter()
{
    DiceFilterSystem::ResetFilter();
    RefreshInventory();
}

// --- slot effects ---

void UiFormationPopup::RefreshSlotEffectGrid()
{
    UiGrid* grid = uiSlotBuffGrid.Get();
    SlotEffectGachaSystem* system = m_data ? m_data->slotEffectGachaSys : nullptr;
    SlotEffectPreset* preset = system ? system->ActivePreset() : nullptr;
    if (!grid)
        return;
    // A preset with 4 gachas gives one row of 4 cells. Without a preset the size is 0 by 0, which
    // empties the panel.
    const int count = preset ? static_cast<int>(preset->List().size()) : 0;
    // One cell per gacha: the contents of the last opening go, so that none is doubled.
    RebuildCells(*grid, GridInfo{count, count > 0 ? 1 : 0});
    if (!preset)
        return;
    engine::Ref<UiFormationPopup> self(this);
    const std::vector<std::unique_ptr<SlotEffectGacha>>& gachas = preset->List();
    // The list only grows: contents beyond the present count are kept for a later preset with more
    // gachas.
    if (m_slotEffectContents.size() < gachas.size())
        m_slotEffectContents.resize(gachas.size());
    for (std::size_t i = 0; i < gachas.size(); ++i) {
        // A content the panel let go is bound to its new gacha rather than made again.
        std::shared_ptr<SlotEffectContent>& content = m_slotEffectContents[i];
        // A count of 1 means that this list is the last holder. If a cell still held the content,
        // binding it to another gacha would change that cell behind its back, so a new content is
        // made then.
        if (content && content.use_count() == 1)
            content->Rebind(gachas[i].get());
        else
            content = std::make_shared<SlotEffectContent>(gachas[i].get(), [self]() -> std::vector<GridCoordinate> {
                // The board is looked up when the content asks, not when it is made, so the same
                // content gives the free cells of the right board after a change of tab.
                UiFormationPopup* popup = self.Get();
                UiGrid* board = popup ? popup->m_formationGrid.Get() : nullptr;
                return board ? board->GetEnableSlotCoord() : std::vector<GridCoordinate>();
            });
        // The contents go in gacha by gacha without a coordinate; SlotEffectGridShowsActivePreset
        // expects gacha i in cell i.
        grid->UpdateContent(std::nullopt, content, false);
    }
}

bool UiFormationPopup::SlotEffectGridShowsActivePreset() const
{
    const UiGrid* grid = uiSlotBuffGrid.Get();
    SlotEffectGachaSystem* system = m_data ? m_data->slotEffectGachaSys : nullptr;
    const SlotEffectPreset* preset = system ? system->ActivePreset() : nullptr;
    if (!grid || !preset || !grid->HasSlots() || grid->Slots().size() != preset->List().size())
        return false;
    // Compared by address and position: the same gachas in another order count as different and
    // lead to a refill.
    for (std::size_t i = 0; i < preset->List().size(); ++i) {
        const UiGridSlot* cell = grid->Slots()[i].Get();
        const auto* content = cell ? dynamic_cast<const SlotEffectContent*>(cell->GetContent()) : nullptr;
        if (!content || content->Gacha() != preset->List()[i].get())
            return false;
    }
    return true;
}

void UiFormationPopup::RebuildCells(UiGrid& grid, GridInfo size)
{
    // Cells of that size already there are kept, their contents let go: a cell built again would
    // be made afresh from its template at every opening.
    const auto cells = static_cast<std::size_t>(std::max(0, size.horizontalCount * size.verticalCount));
    // Both the declared size and the real number of cells must match. A panel of 5 by 1 asked for
    // 5 by 1 keeps its cells, while 4 by 1 builds them again.
    if (grid.HasSlots() && grid.Info == size && grid.Slots().size() == cells) {
        grid.ClearContents();
        return;
    }
    grid.Initialize(size, false);
}

void UiFormationPopup::RefreshSlotEffectOnFormation()
{
    SlotEffectGachaSystem* system = m_data ? m_data->slotEffectGachaSys : nullptr;
    SlotEffectPreset* preset = system ? system->ActivePreset() : nullptr;
    if (!preset)
        return;
    // A gacha that has no effect yet is passed over. The others are drawn without animation, since
    // nothing was rolled just now.
    for (const std::unique_ptr<SlotEffectGacha>& gacha : preset->List())
        if (gacha->Effect())
            RefreshSlotEffect(*gacha, false);
}

void UiFormationPopup::RefreshSlotEffect(const SlotEffectGacha& gacha, bool bAnim)
{
    UiGrid* grid = m_formationGrid.Get();
    if (!grid)
        return;
    // A coordinate that has no cell on this board gives null, which ApplySlotEffectOnSlot ignores.
    for (const SlotEffectWithCoord& cell : gacha.EffectCoords())
        ApplySlotEffectOnSlot(grid->GetSlot(cell.Coord), gacha.Effect(), bAnim);
}

void UiFormationPopup::ClearSlotEffect(const std::vector<SlotEffectWithCoord>& effectCoords)
{
    UiGrid* grid = m_formationGrid.Get();
    if (!grid)
        return;
    for (const SlotEffectWithCoord& entry : effectCoords) {
        UiGridSlot* slot = grid->GetSlot(entry.Coord);
        if (!slot)
            continue;
        // Both the drawing and the effect stored in the cell have to go: with the stored one left,
        // the next change of content would switch its visual on again.
        slot->ClearSlotEffect();
        if (auto* cell = dynamic_cast<UiFormationSlot*>(slot))
            cell->SetSlotEffect(nullptr);
    }
}

void UiFormationPopup::ApplySlotEffectOnSlot(UiGridSlot* slot, const SlotEffect* effect, bool bAnim)
{
    if (!slot || !effect)
        return;
    const Vessa::RowSlotEffect& row = effect->Row();
    const GamePaletteAsset* palette = GamePalette::Palette();
    // White stays for a tier the palette has no colour for, and when there is no palette.
    engine::Color color = engine::Color::White();
    if (palette && row.Tier >= 0 && row.Tier < static_cast<int>(palette->TierColors.size()))
        color = palette->TierColors[static_cast<std::size_t>(row.Tier)];
    slot->FixSlotEffect(row.IconAddr, color, nullptr, bAnim);
    if (auto* cell = dynamic_cast<UiFormationSlot*>(slot)) {
        // The cell has to share ownership of the effect. The plain pointer cannot be wrapped a
        // second time without a double delete, so the gacha that owns the effect is searched for
        // its shared pointer. If none has it, a new effect is made from the same row.
        SlotEffectPtr shared;
        SlotEffectGachaSystem* system = m_data ? m_data->slotEffectGachaSys : nullptr;
        if (SlotEffectPreset* preset = system ? system->ActivePreset() : nullptr)
            for (const std::unique_ptr<SlotEffectGacha>& gacha : preset->List())
                if (gacha->Effect() == effect)
                    shared = gacha->EffectPtr();
        cell->SetSlotEffect(shared ? shared : std::make_shared<const SlotEffect>(row));
    }
    // Tier 1 takes the first sound and tier 3 the third; tier 0 is raised to the first as well. A
    // tier beyond the list, or a drawing without animation, is silent.
    const std::size_t index = static_cast<std::size_t>(std::max(0, row.Tier - 1));
    if (bAnim && index < sfxBySlotEffect.size() && SoundController::HasInstance())
        SoundController::instance()->PlaySfx(sfxBySlotEffect[index]);
}

void UiFormationPopup::SfxSlotEffectRolling(int step)
{
    // A step without a sound of its own is silent.
    if (step >= 0 && step < static_cast<int>(sfxSlotEffectRolling.size()) && SoundController::HasInstance())
        SoundController::instance()->PlaySfx(sfxSlotEffectRolling[static_cast<std::size_t>(step)]);
}

void UiFormationPopup::ActiveSlotEffectGachaInput(bool bAct)
{
    UiGrid* grid = uiSlotBuffGrid.Get();
    if (!grid)
        return;
    // A cell built while the panel was hidden knows none of its graphics: its own area is switched
    // here as well.
    for (const engine::Ref<UiGridSlot>& slot : grid->Slots())
        if (UiGridSlot* live = slot.Get()) {
            live->SetInteractable(bAct);
            if (auto* gacha = dynamic_cast<UiSlotEffectGacha*>(live)) {
                gacha->ActiveInput(bAct); // its refresh buttons; the cell itself takes no touch
                continue;
            }
            if (auto* area = live->GetComponent<engine::Graphic>())
                area->SetRaycastTarget(bAct);
        }
}

void UiFormationPopup::OnSlotEffectGachaModified(UiGridSlot& slot, const SlotEffectGachaModifiedInfo* info)
{
    if (!dynamic_cast<SlotEffectContent*>(slot.GetContent()))
        return;
    if (info && info->gacha) {
        // Without a board the list of entries stays empty, and the roll then has no highlight to
        // run.
        UiGrid* board = m_formationGrid.Get();
        std::vector<GridCoordinate> entries;
        if (board)
            entries = info->gacha->GetEntrySlotCoords(&board->GetEnableSlotCoord());
        AnimSelectSlotEffect(slot, *info, entries);
    }
    UpdateContentState();
}

void UiFormationPopup::AnimSelectSlotEffect(UiGridSlot& slot, const SlotEffectGachaModifiedInfo& info,
                                            const std::vector<GridCoordinate>& entries)
{
    // The earlier roll is stopped before its state is overwritten, and the cells of this gacha's
    // previous result are emptied before the new one is shown.
    StopRoll(false);
    ClearSlotEffect(info.oldCoords);
    m_roll = {};
    m_roll.running = true;
    m_roll.cell = &slot;
    // The roll keeps its own coordinates and a share of the effect, so that FinishRoll can still
    // draw the result when the show is cut short.
    m_roll.target = info.gacha->EffectCoords();
    m_roll.effect = info.gacha->EffectPtr();
    // A hidden popup cannot run a routine, so the result is drawn at once without the show.
    if (IsActiveAndEnabled())
        m_rollRoutine = StartRoutine(AnimSlotEffectChanging(entries));
    else
        FinishRoll();
}

void UiFormationPopup::StopRoll(bool finish)
{
    if (m_rollRoutine)
        StopRoutine(m_rollRoutine);
    m_rollRoutine = {};
    // Must come before the flag is cleared below, since FinishRoll does nothing for a roll that is
    // no longer running.
    if (finish)
        FinishRoll();
    m_roll.running = false;
}

void UiFormationPopup::FinishRoll()
{
    // Lets OnDisable call this every time. For a running roll it skips to the end state: all
    // target cells drawn without animation, the gacha cell refreshed and the input switched on
    // again.
    if (!m_roll.running)
        return;
    if (m_rollRoutine)
        StopRoutine(m_rollRoutine);
    m_rollRoutine = {};
    for (const SlotEffectWithCoord& cell : m_roll.target)
        if (UiGrid* grid = m_formationGrid.Get())
            ApplySlotEffectOnSlot(grid->GetSlot(cell.Coord), m_roll.effect.get(), false);
    RefreshGachaCell(m_roll.cell.Get());
    ActiveSlotEffectGachaInput(true);
    m_roll.running = false;
}

void UiFormationPopup::RefreshGachaCell(UiGridSlot* cell)
{
    // The cell gets the content it already holds, which makes it draw the gacha's present effect.
    if (cell)
        cell->UpdateContent(cell->SharedContent(), false);
}

// The entries are taken by value: a reference would dangle once the routine first waits and the
// caller has returned.
engine::Routine UiFormationPopup::AnimSlotEffectChanging(std::vector<GridCoordinate> entries)
{
    ActiveSlotEffectGachaInput(false);
    // The gacha cell shuffles its icon until the show refreshes it with the rolled effect.
    if (auto* gacha = dynamic_cast<UiSlotEffectGacha*>(m_roll.cell.Get()))
        gacha->PlayAnimRandomEffect(true);
    const int tier = m_roll.effect ? m_roll.effect->Row().Tier : 0;
    bool curve = false;
    bool animated = true;
    if (tier < 2) {
        // A low tier shows its running highlight in 21 of 100 rolls.
        animated = engine::Random::Range(0, 100) <= 20;
    } else {
        // From tier 2 on the highlight always runs, and one roll in three follows the quieter
        // variant with shorter pauses.
        curve = engine::Random::Range(0, 3) == 2;
    }
    if (!animated) {
        // Without the highlight all target cells receive the effect in the same frame, still with
        // the animation and sound of the landing.
        for (const SlotEffectWithCoord& cell : m_roll.target)
            if (UiGrid* grid = m_formationGrid.Get())
                ApplySlotEffectOnSlot(grid->GetSlot(cell.Coord), m_roll.effect.get(), true);
        RefreshGachaCell(m_roll.cell.Get());
    } else {
        // The second sort is stable and keeps the order of the first within a row, so the result
        // runs from the highest v down and from low to high h in each row. (1, 0), (0, 1), (2, 1),
        // (0, 0) becomes (0, 1), (2, 1), (0, 0), (1, 0).
        std::stable_sort(entries.begin(), entries.end(), [](GridCoordinate a, GridCoordinate b) { return a.h < b.h; });
        std::stable_sort(entries.begin(), entries.end(), [](GridCoordinate a, GridCoordinate b) { return a.v > b.v; });
        // About half of the rolls leave this order and run over the cells shuffled.
        if (engine::Random::Range(0, 2) == 1 && !entries.empty())
            CollectionExtension::Shuffle(entries, 1);
        co_await AnimRun(std::move(entries), curve);
    }
    ActiveSlotEffectGachaInput(true);
    m_roll.running = false;
    // Forgotten once finished, so that StopRoll does not try to stop a routine that has already
    // ended.
    m_rollRoutine = {};
}

engine::Routine UiFormationPopup::AnimRun(std::vector<GridCoordinate> candidates, bool curve)
{
    const int tier = m_roll.effect ? m_roll.effect->Row().Tier : 0;
    const GamePaletteAsset* palette = GamePalette::Palette();
    // These pointers lead into the palette and are used across the waits below, so the palette
    // must stay loaded during a roll. Without a curve each step takes the fixed default time.
    const engine::AnimationCurve* steps =
        palette && !palette->AnimEffectCurve.empty() ? &palette->AnimEffectCurve.front() : nullptr;
    engine::Color color = engine::Color::White();
    if (palette && tier >= 0 && tier < static_cast<int>(palette->TierColors.size()))
        color = palette->TierColors[static_cast<std::size_t>(tier)];
    const engine::Gradient* gradient = nullptr;
    int step = 0;
    // The chance is drawn for tier 3 and above only; one such roll in five runs with the gradient
    // and the second rolling sound.
    if (tier >= 3 && engine::Random::Range(0, 100) < 20) {
        gradient = palette ? &palette->AnimEffectGradient : nullptr;
        step = 1;
    }
    m_roll.refreshed = false;
    const std::vector<SlotEffectWithCoord> target = m_roll.target;
    const float pauseMin = curve ? 0.8f : 1.0f;
    const float pauseMax = curve ? 1.2f : 1.5f;
    for (std::size_t k = 0; k < target.size(); ++k) {
        // The first highlight runs over all candidates, later ones over those that have not
        // received the effect yet.
        const std::vector<GridCoordinate>& run = k == 0 ? candidates : remainEntry;
        const std::size_t n = run.size();
        for (std::size_t i = 0; i < n; ++i) {
            // Looked up again after each wait, because the board may be gone by then.
            UiGrid* grid = m_formationGrid.Get();
            if (UiGridSlot* slot = grid ? grid->GetSlot(run[i]) : nullptr)
                slot->SelectSlotEffect({}, color, gradient, true);
            // The curve variant runs without a sound for its steps.
            if (!curve)
                SfxSlotEffectRolling(step);
            // Position within the run, from 0 up to just below 1: four cells read the curve at 0,
            // 0.25, 0.5 and 0.75. An empty run skips the loop, so n is not zero here.
            const float t = static_cast<float>(i) / static_cast<float>(n);
            co_await engine::WaitForSeconds(steps ? steps->Evaluate(t) : kDefaultStepSeconds);
        }
        if (UiGrid* grid = m_formationGrid.Get())
            ApplySlotEffectOnSlot(grid->GetSlot(target[k].Coord), m_roll.effect.get(), true);
        // Filled again at the first target, so leftovers of a roll that was cut short do not
        // matter. With candidates A, B, C and the targets B and C, the second run passes over A
        // and C.
        if (k == 0)
            remainEntry = candidates;
        std::erase(remainEntry, target[k].Coord);
        // A single target needs no pause, and its gacha cell is refreshed after the loop.
        if (target.size() < 2)
            continue;
        m_roll.refreshed = true;
        RefreshGachaCell(m_roll.cell.Get());
        // The pause follows the last target too, so the input comes back only after it.
        co_await engine::WaitForSeconds(engine::Random::Range(pauseMin, pauseMax));
    }
    // Covers a roll with one target and a roll with none, so the gacha cell stops shuffling its
    // icon in both.
    if (!m_roll.refreshed)
        RefreshGachaCell(m_roll.cell.Get());
}

} // namespace korvane
