// SkillAction: the base of every action kind. It owns the timing contract: a clone is made per
// unit, initialised with its performer, owner, skill and completion callback, and performed with
// an event through one routine on the performer's behaviour: an optional casting step, then the
// kind's own routine, then the PERFORM_FINISH report. Each kind carries an authored dataset that
// its clones share (never changed at run time) and a run-time dataset per clone that skill
// abilities change.
//
// Lifetime: clones are shared objects. The perform routine and the kinds' routines hold their
// action, so an action whose handler let it go (Dispose) stays alive until they end; after Dispose
// it has no performer, owner or skill, and its reports are dropped.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json_fields.h"
#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routine/routine.h"
#include "game/core/events/e_game_event.h"
#include "game/skills/performer/casting_indicator_param.h"
#include "game/skills/runtime_action_dataset.h"
#include "game/skills/skill_action_types.h"

namespace engine {
class Behaviour;
}

namespace korvane {

// What an action keeps of the event that performed it: the bus lends the record only for the
// raise, while the action's routines go on.
struct SkillActionEvent {
    EGameEvent EventType = EGameEvent::NONE;
    // The record carries a target slot (IEventParamTarget), and the unit in it (empty once gone).
    bool HasTarget = false;
    engine::Ref<Actor> Target;
    // The record carries a position (IEventParamTargetPos).
    bool HasPosition = false;
    engine::Vector3 Position{};

    static SkillActionEvent From(const GameEventParam* param);
};

class SkillAction : public ISkillActionable {
public:
    ~SkillAction() override;
    SkillAction(const SkillAction&) = delete;
    SkillAction& operator=(const SkillAction&) = delete;

    // A new action of the kind's class with a new default dataset for the eight kinds; none for
    // any other value.
    static std::shared_ptr<SkillAction> CreateAction(ESkillActionType type);

    ESkillActionType GetActionType() const override { return m_actionType; }
    void SetActionType(ESkillActionType type) override { m_actionType = type; }
    EActionFinishType GetCompleteType() const override { return CompleteType; }
    void SetCompleteType(EActionFinishType type) override { CompleteType = type; }
    bool IsMasterAction() const override { return IsCoolTimeTrigger(); }
    void Initialize(ISkillActionPerformable* performer, Actor* caster, Skill* skill, CompletionCallback onComplete,
                    const ISkillActionable* source) override;
    // Stops a perform routine still running, then starts a new one; without casting the kind's
    // routine has started acting before this returns.
    void PerformAction(GameEventParam* param) override;
    // The kind's new object shares the dataset and takes the completion rule; nothing else.
    std::shared_ptr<ISkillActionable> Clone() const override;
    void Dispose() override;

    // Lets the kind prepare its pooled objects before a stage.
    virtual void WarmUp() {}
    // Seconds of the casting step; 0 means no casting step.
    virtual float CastingDur() const { return 0.0f; }
    // What the casting shows; none means the casting step does nothing.
    virtual std::optional<CastingIndicatorParam> GetIndicatorParam() const { return std::nullopt; }
    // Whether the action, as the master of its handler, can ever report completion with its
    // CompleteType; why not, in *reason. Checked for every skill asset and when a skill binds.
    virtual bool CanReportCompletion(std::string* reason) const;

    // An effect this action placed has ended: completes when the action counts effect ends.
    void OnActionEffectEnded()
    {
        if (CompleteType == EActionFinishType::ACTION_DURATION_TIME)
            ReportComplete();
    }

    // Created by the kind on first read; none for a kind without one.
    RuntimeActionDataset* RuntimeDataset();
    void SetRuntimeDataset(std::unique_ptr<RuntimeActionDataset> dataset) { m_runtime = std::move(dataset); }

    ISkillActionPerformable* Performer() const { return m_performer; }
    Actor* OwnActor() const;
    Skill* OwnSkill() const { return m_skill; }
    const ISkillActionable* Source() const { return m_source; }
    bool IsDisposed() const { return m_disposed; }
    // The perform routine is running.
    bool IsPerforming() const;

    EActionFinishType CompleteType = EActionFinishType::PERFORM_FINISH;
    int Order = 0; // authored, not read

protected:
    explicit SkillAction(ESkillActionType type) : m_actionType(type) {}

    virtual void OnInitialize() {}
    virtual std::shared_ptr<SkillAction> OnClone() const = 0;
    virtual std::unique_ptr<RuntimeActionDataset> GetRuntimeData() const
    {
        return std::make_unique<RuntimeActionDataset>();
    }
    virtual bool IsCoolTimeTrigger() const = 0;
    // The kind's own routine, started on `behaviour` on its own, so that stopping the perform
    // routine leaves it running. Write it as a routine over Self() (a parameter), never over
    // `this` alone: it may outlive the perform routine and the handler.
    virtual engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour* behaviour) = 0;

    // Hands the action to its completion callbacks; dropped once disposed.
    void ReportComplete();
    // The shared owner of this action; none for an action not held by a shared pointer.
    std::shared_ptr<SkillAction> Self();

private:
    static engine::Routine PerformRoutine(std::shared_ptr<SkillAction> keep, SkillAction* self, SkillActionEvent event);
    void StopPerformRoutine();

    ESkillActionType m_actionType;
    std::unique_ptr<RuntimeActionDataset> m_runtime;
    ISkillActionPerformable* m_performer = nullptr;
    engine::Ref<Actor> m_owner;
    Skill* m_skill = nullptr;
    using CompletionList = engine::PooledVector<CompletionCallback>;
    CompletionList m_onComplete;
    // The callbacks a Dispose dropped while a report was calling them, kept until it ends.
    CompletionList m_parked;
    int m_reporting = 0;                        // reports under way
    int m_disposals = 0;                        // Dispose calls so far
    const ISkillActionable* m_source = nullptr; // kept, not read
    engine::Ref<engine::Behaviour> m_routineBehaviour;
    engine::RoutineHandle m_routine;
    bool m_disposed = false;
};

// The authored dataset of a kind: shared by the action read from an asset and all its clones.
template <class T> class DatasetPtr {
public:
    // The one default dataset: a clone takes its source's at once, so a dataset of its own would
    // be made and dropped at every clone.
    DatasetPtr() : m_data(Default()) {}
    explicit DatasetPtr(std::shared_ptr<const T> data) : m_data(std::move(data)) {}

    const T& operator*() const { return *m_data; }
    const T* operator->() const { return m_data.get(); }
    const T* get() const { return m_data.get(); }
    const std::shared_ptr<const T>& Shared() const { return m_data; }

private:
    static const std::shared_ptr<const T>& Default()
    {
        // Never freed: actions held by statics may still drop theirs at exit.
        static const auto* data = new std::shared_ptr<const T>(std::make_shared<const T>());
        return *data;
    }

    std::shared_ptr<const T> m_data;
};

// The base of the eight kinds: the kind's class, its dataset class and its type. In an asset:
// {"ActionType": "<type>", "CompleteType": "...", "Order": 0, "Dataset": {...}}.
template <class TSelf, class TDataset, ESkillActionType kType> class SkillActionOf : public SkillAction {
public:
    using DatasetType = TDataset;

    SkillActionOf() : SkillAction(kType) {}

    DatasetPtr<TDataset> Dataset;
    const TDataset& Data() const { return *Dataset; }

    ENGINE_JSON_FIELDS(CompleteType, Order, Dataset)

protected:
    std::shared_ptr<SkillAction> OnClone() const override
    {
        auto clone = engine::MakePooledShared<TSelf>();
        clone->Dataset = Dataset;
        return clone;
    }
    std::shared_ptr<TSelf> SelfAs() { return std::static_pointer_cast<TSelf>(Self()); }
};

} // namespace korvane

namespace engine::codec {

// A dataset reads as a fresh copy of the one it replaces (so missing members keep their values)
// and writes as the record itself.
template <class T> struct JsonCodec<korvane::DatasetPtr<T>> {
    static void Write(Json& out, const korvane::DatasetPtr<T>& value) { JsonCodec<T>::Write(out, *value); }
    static bool Read(const Json& in, korvane::DatasetPtr<T>& value, JsonReadError& error)
    {
        auto fresh = std::make_shared<T>(*value);
        if (!JsonCodec<T>::Read(in, *fresh, error))
            return false;
        value = korvane::DatasetPtr<T>(std::move(fresh));
        return true;
    }
};

} // namespace engine::codec
