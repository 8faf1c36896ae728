// A headless UI scene for the scroll, layout and mask tests: an overlay canvas over the default
// 1080 × 1920 screen with an event system and a raycaster, and helpers to build rectangles and to
// drag the pointer one frame at a time.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_driver.h"

namespace engine::scroll_test {

class ScrollUiScene : public ::testing::Test {
protected:
    ScrollUiScene() : ui(runner)
    {
        Screen::Reset();
        GameObject* system = GameObject::Create("EventSystem");
        system->AddComponent<EventSystem>();
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        canvasRect = canvasObject->GetComponent<RectTransform>();
    }

    // A child rectangle of size at the parent's centre (anchors and pivot in the middle).
    static RectTransform* MakeRect(const std::string& name, Transform* parent, Vector2 size, bool withImage = false)
    {
        GameObject* object = GameObject::Create(name, parent);
        RectTransform* rect = RectTransform::Of(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(Vector2::Zero());
        if (withImage)
            object->AddComponent<Image>();
        return rect;
    }

    // Drags from `from` by `delta` in `frames` equal steps, one step per frame; releases when asked.
    void Drag(Vector2 from, Vector2 delta, int frames, bool release = true)
    {
        ui.Press(from);
        ui.Step();
        for (int i = 1; i <= frames; ++i) {
            ui.Move(from + delta * (static_cast<float>(i) / static_cast<float>(frames)));
            ui.Step();
        }
        if (release) {
            ui.Release();
            ui.Step();
        }
    }

    HeadlessRunner runner;
    UiTestDriver ui;
    Canvas* canvas = nullptr;
    RectTransform* canvasRect = nullptr;
    // The screen's centre, where MakeRect puts rectangles made under the canvas.
    const Vector2 center{540.0f, 960.0f};
};

} // namespace engine::scroll_test
