/*
 * Keeps a cell's occupant and select callback, and lets hooks do the drawing. Each public call
 * changes the cell's state first and then runs its hook, so a hook sees the new state.
 */
#include "game/battle/grid/grid_unit.h"

#include "engine/core/game_object.h"

namespace korvane {

engine::Vector3 GridUnit::W_Pos() const { return GetTransform()->Position(); }

engine::Vector3 GridUnit::L_Pos() const { return GetTransform()->LocalPosition(); }

void GridUnit::Init(int h, int v, engine::Vector3 localpos)
{
    GetTransform()->SetLocalPosition(localpos);
    coord = GridCoordinate(h, v);
}

void GridUnit::PlaceActor(Actor* actor)
{
    actorPositioned = actor;
    OnPlacedActor(actor);
}

// Empties the cell whichever actor is passed; the argument only goes on to the hook.
void GridUnit::RemoveActor(Actor* actor)
{
    actorPositioned.Reset();
    OnRemovedActor(actor);
}

void GridUnit::Normalize()
{
    onSelect = nullptr;
    OnNormalize();
}

void GridUnitBlock::SetColor(engine::Color color)
{
    if (engine::SpriteRenderer* renderer = m_renderer.Get())
        renderer->SetColor(color);
}

void GridUnitBlock::OnRemovedActor(Actor*) { SetColor(engine::Color::White()); }

void GridUnitBlock::OnHightlight(Actor*) { SetColor({0.0f, 1.0f, 0.0f, 1.0f}); }

void GridUnitBlock::OnRanged(Actor*, bool act)
{
    if (engine::SpriteRenderer* marker = Floorer.Get())
        marker->GetGameObject()->SetActive(act);
}

// Undoes both marks, the range marker and the highlight colour, whichever of them was set.
void GridUnitBlock::OnNormalize()
{
    if (engine::SpriteRenderer* marker = Floorer.Get())
        marker->GetGameObject()->SetActive(false);
    SetColor(engine::Color::White());
}

// Without a callback, as after Normalize, a click does nothing.
void GridUnitBlock::OnPointerClick(engine::PointerEventData&)
{
    if (onSelect)
        onSelect(this);
}

} // namespace korvane
