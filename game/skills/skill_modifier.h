// Modifiers: a modifier is a set of action handlers, each bound to one game event and holding an
// ordered list of authored actions. A modifier asset (SkillModifierAsset) holds one modifier and
// is addressable on its own, so a skill ability can add it to a bound skill.
//
// At run time every skill owns copies of its modifiers. Initialising a copy registers each handler
// on the game event bus and clones each authored action for the unit; the clones share the
// authored datasets. Raising the handler's event performs its clones (only the handlers of the
// skill a skill event names act); the completion of a handler's master clone (the first clone whose
// authored action is a master) completes the skill. Disposing takes the handler off the bus and
// disposes its clones.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "game/core/events/e_game_event.h"
#include "game/skills/skill_action_types.h"

namespace korvane {

class Actor;
class GameEventParam;
class ISkillActionPerformable;
class Skill;
class SkillModifier;
struct SkillModifierAsset;

// Lists of actions, from the shared pool: every spawn copies a few authored lists and fills a few
// lists of clones.
using SkillActionList = engine::PooledVector<std::shared_ptr<ISkillActionable>>;

// The base of the handlers: the authored actions and, once initialised, their clones.
class SkillActionHandler {
public:
    SkillActionHandler() = default;
    // Copies the authored actions only (shared, never changed); a copy starts uninitialised.
    SkillActionHandler(const SkillActionHandler& other) : Actions(other.Actions) {}
    SkillActionHandler& operator=(const SkillActionHandler&) = delete;
    virtual ~SkillActionHandler() = default;

    // The first authored action that is a master, or none: the clone of it completes the skill.
    const ISkillActionable* AuthoredMaster() const;

    const SkillActionList& RuntimeActions() const { return m_runtimeActions; }
    // Performed clones that have not reported completion, once per performance.
    const SkillActionList& ActiveActions() const { return m_activeActions; }
    ISkillActionable* MasterAction() const { return m_master; }
    Actor* Caster() const;
    Skill* GetSkill() const { return m_skill; }
    SkillModifier* Modifier() const { return m_modifier; }

    // In authored order; the objects are shared with the asset they were read from.
    SkillActionList Actions;

protected:
    SkillActionList m_runtimeActions;
    SkillActionList m_activeActions;
    ISkillActionable* m_master = nullptr;
    engine::Ref<Actor> m_caster;
    Skill* m_skill = nullptr;
    SkillModifier* m_modifier = nullptr;
};

// A handler bound to one game event. Handlers are kept in place once initialised (the bus and the
// clones know them by address): copy them before, never after.
class SkillActionEventHandler : public SkillActionHandler {
public:
    SkillActionEventHandler() = default;
    SkillActionEventHandler(const SkillActionEventHandler& other);
    ~SkillActionEventHandler() override;

    // Registers on the bus for TargetEvent and clones each authored action for the unit, each
    // initialised against the source handler's action at the same index.
    void Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill, SkillModifier* modifier,
                    const SkillActionEventHandler& source);
    // A skill event of another skill is ignored; anything else performs the clones.
    void OnEventTriggered(GameEventParam& param);
    // Performs every clone in order and lists each as active.
    void Perform(GameEventParam* param);
    // Takes one listing of the action off the active list; the master's completion completes the skill.
    void OnActionComplete(ISkillActionable& action);
    // Leaves the bus (with the skill's empty listener of the event) and disposes the clones.
    void Dispose();
    bool IsInitialized() const { return static_cast<bool>(m_relay); }

    // The game event whose raising performs the actions.
    EGameEvent TargetEvent = EGameEvent::NONE;

    ENGINE_JSON_FIELDS(TargetEvent, Actions)

private:
    // What the bus and the clones call: it outlives the handler while a raise or a routine still
    // holds it, and reads empty once the handler is disposed.
    struct Relay {
        SkillActionEventHandler* handler = nullptr;
        // The clones a performance goes over, kept from one performance to the next.
        SkillActionList performing;
        bool busy = false; // a performance is going over `performing`
    };

    std::shared_ptr<Relay> m_relay;
    EGameEvent m_registeredEvent = EGameEvent::NONE;
};

class SkillModifier {
public:
    SkillModifier() = default;
    // Copies the authored part; the copy starts uninitialised.
    SkillModifier(const SkillModifier& other) = default;
    SkillModifier& operator=(const SkillModifier&) = delete;

    // Initialises handler i of this copy against handler i of the source modifier.
    void Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill, const SkillModifier& source);
    // The clones of every handler, in handler order (refilled on each call).
    const SkillActionList& GetActions();
    // Performs every handler directly, without the bus and without the skill filter.
    void ForcePerform(GameEventParam* param);
    void Dispose();

    // The asset this copy was made from, kept while the copy lives.
    void KeepSource(std::shared_ptr<const SkillModifierAsset> asset) { m_source = std::move(asset); }

    // Authored, not read by the runtime.
    std::string Identifier;
    int Order = 0;
    float Duration = 0.0f;
    bool IsPassive = false;
    bool IsHidden = false;
    bool IsPurgable = false;
    float TimerInterval = 0.0f;
    // From the shared pool: each skill of a spawn copies its modifiers.
    engine::PooledVector<SkillActionEventHandler> EventHandledAction;

    ENGINE_JSON_FIELDS(Identifier, Order, Duration, IsPassive, IsHidden, IsPurgable, TimerInterval, EventHandledAction)

private:
    SkillActionList m_actions;
    std::shared_ptr<const SkillModifierAsset> m_source;
};

// A settings asset that holds one modifier ("Skill/Modifier/<name>.asset").
struct SkillModifierAsset {
    std::string Key;
    SkillModifier Context;

    operator const SkillModifier&() const { return Context; } // NOLINT(implicit): a modifier asset is its modifier

    ENGINE_JSON_FIELDS(Key, Context)
};

// Why a skill with these modifiers would stay pending for good once performed by `performEvent`:
// no handler of that event has a master that can report completion. Empty when one has.
std::string CompletionFault(std::span<const SkillModifier* const> modifiers, EGameEvent performEvent);
// The same for a skill's own copies.
std::string CompletionFault(std::span<const std::shared_ptr<SkillModifier>> modifiers, EGameEvent performEvent);

} // namespace korvane
