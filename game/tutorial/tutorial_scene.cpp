#include "game/tutorial/tutorial_scene.h"

#include <utility>

#include "engine/anim/timeline_asset.h"
#include "engine/anim/timeline_director.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/log/log.h"
#include "game/tutorial/formation_slot_lookup.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"
#include "game/tutorial/tutorial_trigger.h"
#include "game/tutorial/ui_tutorial_canvas.h"

namespace korvane {

namespace {

// The canvas parts the timelines name in their scene settings, with their paths in the canvas.
constexpr std::pair<std::string_view, std::string_view> kCanvasParts[] = {{"imgMaskHighlight", "imgMaskHighlight"},
                                                                          {"rtDragOrigin", "rtDragOrigin"},
                                                                          {"imgDragIndicator", "imgDragIndicator"},
                                                                          {"txtGuide", "imgGuide/txtGuide"}};

void BuildStep(engine::AssetStore& store, const TutorialStep& step, engine::Transform* group,
               engine::GameObject* canvas)
{
    engine::GameObject* object = engine::GameObject::Create(step.key, group);
    auto* director = object->AddComponent<engine::TimelineDirector>();
    // The steps play while a popup holds the game time.
    director->SetTimeUpdateMode(engine::EDirectorUpdateMode::UNSCALED_GAME_TIME);
    director->SetAsset(engine::TimelineAsset::Load(store, step.timeline));
    if (!director->Asset())
        engine::Log::Error("the tutorial step \"" + step.key + "\" has no timeline at " + step.timeline);
    if (canvas)
        for (const auto& [key, path] : kCanvasParts)
            if (engine::Transform* found = canvas->GetTransform()->Find(path))
                director->SetReference(key, found->GetGameObject());
    auto* sequence = object->AddComponent<TutorialSequenceTimeline>();
    sequence->Key = step.key;
    sequence->KeyNextSeq = step.next;
    sequence->bCompleteAnimFinish = step.completeByTime;
    if (!step.scene.empty()) {
        auto* trigger = object->AddComponent<SceneTutorialSequenceTrigger>();
        trigger->SceneName = step.scene;
        trigger->ShownName = step.shownName;
        trigger->AfterSeqKey = step.after;
    }
}

} // namespace

const std::vector<TutorialStep>& FirstRunSteps()
{
    static const std::vector<TutorialStep> steps = {
        // The lobby: start the first stage from the home tab.
        {.key = "click_vantle", .timeline = "Timeline/Tutorial/click_vantle.timeline"},
        // The stage's formation editor: move a dice on the board, then start. A new player's board
        // is filled as the stage opens, so the step starts by the scene trigger once the editor is
        // up (the stage's empty-board trigger would not start it, and could start it before the
        // editor's cells exist).
        {.key = "deploy_dice",
         .next = "press_start",
         .timeline = "Timeline/Tutorial/deploy_dice.timeline",
         .scene = "InGame",
         .shownName = "btnVantle",
         .after = "click_vantle"},
        {.key = "press_start", .timeline = "Timeline/Tutorial/press_start.timeline"},
        // Back in the lobby after the first stage: the dice tab and a dice of it.
        {.key = "open_dice_tab",
         .next = "open_dice",
         .timeline = "Timeline/Tutorial/open_dice_tab.timeline",
         .scene = "Lobby",
         .shownName = "tabDICE",
         .after = "press_start"},
        {.key = "open_dice", .timeline = "Timeline/Tutorial/open_dice.timeline"},
    };
    return steps;
}

TutorialController* BuildTutorial(engine::AssetStore& store, const std::vector<TutorialStep>& steps)
{
    if (TutorialController::HasInstance())
        return TutorialController::instance();
    engine::GameObject* root = engine::GameObject::Create("Tutorial");
    auto* controller = root->AddComponent<TutorialController>();
    root->AddComponent<FormationSlotLookup>();
    engine::GameObject* canvas = store.Instantiate(tutorial_address::kTutorialCanvas, root->GetTransform());
    auto* view = canvas ? canvas->GetComponent<UiTutorialCanvas>() : nullptr;
    if (view)
        controller->UseCanvas(*view);
    else
        engine::Log::Error("the tutorial has no canvas at " + std::string(tutorial_address::kTutorialCanvas));
    engine::GameObject* group = engine::GameObject::Create("TutorialTimelines", root->GetTransform());
    for (const TutorialStep& step : steps)
        BuildStep(store, step, group->GetTransform(), canvas);
    controller->groupTimeLines = group;
    return controller;
}

} // namespace korvane
