// GameWorld: the world offset and the main camera of the battle, and the placement of actors.
// Both game modes initialise it with the zero offset; monsters test their screen bound against
// its camera. Actors and pick-ups are placed through it.
#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/camera.h"

namespace korvane {

class Actor;
class GameUnit;

class GameWorld {
public:
    // WorldOffset = initOffset; MainCam = the engine's main camera now.
    static void Initialize(engine::Vector3 initOffset);
    static engine::Vector3 GetValidPos(engine::Vector3 pos) { return pos + s_worldOffset; }
    // Sets the actor's world position to GetValidPos(pos) and returns it.
    static engine::Vector3 PlaceActor(Actor* actor, engine::Vector3 pos);
    // The same for a pick-up (a WorldItem).
    static engine::Vector3 DropItem(GameUnit* item, engine::Vector3 pos);
    static void Clear() {}
    static void Dispose() {}

    static engine::Vector3 WorldOffset() { return s_worldOffset; }
    static engine::Camera* MainCam() { return s_mainCam.Get(); }

private:
    static inline engine::Vector3 s_worldOffset{};
    static inline engine::Ref<engine::Camera> s_mainCam;
};

} // namespace korvane
