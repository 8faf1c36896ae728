/*
 * Fills the formation board with pooled cells and keeps the rules of a single cell. The grid
 * remembers its Formation, creates and wires the cells while the base class builds the board, and
 * on each redraw empties all of them before placing the deployed dice. A cell answers the drop,
 * press and click questions itself and shows its slot effect only while it holds a dice the effect
 * is valid for. Clicks travel from the cell's onClick to the grid, which explains a locked cell
 * with a toast.
 */
#include "game/screens/stage/ui_formation_grid.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/ui/grid_layout_group.h"
#include "game/player/dice/dice_class.h"
#include "game/player/formation/coord_lock.h"
#include "game/player/formation/formation.h"
#include "game/player/formation/formation_system.h"
#include "game/player/korvane_player.h"
#include "game/services/assets/resource_controller.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/rows/row_coord_lock.h"
#include "game/tables/rows/row_dice.h"
#include "game/ui/ui_controller.h"

namespace korvane {

namespace {

// Null for an empty cell as well as for a content that is not a dice, since dynamic_cast passes
// null through.
const DiceClass* DiceIn(const SlotContent* content)
{
    const auto* dice = dynamic_cast<const DiceSlotContent*>(content);
    return dice ? dice->Dice() : nullptr;
}

bool IsRoyalDice(const DiceClass& dice)
{
    const Vessa::RowDice* row = dice.Row();
    // Every type other than NORMAL counts as royal; a dice without a row does not.
    return row && row->DiceType != EDiceType::NORMAL;
}

} // namespace

// --- UiFormationSlot ---

void UiFormationSlot::OnInitialize(GridInfo gridInfo, GridCoordinate coord, SlotContent*, int)
{
    if (engine::GameObject* master = goMaster.Get()) {
        // Coordinates count from 0, so 7 columns give the centre 3 and 8 columns give 4.
        const GridCoordinate center{static_cast<int>(std::floor(gridInfo.horizontalCount * 0.5)),
                                    static_cast<int>(std::floor(gridInfo.verticalCount * 0.5))};
        master->SetActive(coord == center);
    }
    // A cell back from its pool starts a new board without the effect of its last one.
    m_slotEffect.reset();
    RefreshSlotEffectVfx();
}

void UiFormationSlot::SetSlotEffect(SlotEffectPtr effect)
{
    m_slotEffect = std::move(effect);
    RefreshSlotEffectVfx();
}

void UiFormationSlot::RefreshSlotEffectVfx()
{
    // Hidden first, so each early return below leaves the visual off. It comes on again at the end
    // only for a dice the effect suits.
    engine::GameObject* vfx = VfxSlotEffect.Get();
    if (vfx)
        vfx->SetActive(false);
    const auto* content = dynamic_cast<const DiceSlotContent*>(GetContent());
    DiceClass* dice = content ? content->Dice() : nullptr;
    if (!dice)
        return;
    // The dice's body twirls with the effect of the cell it stands on, when the effect suits it.
    IDiceActor* actor = dice->DiceActor();
    const bool valid = m_slotEffect && m_slotEffect->ValidTarget(dice->ActiveSkillTag());
    // The actor is told in both cases: null reaches it when the cell has no effect or the effect
    // does not suit the dice.
    if (actor)
        actor->VfxSlotEffect(valid ? &m_slotEffect->Row() : nullptr);
    if (valid && vfx)
        vfx->SetActive(true);
}

void UiFormationSlot::OnPointerClick(engine::PointerEventData&) { onClick.Invoke(*this); }

bool UiFormationSlot::CanAcceptDrop(const SlotContent& content) const
{
    const DiceClass* dropped = DiceIn(&content);
    // The royal limit concerns dice alone, so any other content passes here.
    if (!dropped)
        return true;
    // Exchanging with or merging into a royal dice keeps the count of royal dice on the board.
    if (const DiceClass* held = DiceIn(GetContent()); held && IsRoyalDice(*held))
        return true;
    KorvanePlayer* player = KorvanePlayer::Player();
    FormationSystem* formations = player ? player->FormationSys() : nullptr;
    // Without a player or a formation system there is no limit to ask, and the drop is accepted.
    return !formations || formations->ActiveFormation().SimulateDeployment(*dropped);
}

bool UiFormationSlot::OnPreProcessSelect(bool select)
{
    if (!IsLock())
        return true;
    // The release of a locked cell is refused as well, but raises nothing.
    if (select)
        onSelected.Invoke(*this);
    return false;
}

// --- UiFormationGrid ---

void UiFormationGrid::Initialize(Formation* formation, bool centerSpecial)
{
    // Set before the cells are built and also when it is null, so RefreshUi and OnClickSlot never
    // work on the formation of an earlier board.
    m_formation = formation;
    if (formation)
        UiGrid::Initialize(formation->Grid(), centerSpecial);
    else
        UiGrid::Initialize(std::nullopt, centerSpecial);
}

UiGridSlot* UiFormationGrid::CreateSlot(engine::Transform* parent)
{
    ResourceController* pool = ResourceController::instance();
    // Without the resource controller there is no pool, and the base class makes the cell in its
    // own way.
    if (!pool)
        return UiGrid::CreateSlot(parent);
    auto* slot = pool->Get<UiFormationSlot>(stage_address::kFormationGridBlock, parent);
    if (slot)
        slot->GetGameObject()->SetActive(true);
    return slot;
}

void UiFormationGrid::Wire(UiGridSlot& slot)
{
    UiGrid::Wire(slot);
    if (auto* cell = dynamic_cast<UiFormationSlot*>(&slot))
        cell->onClick.Add(
            engine::BindLive(this, [](UiFormationGrid& grid, UiFormationSlot& clicked) { grid.OnClickSlot(clicked); }));
}

void UiFormationGrid::CollectReferences(References& out) const
{
    out.emplace_back("GridLayoutGroup", GridLayoutGroup.Get());
}

void UiFormationGrid::RefreshUi()
{
    if (!m_formation)
        return;
    // All cells are emptied before any is filled: a dice that moved from (1, 0) to (2, 0) would
    // otherwise still be drawn at its former cell.
    for (const engine::Ref<UiGridSlot>& slot : Slots())
        if (UiGridSlot* live = slot.Get())
            live->Clear();
    for (const DiceDeployedData& deployed : m_formation->List())
        InitializeContent(deployed.Coord, m_contents.Get(deployed.Dice));
}

void UiFormationGrid::OnClickSlot(UiFormationSlot& slot)
{
    if (!slot.IsLock() || !m_formation)
        return;
    const std::string text = LockConditionText(*m_formation, slot.Coord);
    // An empty text means that no lock covers the cell, so no blank toast appears.
    if (text.empty())
        return;
    if (UiController* ui = UiController::instance())
        ui->ShowToast(text, false);
}

std::string LockConditionText(const Formation& formation, GridCoordinate coord)
{
    const CoordLock* lock = formation.GetCoordLockIn(coord);
    if (!lock)
        return {};
    return LocalizeController::ToLocalize(lock->Row().ConditionDesc, lock->Row().RequireValue);
}

} // namespace korvane
