// The eight kinds by type: the factory for authoring and the tags skill assets name them by.
#include "engine/codec/json_record.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/actions/world_actions.h"

namespace korvane {

// Makes an empty action of the given kind, with its data still to be filled in. A new kind needs a
// case here and a tag in JsonTypes, since neither list is derived from the other.
std::shared_ptr<SkillAction> SkillAction::CreateAction(ESkillActionType type)
{
    switch (type) {
    case ESkillActionType::ATTACH_EFFECT:
        return std::make_shared<ActionAttachEffect>();
    case ESkillActionType::SPAWN_PROJECTILE:
        return std::make_shared<ActionSpawnProjectile>();
    case ESkillActionType::DAMAGE:
        return std::make_shared<ActionDamage>();
    case ESkillActionType::SPREAD_PROJECTILE:
        return std::make_shared<ActionSpreadProjectile>();
    case ESkillActionType::SPAWN_ACTOR:
        return std::make_shared<ActionSpawnActor>();
    case ESkillActionType::MOVING_PATH:
        return std::make_shared<ActionMovingPath>();
    case ESkillActionType::HEAL:
        return std::make_shared<ActionHeal>();
    case ESkillActionType::CONTROL_COOL_TIME:
        return std::make_shared<ActionControlCoolTime>();
    // A type without a class of its own gives null, so the caller has to check the result before
    // using it.
    default:
        return nullptr;
    }
}

// Ties each tag to its class, so "HEAL" stands for ActionHeal. The tags are spelled like the
// ESkillActionType members but are separate strings: renaming a member does not change them, and
// changing a tag affects assets that use it. The table is built once, at the first call, and the
// returned reference stays valid until static destruction.
const engine::codec::JsonFamily<ISkillActionable>& ISkillActionable::JsonTypes()
{
    static const auto family = engine::codec::JsonFamily<ISkillActionable>("ActionType")
                                   .Add<ActionAttachEffect>("ATTACH_EFFECT")
                                   .Add<ActionSpawnProjectile>("SPAWN_PROJECTILE")
                                   .Add<ActionDamage>("DAMAGE")
                                   .Add<ActionSpreadProjectile>("SPREAD_PROJECTILE")
                                   .Add<ActionSpawnActor>("SPAWN_ACTOR")
                                   .Add<ActionMovingPath>("MOVING_PATH")
                                   .Add<ActionHeal>("HEAL")
                                   .Add<ActionControlCoolTime>("CONTROL_COOL_TIME");
    return family;
}

} // namespace korvane
