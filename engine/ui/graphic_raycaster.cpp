/*
 * Turns a screen point into a sorted list of hit graphics for one canvas. Raycast first lets
 * Collect number the graphics below the canvas in draw order, then drops those that fail a flag,
 * rectangle or filter test, sorts the rest and appends them to the caller's list. Candidates and
 * hits live in member buffers that are cleared and refilled on each call, so a raycast must not
 * start another on the same raycaster.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/live_components.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"

namespace engine {

std::vector<GraphicRaycaster*> GraphicRaycaster::FindAll(bool includeInactive)
{
    return LiveComponents<GraphicRaycaster>::Instance().Find(includeInactive);
}
void GraphicRaycaster::FindAllInto(std::vector<GraphicRaycaster*>& out, bool includeInactive)
{
    LiveComponents<GraphicRaycaster>::Instance().FindInto(out, includeInactive);
}

// Listed from construction to destruction whatever the enabled state, which lets FindAll offer
// inactive raycasters too.
GraphicRaycaster::GraphicRaycaster() { LiveComponents<GraphicRaycaster>::Instance().Add(this); }

GraphicRaycaster::~GraphicRaycaster() { LiveComponents<GraphicRaycaster>::Instance().Remove(this); }

void GraphicRaycaster::Awake() { ui_detail::EnsureRegistered(); }

Canvas* GraphicRaycaster::GetCanvas() const { return GetComponent<Canvas>(); }

const Camera* GraphicRaycaster::EventCamera() const
{
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->EventCamera() : nullptr;
}

// drawOrder is one counter shared by the whole walk. A root graphic with children B and D, where B
// has a child C, gives root 0, B 1, C 2, D 3. An inactive object is left out with all below it.
void GraphicRaycaster::Collect(Transform* node, int& drawOrder)
{
    GameObject* object = node->GetGameObject();
    if (!object->ActiveInHierarchy())
        return;
    // The start node is exempt, since it normally has both components itself and the walk would
    // end before it began.
    if (node != GetTransform() && object->GetComponent<GraphicRaycaster>() && object->GetComponent<Canvas>())
        return; // a nested canvas with its own raycaster answers for itself
    // Walked in place: GetComponents would build a list per object on every pointer event.
    for (std::size_t i = 0; i < object->ComponentCount(); ++i)
        if (Graphic* graphic = detail::ComponentCast<Graphic>(object->ComponentAt(i)))
            m_candidates.push_back({graphic, drawOrder++});
    for (Transform* child : node->Children())
        Collect(child, drawOrder);
}

void GraphicRaycaster::Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results)
{
    const Canvas* canvas = GetCanvas();
    if (!canvas || !IsActiveAndEnabled())
        return;
    const Camera* camera = EventCamera();
    const Vector2 point = eventData.position;
    // Points outside the camera's view are turned away before the hierarchy is walked.
    if (camera && !camera->PixelRect().Contains(point))
        return;
    m_candidates.clear();
    int drawOrder = 0;
    Collect(GetTransform(), drawOrder);

    std::vector<Hit>& hits = m_hits;
    hits.clear();
    for (const Candidate& c : m_candidates) {
        Graphic* g = c.graphic;
        // Cheap flags come first, the climb through the ancestors' filters last. Disabled graphics
        // were numbered too, so the depths of the hits can have gaps.
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget())
            continue;
        const RectTransform* rect = g->GetRectTransform();
        if (!rect || !RectTransformUtility::RectangleContainsScreenPoint(rect, point, camera))
            continue;
        if (!g->Raycast(point, camera))
            continue;
        // The nearest canvas gives the order, so graphics on a nested canvas without a raycaster
        // sort by that canvas, not by this one.
        const Canvas* own = g->GetCanvas();
        hits.push_back({g, c.depth, own ? own->EffectiveSortingOrder() : canvas->EffectiveSortingOrder()});
    }
    // A stable insertion sort: a point lies over few graphics, and it needs no buffer.
    for (std::size_t i = 1; i < hits.size(); ++i) {
        // Copied, because the shifting below overwrites its slot. As (order, depth), the hits (0,
        // 3), (5, 1), (0, 7) end as (5, 1), (0, 7), (0, 3).
        const Hit hit = hits[i];
        std::size_t j = i;
        for (; j > 0; --j) {
            const Hit& before = hits[j - 1];
            const bool above = hit.sortingOrder != before.sortingOrder ? hit.sortingOrder > before.sortingOrder
                                                                       : hit.depth > before.depth;
            if (!above)
                break;
            hits[j] = before;
        }
        hits[j] = hit;
    }
    int index = 0;
    for (const Hit& hit : hits) {
        RaycastResult result;
        result.gameObject = hit.graphic->GetGameObject();
        result.module = this;
        result.depth = hit.depth;
        result.sortingOrder = hit.sortingOrder;
        // Counts this raycaster's own hits from 0; it is not the position in results, which may
        // already hold other entries.
        result.index = index++;
        result.screenPosition = point;
        Vector3 world;
        // When the point can't be projected, the hit is still reported, with worldPosition and
        // distance left at their defaults. Without a camera, distance stays at its default as
        // well.
        if (RectTransformUtility::ScreenPointToWorldPointInRectangle(hit.graphic->GetRectTransform(), point, camera,
                                                                     world)) {
            result.worldPosition = world;
            if (camera)
                result.distance = Vector3::Distance(camera->GetTransform()->Position(), world);
        }
        results.push_back(result);
    }
}

} // namespace engine
