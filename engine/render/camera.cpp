/*
 * Finds cameras through a list that constructors and destructors maintain, and converts points
 * between world, viewport and screen space. The conversions meet in viewport space and read their
 * scale from View(), which recomputes the pixel rectangle, aspect and field of view only after a
 * setter or a screen size change. The end of the code manages the overlay stack, whose entries are
 * Refs that may have gone empty.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"

namespace engine {

namespace {

// Every camera alive, in creation order: the main camera is asked for every frame by many
// objects, and a search of the whole scene for it grew with the scene.
std::vector<Camera*>& LiveCameras()
{
    // Never deleted, so a camera destroyed during static destruction can still take itself off the
    // list.
    static auto* cameras = new std::vector<Camera*>();
    return *cameras;
}

// What a find of active objects would see.
bool Findable(const Camera* camera)
{
    // A camera is listed from its constructor on, so it can be met here without a game object.
    const GameObject* object = camera->GetGameObject();
    return !camera->IsDestroyed() && object && !object->IsDestroyed() && object->ActiveInHierarchy() &&
        detail::IsComponentActive(camera);
}

} // namespace

Camera::Camera() { LiveCameras().push_back(this); }

Camera::~Camera() { std::erase(LiveCameras(), this); }

Camera* Camera::Main() { return FindWithTag(kMainCameraTag); }

Camera* Camera::FindWithTag(std::string_view tag)
{
    for (Camera* camera : LiveCameras())
        if (Findable(camera) && camera->CompareTag(tag))
            return camera;
    return nullptr;
}

std::vector<Camera*> Camera::AllCameras()
{
    std::vector<Camera*> cameras;
    AllCamerasInto(cameras);
    return cameras;
}

void Camera::AllCamerasInto(std::vector<Camera*>& out)
{
    // Clearing keeps the capacity, so a reused list seldom allocates.
    out.clear();
    for (Camera* camera : LiveCameras())
        if (Findable(camera)) {
            // By depth, equal depths in creation order (an insertion into the few cameras there are).
            auto at = out.end();
            // The strict comparison stops behind an equal depth. With depths 0, 1, 0 in creation
            // order, the third camera moves ahead of the second but stays after the first.
            while (at != out.begin() && camera->Depth() < (*(at - 1))->Depth())
                --at;
            out.insert(at, camera);
        }
}

// Returns a reference to the one cache, which later calls update in place. A setter for any value
// read below must reset settingsKnown, or the old result stays in use.
const Camera::ViewCache& Camera::View() const
{
    const int width = Screen::Width();
    const int height = Screen::Height();
    if (m_view.settingsKnown && m_view.screenWidth == width && m_view.screenHeight == height)
        return m_view;
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    // Edges are clamped, not the size: on a screen 800 wide, x 0.5 with width 1 has edges 0.5 and
    // 1.5 and gives pixels 400 to 800.
    const float xMin = Mathf::Clamp01(m_rect.XMin()) * w;
    const float yMin = Mathf::Clamp01(m_rect.YMin()) * h;
    const float xMax = Mathf::Clamp01(m_rect.XMax()) * w;
    const float yMax = Mathf::Clamp01(m_rect.YMax()) * h;
    m_view.pixels = Rect::MinMaxRect(xMin, yMin, xMax, yMax);
    // A viewport without height gets aspect 1 instead of a division by zero.
    m_view.aspect = m_view.pixels.height > 0.0f ? m_view.pixels.width / m_view.pixels.height : 1.0f;
    // Half the view's height at distance 1: 60 degrees gives tan(30°), about 0.577, so about 5.77
    // at distance 10.
    m_view.tanHalfFov = std::tan(m_fieldOfView * 0.5f * Mathf::Deg2Rad);
    m_view.screenWidth = width;
    m_view.screenHeight = height;
    m_view.settingsKnown = true;
    return m_view;
}

// Remembers the inverse of the last rotation only. Comparing bits means a NaN matches itself,
// while 0 and -0 count as different and merely cost a recomputation.
Quaternion Camera::InverseRotation(Quaternion rotation) const
{
    const std::uint32_t bits[4] = {std::bit_cast<std::uint32_t>(rotation.x), std::bit_cast<std::uint32_t>(rotation.y),
                                   std::bit_cast<std::uint32_t>(rotation.z), std::bit_cast<std::uint32_t>(rotation.w)};
    if (!m_view.inverseKnown || !std::equal(std::begin(bits), std::end(bits), std::begin(m_view.rotationBits))) {
        m_view.inverseRotation = Quaternion::Inverse(rotation);
        std::copy(std::begin(bits), std::end(bits), std::begin(m_view.rotationBits));
        m_view.inverseKnown = true;
    }
    return m_view.inverseRotation;
}

Rect Camera::PixelRect() const { return View().pixels; }

// Rounds to the nearest pixel, halves upward: a width of 400.5 gives 401.
int Camera::PixelWidth() const { return static_cast<int>(std::lround(PixelRect().width)); }
int Camera::PixelHeight() const { return static_cast<int>(std::lround(PixelRect().height)); }

float Camera::Aspect() const { return View().aspect; }

// Orthographic example: size 5 and aspect 2 give half extents 10 by 5, so local (5, -5) becomes
// (0.75, 0). In perspective the extents grow with z. Behind the camera they are negative, which
// mirrors x and y, so callers need the sign of z to tell such points apart.
inline Vector3 Camera::ToViewport(const ViewCache& view, Vector3 world) const
{
    const Transform* t = GetTransform();
    const Vector3 local = InverseRotation(t->Rotation()) * (world - t->Position());
    float halfHeight = m_orthographicSize;
    if (!m_orthographic)
        halfHeight = view.tanHalfFov * local.z;
    const float halfWidth = halfHeight * view.aspect;
    // A perspective point level with the camera, a zero size or a viewport without width would
    // divide by zero; the centre is returned instead.
    if (halfHeight == 0.0f || halfWidth == 0.0f)
        return {0.5f, 0.5f, local.z};
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const { return ToViewport(View(), world); }

// Inverse of ToViewport: with half width 10, x 0.75 gives 0.25 * 2 * 10 = 5. In perspective, z 0
// yields the camera's own position whatever x and y are, so the caller must supply a distance.
Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const Transform* t = GetTransform();
    const ViewCache& view = View();
    float halfHeight = m_orthographicSize;
    if (!m_orthographic)
        halfHeight = view.tanHalfFov * viewport.z;
    const float halfWidth = halfHeight * view.aspect;
    const Vector3 local{(viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight, viewport.z};
    return t->Position() + t->Rotation() * local;
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const
{
    const Rect pixels = PixelRect();
    // The viewport's corner is subtracted first, as it need not start at the screen's origin. An
    // empty side reads 0.
    const float vx = pixels.width > 0.0f ? (screen.x - pixels.x) / pixels.width : 0.0f;
    const float vy = pixels.height > 0.0f ? (screen.y - pixels.y) / pixels.height : 0.0f;
    return {vx, vy, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const
{
    const Rect pixels = PixelRect();
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

// The two steps in one, reading the view once: an off-screen check asks this for every monster.
Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const ViewCache& view = View();
    const Vector3 viewport = ToViewport(view, world);
    const Rect& pixels = view.pixels;
    // Must stay the same mapping as ViewportToScreenPoint.
    return {pixels.x + viewport.x * pixels.width, pixels.y + viewport.y * pixels.height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

} // namespace engine

namespace engine {

std::vector<Camera*> Camera::CameraStack() const
{
    std::vector<Camera*> live;
    for (const Ref<Camera>& camera : m_stack)
        if (Camera* stacked = camera.Get())
            live.push_back(stacked);
    return live;
}

bool Camera::StackContains(const Camera* camera) const
{
    // Null is turned away first, so that it is not compared with entries whose camera is gone.
    return camera &&
        std::any_of(m_stack.begin(), m_stack.end(), [camera](const Ref<Camera>& c) { return c == camera; });
}

bool Camera::AddToStack(Camera* camera)
{
    // The render type is checked only on entry; a later SetRenderType leaves the camera on the
    // stack.
    if (!camera || camera == this || camera->RenderType() != ECameraRenderType::OVERLAY || StackContains(camera))
        return false;
    std::erase_if(m_stack, [](const Ref<Camera>& c) { return c.IsEmpty(); });
    m_stack.emplace_back(camera);
    return true;
}

bool Camera::RemoveFromStack(const Camera* camera)
{
    // Asked before erasing, because the erase also drops empty entries and its count would not
    // tell whether this camera was there.
    const bool found = StackContains(camera);
    std::erase_if(m_stack, [camera](const Ref<Camera>& c) { return c.IsEmpty() || c == camera; });
    return found;
}

} // namespace engine
