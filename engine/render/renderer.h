// Renderer: the drawable part of an object as data. It carries a sorting layer and order, a
// shared material with a per-renderer instance made on first access, a property block, and its
// visibility against the main camera. A presenter reads these; headless nothing draws.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/math/rect.h"
#include "engine/render/material.h"

namespace engine {

// Where a renderer takes its light and reflection probes from.
enum class ELightProbeUsage : std::uint8_t { OFF, BLEND_PROBES, USE_PROXY_VOLUME, CUSTOM_PROVIDED };
enum class EReflectionProbeUsage : std::uint8_t { OFF, BLEND_PROBES, BLEND_PROBES_AND_SKYBOX, SIMPLE };

class Renderer : public Behaviour {
public:
    // Sorting layer by name or id; an unknown name or id is refused (logged) and the layer kept.
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

    // The material shared with other renderers (may be null).
    std::shared_ptr<Material> SharedMaterial() const { return m_shared; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own material: on first access a copy of the shared one (a default material
    // when there is none) that replaces it for this renderer only; later accesses give the same copy.
    std::shared_ptr<Material> GetMaterial();
    void SetMaterial(std::shared_ptr<Material> material);
    bool HasMaterialInstance() const { return m_instanced; }

    // The property block overrides the material's values for this renderer only; the block is
    // copied in and out. Setting an empty block removes it.
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = m_block; }
    void SetPropertyBlock(const MaterialPropertyBlock& block) { m_block = block; }
    bool HasPropertyBlock() const { return !m_block.IsEmpty(); }

    ELightProbeUsage LightProbeUsage() const { return m_lightProbes; }
    void SetLightProbeUsage(ELightProbeUsage usage) { m_lightProbes = usage; }
    EReflectionProbeUsage ReflectionProbeUsage() const { return m_reflectionProbes; }
    void SetReflectionProbeUsage(EReflectionProbeUsage usage) { m_reflectionProbes = usage; }

    // World-space bounds on the xy plane (z 0); a point at the object's position by default.
    virtual Bounds GetBounds() const;
    // True when enabled, active and inside the view of the main camera (orthographic views are
    // tested exactly, perspective ones by the bounds' centre) on a layer the camera draws.
    bool IsVisible() const;

protected:
    Renderer() = default;

private:
    std::shared_ptr<Material> m_shared;
    MaterialPropertyBlock m_block;
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    ELightProbeUsage m_lightProbes = ELightProbeUsage::BLEND_PROBES;
    EReflectionProbeUsage m_reflectionProbes = EReflectionProbeUsage::BLEND_PROBES;
    bool m_instanced = false;
};

// A mesh as data: its name (the quad of instanced sprites, for one) and its vertex count.
struct Mesh {
    std::string name;
    int vertexCount = 0;
};

// Holds the mesh that the object's MeshRenderer draws.
class MeshFilter final : public Component {
public:
    std::shared_ptr<const Mesh> SharedMesh() const { return m_mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { m_mesh = std::move(mesh); }

private:
    std::shared_ptr<const Mesh> m_mesh;
};

class MeshRenderer final : public Renderer {};

// Sorts a whole hierarchy of renderers together, as one entry with its own layer and order.
class SortingGroup final : public Behaviour {
public:
    std::string SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    int SortingLayerID() const { return m_sortingLayerId; }
    void SetSortingLayerID(int id);
    int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }

private:
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
};

} // namespace engine
