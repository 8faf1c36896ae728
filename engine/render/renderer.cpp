/*
 * Keeps a renderer's sorting layer valid, tracks whether its material is shared or its own, and
 * tests its bounds against the main camera. Renderer and SortingGroup send layer changes through
 * the same two helpers, which log and refuse an unknown layer. IsVisible asks the virtual
 * GetBounds, so a derived renderer changes the test by overriding that.
 */
#include "engine/render/renderer.h"

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sorting_layer.h"

namespace engine {
namespace {

// Writes id on success alone, so callers can pass their member directly and keep the old layer
// when the name is unknown.
bool ResolveLayer(std::string_view name, int& id)
{
    const int found = SortingLayer::NameToID(name);
    if (found < 0) {
        Log::Error(std::string("unknown sorting layer \"") + std::string(name) + "\"");
        return false;
    }
    id = found;
    return true;
}

bool CheckLayerId(int id)
{
    if (!SortingLayer::IsValid(id)) {
        Log::Error("unknown sorting layer id " + std::to_string(id));
        return false;
    }
    return true;
}

} // namespace

std::string Renderer::SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }
void Renderer::SetSortingLayerName(std::string_view name) { ResolveLayer(name, m_sortingLayerId); }
void Renderer::SetSortingLayerID(int id)
{
    if (CheckLayerId(id))
        m_sortingLayerId = id;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    m_shared = std::move(material);
    m_instanced = false;
}

std::shared_ptr<Material> Renderer::GetMaterial()
{
    // m_shared holds either kind of material and m_instanced tells which. SharedMaterial()
    // therefore returns the copy too once it is made.
    if (!m_instanced) {
        m_shared = Material::Instantiate(m_shared ? *m_shared : Material());
        m_instanced = true;
    }
    return m_shared;
}

void Renderer::SetMaterial(std::shared_ptr<Material> material)
{
    m_shared = std::move(material);
    // The given object becomes the instance without a copy. Null leaves the flag off, so the next
    // GetMaterial builds a default material instead of returning null.
    m_instanced = m_shared != nullptr;
}

Bounds Renderer::GetBounds() const
{
    const Vector3 p = GetTransform()->Position();
    return Bounds(Vector3(p.x, p.y, 0.0f), Vector3::Zero());
}

bool Renderer::IsVisible() const
{
    if (!IsActiveAndEnabled())
        return false;
    const Camera* camera = Camera::Main();
    if (!camera || !camera->CullingMask().Contains(GetGameObject()->Layer()))
        return false;
    const Bounds bounds = GetBounds();
    if (!camera->Orthographic()) {
        const Vector3 v = camera->WorldToViewportPoint(bounds.Center());
        // The depth test comes first because a point behind the camera could still project into
        // the 0..1 range.
        return v.z > 0.0f && v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
    }
    const Vector3 lo = camera->ViewportToWorldPoint(Vector3(0.0f, 0.0f, 1.0f));
    const Vector3 hi = camera->ViewportToWorldPoint(Vector3(1.0f, 1.0f, 1.0f));
    const Rect view =
        Rect::MinMaxRect(std::min(lo.x, hi.x), std::min(lo.y, hi.y), std::max(lo.x, hi.x), std::max(lo.y, hi.y));
    const Vector3 bMin = bounds.Min(), bMax = bounds.Max();
    // Touching edges count as visible: with a view from x -5 to 5, bounds from 5 to 6 pass.
    return bMax.x >= view.XMin() && bMin.x <= view.XMax() && bMax.y >= view.YMin() && bMin.y <= view.YMax();
}

std::string SortingGroup::SortingLayerName() const { return SortingLayer::IDToName(m_sortingLayerId); }
void SortingGroup::SetSortingLayerName(std::string_view name) { ResolveLayer(name, m_sortingLayerId); }
void SortingGroup::SetSortingLayerID(int id)
{
    if (CheckLayerId(id))
        m_sortingLayerId = id;
}

} // namespace engine
