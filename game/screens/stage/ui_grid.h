#pragma once
// The drag-and-drop board of the formation editor: a UiGrid lays out a rectangle of cells
// (UiGridSlot) and every cell holds at most one slot content (a dice or a slot-effect gacha).
// The pointer selector drives the cells: one is pressed and held, the cells under the finger are
// hovered, and the held one is dropped on a cell. The cell that takes a drop decides whether it is
// a move, a hand-over, a merge or a swap, carries it out on both cells and reports it through its
// events, which its grid forwards.
//
// The kinds of cell (formation, inventory, slot-effect gacha) derive from UiGridSlot and answer
// its hooks; the base answers as a plain dice cell.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/gradient.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "game/core/grid/grid_records.h"
#include "game/core/input/overlap_selectable.h"
#include "game/player/formation/slot_content.h"
#include "game/ui/ui_component.h"

namespace engine {
class AssetStore;
class Animator;
class Graphic;
class GridLayoutGroup;
class RectTransform;
class Transform;
} // namespace engine

namespace korvane {

class GradientMaterialEffect;
class UiIconBorderEffect;

namespace stage_address {
inline constexpr std::string_view kGrid = "UiPrefab/InGame/grid.prefab";
inline constexpr std::string_view kGridSlot = "UiPrefab/InGame/grid_slot.prefab";
inline constexpr std::string_view kGridSlotAnimator = "Animator/grid_slot.controller";
} // namespace stage_address

// The kinds of content a cell takes (its mask), as the contents report them.
namespace content_flag {
inline constexpr int NORMAL = SlotContent::kNormalDiceFlag;
inline constexpr int SPECIAL = SlotContent::kRoyalDiceFlag;
inline constexpr int SLOT_BUFF = SlotContent::kSlotEffectFlag;
inline constexpr int ALL = 512;
} // namespace content_flag

// What a cell shows; shown only, never stored.
enum class EGridSlotState {
    NORMAL = 0,
    SELECT = 1,
    VALID = 2,
    INVALID = 3,
    HIGHLIGHT_BUFF = 4,
    HIGHLIGHT_DEBUFF = 5,
    ANIM_SELECT_SLOT_EFFECT = 6,
    ANIM_FIX_SLOT_EFFECT = 7,
};

// The animator state a cell plays for a state ("" for a value outside the enumeration).
std::string_view GridSlotAnimation(EGridSlotState state);

class UiGridSlot : public engine::Behaviour, public IOverlapSelectable {
public:
    using Content = std::shared_ptr<SlotContent>;

    // --- template references (all optional) ---
    engine::Ref<engine::Animator> Anim;
    engine::Ref<engine::GameObject> goLock;
    engine::Ref<GradientMaterialEffect> GradientEffect;
    engine::Ref<UiIconBorderEffect> iconBorderEffect;

    // --- what the cell is ---
    engine::RectTransform* RectTrans() const { return m_rect.Get(); }
    GridCoordinate Coord;
    int ContentMask = content_flag::NORMAL | content_flag::SPECIAL;
    SlotContent* GetContent() const { return m_content.get(); }
    const Content& SharedContent() const { return m_content; }
    bool IsUsable() const { return m_usable; }

    // --- events (emptied by every Initialize) ---
    engine::Delegate<void(UiGridSlot&)> onUpdated;
    engine::Delegate<void(UiGridSlot&)> onSelected;
    // The cell handed over (it still holds its content).
    engine::Delegate<void(UiGridSlot&)> onDropped;
    engine::Delegate<void(UiGridSlot&, const SlotEffectGachaModifiedInfo*)> onModified;
    // This cell, the held cell.
    engine::Delegate<void(UiGridSlot&, UiGridSlot&)> onHover;
    // This cell, the consumed cell (it still holds the consumed content).
    engine::Delegate<void(UiGridSlot&, UiGridSlot&)> onMerged;

    // Takes its rectangle and its active graphics, the coordinate and mask, unlocks itself, drops
    // every listener and places the content (its OnContentUpdated runs before its OnInitialize).
    void Initialize(GridInfo gridInfo, GridCoordinate coord, Content content, int mask);
    // Places the content without an event.
    void InitializeContent(Content content);
    // Places the content; onUpdated when it is another object than before and notify is not off.
    void UpdateContent(Content content, bool ignoreNotify = false);
    void UpdateState(EGridSlotState state) { OnUpdateState(state); }
    void SetLock(bool isLock);
    // An unusable cell ignores press, hover and drop and is not an open cell of its grid.
    void SetUsable(bool usable) { m_usable = usable; }
    // The raycast target of the cell's own graphics.
    void SetInteractable(bool interactable);
    bool CanMerge(const SlotContent& other) const;
    bool TryMerge(const SlotContent& other);
    // This cell takes other's content, then other takes this cell's former one (both notified).
    void SwapContent(UiGridSlot& other);

    // --- the slot-effect marks the roll show paints on the board ---
    // The cell the roll passes over: its state animation when animate, and the border in the
    // effect's colours without an icon.
    void SelectSlotEffect(const std::string& iconAddress, engine::Color color, const engine::Gradient* gradient,
                          bool animate);
    // The cell the roll settles on: the border with the effect's icon.
    void FixSlotEffect(const std::string& iconAddress, engine::Color color, const engine::Gradient* gradient,
                       bool animate);
    void ClearSlotEffect();

    // --- the pointer selector's calls ---
    void OnSelected(bool select) override;
    void OnOverlapped(IOverlapSelectable* held, engine::Transform* ghost) override;
    void OnDropped(IOverlapSelectable* held) override;
    engine::Transform* GetGhost() override;
    // Shows NORMAL, clears and drops the content (no event), then the kind's own clearing.
    void Clear() override;
    bool IsLock() const override { return m_lock; }
    bool HookInput() const override { return CanHookInput(); }

protected:
    void Update() override;

    // --- what each kind of cell answers ---
    virtual void OnInitialize(GridInfo, GridCoordinate, SlotContent*, int) {}
    virtual void OnClear() {}
    // Plays the state's animator state; nothing without an animator.
    virtual void OnUpdateState(EGridSlotState state);
    virtual void OnContentUpdated(SlotContent*) {}
    // A cell holding a dice takes the touch from scroll views while it is held.
    virtual bool CanHookInput() const;
    virtual bool CanMergeSlot(const UiGridSlot&) const { return true; }
    virtual bool CanAcceptDrop(const SlotContent&) const { return true; }
    // Whether a dice placed here plays its deploy effect.
    virtual bool CanDeployFx() const { return false; }
    // false stops a press or release there.
    virtual bool OnPreProcessSelect(bool) { return true; }
    virtual bool OnPostProcessSelect(bool) { return true; }

private:
    engine::Ref<engine::RectTransform> m_rect;
    std::vector<engine::Ref<engine::Graphic>> m_graphics;
    Content m_content;
    bool m_lock = false;
    bool m_usable = true;
};

class UiGrid : public UiComponent {
public:
    // --- template values ---
    GridInfo Info;
    // The cell template Initialize copies (a stored template's cell).
    engine::Ref<UiGridSlot> GridSlot;
    // Taken from the grid's own object when the template leaves it empty.
    engine::Ref<engine::GridLayoutGroup> GridLayoutGroup;
    int basisCoordHorz = 0;
    int basisCoordVert = 0;

    // --- events ---
    // The grid, the hovered cell, the held cell.
    engine::Delegate<void(UiGrid&, UiGridSlot&, UiGridSlot&)> onHover;
    engine::Delegate<void(UiGridSlot&)> onSlotUpdated;
    engine::Delegate<void(UiGridSlot&)> onSlotSelected;
    engine::Delegate<void(UiGridSlot&, const SlotEffectGachaModifiedInfo*)> onSlotEffectGachaModified;
    // The kept cell, the consumed cell.
    engine::Delegate<void(UiGridSlot&, UiGridSlot&)> onSlotMerged;
    engine::Delegate<void(UiGrid&, UiGridSlot&, UiGridSlot&)> onSlotSwapped;
    // The grid, the cell handed over.
    engine::Delegate<void(UiGrid&, UiGridSlot&)> onSlotDropped;

    // Clears, takes the size when given, and builds the cells row by row; with centerSpecial the
    // centre cell takes only royal dice.
    void Initialize(std::optional<GridInfo> info = std::nullopt, bool centerSpecial = false);
    // Cell [h, v] gets the coordinate (basisHorz + h, basisVert + v).
    void RefreshCoords(int basisHorz, int basisVert);
    // Unlocks every cell, then locks the cells at the coordinates (indices); others are skipped.
    void LockCoords(const std::vector<GridCoordinate>& coords);
    void UpdateContentState(ESlotContentState state);
    void SetActivate(bool active);
    // At the cell of coord, or without one the first empty cell row by row (a full grid, or a
    // coordinate outside it, drops the content).
    void UpdateContent(std::optional<GridCoordinate> coord, UiGridSlot::Content content, bool ignoreNotify = false);
    void InitializeContent(std::optional<GridCoordinate> coord, UiGridSlot::Content content);
    // The cell at index [h, v]; none without cells or outside the grid.
    UiGridSlot* GetSlot(GridCoordinate coord) const;
    UiGridSlot* GetSlot(engine::Vector2 coord) const;
    // Detaches, clears and removes every cell (a pooled one goes back to its pool).
    void Clear();
    // Clears every cell's content; the cells stay.
    void ClearContents();
    // HIGHLIGHT_BUFF on the cells whose index is listed, NORMAL on the others (none: all NORMAL).
    void Highlight(const std::vector<GridCoordinate>* coords);
    // The coordinates of the usable, unlocked cells, column by column. The list is reused by the
    // next call.
    const std::vector<GridCoordinate>& GetEnableSlotCoord();

    bool HasSlots() const { return m_built; }
    GridCoordinate CenterCoord() const { return m_centerCoord; }
    // Every cell, row by row (empty without cells).
    const std::vector<engine::Ref<UiGridSlot>>& Slots() const { return m_slots; }

    void CollectReferences(References& out) const override;

protected:
    void Awake() override;

    virtual void OnHover(UiGridSlot& hovered, UiGridSlot& held) { onHover.Invoke(*this, hovered, held); }
    virtual void OnSlotUpdated(UiGridSlot& slot) { onSlotUpdated.Invoke(slot); }
    virtual void OnSlotSelected(UiGridSlot& slot) { onSlotSelected.Invoke(slot); }
    virtual void OnSlotModified(UiGridSlot& slot, const SlotEffectGachaModifiedInfo* info)
    {
        onSlotEffectGachaModified.Invoke(slot, info);
    }
    virtual void OnSlotMerged(UiGridSlot& kept, UiGridSlot& consumed) { onSlotMerged.Invoke(kept, consumed); }
    virtual void OnSlotSwapped(UiGridSlot& slot, UiGridSlot& other) { onSlotSwapped.Invoke(*this, slot, other); }
    virtual void OnSlotDropped(UiGridSlot& slot) { onSlotDropped.Invoke(*this, slot); }

    // A new cell under parent: a copy of GridSlot (none without one).
    virtual UiGridSlot* CreateSlot(engine::Transform* parent);
    // Connects a new cell's events to the operations above.
    virtual void Wire(UiGridSlot& slot);

private:
    bool Inside(GridCoordinate coord) const;
    UiGridSlot* SlotAt(int h, int v) const;
    UiGridSlot* ChooseSlot(std::optional<GridCoordinate> coord) const;
    static void Remove(UiGridSlot& slot);

    // Row by row: [h, v] at v * horizontalCount + h, for the size the cells were built with.
    std::vector<engine::Ref<UiGridSlot>> m_slots;
    GridInfo m_builtInfo{0, 0};
    bool m_built = false;
    GridCoordinate m_centerCoord;
    std::vector<GridCoordinate> m_enableCoordPool;
};

// Registers the board (a 7 x 3 grid, built without cells) and its cell.
void RegisterGridTemplates(engine::AssetStore& store);

} // namespace korvane
