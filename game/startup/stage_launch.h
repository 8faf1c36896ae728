#pragma once
// Starting a stage from outside the stage scene: the stage object of the system that keeps the key
// (a chapter, a boss challenge, a grade challenge or a dungeon), else a plain chapter stage of the
// Stage row; the lobby's play button starts the pending chapter stage, else "stage_00".

#include <memory>
#include <string>

namespace korvane {

class Stage;

// The stage to play for key, or none when no Stage row has it.
std::shared_ptr<Stage> StageForKey(const std::string& key);
// The lobby's play button: the pending chapter stage, else "stage_00".
std::shared_ptr<Stage> StageForPlayButton();
// Changes to the stage scene for the stage; false (logged) without a stage.
bool StartStage(const std::shared_ptr<Stage>& stage);

} // namespace korvane
