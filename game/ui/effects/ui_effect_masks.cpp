/*
 * Masks and shapes UI graphics through stencil values, replacement materials and scaled meshes.
 * The components work independently of one another; UiCutoutMask and UiMesh share the stencil
 * property names below. UiMesh does the most: enabling it finds its renderer and rectangle,
 * applies materials, then builds a mesh fitted to the rectangle, and Update rebuilds that mesh
 * when the size changes. UiSpriteMaskScaler follows its rectangle in the same way, but by setting
 * a scale.
 */
#include "game/ui/effects/ui_effect_masks.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"
#include "engine/render/sprite_mask.h"
#include "engine/ui/canvas_renderer.h"
#include "engine/ui/rect_transform.h"

namespace korvane {

namespace {

constexpr const char* kStencil = "_Stencil";
constexpr const char* kStencilComp = "_StencilComp";
constexpr const char* kStencilOp = "_StencilOp";
constexpr const char* kStencilReadMask = "_StencilReadMask";
constexpr const char* kStencilWriteMask = "_StencilWriteMask";
constexpr const char* kColorMask = "_ColorMask";

// What a graphic inside a stencil mask of value 1 draws with: only where the mask wrote.
void SetMaskedValues(engine::Material& material)
{
    material.SetInt(kStencil, 1);
    material.SetInt(kStencilComp, stencil::kEqual);
    material.SetInt(kStencilOp, stencil::kKeep);
    // Only the lowest bit is compared, so a stored 3 passes as 1 does and a stored 2 fails. The
    // write mask of 0 leaves the stencil as the mask wrote it.
    material.SetInt(kStencilReadMask, 1);
    material.SetInt(kStencilWriteMask, 0);
}

std::shared_ptr<engine::Material> CopyOf(const std::shared_ptr<engine::Material>& material)
{
    // Callers change stencil values on the result, so they get a copy and the material passed in
    // keeps its own.
    return engine::Material::Instantiate(material ? *material : engine::Material("UI/Default"));
}

} // namespace

// --- UiCutoutMask -----------------------------------------------------------------------------------

std::shared_ptr<const engine::Material> UiCutoutMask::MaterialForRendering() const
{
    // Changed on a copy, because the base's material may be in use by other graphics. Reversing
    // the comparison draws the image where the mask did not write.
    auto cut = engine::Material::Instantiate(*engine::Image::MaterialForRendering());
    cut->SetInt(kStencilComp, stencil::kNotEqual);
    return cut;
}

// --- UiMaskShaped -----------------------------------------------------------------------------------

void UiMaskShaped::Awake()
{
    m_image = GetComponent<engine::Image>();
    if (engine::Image* image = m_image.Get()) {
        // Remembered before the swap; Restore puts this material back.
        m_previous = image->SharedMaterial();
        if (matMaskShaped)
            image->SetMaterial(matMaskShaped);
    }
}

void UiMaskShaped::SetMaskTexture(std::shared_ptr<const engine::Texture> mask)
{
    if (matMaskShaped)
        matMaskShaped->SetTexture("_Mask", std::move(mask));
}

void UiMaskShaped::Restore()
{
    if (engine::Image* image = m_image.Get())
        image->SetMaterial(m_previous);
}

// --- UiMesh -----------------------------------------------------------------------------------------

void UiMesh::OnEnable()
{
    // Goes first because it finds or adds the renderer used below. It also sends material and mesh
    // again, which OnDisable cleared.
    SetupMesh();
    if (engine::CanvasRenderer* renderer = m_canvasRenderer.Get())
        renderer->SetCull(false);
}

void UiMesh::OnDisable()
{
    if (engine::CanvasRenderer* renderer = m_canvasRenderer.Get()) {
        renderer->Clear();
        renderer->SetCull(true);
    }
}

void UiMesh::SetupMesh()
{
    if (!m_canvasRenderer)
        m_canvasRenderer = GetGameObject()->GetComponent<engine::CanvasRenderer>()
            ? GetGameObject()->GetComponent<engine::CanvasRenderer>()
            : GetGameObject()->AddComponent<engine::CanvasRenderer>();
    if (!m_rect)
        m_rect = engine::RectTransform::Of(GetGameObject());
    ApplyMaterials();
    BuildMesh();
}

void UiMesh::ApplyMaterials()
{
    engine::CanvasRenderer* renderer = m_canvasRenderer.Get();
    // Stands only when neither flag is set; with both set, mask wins over maskable.
    renderer->SetMaterial(Material);
    if (mask) {
        auto own = CopyOf(Material);
        own->SetInt(kStencil, 1);
        // Passing everywhere and replacing writes 1 wherever the mesh is drawn, which is the value
        // the images inside test for.
        own->SetInt(kStencilComp, stencil::kAlways);
        own->SetInt(kStencilOp, stencil::kReplace);
        // 15 sets all four colour channel bits; 0 sets none, so the mesh marks the stencil without
        // being seen.
        own->SetInt(kColorMask, showMaskGraphic ? 15 : 0);
        renderer->SetMaterial(own);
        // Covers the images present at this moment; one added later keeps its own material until
        // SetupMesh runs again.
        for (engine::Image* child : GetComponentsInChildren<engine::Image>()) {
            auto inside = std::make_shared<engine::Material>("UI/Default");
            SetMaskedValues(*inside);
            child->SetMaterial(inside);
        }
    } else if (maskable) {
        auto own = CopyOf(Material);
        SetMaskedValues(*own);
        renderer->SetMaterial(own);
    }
}

void UiMesh::BuildMesh()
{
    engine::CanvasRenderer* renderer = m_canvasRenderer.Get();
    engine::RectTransform* rect = m_rect.Get();
    if (!renderer || !rect)
        return;
    ++m_builds;
    const engine::Vector2 size = rect->Size();
    // Stored before the check for a missing mesh, or Update would see a changed size and rebuild
    // in every frame.
    m_cachedWidth = size.x;
    m_cachedHeight = size.y;
    if (!Mesh) {
        m_built.reset();
        renderer->SetMesh(nullptr);
        return;
    }
    // Each build starts from a fresh copy of Mesh, so scaling never piles up over rebuilds and the
    // source stays untouched.
    m_built = engine::Mesh::Instantiate(*Mesh);
    m_baseVertices = m_built->Vertices();

    const engine::Bounds& bounds = Mesh->GetBounds();
    const float ex = bounds.Extents().x;
    const float ey = bounds.Extents().y;
    float width = size.x;
    float height = size.y;
    if (preserveAspect && ex * ex + ey * ey > 0.0f) {
        // In a 100 x 100 rectangle, extents of 2 x 1 give a ratio of 2 against 1, so the height
        // shrinks to 50; extents of 1 x 2 shrink the width to 50 instead. Testing ey first avoids
        // dividing by zero.
        if (ey == 0.0f || (height > 0.0f && ex / ey > width / height))
            height = ex > 0.0f ? width * ey / ex : height;
        else
            width = height * ex / ey;
    }
    const float maxX = bounds.Max().x;
    const float maxY = bounds.Max().y;
    // A mesh with no extent on an axis has nothing to scale by.
    if (std::abs(maxX) > 0.0f && std::abs(maxY) > 0.0f) {
        std::vector<engine::Vector3> vertices;
        vertices.reserve(m_baseVertices.size());
        // For a mesh centred on its origin, twice the maximum is its full width: with maxX 0.5 and
        // width 200, sx is 200 and the edge lands at 100. Depth has no size of its own to fit and
        // follows sx.
        const float sx = width / (2.0f * maxX);
        const float sy = height / (2.0f * maxY);
        for (const engine::Vector3& v : m_baseVertices)
            vertices.push_back({v.x * sx, v.y * sy, v.z * sx});
        m_built->SetVertices(std::move(vertices));
    }
    // Unequal scaling tilts the normals and moves the bounds, so both are worked out again before
    // the renderer gets the mesh.
    m_built->RecalculateNormals();
    m_built->RecalculateBounds();
    renderer->SetMesh(m_built);
}

void UiMesh::Update()
{
    const engine::RectTransform* rect = m_rect.Get();
    if (!rect)
        return;
    const engine::Vector2 size = rect->Size();
    // Exact comparison is enough here, as the cached values are plain copies of an earlier Size().
    if (size.x != m_cachedWidth || size.y != m_cachedHeight)
        BuildMesh();
}

// --- UiSpriteMaskScaler -----------------------------------------------------------------------------

void UiSpriteMaskScaler::Update()
{
    const engine::Vector2 size = GetRectTransform()->Size();
    if (!engine::Mathf::Approximately(size.x, m_lastSize.x) || !engine::Mathf::Approximately(size.y, m_lastSize.y))
        Rescale();
}

void UiSpriteMaskScaler::Rescale()
{
    const engine::Vector2 size = GetRectTransform()->Size();
    // Recorded even without a mask, so Update does not call again until the size changes.
    m_lastSize = size;
    if (engine::SpriteMask* mask = Mask.Get())
        mask->GetTransform()->SetLocalScale({size.x, size.y, 1.0f});
}

} // namespace korvane
