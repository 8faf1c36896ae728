#pragma once
// Stencil masks and a mesh drawn inside the UI:
//
//   UiCutoutMask        an image drawn only where the stencil differs (a hole a mask cut): it
//                       renders with a copy of its material with "_StencilComp" 6 (not equal).
//   UiMaskShaped        gives its image a shaped-mask material whose "_Mask" texture is set from
//                       outside, and can give the image back its own.
//   UiMesh              a mesh fitted to its rect (keeping the mesh's aspect when asked) and drawn
//                       by its object's canvas renderer, optionally as a stencil mask for the
//                       images under it or masked itself; rebuilt whenever the rect's size
//                       changes. A mesh without extent on an axis is left unscaled.
//   UiSpriteMaskScaler  keeps a sprite mask's scale at its rect's size.

#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"
#include "engine/ui/image.h"
#include "game/ui/ui_component.h"

namespace engine {
class CanvasRenderer;
class RectTransform;
class SpriteMask;
} // namespace engine

namespace korvane {

// Stencil values: compare 3 equal, 6 not equal, 8 always; operation 0 keep, 2 replace; colour
// mask 15 all channels, 0 none.
namespace stencil {
inline constexpr int kEqual = 3;
inline constexpr int kNotEqual = 6;
inline constexpr int kAlways = 8;
inline constexpr int kKeep = 0;
inline constexpr int kReplace = 2;
} // namespace stencil

class UiCutoutMask : public engine::Image {
public:
    std::shared_ptr<const engine::Material> MaterialForRendering() const override;
};

class UiMaskShaped : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> matMaskShaped;

    void SetMaskTexture(std::shared_ptr<const engine::Texture> mask);
    void Restore();

protected:
    void Awake() override;

private:
    engine::Ref<engine::Image> m_image;
    std::shared_ptr<engine::Material> m_previous;
};

class UiMesh : public engine::Behaviour {
public:
    std::shared_ptr<engine::Material> Material;
    std::shared_ptr<const engine::Mesh> Mesh;
    bool mask = false;
    bool showMaskGraphic = true;
    bool maskable = false;
    bool preserveAspect = false;

    void SetupMesh();
    // The mesh the renderer draws now, and the source vertices of the last build.
    std::shared_ptr<engine::Mesh> BuiltMesh() const { return m_built; }
    const std::vector<engine::Vector3>& BaseVertices() const { return m_baseVertices; }
    int BuildCount() const { return m_builds; }

protected:
    void Start() override { SetupMesh(); }
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void BuildMesh();
    void ApplyMaterials();

    engine::Ref<engine::CanvasRenderer> m_canvasRenderer;
    engine::Ref<engine::RectTransform> m_rect;
    std::shared_ptr<engine::Mesh> m_built;
    std::vector<engine::Vector3> m_baseVertices;
    float m_cachedWidth = 0.0f;
    float m_cachedHeight = 0.0f;
    int m_builds = 0;
};

class UiSpriteMaskScaler : public UiComponent {
public:
    engine::Ref<engine::SpriteMask> Mask;

protected:
    void Awake() override { Rescale(); }
    void Update() override;

private:
    void Rescale();

    engine::Vector2 m_lastSize;
};

} // namespace korvane
