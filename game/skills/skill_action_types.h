// What a skill's event handlers see of an action: its kind, when it reports completion, whether it
// is the master of its handler, and the per-unit cycle clone → initialise → perform → dispose.
// SkillAction (skill_action.h) is the one base that implements it.
#pragma once

#include <functional>
#include <memory>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace korvane {

class Actor;
class GameEventParam;
class ISkillActionPerformable;
class Skill;

// The kinds of action. 0 and 4 to 8 name no action: no object of those kinds exists.
ENGINE_ENUM(ESkillActionType, NONE = 0, ATTACH_EFFECT = 1, SPAWN_PROJECTILE = 2, DAMAGE = 3, PLAY_SOUND = 4,
            PLAY_EFFECT = 5, ADD_SKILL = 6, APPLY_ACTION = 7, APPLY_MODIFIER = 8, SPREAD_PROJECTILE = 9,
            SPAWN_ACTOR = 10, MOVING_PATH = 11, HEAL = 12, CONTROL_COOL_TIME = 13);

// When an action reports completion: when its perform has finished, each time one of its
// projectiles is destroyed, or each time an effect it placed ends.
ENGINE_ENUM(EActionFinishType, PERFORM_FINISH = 0, PROJECTILE_DESTROYED = 1, ACTION_DURATION_TIME = 2);

// Shared ownership lets a running routine keep its action alive after the handler let it go.
class ISkillActionable : public std::enable_shared_from_this<ISkillActionable> {
public:
    using CompletionCallback = std::function<void(ISkillActionable&)>;

    virtual ~ISkillActionable() = default;

    virtual ESkillActionType GetActionType() const = 0;
    virtual void SetActionType(ESkillActionType type) = 0;
    virtual EActionFinishType GetCompleteType() const = 0;
    virtual void SetCompleteType(EActionFinishType type) = 0;
    // Whether the action is the master of its handler: its completion completes the skill.
    virtual bool IsMasterAction() const = 0;
    // Binds a clone to its unit: performer, owner, skill, the completion callback it adds, and the
    // authored action it was cloned against.
    virtual void Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill,
                            CompletionCallback onComplete, const ISkillActionable* source) = 0;
    // The record is lent for the call only (none for a forced performance).
    virtual void PerformAction(GameEventParam* param) = 0;
    // A new action of the same kind that shares the authored dataset; none when the kind cannot.
    virtual std::shared_ptr<ISkillActionable> Clone() const = 0;
    // Stops the running perform routine and forgets the unit; later reports are dropped.
    virtual void Dispose() = 0;

    // Skill assets name an action's kind in its member "ActionType" ("SPREAD_PROJECTILE", ...).
    static const engine::codec::JsonFamily<ISkillActionable>& JsonTypes();
};

} // namespace korvane
