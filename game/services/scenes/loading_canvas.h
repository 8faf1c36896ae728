#pragma once
// The screen shown while a scene loads. It lives under the scene controller's object, so it
// survives the loads it covers.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace korvane {

class LoadingCanvas : public engine::Behaviour {
public:
    // Shows or hides the canvas's own object.
    void SetActive(bool active)
    {
        if (!IsDestroyed() && GetGameObject() && !GetGameObject()->IsDestroyed())
            GetGameObject()->SetActive(active);
    }
};

} // namespace korvane
