// A headless screen for the templates: the runner over the engine's 1080 × 1920 screen, an event
// system, a screen-sized canvas the templates are shown on, every template the game registers,
// and the text measure of the window's font.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/asset_store.h"
#include "engine/present/text_measure.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "game/core/time/time_system.h"
#include "game/startup/game_scenes.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_popup.h"
#include "tests/support/ui_gallery/template_gallery.h"

namespace korvane::testing {

class TemplateScreenFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::Reset();
        engine::Application::SetPlatform(engine::EPlatformKind::DESKTOP);
        runner = std::make_unique<engine::HeadlessRunner>();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_CONTENT_DIR);
        RegisterEveryTemplate();
        TimeSystem::SetTimeScale(1.0f);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        screen = ui::Build(ui::Canvas("Screen", 0))->GetTransform();
    }

    void TearDown() override
    {
        runner.reset();
        UiPopup::ClearAll();
        engine::TweenManager::Default().KillAll();
        engine::SceneManager::Reset();
        ResetGameState();
    }

    // The template shown with its sample data and laid out.
    engine::GameObject* Show(std::string_view address)
    {
        engine::GameObject* root = ShowTemplate(address, screen);
        runner->Step(2);
        return root;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    engine::Transform* screen = nullptr;
    engine::TextMeasure measure;
};

} // namespace korvane::testing
