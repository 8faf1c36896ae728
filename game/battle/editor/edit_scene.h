#pragma once
// The objects of the authoring scene: the stage scene's objects run by the edit mode, and the edit
// player with one dice and its controller.

#include <string>

namespace korvane {

class EditorGamePlayer;

struct EditSceneSettings {
    std::string stageKey = "stage_00";
    // The dice played; empty: the first royal dice of the Dice table (else its first row).
    std::string diceKey;
};

// The key of the dice an edit run plays when none is given (empty when the Dice table is).
std::string DefaultEditDiceKey();
// Builds the scene's objects in the active scene (the tables loaded, the stage templates
// registered) and returns the edit player.
// The player's default skill is the dice's own first skill at level 1, so the dice fights as it
// would in a stage.
EditorGamePlayer* BuildEditSceneObjects(const EditSceneSettings& settings);

} // namespace korvane
