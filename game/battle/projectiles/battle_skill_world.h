// The skill world of a stage: hands the skill actions pooled projectiles and effects from the
// resource controller, and registers the projectile, effect and casting-indicator templates the
// shipped skills and tables name.
#pragma once

#include <span>
#include <string_view>

#include "game/skills/skill_world.h"

namespace engine {
class AssetStore;
}

namespace korvane {

class BattleSkillWorld final : public ISkillWorld {
public:
    ISkillProjectile* TakeProjectile(std::string_view address) override;
    void ReleaseProjectile(ISkillProjectile* projectile) override;
    void WarmUpProjectiles(std::string_view address, int count) override;
    ISkillEffect* TakeEffect(std::string_view address) override;
    void ReleaseEffect(ISkillEffect* effect) override;

    // The one world, installed as the current one.
    static void Install();
};

// The projectile, effect and casting-indicator template addresses that have builders.
std::span<const std::string_view> ProjectileTemplateAddresses();
std::span<const std::string_view> EffectTemplateAddresses();
// A line, an arc and a circle on the indicator base.
std::span<const std::string_view> IndicatorTemplateAddresses();

// Registers a builder for each of them (an address already registered is left as it is), makes
// effects and projectiles go under their pool roots, and installs the skill world.
void RegisterSkillObjectTemplates(engine::AssetStore& store);

} // namespace korvane
