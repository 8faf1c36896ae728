// InstancedSpriteRenderer: draws its object's sprite as a quad mesh that samples one texture
// array shared by every instance, so that bodies with different textures share one material.
// Only sprites whose texture is 512 pixels wide take part; the first one makes the array (its
// size, 128 layers, its format, no mipmaps). A texture met for the first time is copied into the
// next free layer and a known one reuses its layer. Once the 128 layers are taken, a new texture
// stays an ordinary sprite (logged once). Taking part turns the sprite renderer off and adds a
// child "<name>_mesh" whose mesh renderer uses the built-in material "InstancedSprite" (or
// "InstancedSpriteLightProbe"), with the layer, the sprite's size and pivot and its UV rectangle
// in a property block, together with the probes at the object's position.
#pragma once

#include <map>
#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

namespace korvane {

class InstancedSpriteRenderer final : public engine::Behaviour {
public:
    static constexpr int kTextureWidth = 512;
    static constexpr int kLayers = 128;

    std::shared_ptr<const engine::Mesh> quadMesh = DefaultQuad();
    bool isLightProbeEnabled = false;

    engine::Vector4 pivot{};
    engine::Vector4 newUV{};
    engine::MaterialPropertyBlock props;
    int textureID = -1; // the layer; -1 while the sprite draws on its own

    bool IsInstanced() const { return textureID >= 0; }
    engine::MeshRenderer* InstancedRenderer() const { return m_meshRenderer.Get(); }

    static std::shared_ptr<const engine::Mesh> DefaultQuad();
    // The shared array (none before the first instanced sprite) and the layers booked.
    static std::shared_ptr<engine::Texture2DArray> SpriteTextures();
    static int SpriteTextureCount();
    // Forgets the array and the layers (between tests and scenes that start over).
    static void ResetShared();

protected:
    void Start() override;

private:
    // The texture's layer, booked on first sight; -1 when it cannot take one.
    static int LayerOf(const std::shared_ptr<const engine::Texture2D>& texture);
    void BuildMesh(std::shared_ptr<engine::Material> material);
    void FillBlock(const engine::SpriteRenderer& sprite, const engine::Texture2D& texture);

    engine::Ref<engine::MeshRenderer> m_meshRenderer;
};

} // namespace korvane
