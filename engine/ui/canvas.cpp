/*
 * Keeps a registry of live canvases, answers which canvas, sorting order and camera apply to one,
 * and fits a root canvas to the screen or a camera. Nested canvases find their root by walking up
 * the parents, and UpdateRootRect leaves nested and world-space canvases alone.
 */
#include "engine/ui/canvas.h"

#include "engine/core/game_object.h"
#include "engine/core/live_components.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"
#include <cmath>

namespace engine {

std::vector<Canvas*> Canvas::FindAll(bool includeInactive)
{
    return LiveComponents<Canvas>::Instance().Find(includeInactive);
}
void Canvas::FindAllInto(std::vector<Canvas*>& out, bool includeInactive)
{
    LiveComponents<Canvas>::Instance().FindInto(out, includeInactive);
}

Canvas::~Canvas() { LiveComponents<Canvas>::Instance().Remove(this); }

Canvas::Canvas()
{
    // Paired with Remove in the destructor, so FindAll never returns a destroyed canvas.
    LiveComponents<Canvas>::Instance().Add(this);
    RectTransform::Of(GetGameObject());
}

void Canvas::Awake()
{
    ui_detail::EnsureRegistered();
    UpdateRootRect();
}

bool Canvas::IsRootCanvas() const
{
    const Transform* parent = GetTransform()->Parent();
    // The search starts at the parent, as starting here would find this canvas itself.
    return !parent || !parent->GetGameObject()->GetComponentInParent<Canvas>(true);
}

Canvas* Canvas::RootCanvas() const
{
    Canvas* root = const_cast<Canvas*>(this);
    // Goes all the way up, so the last canvas found is the outermost.
    for (Transform* t = GetTransform()->Parent(); t; t = t->Parent())
        if (Canvas* canvas = t->GetGameObject()->GetComponent<Canvas>())
            root = canvas;
    return root;
}

int Canvas::EffectiveSortingOrder() const
{
    if (m_overrideSorting || IsRootCanvas())
        return m_sortingOrder;
    const Transform* parent = GetTransform()->Parent();
    const Canvas* above = parent->GetGameObject()->GetComponentInParent<Canvas>(true);
    return above ? above->EffectiveSortingOrder() : m_sortingOrder;
}

const Camera* Canvas::EventCamera() const
{
    const Canvas* root = RootCanvas();
    if (root->m_renderMode == ERenderMode::SCREEN_SPACE_OVERLAY)
        return nullptr;
    if (root->m_renderMode == ERenderMode::SCREEN_SPACE_CAMERA && !root->m_camera)
        return nullptr;
    const Camera* camera = root->m_camera.Get();
    // Reached by a world-space root without a camera, which falls back to the main one; a camera
    // canvas without one returned nullptr above, like an overlay.
    return camera ? camera : Camera::Main();
}

void Canvas::UpdateRootRect()
{
    if (!IsRootCanvas() || m_renderMode == ERenderMode::WORLD_SPACE)
        return;
    RectTransform* rect = RectTransform::Of(GetGameObject());
    Transform* t = GetTransform();
    const Camera* camera = m_renderMode == ERenderMode::SCREEN_SPACE_CAMERA ? m_camera.Get() : nullptr;
    const Rect pixels = camera
        ? camera->PixelRect()
        : Rect(0.0f, 0.0f, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height()));
    rect->SetAnchors(Vector2::Zero(), Vector2::Zero());
    rect->SetPivot({0.5f, 0.5f});
    // At 1920x1080 with a scale factor of 2 the rect is 960x540 units, and the local scale of 2
    // below makes it cover all pixels again.
    rect->SetSizeDelta(pixels.Size() / m_scaleFactor);
    if (!camera) {
        t->SetLocalRotation(Quaternion::Identity());
        t->SetLocalScale(Vector3::One() * m_scaleFactor);
        rect->SetLocalPosition({pixels.x + pixels.width * 0.5f, pixels.y + pixels.height * 0.5f, 0.0f});
        return;
    }
    // World units per screen pixel at the plane: from the orthographic size, or the view frustum.
    const float halfHeight = camera->Orthographic()
        ? camera->OrthographicSize()
        : std::tan(camera->FieldOfView() * 0.5f * Mathf::Deg2Rad) * m_planeDistance;
    // A 60 degree view at distance 100 has a half height of about 57.7, so 1080 pixels give about
    // 0.107 units each. A zero height would divide by zero.
    const float unitsPerPixel = pixels.height > 0.0f ? 2.0f * halfHeight / pixels.height : 1.0f;
    const Transform* ct = camera->GetTransform();
    t->SetRotation(ct->Rotation());
    t->SetLocalScale(Vector3::One() * (unitsPerPixel * m_scaleFactor));
    t->SetPosition(ct->Position() + ct->Forward() * m_planeDistance);
    rect->Refresh();
}

} // namespace engine
