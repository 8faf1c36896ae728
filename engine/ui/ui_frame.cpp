#include "engine/ui/ui_frame.h"

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui_detail {
namespace {

void RefreshTree(Transform* node)
{
    if (const RectTransform* rect = node->GetGameObject()->GetComponent<RectTransform>())
        rect->Refresh();
    for (Transform* child : node->Children())
        RefreshTree(child);
}

} // namespace

void RefreshAllRects()
{
    // The list is kept between frames; a refresh asked for from inside a refresh (a rect's
    // callback) walks a list of its own, so the outer walk's list is never refilled under it.
    static std::vector<Canvas*> kept;
    static bool walking = false;
    std::vector<Canvas*> own;
    std::vector<Canvas*>& canvases = walking ? own : kept;
    Canvas::FindAllInto(canvases);
    const bool outer = !walking;
    walking = true;
    struct EndWalk {
        bool outer;
        ~EndWalk()
        {
            if (outer)
                walking = false;
        }
    } endWalk{outer};
    for (Canvas* canvas : canvases) {
        if (!canvas->IsRootCanvas())
            continue;
        canvas->UpdateRootRect();
        RefreshTree(canvas->GetTransform());
    }
}

void EnsureRegistered()
{
    // After the input driver (order 0), before the asset store's step (1000).
    static const int input = FrameSystems::Register(EFramePhase::INPUT, 100, "UiEventSystem", [] {
        RefreshAllRects();
        if (EventSystem* system = EventSystem::Current())
            system->Process();
    });
    static const int present = FrameSystems::Register(EFramePhase::PRESENT, -100, "UiRects", [] { RefreshAllRects(); });
    (void)input;
    (void)present;
}

} // namespace engine::ui_detail
