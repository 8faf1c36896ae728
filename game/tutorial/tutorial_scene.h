#pragma once
// The first-run tutorial as the game ships it: one persistent object that holds the tutorial
// controller, its canvas, the group of its sequences (one per step, each playing its timeline
// from Timeline/Tutorial/) and the formation editor's cell lookup for the highlights. Steps in one
// scene follow each other by next key; a step that opens a new scene's part of the tutorial starts
// by a scene trigger once the step it follows is complete.

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetStore;
} // namespace engine

namespace korvane {

class TutorialController;

// One step: its key, the key after it, its timeline and how it starts when it does not follow a
// step of the same scene.
struct TutorialStep {
    std::string key{};
    std::string next{};
    std::string timeline{};
    bool completeByTime = false;
    // The scene trigger: the scene the step starts in, the object that must be shown there and the
    // step that must be complete; no trigger when the scene is empty.
    std::string scene{};
    std::string shownName{};
    std::string after{};
};

// The shipped steps, in chain order.
const std::vector<TutorialStep>& FirstRunSteps();

// The tutorial's object with the controller (not yet initialised); the existing controller when
// there is one already.
TutorialController* BuildTutorial(engine::AssetStore& store, const std::vector<TutorialStep>& steps = FirstRunSteps());

} // namespace korvane
