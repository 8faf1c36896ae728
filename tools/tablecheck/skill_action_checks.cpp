/*
 * Walks the event handlers of one modifier and reports actions that would load but misbehave when
 * performed. CheckModifierActions builds the member path of each non-null action and hands both to
 * a short-lived ActionChecks, which looks at the casting indicator first and then at what the
 * concrete action type carries. Addresses are compared with the template lists of the game code
 * itself, while SpawnSeq lookups and findings go through the caller's ActionCheckContext. Nothing
 * is stored between actions, so calling it twice for one modifier reports its findings twice.
 */
#include "tools/tablecheck/skill_action_checks.h"

#include <algorithm>

#include "game/battle/projectiles/battle_skill_world.h"
#include "game/services/assets/placeholder_templates.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/actions/world_actions.h"
#include "tools/tablecheck/checker.h"

namespace korvane::tablecheck {
namespace {

bool Listed(std::span<const std::string_view> list, const std::string& address)
{
    return std::find(list.begin(), list.end(), address) != list.end();
}

// A moving type missing from this list is reported by Projectile, so a newly supported one has to
// be added here as well.
bool HasMover(EProjectileMovingType type)
{
    return type == EProjectileMovingType::DIRECTIONAL || type == EProjectileMovingType::GUIDED ||
        type == EProjectileMovingType::RANDOM || type == EProjectileMovingType::TARGET_INITIALED;
}

// Keeps a reference to the context, not a copy, so an instance must not outlive the context it was
// given.
class ActionChecks {
public:
    ActionChecks(const ActionCheckContext& context, std::string path) : m_context(context), m_path(std::move(path)) {}

    // An empty address passes, as it names no template. `member` is the path below the action's
    // Dataset, such as "ProjectileParam.HitEffectAddr".
    void Template(const std::string& address, const std::string& member)
    {
        if (!address.empty() && !HasTemplateBuilder(address))
            m_context.report(m_path + ".Dataset." + member, Quoted(address) + " has no template builder");
    }

    void Projectile(const ProjectileParam& param)
    {
        const std::string at = m_path + ".Dataset.ProjectileParam";
        if (!HasMover(param.MovingType))
            m_context.report(at + ".MovingType",
                             std::string(engine::EnumName(param.MovingType)) +
                                 " has no mover: the projectile never leaves its place");
        // The sum counts, not LifeTime alone: LifeTime 0 with SpawnDur 0.5 passes, while 0 with 0,
        // or -1 with 0.5, is reported.
        if (param.LifeTime + param.SpawnDur <= 0.0f)
            m_context.report(at + ".LifeTime", "LifeTime + SpawnDur is not above 0: the projectile never ends");
        Template(param.HitEffectAddr, "ProjectileParam.HitEffectAddr");
    }

    // The casting indicator the action shows must be one of the indicator templates.
    void Indicator(const ISkillActionable& action)
    {
        // The cast gives null for an action not derived from SkillAction, which then counts as
        // showing no indicator.
        const auto* skillAction = dynamic_cast<const SkillAction*>(&action);
        const std::optional<CastingIndicatorParam> shown =
            skillAction ? skillAction->GetIndicatorParam() : std::optional<CastingIndicatorParam>();
        if (!shown || !shown->dataSet || shown->dataSet->IndicatorPrefab.empty())
            return;
        const std::string& address = shown->dataSet->IndicatorPrefab;
        if (!Listed(IndicatorTemplateAddresses(), address))
            m_context.report(m_path + ".Dataset.IndicatorPrefab",
                             Quoted(address) + " is no casting-indicator template: the casting shows nothing");
    }

    // The first matching cast wins, so a class derived from another one in this chain must be
    // tested ahead of it. An action that matches no branch gets the indicator check alone.
    void Check(const ISkillActionable& action)
    {
        Indicator(action);
        if (const auto* spawn = dynamic_cast<const ActionSpawnProjectile*>(&action)) {
            Template(spawn->Data().PrefabAddr, "PrefabAddr");
            Projectile(spawn->Data().ProjectileParam);
        } else if (const auto* spread = dynamic_cast<const ActionSpreadProjectile*>(&action)) {
            Template(spread->Data().PrefabAddr, "PrefabAddr");
            Projectile(spread->Data().ProjectileParam);
        } else if (const auto* effect = dynamic_cast<const ActionAttachEffect*>(&action)) {
            Template(effect->Data().PrefabAddr, "PrefabAddr");
        } else if (const auto* damage = dynamic_cast<const ActionDamage*>(&action)) {
            for (std::size_t i = 0; i < damage->Data().Damages.size(); ++i) {
                const ActionDamageData& hit = damage->Data().Damages[i];
                // The index keeps hits apart: the second hit of an action is reported under
                // "Damages[1].AttachEffectData.PrefabAddr".
                const std::string at = "Damages[" + std::to_string(i) + "]";
                Template(hit.AttachEffectData.PrefabAddr, at + ".AttachEffectData.PrefabAddr");
                // A hit with CastingDuration 0 does not cast, so its indicator name is not judged.
                // A casting hit with an empty name passes too, since there is no address to look
                // up.
                if (hit.CastingDuration > 0.0f && !hit.IndicatorPrefab.empty() &&
                    !Listed(IndicatorTemplateAddresses(), hit.IndicatorPrefab))
                    m_context.report(m_path + ".Dataset." + at + ".IndicatorPrefab",
                                     Quoted(hit.IndicatorPrefab) +
                                         " is no casting-indicator template: the casting shows nothing");
            }
        } else if (const auto* heal = dynamic_cast<const ActionHeal*>(&action)) {
            Template(heal->Data().TakeHealEffectData.PrefabAddr, "TakeHealEffectData.PrefabAddr");
        } else if (const auto* cool = dynamic_cast<const ActionControlCoolTime*>(&action)) {
            Template(cool->Data().TakeEffectData.PrefabAddr, "TakeEffectData.PrefabAddr");
        } else if (const auto* summon = dynamic_cast<const ActionSpawnActor*>(&action)) {
            // Unlike a template address, an empty SpawnKey is looked up as well, and is reported
            // unless a row has that key.
            if (!m_context.hasSpawnSeq(summon->Data().SpawnKey))
                m_context.report(m_path + ".Dataset.SpawnKey",
                                 Quoted(summon->Data().SpawnKey) + " names no SpawnSeq row: the summon spawns nothing");
        }
    }

private:
    const ActionCheckContext& m_context;
    std::string m_path;
};

} // namespace

// The kind of template is not compared with its use: an effect address given as a projectile's
// PrefabAddr passes. An empty address gets no special treatment here, so callers filter it out
// beforehand.
bool HasTemplateBuilder(const std::string& address)
{
    return Listed(ProjectileTemplateAddresses(), address) || Listed(EffectTemplateAddresses(), address) ||
        Listed(IndicatorTemplateAddresses(), address) || Listed(FixedTemplateAddresses(), address);
}

void CheckModifierActions(const SkillModifier& modifier, const ActionCheckContext& context)
{
    for (std::size_t h = 0; h < modifier.EventHandledAction.size(); ++h) {
        const auto& actions = modifier.EventHandledAction[h].Actions;
        for (std::size_t a = 0; a < actions.size(); ++a) {
            // An empty slot is skipped but still counted, so the indices in the path match the
            // positions in the asset's arrays.
            if (!actions[a])
                continue;
            const std::string path =
                "$.Context.EventHandledAction[" + std::to_string(h) + "].Actions[" + std::to_string(a) + "]";
            ActionChecks(context, path).Check(*actions[a]);
        }
    }
}

// Stops at the first match and passes over empty action slots; a modifier without handlers gives
// false.
bool HasActionOfType(const SkillModifier& modifier, ESkillActionType type)
{
    for (const auto& handler : modifier.EventHandledAction)
        for (const auto& action : handler.Actions)
            if (action && action->GetActionType() == type)
                return true;
    return false;
}

} // namespace korvane::tablecheck
