#pragma once
// The parameter records of the game event bus. The raiser makes (and owns) a record, the bus
// lends it to every listener for the duration of the call and disposes it afterwards (its Poster
// becomes nullptr), so a listener never keeps a record or its pointers beyond its call. A raiser
// may raise the same record again after setting its fields anew.
//
// The units, skills and instigators the records name belong to the battle and skill layers; they
// are only pointed at here.

#include <cstdint>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/math/vector.h"
#include "game/core/events/e_game_event.h"

namespace korvane {

class Actor;
class IDamageInstigator;
class IDamageTakable;
class IHealInstigator;
class Skill;
enum class EWarningType : std::int32_t; // NONE 0, CLUSTER 1, BOSS 2 (table enumerations)

ENGINE_ENUM(EControlValueType, CONST = 0, RATE = 1, FIXED = 2);

// Marker of whatever raises an event.
class IGameEventPoster {
public:
    virtual ~IGameEventPoster() = default;
};

class GameEventParam {
public:
    GameEventParam() = default;
    GameEventParam(EGameEvent type, IGameEventPoster* poster) : EventType(type), Poster(poster) {}
    virtual ~GameEventParam() = default;

    // Clears Poster; the bus calls it after every raise.
    virtual void Dispose() { Poster = nullptr; }
    // Whether the record is about one subject (a skill's records name their skill), and which:
    // a listener registered for one subject is not called with records about another.
    virtual bool NamesSubject(const void*& subject) const
    {
        (void)subject;
        return false;
    }

    EGameEvent EventType = EGameEvent::NONE;
    IGameEventPoster* Poster = nullptr;
};

// A record that carries a target unit / a world position.
class IEventParamTarget {
public:
    virtual ~IEventParamTarget() = default;
    virtual Actor* Target() const = 0;
    virtual void SetTarget(Actor* target) = 0;
};

class IEventParamTargetPos {
public:
    virtual ~IEventParamTargetPos() = default;
    virtual engine::Vector3 Position() const = 0;
    virtual void SetPosition(engine::Vector3 position) = 0;
};

// ACTOR_TAKEDAMAGE: step is the display style (monsters: 1 for a critical hit, else 0).
class EventActorTakeDamage : public GameEventParam {
public:
    EventActorTakeDamage() = default;
    EventActorTakeDamage(EGameEvent type, IGameEventPoster* poster, IDamageInstigator* instigator, Actor* victim,
                         std::int64_t dam, engine::Vector3 pos, int step) :
          GameEventParam(type, poster),
          instigator(instigator),
          victim(victim),
          dam(dam),
          pos(pos),
          step(step)
    {}

    IDamageInstigator* instigator = nullptr;
    Actor* victim = nullptr;
    std::int64_t dam = 0;
    engine::Vector3 pos{};
    int step = 0;
};

// ACTOR_TAKEHEAL.
class EventActorTakeHeal : public GameEventParam {
public:
    EventActorTakeHeal() = default;
    EventActorTakeHeal(EGameEvent type, IGameEventPoster* poster, IHealInstigator* instigator, std::int64_t amount,
                       engine::Vector3 pos) :
          GameEventParam(type, poster),
          instigator(instigator),
          amount(amount),
          pos(pos)
    {}

    IHealInstigator* instigator = nullptr;
    std::int64_t amount = 0;
    engine::Vector3 pos{};
};

// ACTOR_TAKECONTROLCOOLTIME; instigator is the skill action.
class EventActorTakeControlCoolTime : public GameEventParam {
public:
    EventActorTakeControlCoolTime() = default;
    EventActorTakeControlCoolTime(EGameEvent type, IGameEventPoster* poster, IHealInstigator* instigator,
                                  EControlValueType controlValueType, float value) :
          GameEventParam(type, poster),
          instigator(instigator),
          controlValueType(controlValueType),
          value(value)
    {}

    IHealInstigator* instigator = nullptr;
    EControlValueType controlValueType = EControlValueType::CONST;
    float value = 0.0f;
};

// ACTOR_DEATH; Key is the dead unit's class key.
class EventActorDeath : public GameEventParam {
public:
    EventActorDeath() = default;
    EventActorDeath(EGameEvent type, IGameEventPoster* poster, std::string key, IDamageInstigator* instigator,
                    IDamageTakable* victim) :
          GameEventParam(type, poster),
          Key(std::move(key)),
          instigator(instigator),
          victim(victim)
    {}

    std::string Key;
    IDamageInstigator* instigator = nullptr;
    IDamageTakable* victim = nullptr;
};

// ENEMY_WARNING; spawn sequences pass an empty msg.
class EnemyWarning : public GameEventParam {
public:
    EnemyWarning() = default;
    EnemyWarning(EGameEvent type, IGameEventPoster* poster, EWarningType warningType, std::string msg) :
          GameEventParam(type, poster),
          type(warningType),
          msg(std::move(msg))
    {}

    EWarningType type{};
    std::string msg;
};

// A record about one skill. Skill handlers ignore records of other skills.
class EventSkillParam : public GameEventParam {
public:
    EventSkillParam() = default;
    EventSkillParam(EGameEvent type, IGameEventPoster* poster, Skill* skill) :
          GameEventParam(type, poster),
          Skill(skill)
    {}

    bool NamesSubject(const void*& subject) const override
    {
        subject = Skill;
        return true;
    }

    class Skill* Skill = nullptr;
};

class EventParamSkillInitialized : public EventSkillParam {
public:
    using EventSkillParam::EventSkillParam;
};

class EventParamSkillEnterCool : public EventSkillParam {
public:
    EventParamSkillEnterCool() = default;
    EventParamSkillEnterCool(EGameEvent type, IGameEventPoster* poster, class Skill* skill, float coolTime) :
          EventSkillParam(type, poster, skill),
          CoolTime(coolTime)
    {}

    float CoolTime = 0.0f;
};

// SKILL_ATTACK: built once by an active skill and raised at every attack. The cool time given to
// the constructor is not kept.
class EventParamSkillAttack : public EventSkillParam {
public:
    EventParamSkillAttack() = default;
    EventParamSkillAttack(EGameEvent type, IGameEventPoster* poster, class Skill* skill, float coolTime) :
          EventSkillParam(type, poster, skill)
    {
        (void)coolTime;
    }
};

// SKILL_PROJECTILE_HIT_UNIT: the projectile is the poster; it refills one record for all its hits.
class EventParamSkillProjectileOnHit : public EventSkillParam, public IEventParamTarget {
public:
    EventParamSkillProjectileOnHit() = default;
    EventParamSkillProjectileOnHit(EGameEvent type, IGameEventPoster* projectile, class Skill* skill, Actor* target) :
          EventSkillParam(type, projectile, skill),
          target(target)
    {}

    void Set(EGameEvent type, IGameEventPoster* poster, class Skill* skill, IGameEventPoster* projectile, Actor* hit)
    {
        (void)projectile; // the poster is the projectile
        EventType = type;
        Poster = poster;
        Skill = skill;
        target = hit;
    }

    Actor* Target() const override { return target; }
    void SetTarget(Actor* value) override { target = value; }

private:
    Actor* target = nullptr;
};

class EventParamProjectileImpact : public EventSkillParam, public IEventParamTarget, public IEventParamTargetPos {
public:
    using EventSkillParam::EventSkillParam;

    Actor* Target() const override { return target; }
    void SetTarget(Actor* value) override { target = value; }
    engine::Vector3 Position() const override { return position; }
    void SetPosition(engine::Vector3 value) override { position = value; }

private:
    Actor* target = nullptr;
    engine::Vector3 position{};
};

} // namespace korvane
