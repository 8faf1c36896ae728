// A headless run with a player whose tutorial record flushes into a store file of the test's own,
// a tutorial controller over a group of timeline sequences, and a canvas of plain graphics.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/timeline_asset.h"
#include "engine/anim/timeline_director.h"
#include "engine/core/game_object.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "game/online/network_controller.h"
#include "game/online/network_manager.h"
#include "game/player/korvane_player.h"
#include "game/tutorial/tutorial_controller.h"
#include "game/tutorial/tutorial_sequence.h"
#include "tests/support/prefs/saved_store.h"

namespace korvane::testing {

// A timeline sequence that counts what the controller asks of it.
class CountingSequence : public TutorialSequenceTimeline {
public:
    // Pauses and resumes are counted in the overrides, completions through the event. A skip that
    // sets the complete state without raising the event therefore leaves completions at zero.
    int pauses = 0;
    int resumes = 0;
    int completions = 0;

    void Pause() override
    {
        // Counts calls, not changes of state, so a repeated pause from the controller shows up
        // even if the director is already paused.
        ++pauses;
        TutorialSequenceTimeline::Pause();
    }
    void Resume() override
    {
        ++resumes;
        TutorialSequenceTimeline::Resume();
    }

protected:
    void Awake() override
    {
        TutorialSequenceTimeline::Awake();
        // The listener captures this and is held by the sequence's own event, so it does not
        // outlive the object it points to.
        onCompleted.Add([this](TutorialSequence&) { ++completions; });
    }
};

// Leaves Initialize to the test, so that sequences, records and controller settings can be put in
// place first.
class TutorialFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Reset here and again in TearDown, so that no network state passes from one test to the
        // next.
        NetworkManager::Reset();
        // An empty seed: a test starts without a saved tutorial record unless it calls Store.
        store.Seed({});
        runner = std::make_unique<engine::HeadlessRunner>();
        network = engine::GameObject::Create("NetworkController")->AddComponent<NetworkController>();
        network->LocalTarget() = LocalSaveTarget(LocalSaveTarget::Options{0.0, {}});
        player = engine::GameObject::Create("KorvanePlayer")->AddComponent<KorvanePlayer>();
        player->MakeTutorialSys();
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        group = engine::GameObject::Create("TutorialTimelines");
        tutorialCanvas = engine::GameObject::Create("TutorialCanvas");
        engine::GameObject* controllerObject = engine::GameObject::Create("TutorialController");
        controller = controllerObject->AddComponent<TutorialController>();
        controller->groupTimeLines = group;
        controller->tutorialCanvas = tutorialCanvas;
        runner->Step();
    }

    void TearDown() override
    {
        runner.reset();
        NetworkManager::Reset();
        // Tests reuse timeline names such as click_vantle with different contents, so loaded
        // assets are cleared between them.
        engine::TimelineAsset::ClearLoaded();
    }

    // A sequence under the group; a timeline of the given seconds when positive.
    CountingSequence* AddSequence(const std::string& key, const std::string& next = "", double seconds = 0.0)
    {
        engine::GameObject* object = engine::GameObject::Create(key, group->GetTransform());
        auto* director = object->AddComponent<engine::TimelineDirector>();
        // With zero seconds the director keeps no asset, and the sequence ends by ForceComplete, a
        // click or a skip. For 0.5, to_string yields "0.500000", which is a valid JSON number.
        if (seconds > 0.0)
            director->SetAsset(engine::TimelineAsset::FromText(
                key, R"({"duration": )" + std::to_string(seconds) + R"(, "tracks": []})"));
        auto* sequence = object->AddComponent<CountingSequence>();
        sequence->Key = key;
        sequence->KeyNextSeq = next;
        return sequence;
    }

    engine::Image* AddGraphic(const std::string& name, bool raycast = true)
    {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->GetTransform());
        auto* image = object->AddComponent<engine::Image>();
        image->SetRaycastTarget(raycast);
        return image;
    }

    // Loads straight into the player's record, bypassing the store file. It returns void because
    // ASSERT_TRUE needs that; a failed assertion leaves this helper, not the calling test.
    void Store(const std::string& record)
    {
        std::string error;
        ASSERT_TRUE(player->TutorialSys()->LoadJson(record, &error)) << error;
    }

    // Gives an empty string when nothing is pending, so tests compare with "" for that case.
    std::string Pending() const
    {
        const TutorialSequence* pending = controller->PendingSequence();
        return pending ? pending->Key : "";
    }

    SavedStore store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    // The engine pointers below are not owned. A test that destroys one of these objects must stop
    // using its pointer; after the controller is gone, Pending must not be called either.
    NetworkController* network = nullptr;
    KorvanePlayer* player = nullptr;
    engine::GameObject* canvas = nullptr;
    engine::GameObject* group = nullptr;
    engine::GameObject* tutorialCanvas = nullptr;
    TutorialController* controller = nullptr;
};

} // namespace korvane::testing
