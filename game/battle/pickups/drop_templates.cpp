/*
 * Builds the experience and gold pick-ups in code and registers each under its item's address, for
 * both the asset store and the fixed pool. One template function serves both, differing in item
 * type, object name and icon prefix.
 */
#include <string>

#include "engine/core/game_object.h"
#include "game/battle/pickups/world_item.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {
namespace {

constexpr const char* kAtlas = "Atlas/dropobj.spriteatlas";

// A pick-up: its icon sprite, the attract pull, and three tiers from 0, 100 and 1000 on.
template <class TItem> engine::GameObject* BuildItem(const char* name, const char* icon)
{
    engine::GameObject* root = engine::GameObject::Create(name);
    auto* sprite = root->AddComponent<engine::SpriteRenderer>();
    sprite->SetSortingLayerName("Actor");
    auto* pull = root->AddComponent<ScriptAnim_AttractCurve>();
    // The pull evaluates this curve over its progress, so the speed factor climbs from 0.4 at the
    // start through 1.0 halfway to 1.6 at the end.
    pull->curve = engine::AnimationCurve::Linear(0.0f, 0.4f, 1.0f, 1.6f);
    auto* item = root->AddComponent<TItem>();
    item->IconRenderer = sprite;
    const std::int64_t thresholds[] = {0, 100, 1000};
    // Sprite names are the prefix and the tier number, such as "exp_2". The thresholds must rise,
    // because TierOf searches from the last tier down, and the tiers must be in place before
    // OnAwake loads their icons.
    for (int tier = 0; tier < 3; ++tier)
        item->AmountInfo.push_back({thresholds[tier],
                                    engine::SpriteReference(kAtlas, std::string(icon) + "_" + std::to_string(tier)),
                                    nullptr});
    return root;
}

} // namespace

void RegisterDropTemplates(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(ExpItem::kAddress), [] { return BuildItem<ExpItem>("drop_exp", "exp"); });
    store.RegisterTemplate(std::string(GoldItem::kAddress), [] { return BuildItem<GoldItem>("drop_gold", "gold"); });
    ResourceController::RegisterFixedPool<ExpItem>(std::string(ExpItem::kAddress));
    ResourceController::RegisterFixedPool<GoldItem>(std::string(GoldItem::kAddress));
}

} // namespace korvane
