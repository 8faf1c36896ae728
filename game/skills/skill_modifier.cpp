/*
 * Runs a skill's actions: an event on the bus reaches a handler, which performs its clones, and
 * the clones report back until the master's report completes the skill. The bus and the clones
 * hold a shared relay instead of the handler, and disposing empties that relay, so a late call
 * finds nobody. Handlers have to be initialised before they can perform, and may be disposed in
 * the middle of a performance. The last functions check, from authored data alone, whether a skill
 * could complete at all.
 */
#include "game/skills/skill_modifier.h"

#include <algorithm>

#include "engine/core/pooled.h"
#include "engine/log/log.h"
#include "game/battle/actors/actor.h"
#include "game/core/events/game_event_handler.h"
#include "game/skills/skill.h"
#include "game/skills/skill_action.h"

namespace korvane {

// --- SkillActionHandler ---

const ISkillActionable* SkillActionHandler::AuthoredMaster() const
{
    for (const auto& action : Actions) {
        if (action && action->IsMasterAction())
            return action.get();
    }
    return nullptr;
}

Actor* SkillActionHandler::Caster() const { return m_caster.Get(); }

// --- SkillActionEventHandler ---

SkillActionEventHandler::SkillActionEventHandler(const SkillActionEventHandler& other) :
      SkillActionHandler(other),
      TargetEvent(other.TargetEvent)
{}

SkillActionEventHandler::~SkillActionEventHandler() { Dispose(); }

void SkillActionEventHandler::Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill,
                                         SkillModifier* modifier, const SkillActionEventHandler& source)
{
    // Clears an earlier initialisation first; otherwise its listener would stay on the bus and its
    // clones would go on running beside the new ones.
    Dispose();
    m_caster = caster;
    m_skill = skill;
    m_modifier = modifier;
    m_master = nullptr;

    // Each initialisation gets a relay of its own, so reports from clones of an earlier one meet
    // an emptied relay and cannot touch the new lists.
    m_relay = engine::MakePooledShared<Relay>();
    m_relay->handler = this;
    // Remembered apart from TargetEvent, which is public and could change before Dispose has to
    // deregister from the event actually used.
    m_registeredEvent = TargetEvent;
    // Kept to its skill's records: the bus passes over those of every other skill (as
    // OnEventTriggered would), so a raise by one unit's skill does not call every unit's handler.
    // The callbacks own the relay, so their copies live in the pool.
    GameEventHandler::RegisterListener(
        TargetEvent,
        GameEventCallback::Keyed(m_relay.get(), engine::InPool([relay = m_relay](GameEventParam& p) {
                                     if (relay->handler)
                                         relay->handler->OnEventTriggered(p);
                                 }))
            .OnlyAbout(skill));
    if (skill)
        skill->OnRegisteredEvent(TargetEvent, m_relay.get());

    // An action that cannot be cloned is skipped with a warning, so runtime positions may differ
    // from authored ones: if the second of three fails, the clones of 0 and 2 sit at 0 and 1, yet
    // each is still matched with source action 0 or 2.
    for (std::size_t i = 0; i < Actions.size(); ++i) {
        const std::shared_ptr<ISkillActionable>& authored = Actions[i];
        std::shared_ptr<ISkillActionable> clone = authored ? authored->Clone() : nullptr;
        if (!clone) {
            engine::Log::Warning("Fail Clone Skill Action Type " +
                                 std::string(authored ? engine::EnumName(authored->GetActionType()) : "NONE"));
            continue;
        }
        const ISkillActionable* sourceAction = i < source.Actions.size() ? source.Actions[i].get() : nullptr;
        clone->Initialize(performer, caster, skill, engine::InPool([relay = m_relay](ISkillActionable& action) {
                              if (relay->handler)
                                  relay->handler->OnActionComplete(action);
                          }),
                          sourceAction);
        // A raw pointer is enough, since m_runtimeActions owns the clone and Dispose clears both
        // together. Later masters are performed like any other action.
        if (!m_master && authored->IsMasterAction())
            m_master = clone.get();
        m_runtimeActions.push_back(std::move(clone));
    }
}

void SkillActionEventHandler::OnEventTriggered(GameEventParam& param)
{
    // Records that are not skill events carry no skill to compare, so they go through to the
    // clones.
    if (const auto* skillParam = dynamic_cast<const EventSkillParam*>(&param);
        skillParam && skillParam->Skill != m_skill)
        return;
    Perform(&param);
}

void SkillActionEventHandler::Perform(GameEventParam* param)
{
    if (!m_relay)
        return;
    // Performing may complete the skill, and its callback may release it: go over a copy, and stop
    // once this handler is disposed. The copy lives in the relay, which the raise holds even when
    // the handler goes, so a steady game copies into kept storage; a performance started from
    // within one (rare) copies into its own.
    const std::shared_ptr<Relay> relay = m_relay;
    // A nested performance must not refill relay->performing: the outer loop is still iterating
    // over it, and assign would invalidate its iterators.
    SkillActionList nested;
    const bool outermost = !relay->busy;
    SkillActionList& clones = outermost ? relay->performing : nested;
    clones.assign(m_runtimeActions.begin(), m_runtimeActions.end());
    // Runs on the early return and on exceptions too. It is declared after the local relay pointer
    // and so is destroyed before it, while the relay is still alive.
    struct Release {
        Relay& relay;
        bool outermost;
        ~Release()
        {
            if (!outermost)
                return;
            relay.performing.clear();
            relay.busy = false;
        }
    } release{*relay, outermost};
    relay->busy = true;
    for (const auto& clone : clones) {
        // Asked before each clone, because the one before may have disposed or destroyed this
        // handler; past that point no member may be touched.
        if (!relay->handler)
            return;
        // Listed before it acts, so that an action that completes at once takes its own listing off.
        m_activeActions.push_back(clone);
        clone->PerformAction(param);
    }
}

void SkillActionEventHandler::OnActionComplete(ISkillActionable& action)
{
    // One report removes one listing: a clone performed twice is listed twice and stays active
    // after its first report. A report without a listing is accepted.
    const auto found = std::find_if(m_activeActions.begin(), m_activeActions.end(),
                                    [&](const auto& listed) { return listed.get() == &action; });
    if (found != m_activeActions.end())
        m_activeActions.erase(found);
    // Kept last, because completing the skill may release this handler.
    if (&action == m_master && m_skill)
        m_skill->CompletePerform();
}

void SkillActionEventHandler::Dispose()
{
    if (m_relay) {
        // Emptied before the clones are disposed, so a report made meanwhile cannot erase from
        // m_activeActions while the loop below goes over it.
        m_relay->handler = nullptr;
        // The handler's listener and the skill's empty one share the relay's identity.
        GameEventHandler::DeregisterListener(m_registeredEvent, GameEventCallback::Keyed(m_relay.get(), {}));
        m_relay.reset();
    }
    // Active clones are in m_runtimeActions as well, so they are disposed once per listing and
    // once more below; an action's Dispose has to tolerate repeats.
    for (const auto& active : m_activeActions)
        active->Dispose();
    m_activeActions.clear();
    for (const auto& clone : m_runtimeActions)
        clone->Dispose();
    m_runtimeActions.clear();
    m_master = nullptr;
}

// --- SkillModifier ---

void SkillModifier::Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill,
                               const SkillModifier& source)
{
    // A handler beyond the end of the source's list is its own source: with three handlers here
    // and two there, the third is initialised against its own authored actions.
    for (std::size_t i = 0; i < EventHandledAction.size(); ++i) {
        const SkillActionEventHandler& sourceHandler =
            i < source.EventHandledAction.size() ? source.EventHandledAction[i] : EventHandledAction[i];
        EventHandledAction[i].Initialize(performer, caster, skill, this, sourceHandler);
    }
}

const SkillActionList& SkillModifier::GetActions()
{
    // The returned reference is to this member, so its contents hold until the next call or
    // Dispose; until then the list also shares ownership of the clones.
    m_actions.clear();
    for (const SkillActionEventHandler& handler : EventHandledAction)
        m_actions.insert(m_actions.end(), handler.RuntimeActions().begin(), handler.RuntimeActions().end());
    return m_actions;
}

void SkillModifier::ForcePerform(GameEventParam* param)
{
    // Handlers act whatever their TargetEvent, and those not initialised do nothing. A null param
    // is passed on to the actions as it is.
    for (SkillActionEventHandler& handler : EventHandledAction)
        handler.Perform(param);
}

void SkillModifier::Dispose()
{
    for (SkillActionEventHandler& handler : EventHandledAction)
        handler.Dispose();
    m_actions.clear();
}

// --- completion ---

namespace {

// These two overloads let the template below walk raw and shared pointers alike.
const SkillModifier* Pointed(const SkillModifier* modifier) { return modifier; }
const SkillModifier* Pointed(const std::shared_ptr<SkillModifier>& modifier) { return modifier.get(); }

// One handler that can complete the skill outweighs all faults: if the first has no master but the
// second has one that reports, the result is empty. If both fail, the first one's fault is
// returned. Only authored actions are read, so the modifiers need not be initialised.
template <class Modifiers> std::string FindCompletionFault(const Modifiers& modifiers, EGameEvent performEvent)
{
    const std::string eventName(ToString(performEvent));
    std::string fault;
    bool listens = false;
    for (const auto& pointer : modifiers) {
        const SkillModifier* modifier = Pointed(pointer);
        if (!modifier)
            continue;
        for (const SkillActionEventHandler& handler : modifier->EventHandledAction) {
            if (handler.TargetEvent != performEvent)
                continue;
            listens = true;
            const ISkillActionable* master = handler.AuthoredMaster();
            if (!master) {
                if (fault.empty())
                    fault = "the " + eventName +
                        " handler has no master action (ATTACH_EFFECT never is one; the "
                        "projectile and path actions are with MasterAction)";
                continue;
            }
            std::string reason;
            const auto* action = dynamic_cast<const SkillAction*>(master);
            // A master that is not a SkillAction cannot be asked, and counts as one that reports.
            if (!action || action->CanReportCompletion(&reason))
                return {};
            if (fault.empty())
                fault = "the master of the " + eventName + " handler never reports completion: " + reason;
        }
    }
    // Without this flag an empty fault would read as success when no handler has the event.
    if (!listens)
        return "no handler listens to " + eventName + ", the event that performs the skill";
    return fault;
}

} // namespace

std::string CompletionFault(std::span<const SkillModifier* const> modifiers, EGameEvent performEvent)
{
    return FindCompletionFault(modifiers, performEvent);
}

std::string CompletionFault(std::span<const std::shared_ptr<SkillModifier>> modifiers, EGameEvent performEvent)
{
    return FindCompletionFault(modifiers, performEvent);
}

} // namespace korvane
