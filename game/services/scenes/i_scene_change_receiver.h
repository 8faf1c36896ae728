#pragma once
// A scene-surviving component that is told when a scene load makes a new scene the active one.
// Only receivers that are active when the load starts, and that survive it, are called.

#include "engine/scene/scene.h"

namespace korvane {

class ISceneChangeReceiver {
public:
    virtual ~ISceneChangeReceiver() = default;
    virtual void OnActiveSceneChange(engine::Scene previous, engine::Scene next) = 0;
};

} // namespace korvane
