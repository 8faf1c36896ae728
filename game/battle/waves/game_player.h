#pragma once
// The role every player object of the stage scene plays: the transform that stands for the player
// (its master unit's body when there is one). One player object is present at a time; it
// registers itself while it lives, and GamePlayer::Active() reads it (none once it is gone).

#include "engine/core/ref.h"
#include "engine/core/transform.h"

namespace korvane {

class GamePlayer {
public:
    virtual ~GamePlayer();

    virtual engine::Transform* GetTransform() = 0;

    // The registered player object, or none.
    static GamePlayer* Active();

protected:
    GamePlayer() = default;
    GamePlayer(const GamePlayer&) = delete;
    GamePlayer& operator=(const GamePlayer&) = delete;
    // Makes this the present player object (a later one replaces it).
    void RegisterAsActive();
    void UnregisterAsActive();
};

} // namespace korvane
