#pragma once
// How a scene is referred to in the scene controller's configuration: by the name the scene is
// registered under with the engine's scene manager.

#include <map>
#include <string>

#include "game/core/collections/serialized_dictionary.h"
#include "game/services/scenes/e_scene_key.h"

namespace korvane {

struct SceneField {
    std::string SceneName;

    operator std::string() const { return SceneName; } // NOLINT: a scene field reads as its name
};

struct SceneData {
    SceneField scene;
};

// The scene of each key the game changes to; a key without an entry is not loaded.
class UsingScenesDictionary : public SerializedDictionary<ESceneKey, SceneData> {};

} // namespace korvane
