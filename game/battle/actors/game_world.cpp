/*
 * Keeps one shared world offset and adds it to every position placed: with an offset of (0, 1, 0),
 * a request for (2, 3, 0) puts the unit at (2, 4, 0).
 */
#include "game/battle/actors/game_world.h"

#include "game/battle/actors/actor.h"

namespace korvane {

void GameWorld::Initialize(engine::Vector3 initOffset)
{
    s_worldOffset = initOffset;
    s_mainCam = engine::Camera::Main();
}

engine::Vector3 GameWorld::PlaceActor(Actor* actor, engine::Vector3 pos)
{
    const engine::Vector3 placed = GetValidPos(pos);
    if (actor)
        actor->SetW_Pos(placed);
    return placed;
}

engine::Vector3 GameWorld::DropItem(GameUnit* item, engine::Vector3 pos)
{
    const engine::Vector3 placed = GetValidPos(pos);
    if (item)
        item->SetW_Pos(placed);
    return placed;
}

} // namespace korvane
