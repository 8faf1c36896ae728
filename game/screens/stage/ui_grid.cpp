/*
 * Runs a board of cells whose contents can be moved, merged, swapped or handed over by dragging.
 * The grid creates the cells from a template, initializes and wires them, and keeps them row by
 * row; pointer calls then reach a cell, which changes its own content and the held cell's and
 * raises events that the grid passes on. Contents are shared pointers, so one survives while it
 * passes between two cells. Positions come in two forms that must not be mixed: the index [h, v]
 * used for lookup, and a cell's Coord, which is the index plus the grid's basis.
 */
#include "game/screens/stage/ui_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/anim/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/presentation/gradient_material_effect.h"
#include "game/player/dice/dice_class.h"
#include "game/screens/stage/ui_icon_border_effect.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

// The returned views point at string literals, so they can be kept. A value outside the
// enumeration falls through the switch to the empty view, which OnUpdateState takes as nothing to
// play.
std::string_view GridSlotAnimation(EGridSlotState state)
{
    switch (state) {
    case EGridSlotState::NORMAL:
        return "idle";
    case EGridSlotState::SELECT:
        return "select";
    case EGridSlotState::VALID:
        return "valid";
    case EGridSlotState::INVALID:
        return "invalid";
    case EGridSlotState::HIGHLIGHT_BUFF:
        return "buff";
    case EGridSlotState::HIGHLIGHT_DEBUFF:
        return "debuff";
    case EGridSlotState::ANIM_SELECT_SLOT_EFFECT:
        return "select_slot_effect";
    case EGridSlotState::ANIM_FIX_SLOT_EFFECT:
        return "fix_slot_effect";
    }
    return {};
}

namespace {

// Merging is an interface a content may implement, not a flag on it; a null content gives false.
bool Mergeable(const SlotContent* content) { return dynamic_cast<const IMergable*>(content) != nullptr; }

} // namespace

// --- UiGridSlot ---

void UiGridSlot::Initialize(GridInfo gridInfo, GridCoordinate coord, Content content, int mask)
{
    m_rect = engine::RectTransform::Of(GetGameObject());
    m_graphics.clear();
    // Gathered before the new content is placed, so what that content adds below the cell is not
    // in the list that SetInteractable works on. Inactive graphics are left out as well.
    for (engine::Graphic* graphic : GetGameObject()->GetComponentsInChildren<engine::Graphic>(false))
        m_graphics.emplace_back(graphic);
    Coord = coord;
    ContentMask = mask;
    SetLock(false);
    // Listeners are dropped here, so whoever wants the events must connect after Initialize, as
    // UiGrid does by calling Wire next.
    onUpdated.Clear();
    onSelected.Clear();
    onDropped.Clear();
    onModified.Clear();
    onHover.Clear();
    onMerged.Clear();
    if (GradientMaterialEffect* gradient = GradientEffect.Get())
        gradient->Initialize(static_cast<engine::Vector2>(gridInfo),
                             {static_cast<float>(coord.h), static_cast<float>(coord.v)});
    InitializeContent(content);
    OnInitialize(gridInfo, coord, m_content.get(), mask);
}

// Placing the object that is already here is allowed: it is not detached, but it is initialized
// again under this cell. A null content empties the cell, and OnContentUpdated still runs, with
// null.
void UiGridSlot::InitializeContent(Content content)
{
    // A dice that leaves the cell takes its body out of it (a dice moved on is already elsewhere).
    if (auto* former = dynamic_cast<DiceSlotContent*>(m_content.get());
        former && former != content.get() && former->Dice())
        former->Dice()->DetachFrom(GetTransform(), false);
    m_content = std::move(content);
    if (m_content)
        m_content->Initialize(GetTransform(), CanDeployFx());
    OnContentUpdated(m_content.get());
}

void UiGridSlot::UpdateContent(Content content, bool ignoreNotify)
{
    // Kept for comparison alone, because the former content may be destroyed by the next call. The
    // addresses cannot coincide by reuse, since the new content already exists while the former
    // one is still held.
    const SlotContent* former = m_content.get();
    InitializeContent(std::move(content));
    if (m_content.get() != former && !ignoreNotify)
        onUpdated.Invoke(*this);
}

void UiGridSlot::SetLock(bool isLock)
{
    m_lock = isLock;
    if (engine::GameObject* mark = goLock.Get())
        mark->SetActive(isLock);
}

// Reaches just the graphics recorded by Initialize, so before that call it does nothing.
void UiGridSlot::SetInteractable(bool interactable)
{
    for (const engine::Ref<engine::Graphic>& graphic : m_graphics)
        if (engine::Graphic* live = graphic.Get())
            live->SetRaycastTarget(interactable);
}

// The content in this cell decides about the other one; an empty cell or a content that cannot
// merge answers false.
bool UiGridSlot::CanMerge(const SlotContent& other) const
{
    const auto* mine = dynamic_cast<const IMergable*>(m_content.get());
    return mine && mine->CanMerge(other);
}

// A content is refused as its own partner, so a cell cannot consume what it holds. On success this
// cell's content stays as the merged result, and emptying the other cell is left to the caller.
bool UiGridSlot::TryMerge(const SlotContent& other)
{
    auto* mine = dynamic_cast<IMergable*>(m_content.get());
    if (&other == m_content.get() || !mine)
        return false;
    return mine->TryMerge(other);
}

void UiGridSlot::SwapContent(UiGridSlot& other)
{
    // The copy keeps this cell's content alive while it is replaced. With x here and y there, the
    // first update leaves y in both cells and the second puts x in the other, so a listener to the
    // first event sees y twice.
    Content former = m_content;
    UpdateContent(other.m_content);
    other.UpdateContent(std::move(former));
}

// The icon address is ignored and an empty one goes to the border; FixSlotEffect passes the real
// one.
void UiGridSlot::SelectSlotEffect(const std::string&, engine::Color color, const engine::Gradient* gradient,
                                  bool animate)
{
    if (animate)
        OnUpdateState(EGridSlotState::ANIM_SELECT_SLOT_EFFECT);
    if (UiIconBorderEffect* border = iconBorderEffect.Get())
        border->RefreshUi({}, color, gradient, animate);
}

void UiGridSlot::FixSlotEffect(const std::string& iconAddress, engine::Color color, const engine::Gradient* gradient,
                               bool animate)
{
    if (animate)
        OnUpdateState(EGridSlotState::ANIM_FIX_SLOT_EFFECT);
    if (UiIconBorderEffect* border = iconBorderEffect.Get())
        border->RefreshUi(iconAddress, color, gradient, animate);
}

void UiGridSlot::ClearSlotEffect()
{
    OnUpdateState(EGridSlotState::NORMAL);
    if (UiIconBorderEffect* border = iconBorderEffect.Get())
        border->Clear();
}

// The hook runs before the state changes, so a kind that returns false suppresses the animation,
// the event and the post hook together. A release changes the state but raises no onSelected.
void UiGridSlot::OnSelected(bool select)
{
    if (!m_usable || !OnPreProcessSelect(select))
        return;
    OnUpdateState(select ? EGridSlotState::SELECT : EGridSlotState::NORMAL);
    if (select)
        onSelected.Invoke(*this);
    OnPostProcessSelect(select);
}

void UiGridSlot::OnOverlapped(IOverlapSelectable* held, engine::Transform*)
{
    auto* other = dynamic_cast<UiGridSlot*>(held);
    if (!other || !m_usable)
        return;
    // Raised ahead of the checks below, so listeners also hear of a cell hovered by itself or by
    // an empty held cell. The content is tested afterwards because a listener may have emptied the
    // held cell.
    onHover.Invoke(*this, *other);
    if (other == this || !other->m_content)
        return;
    // The mask is tested before merging. A content that fits but cannot merge leaves the shown
    // state as it was.
    if (!other->m_content->FitsMask(ContentMask))
        OnUpdateState(EGridSlotState::INVALID);
    else if (CanMerge(*other->m_content))
        OnUpdateState(EGridSlotState::VALID);
}

// The checks run from refusal to action: locked or unusable, dropped on itself, not a cell,
// nothing to take, wrong mask, then move, hand-over, swap and merge. Their order matters, since
// the later cases rely on both cells holding a content and on the mask having passed.
void UiGridSlot::OnDropped(IOverlapSelectable* held)
{
    if (m_lock || !m_usable)
        return;
    if (held == this) {
        // Places the same object again, so the content is set up anew under its cell; being the
        // same object, it raises no onUpdated.
        UpdateContent(m_content);
        return;
    }
    auto* source = dynamic_cast<UiGridSlot*>(held);
    if (!source) {
        OnUpdateState(EGridSlotState::NORMAL);
        return;
    }
    // Held while the events run: a listener may empty either cell.
    const Content dropped = source->m_content;
    if (!dropped || !CanAcceptDrop(*dropped))
        return;
    if (!dropped->FitsMask(ContentMask)) {
        OnUpdateState(EGridSlotState::NORMAL);
        return;
    }
    if (!m_content) {
        // The target takes the content before the source lets go, so by the time the source is
        // emptied a dice has already moved to its new cell. Both cells raise onUpdated.
        UpdateContent(dropped);
        source->UpdateContent(nullptr);
        OnUpdateState(EGridSlotState::NORMAL);
        return;
    }
    // A kind of cell that refuses merging hands the drop to its listeners instead. The event
    // carries the source, which is emptied after they return, while this cell keeps its own
    // content.
    if (!CanMergeSlot(*source)) {
        onDropped.Invoke(*source);
        source->UpdateContent(nullptr);
        return;
    }
    if (!Mergeable(dropped.get()) || !CanMerge(*dropped)) {
        // A swap needs both directions to fit: the dropped content passed this cell's mask above,
        // and here this cell's content must pass the source's. Otherwise both cells stay as they
        // are.
        if (m_content->FitsMask(source->ContentMask)) {
            SwapContent(*source);
            OnUpdateState(EGridSlotState::NORMAL);
        }
        return;
    }
    if (!TryMerge(*dropped)) {
        OnUpdateState(EGridSlotState::NORMAL);
        return;
    }
    // Listeners run while the source still holds the consumed content, so they can read it;
    // emptying it first would hand them a blank cell.
    onMerged.Invoke(*this, *source);
    source->UpdateContent(nullptr);
    OnUpdateState(EGridSlotState::NORMAL);
}

engine::Transform* UiGridSlot::GetGhost() { return m_content ? m_content->GetGhost() : nullptr; }

void UiGridSlot::Clear()
{
    OnUpdateState(EGridSlotState::NORMAL);
    // The content is cleared before the pointer is dropped because others may share it and keep it
    // alive. No onUpdated is raised, and OnClear runs with the cell already empty.
    if (m_content) {
        m_content->Clear();
        m_content.reset();
    }
    OnClear();
}

void UiGridSlot::Update()
{
    if (m_content)
        m_content->Draw();
}

void UiGridSlot::OnUpdateState(EGridSlotState state)
{
    engine::Animator* animator = Anim.Get();
    const std::string_view animation = GridSlotAnimation(state);
    if (animator && !animation.empty())
        animator->Play(animation);
}

// A dice content without a dice does not count, so the touch is then left to scroll views.
bool UiGridSlot::CanHookInput() const
{
    const auto* dice = dynamic_cast<const DiceSlotContent*>(m_content.get());
    return dice && dice->Dice();
}

// --- UiGrid ---

void UiGrid::Awake()
{
    if (!GridLayoutGroup)
        GridLayoutGroup = GetComponent<engine::GridLayoutGroup>();
    // The product is clamped before the cast, since a negative count would turn into a huge
    // unsigned size: -1 by 3 reserves 0, not a wrapped -3.
    m_enableCoordPool.reserve(static_cast<std::size_t>(std::max(0, Info.horizontalCount * Info.verticalCount)));
}

void UiGrid::CollectReferences(References& out) const
{
    out.emplace_back("GridSlot", GridSlot.Get());
    out.emplace_back("GridLayoutGroup", GridLayoutGroup.Get());
}

// The old cells go first, while the recorded size still describes them. Afterwards the size, the
// cell list and the built flag are set before any cell is created.
void UiGrid::Initialize(std::optional<GridInfo> info, bool centerSpecial)
{
    Clear();
    if (info)
        Info = *info;
    const int width = std::max(0, Info.horizontalCount);
    const int height = std::max(0, Info.verticalCount);
    // Halves are rounded down: a 7 by 3 grid has its centre at [3, 1], and a width of 4 gives
    // column 2. It is an index, without the basis.
    m_centerCoord = {static_cast<int>(std::floor(width * 0.5)), static_cast<int>(std::floor(height * 0.5))};
    engine::GridLayoutGroup* layout = GridLayoutGroup.Get();
    if (layout) {
        // Fixing the column count to the width makes the layout wrap where the rows end, matching
        // the row by row order in which the cells are created.
        layout->SetConstraint(engine::EGridConstraint::FIXED_COLUMN_COUNT);
        layout->SetConstraintCount(width);
    }
    // Lookups use this copy rather than Info, which is public and may be changed without the cells
    // being rebuilt.
    m_builtInfo = {width, height};
    m_slots.assign(static_cast<std::size_t>(width * height), {});
    m_built = true;
    engine::Transform* parent = layout ? layout->GetTransform() : GetTransform();
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) {
            // Without a cell the entry keeps its empty reference, so the indices of the others do
            // not shift; that is why the loops over cells test for null.
            UiGridSlot* slot = CreateSlot(parent);
            if (!slot)
                continue;
            slot->GetGameObject()->SetName("slot_" + std::to_string(h) + "_" + std::to_string(v));
            slot->GetTransform()->SetLocalScale({1.0f, 1.0f, 1.0f});
            const bool special = centerSpecial && GridCoordinate{h, v} == m_centerCoord;
            const int mask = special ? content_flag::SPECIAL : content_flag::NORMAL | content_flag::SPECIAL;
            // With a basis of (10, 0), cell [2, 1] gets the coordinate (12, 1), while its name and
            // its place in the list keep the plain index.
            slot->Initialize(Info, {basisCoordHorz + h, basisCoordVert + v}, nullptr, mask);
            // Must follow Initialize, which empties the events and would drop these connections.
            Wire(*slot);
            m_slots[static_cast<std::size_t>(v * width + h)] = slot;
        }
}

UiGridSlot* UiGrid::CreateSlot(engine::Transform* parent)
{
    const UiGridSlot* cellTemplate = GridSlot.Get();
    return cellTemplate ? engine::AssetStore::Main().Instantiate(cellTemplate, parent) : nullptr;
}

// The handlers call the grid's virtual operations rather than its delegates, so a derived grid can
// step in by overriding one.
void UiGrid::Wire(UiGridSlot& slot)
{
    slot.onUpdated.Add(engine::BindLive(this, [](UiGrid& grid, UiGridSlot& cell) { grid.OnSlotUpdated(cell); }));
    slot.onSelected.Add(engine::BindLive(this, [](UiGrid& grid, UiGridSlot& cell) { grid.OnSlotSelected(cell); }));
    slot.onModified.Add(
        engine::BindLive(this, [](UiGrid& grid, UiGridSlot& cell, const SlotEffectGachaModifiedInfo* info) {
            grid.OnSlotModified(cell, info);
        }));
    slot.onDropped.Add(engine::BindLive(this, [](UiGrid& grid, UiGridSlot& cell) { grid.OnSlotDropped(cell); }));
    slot.onMerged.Add(engine::BindLive(
        this, [](UiGrid& grid, UiGridSlot& kept, UiGridSlot& consumed) { grid.OnSlotMerged(kept, consumed); }));
    slot.onHover.Add(engine::BindLive(
        this, [](UiGrid& grid, UiGridSlot& hovered, UiGridSlot& held) { grid.OnHover(hovered, held); }));
}

bool UiGrid::Inside(GridCoordinate coord) const
{
    return m_built && coord.h >= 0 && coord.h < m_builtInfo.horizontalCount && coord.v >= 0 &&
        coord.v < m_builtInfo.verticalCount;
}

// Does no bounds check; callers test Inside first or loop within the built size. In a grid 7 wide,
// [2, 1] is entry 1 * 7 + 2 = 9. The result is null where no cell was created.
UiGridSlot* UiGrid::SlotAt(int h, int v) const
{
    return m_slots[static_cast<std::size_t>(v * m_builtInfo.horizontalCount + h)].Get();
}

UiGridSlot* UiGrid::GetSlot(GridCoordinate coord) const { return Inside(coord) ? SlotAt(coord.h, coord.v) : nullptr; }

// The comparisons are negated so that NaN is turned away too. Because of the truncation, (-0.5,
// 0.9) becomes [0, 0] and finds a cell.
UiGridSlot* UiGrid::GetSlot(engine::Vector2 coord) const
{
    // Truncated toward zero; a value outside the int range is outside the grid.
    if (!(std::fabs(coord.x) < 1.0e9f) || !(std::fabs(coord.y) < 1.0e9f))
        return nullptr;
    return GetSlot(GridCoordinate{static_cast<int>(coord.x), static_cast<int>(coord.y)});
}

// Changes the labels alone: cells keep their places and are still looked up by index. The basis is
// stored even without cells, and the next Initialize uses it.
void UiGrid::RefreshCoords(int basisHorz, int basisVert)
{
    basisCoordHorz = basisHorz;
    basisCoordVert = basisVert;
    for (int v = 0; v < m_builtInfo.verticalCount && m_built; ++v)
        for (int h = 0; h < m_builtInfo.horizontalCount; ++h)
            if (UiGridSlot* slot = SlotAt(h, v))
                slot->Coord = {basisHorz + h, basisVert + v};
}

void UiGrid::LockCoords(const std::vector<GridCoordinate>& coords)
{
    if (!m_built)
        return;
    // Unlocking first makes the list the complete set of locks, so an empty list unlocks the grid
    // and a repeated coordinate does no harm.
    for (const engine::Ref<UiGridSlot>& slot : m_slots)
        if (UiGridSlot* live = slot.Get())
            live->SetLock(false);
    for (GridCoordinate coord : coords)
        if (UiGridSlot* slot = GetSlot(coord))
            slot->SetLock(true);
}

void UiGrid::UpdateContentState(ESlotContentState state)
{
    for (const engine::Ref<UiGridSlot>& slot : m_slots)
        if (UiGridSlot* live = slot.Get(); live && live->GetContent())
            live->GetContent()->State = state;
}

void UiGrid::SetActivate(bool active)
{
    for (const engine::Ref<UiGridSlot>& slot : m_slots)
        if (UiGridSlot* live = slot.Get(); live && live->GetContent()) {
            // A hidden dice stays hidden through its cell's next draws.
            if (auto* dice = dynamic_cast<DiceSlotContent*>(live->GetContent()))
                dice->Show(active);
            else
                live->GetContent()->SetActivate(active);
        }
}

// A given coordinate returns its cell even when that is occupied, so the caller replaces the
// content there. The search for an empty cell runs only without a coordinate.
UiGridSlot* UiGrid::ChooseSlot(std::optional<GridCoordinate> coord) const
{
    if (coord)
        return GetSlot(*coord);
    for (int v = 0; v < m_builtInfo.verticalCount && m_built; ++v)
        for (int h = 0; h < m_builtInfo.horizontalCount; ++h)
            if (UiGridSlot* slot = SlotAt(h, v); slot && !slot->GetContent())
                return slot;
    return nullptr;
}

void UiGrid::UpdateContent(std::optional<GridCoordinate> coord, UiGridSlot::Content content, bool ignoreNotify)
{
    if (UiGridSlot* slot = ChooseSlot(coord))
        slot->UpdateContent(std::move(content), ignoreNotify);
}

void UiGrid::InitializeContent(std::optional<GridCoordinate> coord, UiGridSlot::Content content)
{
    if (UiGridSlot* slot = ChooseSlot(coord))
        slot->InitializeContent(std::move(content));
}

// The cell leaves its parent and is cleared before it is released or destroyed, so a pooled one
// goes back without content. Callers must not use the slot afterwards.
void UiGrid::Remove(UiGridSlot& slot)
{
    engine::GameObject* object = slot.GetGameObject();
    object->GetTransform()->SetParent(nullptr, false);
    slot.Clear();
    // A cell a pool handed out goes back to it; any other is removed at once.
    if (ResourceController::HasInstance() && ResourceController::instance()->IsSpawned(object))
        ResourceController::instance()->Release(object);
    else
        engine::Object::DestroyImmediate(object);
}

void UiGrid::Clear()
{
    // Inactive cells are included, and so are cells below the grid that were not recorded in its
    // list, such as ones placed in the template.
    for (UiGridSlot* slot : GetGameObject()->GetComponentsInChildren<UiGridSlot>(true))
        Remove(*slot);
    for (const engine::Ref<UiGridSlot>& slot : m_slots)
        if (UiGridSlot* live = slot.Get())
            Remove(*live);
    // With the flag off and the size zero, Inside rejects every coordinate until the next
    // Initialize.
    m_slots.clear();
    m_built = false;
    m_builtInfo = {0, 0};
}

// Locks, masks, coordinates and listeners stay as they are; the cells can take new contents at
// once.
void UiGrid::ClearContents()
{
    for (const engine::Ref<UiGridSlot>& slot : m_slots)
        if (UiGridSlot* live = slot.Get())
            live->Clear();
}

void UiGrid::Highlight(const std::vector<GridCoordinate>* coords)
{
    for (int v = 0; v < m_builtInfo.verticalCount && m_built; ++v)
        for (int h = 0; h < m_builtInfo.horizontalCount; ++h) {
            UiGridSlot* slot = SlotAt(h, v);
            if (!slot)
                continue;
            // Compared by index, not by the cell's Coord, so a basis must be subtracted from
            // coordinates before they are passed in.
            const bool lit = coords && std::find(coords->begin(), coords->end(), GridCoordinate{h, v}) != coords->end();
            slot->UpdateState(lit ? EGridSlotState::HIGHLIGHT_BUFF : EGridSlotState::NORMAL);
        }
}

// Returns each cell's Coord, basis included, whereas GetSlot and LockCoords expect indices: with a
// basis of (10, 0) the cell at [0, 0] is listed as (10, 0). Occupied cells are listed too. Copy
// the list to keep it past the next call.
const std::vector<GridCoordinate>& UiGrid::GetEnableSlotCoord()
{
    m_enableCoordPool.clear();
    for (int h = 0; h < m_builtInfo.horizontalCount && m_built; ++h)
        for (int v = 0; v < m_builtInfo.verticalCount; ++v)
            if (UiGridSlot* slot = SlotAt(h, v); slot && slot->IsUsable() && !slot->IsLock())
                m_enableCoordPool.push_back(slot->Coord);
    return m_enableCoordPool;
}

} // namespace korvane
