// The widget kit's scenes: the UI core's headless scene with the global drag detector, and pagers
// of n pages (a scroll view of 1000 x 600 whose content holds the pages side by side) whose pages
// record what the pager tells them.
#pragma once

#include <string>
#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/drag_detection.h"
#include "game/ui/i_view_scroll_selection.h"
#include "game/ui/kit/ui_scroll_to_selection.h"
#include "tests/game/ui/ui_core_fixture.h"

namespace korvane::testing {

class TestPage : public engine::Behaviour, public IViewScrollSelection {
public:
    int index = 0;
    bool shown = true;
    void ActiveFromScroll(bool active) override
    {
        shown = active;
        Trace().push_back("page" + std::to_string(index) + (active ? " shown" : " hidden"));
    }
};

class KitFixture : public UiCoreFixture {
protected:
    static constexpr engine::Vector2 kPress{540.0f, 1400.0f};

    void SetUp() override
    {
        UiCoreFixture::SetUp();
        detector = engine::GameObject::Create("DragDetection")->AddComponent<DragDetection>();
    }

    // A scroll view with pages side by side; the content is at least two pages wide so that a
    // single page still has room to be dragged. Nothing on it takes raycasts: only the detectors
    // move it.
    engine::ScrollRect* MakeScrollView(int pages, std::vector<engine::Ref<engine::RectTransform>>& out,
                                       std::vector<TestPage*>* records = nullptr, float contentHeight = 600.0f)
    {
        engine::GameObject* view =
            ui::Build(ui::Rect("pager").Anchor({0.5f, 0.5f}).Size({1000.0f, 600.0f}), mainCanvas->GetTransform());
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetMovementType(engine::EScrollMovementType::UNRESTRICTED);
        scroll->SetInertia(false);
        const float width = 1000.0f * static_cast<float>(std::max(pages, 2));
        engine::GameObject* content =
            ui::Build(ui::Rect("content").Anchor({0.0f, 0.5f}).Size({width, contentHeight}), view->GetTransform());
        engine::RectTransform::Of(content)->SetPivot({0.0f, 0.5f});
        scroll->SetContent(engine::RectTransform::Of(content));
        for (int i = 0; i < pages; ++i) {
            engine::GameObject* page =
                ui::Build(ui::Rect("page" + std::to_string(i)).Anchor({0.0f, 0.5f}).Size({1000.0f, 600.0f}),
                          content->GetTransform());
            if (records) { // pages of their own; otherwise the caller puts its views on them
                auto* record = page->AddComponent<TestPage>();
                record->index = i;
                records->push_back(record);
            }
            out.emplace_back(engine::RectTransform::Of(page));
        }
        return scroll;
    }

    // Press, a fast first frame that starts the drag, then frames of 50 px to dx in all; a still
    // frame before the release unless the release is to be a swipe of swipeDx. Without release
    // the pointer stays down.
    void Drag(float dx, float swipeDx = 0.0f, bool release = true)
    {
        engine::Vector2 at = kPress;
        ui->Press(at);
        Step();
        const float sign = dx < 0.0f ? -1.0f : 1.0f;
        float moved = 0.0f;
        while (std::abs(moved) < std::abs(dx)) {
            const float stepBy = std::min(50.0f, std::abs(dx) - std::abs(moved)) * sign;
            moved += stepBy;
            at.x = kPress.x + moved;
            ui->Move(at);
            Step();
        }
        if (swipeDx != 0.0f) {
            at.x += swipeDx;
            ui->Move(at);
        }
        if (release)
            Release();
    }
    void Release()
    {
        ui->Release();
        Step();
    }

    // The position a page tween shows now, from its start, its target and its elapsed time.
    static float OutCubicAt(float from, float to, const engine::Tween& tween)
    {
        return from + (to - from) * engine::Ease::Evaluate(engine::EEase::OUT_CUBIC, tween.Elapsed() / 0.25f);
    }

    DragDetection* detector = nullptr;
};

} // namespace korvane::testing
