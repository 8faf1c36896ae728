#pragma once
// The game's scenes as the scene controller addresses them.

namespace korvane {

enum class ESceneKey {
    ENTRY = 0,
    LOBBY = 1,
    INGAME = 2,
    RESULT = 3,
};

} // namespace korvane
