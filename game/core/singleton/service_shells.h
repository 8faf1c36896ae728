#pragma once
// Scene singletons with no behaviour yet; nothing in the game reaches them.

#include "game/core/singleton/singleton.h"

namespace korvane {

class DataManager : public SceneSingleton<DataManager> {
public:
    bool IsInitialized = false;
};

class ExpController : public SceneSingleton<ExpController> {};

} // namespace korvane
