// A headless UI scene for tests: a runner, the pointer driver, an event system and one overlay
// canvas over the default 1080 × 1920 screen, with helpers that place boxes in pixels.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/runtime/headless_runner.h"
#include "engine/runtime/time.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_interfaces.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_test_driver.h"

namespace engine::test {

// Logs every pointer event it receives as "<object>:<Event>".
class EventRecorder : public Behaviour,
                      public IPointerEnterHandler,
                      public IPointerExitHandler,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IPointerClickHandler {
public:
    // Keeps the pointer without owning the log, which has to outlive the recorder.
    explicit EventRecorder(std::vector<std::string>* log) : m_log(log) {}
    void OnPointerEnter(PointerEventData&) override { Add("Enter"); }
    void OnPointerExit(PointerEventData&) override { Add("Exit"); }
    void OnPointerDown(PointerEventData&) override { Add("Down"); }
    void OnPointerUp(PointerEventData&) override { Add("Up"); }
    void OnPointerClick(PointerEventData&) override { Add("Click"); }

protected:
    // The object's name is read when the event arrives, giving entries such as "Ok:Down" in the
    // order of the calls.
    void Add(const char* event) { m_log->push_back(Name() + ":" + event); }
    std::vector<std::string>* m_log;
};

// Also logs the drag family.
class DragRecorder : public EventRecorder,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    using EventRecorder::EventRecorder;
    // Logged under the short name "InitDrag", which expected lists must use.
    void OnInitializePotentialDrag(PointerEventData&) override { Add("InitDrag"); }
    void OnBeginDrag(PointerEventData&) override { Add("BeginDrag"); }
    void OnDrag(PointerEventData&) override { Add("Drag"); }
    void OnEndDrag(PointerEventData&) override { Add("EndDrag"); }
};

class DropRecorder : public Behaviour, public IDropHandler {
public:
    explicit DropRecorder(std::vector<std::string>* log) : m_log(log) {}
    void OnDrop(PointerEventData& data) override
    {
        // Card dropped on Slot gives "Slot:Drop(Card)"; with no dragged object the brackets stay
        // empty and no null pointer is read.
        m_log->push_back(Name() + ":Drop(" + (data.pointerDrag ? data.pointerDrag->Name() : "") + ")");
    }

private:
    std::vector<std::string>* m_log;
};

class UiFixture : public ::testing::Test {
protected:
    UiFixture()
    {
        // The screen and the default tween manager are shared across tests in a process, so both
        // are cleared before the scene is built; a leftover tween could otherwise run on into this
        // test.
        Screen::Reset();
        TweenManager::Default().KillAll();
        GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        canvas = MakeCanvas("Canvas", 0);
    }
    ~UiFixture() override
    {
        // This body runs before the members are destroyed, so the tweens go while the runner still
        // exists. The time scale is restored because a test may have set it to 0, which would
        // freeze scaled time for the next one.
        TweenManager::Default().KillAll();
        Time::SetTimeScale(1.0f);
    }

    static Canvas* MakeCanvas(const std::string& name, int sortingOrder)
    {
        GameObject* object = GameObject::Create(name);
        Canvas* c = object->AddComponent<Canvas>();
        c->SetSortingOrder(sortingOrder);
        object->AddComponent<GraphicRaycaster>();
        return c;
    }

    // An object under parent whose rectangle spans (x, y, w, h) from the parent's bottom-left
    // corner, in the parent's units (pixels under the default canvas).
    static GameObject* MakeBox(const std::string& name, Component* parent, float x, float y, float w, float h)
    {
        GameObject* object = GameObject::Create(name, parent->GetTransform());
        RectTransform* rect = RectTransform::Of(object);
        // With both anchors on the parent's bottom-left corner the size delta is the plain size,
        // and with the pivot at the box's own bottom-left the position is that corner. For
        // example, 100, 100, 500, 40 spans x 100 to 600 and y 100 to 140.
        rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
        rect->SetPivot(Vector2::Zero());
        rect->SetSizeDelta({w, h});
        rect->SetAnchoredPosition({x, y});
        return object;
    }

    template <class G = Image>
    static G* MakeGraphic(const std::string& name, Component* parent, float x, float y, float w, float h)
    {
        return MakeBox(name, parent, x, y, w, h)->AddComponent<G>();
    }

    // Names the objects under the point in the order RaycastAll returns them. The query uses a
    // fresh event with just the position filled in, so it does not move or press the test pointer.
    std::vector<std::string> Hits(Vector2 point)
    {
        PointerEventData data(EventSystem::Current());
        data.position = point;
        std::vector<RaycastResult> results;
        EventSystem::Current()->RaycastAll(data, results);
        std::vector<std::string> names;
        for (const RaycastResult& r : results)
            names.push_back(r.gameObject->Name());
        return names;
    }

    // Must stay declared before ui, which is built from it: members are constructed in this order
    // and destroyed in reverse.
    HeadlessRunner runner;
    UiTestDriver ui{runner};
    Canvas* canvas = nullptr;
    std::vector<std::string> log;
};

} // namespace engine::test
