// The screen the board tests play on: the formation fixture's dice tables, a headless runner with
// the input driver, an event system, a screen canvas with the pointer selector over it and the
// grid templates registered. Drags go through the real input path: a press held past the
// selector's delay, a move over the target and a release.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/ui_test_driver.h"
#include "game/core/input/input_select_controller.h"
#include "game/screens/stage/ui_grid.h"
#include "game/ui/build/ui_widgets.h"
#include "tests/game/player/formation/formation_fixture.h"

namespace korvane::testing {

class BoardFixture : public FormationFixture {
protected:
    void SetUp() override
    {
        FormationFixture::SetUp();
        engine::AssetStore::Main().SetContentRoot(KORVANE_TEST_SOURCE_CONTENT_DIR);
        engine::Screen::Reset();
        runner = std::make_unique<engine::HeadlessRunner>();
        ui = std::make_unique<engine::UiTestDriver>(*runner);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        canvas = ui::Build(ui::Canvas("Board", 0));
        selector = engine::GameObject::Create("InputSelectController")->AddComponent<InputSelectController>();
        selector->SetGR(canvas->GetComponent<engine::GraphicRaycaster>());
        selector->Initialize();
        RegisterGridTemplates(engine::AssetStore::Main());
    }

    void TearDown() override
    {
        ui.reset();
        runner.reset();
        FormationFixture::TearDown();
    }

    static std::string NameOf(const UiGridSlot& slot) { return slot.GetGameObject()->Name(); }
    static std::string Holding(const UiGridSlot& slot) { return slot.GetContent() ? " holding" : " empty"; }
    static DiceClass* DiceOf(const UiGridSlot& slot)
    {
        const auto* content = dynamic_cast<const DiceSlotContent*>(slot.GetContent());
        return content ? content->Dice() : nullptr;
    }
    // The animator state the cell shows.
    static std::string Shown(const UiGridSlot& slot) { return slot.Anim.Get()->GetCurrentAnimatorStateInfo(0).name; }
    static engine::Vector2 Center(const UiGridSlot& slot)
    {
        return *engine::UiTestDriver::ScreenCenterOf(slot.GetGameObject());
    }

    // Pressed and held past the selector's delay, then over the target.
    void PickUpAndHover(const UiGridSlot& from, const UiGridSlot& over)
    {
        ui->Press(Center(from));
        ui->Step(10);
        ui->Move(Center(over));
        ui->Step();
    }
    void Drag(const UiGridSlot& from, const UiGridSlot& to)
    {
        PickUpAndHover(from, to);
        ui->Release();
        ui->Step();
    }
    // The drop's own events: those after the pick-up.
    std::vector<std::string> DropEvents() const
    {
        std::vector<std::string> out;
        for (const std::string& entry : log)
            if (entry.rfind("selected", 0) != 0)
                out.push_back(entry);
        return out;
    }

    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<engine::UiTestDriver> ui;
    engine::GameObject* canvas = nullptr;
    InputSelectController* selector = nullptr;
    std::vector<std::string> log;
};

} // namespace korvane::testing
