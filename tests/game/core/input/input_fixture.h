// A headless scene for the game's input layer: runner, pointer driver, event system, an overlay
// canvas with its raycaster, and the content root of the source tree.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_driver.h"

namespace korvane::test {

inline std::filesystem::path SourceContentRoot()
{
    // The source tree's content folder, named by the build: a path made from this file's name
    // breaks where the compiler is handed relative source paths.
    return KORVANE_TEST_SOURCE_CONTENT_DIR;
}

class InputFixture : public ::testing::Test {
protected:
    InputFixture()
    {
        engine::AssetStore::Main().SetContentRoot(SourceContentRoot());
        engine::Screen::Reset();
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<engine::Canvas>();
        raycaster = canvasObject->AddComponent<engine::GraphicRaycaster>();
    }

    // A box spanning (x, y, w, h) in screen pixels from the canvas's bottom-left corner.
    engine::GameObject* MakeBox(const std::string& name, float x, float y, float w, float h)
    {
        engine::GameObject* object = engine::GameObject::Create(name, canvas->GetTransform());
        engine::RectTransform* rect = engine::RectTransform::Of(object);
        rect->SetAnchors(engine::Vector2::Zero(), engine::Vector2::Zero());
        rect->SetPivot(engine::Vector2::Zero());
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        object->AddComponent<engine::Image>();
        return object;
    }

    engine::HeadlessRunner runner;
    engine::UiTestDriver ui{runner};
    engine::Canvas* canvas = nullptr;
    engine::GraphicRaycaster* raycaster = nullptr;
    std::vector<std::string> log;
};

} // namespace korvane::test
