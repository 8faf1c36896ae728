// A headless scene for the UI core: a runner and the UI test driver, an event system, a main
// canvas with its popup roots, and the screen controller with its canvases, over the build's
// content folder. TestPopup records what the popup base calls on it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/application.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"
#include "game/core/input/overlap_selectable.h"
#include "game/core/time/time_system.h"
#include "game/services/assets/placeholder_templates.h"
#include "game/ui/build/ui_widgets.h"
#include "game/ui/ui_canvases.h"
#include "game/ui/ui_controller.h"
#include "game/ui/ui_popup.h"
#include "game/ui/ui_popup_databased.h"
#include "game/ui/ui_tab_view_scroller.h"

namespace korvane::testing {

// Sets up and takes down the headless scene that the UI tests share, and collects what test popups
// report in one list. SetUp resets the global state, creates the runner and driver, registers the
// templates and only then builds the canvas, so a derived SetUp calls it first and adds to a
// finished scene. TestPopup writes each callback to the list returned by Trace, and TakeTrace
// hands the entries over and leaves it empty. The list and other global state outlive a single
// test, so TearDown puts them back by hand.
inline std::vector<std::string>& Trace()
{
    static std::vector<std::string> trace;
    return trace;
}

// Swapping empties the shared list, so each call returns what was recorded since the one before.
inline std::vector<std::string> TakeTrace()
{
    std::vector<std::string> taken;
    taken.swap(Trace());
    return taken;
}

class TestPopup : public UiPopup {
public:
    // Returned by Layer on each call, so a test can choose the layer per popup; MakePopup sets it
    // while the popup is still hidden.
    EPopupLayer layer = EPopupLayer::DEFAULT;

    EPopupLayer Layer() const override { return layer; }
    void OnAwakeInit() override { Log("OnAwakeInit"); }
    void OnShow() override { Log("OnShow"); }
    void OnHide() override { Log("OnHide"); }
    void Dispose() override { Log("Dispose"); }
    void OnForceActivate(bool active) override { Log(active ? "OnForceActivate(true)" : "OnForceActivate(false)"); }
    void OnPointerClickProcess() override { Log("OnPointerClickProcess"); }

    // Looks at the whole chain of parents, so it is also false when the popup is on but something
    // above it is off.
    bool Shown() const { return GetGameObject()->ActiveInHierarchy(); }

private:
    // An entry reads as the object's name, a dot and the callback, for example error.OnShow.
    void Log(const char* what) { Trace().push_back(Name() + "." + what); }
};

// A slot the pointer selection can hold; holding it takes the touch from the drag consumers.
class HookSlot : public engine::Behaviour, public IOverlapSelectable {
public:
    void OnSelected(bool) override {}
    void OnOverlapped(IOverlapSelectable*, engine::Transform*) override {}
    void OnDropped(IOverlapSelectable*) override {}
    engine::Transform* GetGhost() override { return nullptr; }
    void Clear() override {}
    bool IsLock() const override { return false; }
    // The one answer that matters here: while this slot is held, the selection reports that input
    // is hooked.
    bool HookInput() const override { return true; }
};

class UiCoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Screen::Reset();
        engine::Application::SetPlatform(engine::EPlatformKind::DESKTOP);
        runner = std::make_unique<engine::HeadlessRunner>();
        ui = std::make_unique<engine::UiTestDriver>(*runner);
        engine::AssetStore& store = engine::AssetStore::Main();
        store.SetContentRoot(KORVANE_TEST_CONTENT_DIR);
        RegisterPlaceholderTemplates(store);
        UiController::RegisterTemplates(store);
        TimeSystem::SetTimeScale(1.0f);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        mainCanvas = UiController::BuildMainCanvas(0);
        controller = UiController::instance();
        // Drops whatever was recorded while the scene was being built, so a test sees only its own
        // entries.
        TakeTrace();
    }

    void TearDown() override
    {
        // The driver was made from a reference to the runner, so it has to go first.
        ui.reset();
        runner.reset();
        // Popup layers, tweens, the time scale, the pager flag and the platform are not part of
        // the runner; left alone, they would carry over into the next test.
        UiPopup::ClearAll();
        engine::TweenManager::Default().KillAll();
        TimeSystem::SetTimeScale(1.0f);
        UiTabViewScroller::Enable = true;
        engine::Application::SetPlatform(engine::EPlatformKind::DESKTOP);
        TakeTrace();
    }

    // A popup built hidden (as templates build them) under parent, or the main canvas.
    static TestPopup* MakePopup(const std::string& name, EPopupLayer layer = EPopupLayer::DEFAULT,
                                engine::Transform* parent = nullptr)
    {
        engine::GameObject* root = ui::Build(ui::Panel(name), parent);
        root->SetActive(false);
        root->AddComponent<RaycastCollider>();
        auto* popup = root->AddComponent<TestPopup>();
        popup->layer = layer;
        return popup;
    }
    // Shows the popup through the popup base and not through the controller, so no address is
    // involved.
    TestPopup* MakeShownPopup(const std::string& name, EPopupLayer layer, bool modal)
    {
        TestPopup* popup = MakePopup(name, layer, mainCanvas->GetTransform());
        UiPopup::ShowPopup(popup, modal, false, false);
        return popup;
    }

    // The pointer selection over the main canvas, with a hooking slot at the given box.
    HookSlot* MakeSelectorWithSlot(engine::Vector2 center, engine::Vector2 size)
    {
        auto* selector = engine::GameObject::Create("InputSelectController")->AddComponent<InputSelectController>();
        selector->SetGR(mainCanvas->GetComponent<engine::GraphicRaycaster>());
        selector->Initialize();
        engine::GameObject* slot =
            ui::Build(ui::Rect("slot").Anchor({0.0f, 0.0f}).Size(size), mainCanvas->GetTransform());
        // The slot is anchored to the lower left corner, so its position is counted from there and
        // a test can press at the same coordinates it passed as center.
        engine::RectTransform::Of(slot)->SetAnchoredPosition(center);
        // Gives the pointer something to hit; the slot has no graphic of its own.
        slot->AddComponent<RaycastCollider>();
        return slot->AddComponent<HookSlot>();
    }

    int Step(int frames = 1) { return runner->Step(frames); }
    int StepSeconds(double seconds) { return runner->StepSeconds(seconds); }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::UiTestDriver> ui;
    // Points to the canvas of the first scene and is not updated. After a scene change the current
    // one comes from the controller's GetMainCanvas.
    MainCanvas* mainCanvas = nullptr;
    UiController* controller = nullptr;
};

} // namespace korvane::testing
