/*
 * Builds the game objects that monsters are spawned from: one controller object, and one body
 * object per row of a constant table. Registration hands the asset store a builder function for
 * each address, so nothing is constructed until the store calls one. The address list given to
 * callers is derived from the same table, which keeps it in step with what gets registered.
 */
#include "game/battle/actors/monster/monster_templates.h"

#include <array>
#include <string>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/actors/monster/monster_actor.h"
#include "game/battle/actors/monster/monster_controller.h"
#include "game/battle/motion/moving_path.h"
#include "game/battle/presentation/custom_sorting_layer.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {
namespace {

// One row per monster kind. The name serves both as the game object's name and as the sprite's key
// inside the monster atlas, so it must match the atlas entry.
struct BodyKind {
    std::string_view address;
    std::string_view name;
    float radius;     // collider radius, world units
    float bodyHeight; // height of the targeted centre above the feet
};

// The array size is explicit: a ninth row fails to compile until it is raised, while a removed row
// would leave an empty entry that still gets registered.
constexpr std::array<BodyKind, 8> kBodies = {{
    {"Monster/mon_slime.prefab", "mon_slime", 0.35f, 0.3f},
    {"Monster/mon_bat.prefab", "mon_bat", 0.3f, 0.35f},
    {"Monster/mon_beetle.prefab", "mon_beetle", 0.4f, 0.3f},
    {"Monster/mon_wisp.prefab", "mon_wisp", 0.3f, 0.35f},
    {"Monster/mon_imp.prefab", "mon_imp", 0.35f, 0.4f},
    {"Monster/boss_golem.prefab", "boss_golem", 0.9f, 0.9f},
    {"Monster/boss_wyrm.prefab", "boss_wyrm", 1.0f, 0.8f},
    {"Monster/boss_queen.prefab", "boss_queen", 0.9f, 0.9f},
}};

// Computed at compile time into static storage, so the span handed out by MonsterBodyAddresses
// stays valid for the whole run.
constexpr std::array<std::string_view, kBodies.size()> kBodyAddresses = [] {
    std::array<std::string_view, kBodies.size()> addresses{};
    for (std::size_t i = 0; i < kBodies.size(); ++i)
        addresses[i] = kBodies[i].address;
    return addresses;
}();

engine::GameObject* BuildBody(const BodyKind& kind, engine::AssetStore& store)
{
    engine::GameObject* root = engine::GameObject::Create(engine::KeptName(kind.name));
    auto* rigidbody = root->AddComponent<engine::Rigidbody2D>();
    rigidbody->SetBodyType(engine::ERigidbodyType2D::KINEMATIC);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    collider->SetIsTrigger(true);
    collider->SetRadius(kind.radius);
    // Raises the circle by its own radius so that its lowest point sits at the root's origin, the
    // feet. For mon_slime, radius 0.35 puts the centre at y 0.35 and the circle spans 0 to 0.7.
    collider->SetOffset({0.0f, kind.radius});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(store, kMonsterStateTableAddress));

    // The sprite hangs on a child while collider and rigidbody stay on the root, so turning the
    // child leaves the collision shape alone.
    engine::GameObject* bodyRoot = engine::GameObject::Create("BodyRoot", root->GetTransform());
    auto* sprite = bodyRoot->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*sprite, "Atlas/monster.spriteatlas[" + std::string(kind.name) + "]");
    sprite->SetSortingLayerName("Actor");

    root->AddComponent<CustomSortingLayer>();
    auto* actor = root->AddComponent<MonsterActor>();
    actor->BodyRoot = bodyRoot->GetTransform();
    actor->BodyRootOffset = {0.0f, kind.bodyHeight, 0.0f};
    actor->SetBodyRotatable(bodyRoot->GetTransform());
    return root;
}

engine::GameObject* BuildController()
{
    // Built at every spawn: a kept name, longer than a string's inline room.
    static const engine::KeptName kName("monstercontroller");
    engine::GameObject* root = engine::GameObject::Create(kName);
    auto* path = root->AddComponent<MovingPath>();
    engine::GameObject* actorRoot = engine::GameObject::Create("ActorRoot", root->GetTransform());
    auto* controller = root->AddComponent<MonsterController>();
    controller->ActorRoot = actorRoot->GetTransform();
    // The path component sits on the same object as the controller, which holds it through a Ref.
    controller->SetActiveMovingPath(path);
    return root;
}

} // namespace

std::span<const std::string_view> MonsterBodyAddresses() { return kBodyAddresses; }

void RegisterMonsterTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(ResourceController::kMonsterControllerAddress), BuildController);
    // Both captures are references: kind points into the constant table, but the store must
    // outlive each use of the builder.
    for (const BodyKind& kind : kBodies)
        store.RegisterTemplate(std::string(kind.address), [&kind, &store] { return BuildBody(kind, store); });
}

} // namespace korvane
