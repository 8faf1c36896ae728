/*
 * Moves a sprite onto a quad mesh when its texture can have a layer in the shared texture array.
 * Start does all the work once: it checks the sprite, gets a layer from LayerOf, turns the sprite
 * renderer off, builds the child mesh and fills its property block. The array, its
 * texture-to-layer map and its counter are shared by all instances and grow until ResetShared().
 */
#include "game/battle/render/instanced_sprite_renderer.h"

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/quaternion.h"
#include "engine/render/builtin_resources.h"
#include "engine/render/probes.h"

namespace korvane {
namespace {

// The map holds shared pointers, so a texture with a layer stays alive and its address cannot come
// back as another texture with the wrong layer. spriteTextureCount equals the number of map
// entries and is also the next free layer.
struct SharedArray {
    std::map<std::shared_ptr<const engine::Texture2D>, int> textureIndexes;
    std::shared_ptr<engine::Texture2DArray> spriteTextures;
    int spriteTextureCount = 0;
    bool fullLogged = false;
};

SharedArray& Shared()
{
    static auto* shared = new SharedArray();
    return *shared;
}

struct Ids {
    int textures = engine::Shader::PropertyToID("_Textures");
    int textureIndex = engine::Shader::PropertyToID("_TextureIndex");
    int pivot = engine::Shader::PropertyToID("_Pivot");
    int newUV = engine::Shader::PropertyToID("_NewUV");
};

const Ids& PropertyIds()
{
    static const Ids ids;
    return ids;
}

} // namespace

std::shared_ptr<const engine::Mesh> InstancedSpriteRenderer::DefaultQuad()
{
    static const auto quad = std::make_shared<const engine::Mesh>(engine::Mesh{"Quad", 4});
    return quad;
}

std::shared_ptr<engine::Texture2DArray> InstancedSpriteRenderer::SpriteTextures() { return Shared().spriteTextures; }

int InstancedSpriteRenderer::SpriteTextureCount() { return Shared().spriteTextureCount; }

// Renderers that are already instanced are not touched: they keep the textureID they got from the
// old array.
void InstancedSpriteRenderer::ResetShared() { Shared() = SharedArray(); }

// A known texture is answered from the map even when the array is full. With 3 layers taken, a new
// texture is copied to layer 3 and the count becomes 4; the next sprite with that texture gets 3
// from the map.
int InstancedSpriteRenderer::LayerOf(const std::shared_ptr<const engine::Texture2D>& texture)
{
    SharedArray& shared = Shared();
    if (auto it = shared.textureIndexes.find(texture); it != shared.textureIndexes.end())
        return it->second;
    if (!shared.spriteTextures) {
        // The first texture decides the size and format for all the layers.
        shared.spriteTextures = std::make_shared<engine::Texture2DArray>(texture->Width(), texture->Height(), kLayers,
                                                                         texture->Format(), false);
    }
    // Valid layers are 0 to 127, so a count of 128 leaves none.
    if (shared.spriteTextureCount >= kLayers) {
        if (!shared.fullLogged) {
            shared.fullLogged = true;
            engine::Log::Warning("InstancedSpriteRenderer: all " + std::to_string(kLayers) +
                                 " layers are taken; texture \"" + texture->Name() +
                                 "\" and later ones draw as sprites");
        }
        return -1;
    }
    const int layer = shared.spriteTextureCount;
    // The layer is booked only after the copy has worked. A refused texture leaves the layer free
    // for the next one, and is tried and logged again for the next sprite that uses it.
    if (!shared.spriteTextures->CopyFrom(texture, layer)) {
        engine::Log::Warning("InstancedSpriteRenderer: texture \"" + texture->Name() +
                             "\" does not fit the shared array's layers; it draws as a sprite");
        return -1;
    }
    shared.textureIndexes.emplace(texture, layer);
    ++shared.spriteTextureCount;
    return layer;
}

// Every check returns before the sprite renderer is turned off, so an object that cannot take part
// goes on drawing as a sprite with textureID -1.
void InstancedSpriteRenderer::Start()
{
    engine::SpriteRenderer* sprite = GetComponent<engine::SpriteRenderer>();
    const std::shared_ptr<const engine::Texture2D> texture = sprite ? sprite->SpriteTexture() : nullptr;
    if (!texture || !sprite->GetSprite() || texture->Width() != kTextureWidth)
        return;
    std::shared_ptr<engine::Material> material =
        engine::BuiltinResources::LoadMaterial(isLightProbeEnabled ? "InstancedSpriteLightProbe" : "InstancedSprite");
    if (!material) {
        engine::Log::Warning("InstancedSpriteRenderer: no instanced sprite material; \"" + GetGameObject()->Name() +
                             "\" draws as a sprite");
        return;
    }
    const int layer = LayerOf(texture);
    if (layer < 0)
        return;
    textureID = layer;
    // LayerOf has to run first, because it makes the array that is set here.
    material->SetTexture(PropertyIds().textures, Shared().spriteTextures);
    sprite->SetEnabled(false);
    // BuildMesh comes before FillBlock, which puts the block on the renderer stored in
    // m_meshRenderer.
    BuildMesh(std::move(material));
    FillBlock(*sprite, *texture);
}

void InstancedSpriteRenderer::BuildMesh(std::shared_ptr<engine::Material> material)
{
    engine::GameObject* owner = GetGameObject();
    engine::GameObject* mesh = engine::GameObject::Create(owner->Name() + "_mesh", GetTransform());
    mesh->SetLayer(owner->Layer());
    engine::Transform* transform = mesh->GetTransform();
    // The identity local transform makes the quad follow its owner's position, rotation and scale.
    transform->SetLocalPosition({});
    transform->SetLocalRotation(engine::Quaternion::Identity());
    transform->SetLocalScale(engine::Vector3::One());
    mesh->AddComponent<engine::MeshFilter>()->SetSharedMesh(quadMesh);
    auto* renderer = mesh->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetEnabled(true);
    // The probe values come from the property block that FillBlock fills, not from a lookup by the
    // renderer.
    renderer->SetLightProbeUsage(engine::ELightProbeUsage::CUSTOM_PROVIDED);
    renderer->SetReflectionProbeUsage(engine::EReflectionProbeUsage::OFF);
    m_meshRenderer = renderer;
}

void InstancedSpriteRenderer::FillBlock(const engine::SpriteRenderer& sprite, const engine::Texture2D& texture)
{
    const engine::Sprite& shape = *sprite.GetSprite();
    const float ppu = engine::SpriteRenderer::kPixelsPerUnit;
    const engine::Rect rect = shape.rect;
    const float pivotX = shape.pivot.x * rect.width; // pixels from the rect's left edge
    const float pivotY = shape.pivot.y * rect.height;
    // Size in units, then the offset from the pivot to the rect's centre. If ppu were 100, a 200
    // by 300 rect with pivot (0.5, 0) would give {2, 3, 0, 1.5}: the centre lies 1.5 units above
    // the pivot.
    pivot = {rect.width / ppu, rect.height / ppu, (rect.width / 2.0f - pivotX) / ppu,
             (rect.height / 2.0f - pivotY) / ppu};
    // The sprite's UV rectangle on its texture: its size, then its bottom-left corner.
    const float w = static_cast<float>(texture.Width());
    const float h = static_cast<float>(texture.Height());
    // A 128 by 256 rect at (256, 0) on a 512 by 512 texture gives {0.25, 0.5, 0.5, 0}.
    newUV = {rect.width / w, rect.height / h, rect.x / w, rect.y / h};

    std::vector<engine::SphericalHarmonicsL2> light;
    std::vector<engine::Vector4> occlusion;
    // One position gives the light for one instance. It is sampled once, from Start, so an object
    // that moves later keeps the light of its starting place.
    engine::LightProbes::CalculateInterpolatedLightAndOcclusionProbes({GetTransform()->Position()}, light, occlusion);
    std::vector<std::vector<float>> coefficients;
    for (const auto& probe : light)
        coefficients.push_back(probe.ToVector());
    props.CopySHCoefficientArraysFrom(coefficients);
    props.CopyProbeOcclusionArrayFrom(occlusion);
    props.SetFloat(PropertyIds().textureIndex, static_cast<float>(textureID));
    props.SetVector(PropertyIds().pivot, pivot);
    props.SetVector(PropertyIds().newUV, newUV);
    if (engine::MeshRenderer* renderer = m_meshRenderer.Get())
        renderer->SetPropertyBlock(props);
}

} // namespace korvane
