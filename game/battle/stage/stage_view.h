#pragma once
// What the stage loop shows of itself, declared here so the battle names no screen: the screens
// implement IStageView (the HUD with its popups) and install the lookup that finds it in the
// loaded scene. The loop runs the same with no view at all (headless tests of the loop alone).

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/codec/enum_names.h"
#include "engine/routine/routine.h"
#include "game/tables/rows/table_enums.h"

namespace engine {
class Animator;
}

namespace korvane {

class GamePlayer;
class Stage;

ENGINE_ENUM(EGameClearType, CLEAR = 0, DEATH = 1, TIME_OVER = 2, FORCE_EXIT = 3);

// How an attempt at a stage ended, for its result.
struct StageResultData {
    std::shared_ptr<Stage> stage;
    EGameClearType clearType = EGameClearType::CLEAR;
};

class IStageView {
public:
    virtual ~IStageView() = default;

    // A new attempt's player.
    virtual void Initialize(GamePlayer* player) = 0;
    // The state the stage is in, by name.
    virtual void ShowState(std::string_view state) = 0;
    // The stage is ready: its formation is shown, and starts only while isFormationReady holds.
    virtual void ReadyForPlay(const std::shared_ptr<Stage>& stage, std::function<bool()> isFormationReady) = 0;
    // The formation goes away; the loop waits for it.
    virtual engine::Routine FadeOutFormation() = 0;
    // The waves and the countdown have begun.
    virtual void OnStagePlay(const std::shared_ptr<Stage>& stage) = 0;
    // A wave began, with its warning.
    virtual void OnWaveStart(const std::string& waveKey, EWarningType warning) = 0;
    // The attempt ended: its result.
    virtual void ShowResult(const StageResultData& data) = 0;
    // Halfway through the change to the next stage.
    virtual void OnNextStageCutScene(const std::shared_ptr<Stage>& stage) = 0;
    // The animator the loop plays "stage_clear" and "stage_change" on (null for none).
    virtual engine::Animator* Anim() const = 0;
};

// The view in the loaded scene, or null: what the installed lookup finds (null before one is).
IStageView* CurrentStageView();
// Installed by the screens once their templates are registered.
void SetStageViewLookup(std::function<IStageView*()> lookup);

} // namespace korvane
