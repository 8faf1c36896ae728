#pragma once
// The game's scenes, built by code and registered with the engine's scene manager: the entry
// scene (start-up controllers, the persistent player and network objects, the entry canvas), the
// lobby (its main canvas with the account line) and the stage scene (its main canvas); their
// screens come with their systems.

#include <string>
#include <string_view>

namespace korvane {

namespace scene_name {
inline constexpr std::string_view kEntry = "Entry";
inline constexpr std::string_view kLobby = "Lobby";
inline constexpr std::string_view kInGame = "InGame";
// A run started in a stage (the entry scene's kept objects, then the stage scene).
inline constexpr std::string_view kStageEntry = "StageEntry";
// A run started in the authoring scene: one stage's waves against one dice, no save data.
inline constexpr std::string_view kEditEntry = "EditEntry";
} // namespace scene_name

// Registers the scenes and the popup templates of the screen controller (with the main asset store).
void RegisterGameScenes();
// The stage the StageEntry scene starts.
void SetStageToEnter(std::string key);
// The stage and dice (empty: the default dice) the EditEntry scene plays.
void SetEditToEnter(std::string stageKey, std::string diceKey);

// Whether the lobby starts the first-run tutorial (off until the program turns it on: the game's
// runs decide); read when a lobby opens.
void SetTutorialEnabled(bool enabled);
bool TutorialEnabled();

// Puts the game's process-wide state back to a fresh start (between runs in one process, and
// between tests): running tweens are killed without completing, the settings, sign-in, network
// state, clock, time scale and media operations are dropped. The preference store is kept.
void ResetGameState();

} // namespace korvane
