/*
 * Builds the objects of a dice unit in code and registers their factories with the asset store by
 * address. RegisterDiceTemplates also tells DiceClass to take its actors from the resource pools,
 * so a body registered here reaches a dice through a pool. The Dice table must be loaded before
 * that call, because its rows are read once, during it.
 */
#include "game/battle/dice/dice_templates.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/dice/dice_actor.h"
#include "game/battle/dice/dice_controller.h"
#include "game/battle/dice/shield.h"
#include "game/player/dice/dice_class.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"
#include "game/tables/rows/row_dice.h"
#include "game/tables/tables.h"

namespace korvane {
namespace {

constexpr float kDefaultHalfWidth = 0.45f; // world units

// The part of an address between the last '/' and the first '.' after it.
std::string NameOf(std::string_view address)
{
    const std::size_t slash = address.rfind('/');
    std::string_view name = slash == std::string_view::npos ? address : address.substr(slash + 1);
    // Without a dot, find returns npos and substr keeps the whole name.
    // "Dice/dicecontroller.prefab" is cut after the slash at index 4, then at the dot, which
    // leaves "dicecontroller".
    return std::string(name.substr(0, name.find('.')));
}

engine::GameObject* BuildBody(const std::string& name, float halfWidth, engine::AssetStore& store)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* rigidbody = root->AddComponent<engine::Rigidbody2D>();
    rigidbody->SetBodyType(engine::ERigidbodyType2D::KINEMATIC);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    // A row with a width of zero or less gets the default: 0 becomes 0.45, while 0.6 stays 0.6.
    collider->SetRadius(halfWidth > 0.0f ? halfWidth : kDefaultHalfWidth);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(store, kDiceStateTableAddress));

    // Both renderers hang under this node, which the actor also gets as its rotatable part.
    // Turning it carries the sprite and the dots together and leaves the root, with its collider,
    // as it was.
    engine::GameObject* bodyRoot = engine::GameObject::Create("BodyRoot", root->GetTransform());
    engine::GameObject* body = engine::GameObject::Create("body", bodyRoot->GetTransform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    // The name serves as object name and as sprite key, so the file name in a body's address must
    // match a sprite in the dice atlas.
    AssetLoader::ShowSprite(*sprite, "Atlas/dice.spriteatlas[" + name + "]");
    sprite->SetSortingLayerName("Actor");
    engine::GameObject* dots = engine::GameObject::Create("Dots", bodyRoot->GetTransform());
    auto* dotsRenderer = dots->AddComponent<engine::SpriteRenderer>();
    dotsRenderer->SetSortingLayerName("Actor");
    // Orders within the Actor layer stack the unit: indicator at -1, body sprite at its default,
    // dots at 1, shield at 2.
    dotsRenderer->SetSortingOrder(1);

    auto* actor = root->AddComponent<DiceActor>();
    actor->BodyRoot = bodyRoot->GetTransform();
    actor->DotsRenderer = dotsRenderer;
    actor->SetBodyRotatable(bodyRoot->GetTransform());
    return root;
}

engine::GameObject* BuildController()
{
    engine::GameObject* root = engine::GameObject::Create("dicecontroller");
    // The controller object carries no renderer or collider; those belong to the separately built
    // body.
    root->AddComponent<DiceController>();
    return root;
}

engine::GameObject* BuildMasterIndicator()
{
    engine::GameObject* root = engine::GameObject::Create("master_default_indicator");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*sprite, "Atlas/ingame.spriteatlas[master_indicator]");
    sprite->SetSortingLayerName("Actor");
    sprite->SetSortingOrder(-1);
    return root;
}

engine::GameObject* BuildShield()
{
    engine::GameObject* root = engine::GameObject::Create("eff_shield_0");
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*sprite, "Atlas/ingame.spriteatlas[shield_bubble]");
    sprite->SetSortingLayerName("Actor");
    sprite->SetSortingOrder(2);
    root->AddComponent<Shield>()->Renderer = sprite;
    return root;
}

void RegisterBody(engine::AssetStore& store, const std::string& address, float halfWidth)
{
    // The first registration of an address wins. Rows that share a PrefabAddr all get the half
    // width of the first such row.
    if (address.empty() || store.IsTemplateRegistered(address))
        return;
    // The name and width are copied into the factory, but the store is held by reference and must
    // outlive it.
    store.RegisterTemplate(address,
                           [name = NameOf(address), halfWidth, &store] { return BuildBody(name, halfWidth, store); });
}

} // namespace

void RegisterDiceTemplates(engine::AssetStore& store)
{
    // Dice bodies are owned by their dice for a whole stage; the pools' forced release leaves them.
    ResourceController::RegisterForceReleaseExemptType<DiceActor>();
    DiceClass::SetActorSource([](std::string_view address) -> IDiceActor* {
        // The pools are looked up at each call instead of being captured, so a missing
        // ResourceController yields a null actor, not a stale pointer.
        ResourceController* pools = ResourceController::instance();
        return pools ? pools->Get<DiceActor>(address) : nullptr;
    });
    store.RegisterTemplate(std::string(IDiceController::kTemplateAddress), BuildController);
    store.RegisterTemplate(std::string(DiceController::kMasterIndicatorAddress), BuildMasterIndicator);
    store.RegisterTemplate(std::string(Shield::kAddress), BuildShield);
    // Registered ahead of the rows, so a row that reuses the default address keeps this width of
    // 0.45.
    RegisterBody(store, std::string(DiceClass::DefaultActorAddr), kDefaultHalfWidth);
    for (const Vessa::RowDice& row : Vessa::Tables::Dice())
        RegisterBody(store, row.PrefabAddr, row.HalfWidth);
}

} // namespace korvane
