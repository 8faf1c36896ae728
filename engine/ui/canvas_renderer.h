// CanvasRenderer: what a UI object hands the canvas to draw when it is not a graphic with its own
// geometry: a mesh and the material it is drawn with (a UI mesh widget fills both). Headless these
// are data for the presenter and tests; a renderer that culls draws nothing.
#pragma once

#include <memory>

#include "engine/core/component.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace engine {

class CanvasRenderer final : public Component {
public:
    std::shared_ptr<Mesh> GetMesh() const { return m_mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { m_mesh = std::move(mesh); }
    std::shared_ptr<Material> GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    bool Cull() const { return m_cull; }
    void SetCull(bool cull) { m_cull = cull; }
    // Forgets the mesh and the material.
    void Clear()
    {
        m_mesh.reset();
        m_material.reset();
    }

private:
    std::shared_ptr<Mesh> m_mesh;
    std::shared_ptr<Material> m_material;
    bool m_cull = false;
};

} // namespace engine
