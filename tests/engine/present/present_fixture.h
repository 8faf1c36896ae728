// A headless scene for the presenter tests: a runner over the default 1080 × 1920 screen, one
// overlay canvas, and helpers that place UI boxes and world sprites.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/present/draw_list.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine::test {

class PresentFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Screen::Reset();
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override { Screen::Reset(); }

    // A rectangle of width × height canvas units whose bottom-left corner is at (x, y) of its parent.
    static GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float width, float height)
    {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        RectTransform* rect = RectTransform::Of(object);
        rect->SetAnchors({0, 0}, {0, 0});
        rect->SetPivot({0, 0});
        rect->SetSizeDelta({width, height});
        rect->SetAnchoredPosition({x, y});
        return object;
    }
    static Image* ColorBox(const std::string& name, GameObject* parent, Rect r, Color color)
    {
        Image* image = Box(name, parent, r.x, r.y, r.width, r.height)->AddComponent<Image>();
        image->SetColor(color);
        return image;
    }
    // An orthographic camera looking at the origin: 10 world units over the screen's height.
    static Camera* WorldCamera()
    {
        GameObject* object = GameObject::Create("Camera");
        object->SetTag(Camera::kMainCameraTag);
        object->GetTransform()->SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(5.0f);
        return camera;
    }
    // The items drawn for an object, in draw order.
    static std::vector<DrawItem> ItemsOf(const std::vector<DrawItem>& items, const GameObject* object)
    {
        std::vector<DrawItem> found;
        for (const DrawItem& item : items)
            if (item.instanceId == object->GetInstanceID())
                found.push_back(item);
        return found;
    }
    static std::vector<int> Order(const std::vector<DrawItem>& items)
    {
        std::vector<int> ids;
        for (const DrawItem& item : items)
            ids.push_back(item.instanceId);
        return ids;
    }

    HeadlessRunner runner;
    GameObject* canvas = nullptr;
};

} // namespace engine::test
