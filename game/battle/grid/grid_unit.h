// GridUnit: one cell of a StageGrid, holding at most one actor. Placing, removing, highlighting,
// marking as in range and normalising call the cell's hooks, which the cell template draws with.
// GridUnitBlock is that template's cell: it turns green when highlighted, shows its range marker
// while in range, and runs its select callback when clicked.
#pragma once

#include <functional>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/event_interfaces.h"
#include "game/battle/actors/actor.h"
#include "game/core/grid/grid_records.h"

namespace korvane {

class GridUnit : public engine::Behaviour {
public:
    // The cell's size, used to centre the grid.
    engine::Vector2 size{1.0f, 1.0f};
    GridCoordinate coord;
    engine::Ref<Actor> actorPositioned;
    std::function<void(GridUnit*)> onSelect;

    bool isEmpty() const { return !actorPositioned; }
    engine::Vector3 W_Pos() const;
    engine::Vector3 L_Pos() const;
    void ReceieveSelect(std::function<void(GridUnit*)> callback) { onSelect = std::move(callback); }

    virtual void Init(int h, int v, engine::Vector3 localpos);
    virtual void PlaceActor(Actor* actor);
    virtual void RemoveActor(Actor* actor);
    virtual void Highlight(Actor* actor) { OnHightlight(actor); }
    virtual void Ranged(Actor* actor, bool act) { OnRanged(actor, act); }
    // Drops the select callback, then OnNormalize.
    virtual void Normalize();

protected:
    virtual void OnPlacedActor(Actor* actor) = 0;
    virtual void OnRemovedActor(Actor* actor) = 0;
    virtual void OnHightlight(Actor* actor) = 0;
    virtual void OnRanged(Actor* actor, bool act) = 0;
    virtual void OnNormalize() = 0;
};

class GridUnitBlock final : public GridUnit, public engine::IPointerClickHandler {
public:
    static constexpr std::string_view kAddress = "Grid/grid_block.prefab";

    // The range marker.
    engine::Ref<engine::SpriteRenderer> Floorer;

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override { m_renderer = GetComponent<engine::SpriteRenderer>(); }
    void OnPlacedActor(Actor*) override {}
    void OnRemovedActor(Actor* actor) override;
    void OnHightlight(Actor* actor) override;
    void OnRanged(Actor* actor, bool act) override;
    void OnNormalize() override;

private:
    void SetColor(engine::Color color);
    engine::Ref<engine::SpriteRenderer> m_renderer;
};

} // namespace korvane
