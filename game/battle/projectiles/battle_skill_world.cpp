/*
 * Describes the battle's projectiles, effects and casting indicators in code and registers a
 * builder for each address with the asset store. A builder puts together one object with its
 * sprite, physics and behaviour components. During play the skill world passes take and release
 * calls to the resource controller, which is asked by component type and address.
 * RegisterSkillObjectTemplates ties this together: it registers the builders, assigns the pool
 * roots and installs the world, so it has to run before skills ask for these objects.
 */
#include "game/battle/projectiles/battle_skill_world.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/presentation/anim/custom_animation.h"
#include "game/battle/presentation/indicator_parts.h"
#include "game/battle/projectiles/effect.h"
#include "game/battle/projectiles/projectile_obj.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {
namespace {

constexpr float kProjectileRadius = 0.15f;
constexpr float kShrinkSeconds = 0.25f;
// Projectiles draw over every actor of the world (whose orders run from the body's height).
constexpr int kProjectileSortingOrder = 32000;

// Projectiles that shrink away when they end (the others vanish at once).
constexpr std::array<std::string_view, 2> kShrinking = {
    "Projectile/prj_void_orb.prefab",
    "Projectile/prj_boss_ash.prefab",
};

// The file name in an address also names the sprite: "prj_void_orb" is looked up in the projectile
// atlas. A new entry therefore needs a sprite of the same name there.
constexpr std::array<std::string_view, 14> kProjectiles = {
    "Projectile/prj_aurel_dawnbeam.prefab",  "Projectile/prj_veyra_wave.prefab",
    "Projectile/prj_mordan_hammer.prefab",   "Projectile/prj_ember_bolt.prefab",
    "Projectile/prj_frost_shard.prefab",     "Projectile/prj_spark_chain.prefab",
    "Projectile/prj_thorn_lance.prefab",     "Projectile/prj_void_orb.prefab",
    "Projectile/prj_mon_spit.prefab",        "Projectile/prj_mon_dive.prefab",
    "Projectile/prj_boss_quake_rock.prefab", "Projectile/prj_boss_ash.prefab",
    "Projectile/prj_boss_swarm.prefab",      "Projectile/prj_rune_echo_shard.prefab",
};

// These follow the same rule with the effect atlas.
constexpr std::array<std::string_view, 13> kEffects = {
    "Effect/eff_aurel_dawnbeam_charge.prefab", "Effect/eff_mordan_hammer_boom.prefab",
    "Effect/eff_void_orb_gather.prefab",       "Effect/eff_void_orb_burst.prefab",
    "Effect/eff_boss_quake_hit.prefab",        "Effect/eff_boss_quake_shock.prefab",
    "Effect/eff_boss_ash_hit.prefab",          "Effect/eff_rune_bulk_trail.prefab",
    "Effect/eff_rune_echo_trail.prefab",       "Effect/eff_rune_fury_trail.prefab",
    "Effect/eff_rune_split_trail.prefab",      "Effect/eff_slot_bounce_hit.prefab",
    "Effect/eff_slot_split_hit.prefab",
};

// Compares whole addresses, so an entry in a list of special cases must be spelled exactly as in
// the main list or it has no effect.
bool Listed(std::span<const std::string_view> list, std::string_view address)
{
    return std::find(list.begin(), list.end(), address) != list.end();
}

// The casting indicators, one per shape the actions ask for (line, arc, circle).
constexpr std::array<std::string_view, 3> kIndicators = {
    "Effect/indicator_line.prefab",
    "Effect/indicator_arc.prefab",
    "Effect/indicator_circle.prefab",
};

// The file name without its extension, kept: pools build these copies mid-battle.
engine::KeptName NameOf(std::string_view address)
{
    // "Projectile/prj_void_orb.prefab" is cut after the slash to "prj_void_orb.prefab" and then
    // before the last dot to "prj_void_orb". An address without a slash or without a dot passes
    // that cut unchanged.
    const auto slash = address.rfind('/');
    std::string_view file = slash == std::string_view::npos ? address : address.substr(slash + 1);
    return engine::KeptName(file.substr(0, file.rfind('.')));
}

// A projectile: "body" (its sprite) and "trail" children, a trigger circle on a kinematic body,
// and for some a shrink played when it ends.
engine::GameObject* BuildProjectile(engine::KeptName name, bool shrinks)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject* body = engine::GameObject::Create("body", root->GetTransform());
    auto* sprite = body->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName("Actor");
    sprite->SetSortingOrder(kProjectileSortingOrder);
    sprite->SetDrawsTurned(true);
    AssetLoader::ShowSprite(*sprite, "Atlas/projectile.spriteatlas[" + name.Text() + "]");
    engine::GameObject::Create("trail", root->GetTransform());
    // A kinematic body is moved by code and not by forces or gravity.
    root->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::ERigidbodyType2D::KINEMATIC);
    auto* collider = root->AddComponent<engine::CircleCollider2D>();
    // A trigger reports overlaps without pushing what it touches.
    collider->SetIsTrigger(true);
    collider->SetRadius(kProjectileRadius);
    auto* projectile = root->AddComponent<ProjectileObj>();
    if (shrinks) {
        auto* shrink = root->AddComponent<ScaleDownAnim>();
        shrink->AnimDur = kShrinkSeconds;
        // Starts switched off, since an enabled shrink would run while the projectile is still in
        // flight. The projectile gets a reference to it for its end; the kinds that do not shrink
        // keep that reference unset.
        shrink->SetEnabled(false);
        projectile->DeactiveAnim = shrink;
    }
    return root;
}

// Effects that lie on the ground under the actors; the others show over them.
constexpr std::array<std::string_view, 1> kGroundEffects = {
    "Effect/eff_boss_quake_shock.prefab",
};

// An effect: its picture (the effect atlas's sprite of its name) and its timed life.
engine::GameObject* BuildEffect(engine::KeptName name, bool onGround)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    // Ground effects keep the renderer's default layer and order. The others go one order above
    // the projectiles, at 32001, so a hit shows over the projectile that caused it.
    if (!onGround) {
        sprite->SetSortingLayerName("Actor");
        sprite->SetSortingOrder(kProjectileSortingOrder + 1);
    }
    AssetLoader::ShowSprite(*sprite, "Atlas/effect.spriteatlas[" + name.Text() + "]");
    // This component holds the life time and gives the object back to the pool when that runs out.
    root->AddComponent<Effect>();
    return root;
}

engine::GameObject* BuildIndicator(std::size_t shape, engine::KeptName name, engine::AssetStore& store)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    // The number is the position in kIndicators, so the order of that list and these cases must
    // change together. The default case stands for the circle at index 2.
    switch (shape) {
    case 0:
        AddLineIndicatorParts(root);
        break;
    case 1:
        AddArcIndicatorParts(root, store);
        break;
    default:
        AddCircleIndicatorParts(root, store);
        break;
    }
    return root;
}

// One instance for the whole run, made at first use. The installed pointer refers to it, so it
// must not be a shorter-lived object.
BattleSkillWorld& World()
{
    static BattleSkillWorld world;
    return world;
}

} // namespace

ISkillProjectile* BattleSkillWorld::TakeProjectile(std::string_view address)
{
    return ResourceController::instance()->Get<ProjectileObj>(address);
}

void BattleSkillWorld::ReleaseProjectile(ISkillProjectile* projectile)
{
    // The pool works with the concrete type, so the interface pointer is cast back first.
    ResourceController::instance()->Release(dynamic_cast<ProjectileObj*>(projectile));
}

void BattleSkillWorld::WarmUpProjectiles(std::string_view address, int count)
{
    ResourceController::instance()->WarmUp<ProjectileObj>(address, count);
}

ISkillEffect* BattleSkillWorld::TakeEffect(std::string_view address)
{
    return ResourceController::instance()->Get<Effect>(address);
}

// Goes through Effect's own release and not straight to the controller, so that the end handlers
// are dropped, the parent is left and the countdown is cleared before the object is pooled.
void BattleSkillWorld::ReleaseEffect(ISkillEffect* effect) { Effect::ReleaseEffect(dynamic_cast<Effect*>(effect)); }

void BattleSkillWorld::Install() { ISkillWorld::SetCurrent(&World()); }

// The spans view constant arrays that live as long as the program, so callers may keep them.
std::span<const std::string_view> ProjectileTemplateAddresses() { return kProjectiles; }
std::span<const std::string_view> EffectTemplateAddresses() { return kEffects; }
std::span<const std::string_view> IndicatorTemplateAddresses() { return kIndicators; }

// A second call registers nothing twice, because each address is checked first, but it does set
// the pool roots and the current world again.
void RegisterSkillObjectTemplates(engine::AssetStore& store)
{
    for (std::string_view address : kProjectiles)
        if (!store.IsTemplateRegistered(address))
            store.RegisterTemplate(std::string(address),
                                   [name = NameOf(address), shrinks = Listed(kShrinking, address)] {
                                       return BuildProjectile(name, shrinks);
                                   });
    for (std::string_view address : kEffects)
        if (!store.IsTemplateRegistered(address))
            store.RegisterTemplate(std::string(address),
                                   [name = NameOf(address), ground = Listed(kGroundEffects, address)] {
                                       return BuildEffect(name, ground);
                                   });
    for (std::size_t shape = 0; shape < kIndicators.size(); ++shape)
        if (!store.IsTemplateRegistered(kIndicators[shape]))
            store.RegisterTemplate(std::string(kIndicators[shape]), [shape, name = NameOf(kIndicators[shape]), &store] {
                return BuildIndicator(shape, name, store);
            });
    ResourceController::RegisterRootType<Effect>(EPoolRoot::EFFECT);
    ResourceController::RegisterRootType<ProjectileObj>(EPoolRoot::PROJECTILE);
    BattleSkillWorld::Install();
}

} // namespace korvane
