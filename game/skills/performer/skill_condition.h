// Execution conditions of skills: small questions about the battle, made for one unit by that
// unit's controller from an authored dataset. Some ask the unit through a delegate, one listens
// to the event bus for a unit's death.
#pragma once

#include <memory>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"
#include "game/core/events/game_event_param.h"
#include "game/core/math/compare_util.h"

namespace korvane {

ENGINE_ENUM(ETypeConditionExecutive, NONE = 0, CASTER_DEATH = 1, LIFE_RATE = 2, SPECIFIC_DEATH = 3);
ENGINE_ENUM_NAMES(EComparison, EQUAL, OVER, UNDER);

// --- authored datasets ---
// Skill assets name a dataset's class in its member "Type" ("ConditionDatasetLifeRate", ...).
class ConditionDataset {
public:
    virtual ~ConditionDataset() = default;
    static const engine::codec::JsonFamily<ConditionDataset>& JsonTypes();
    ENGINE_JSON_FIELDS()
};
class ConditionDatasetCasterDeath : public ConditionDataset {
public:
    ENGINE_JSON_FIELDS()
};
class ConditionDatasetLifeRate : public ConditionDataset {
public:
    float ThresholdRate = 0.3f;
    EComparison Comparison = EComparison::EQUAL;
    ENGINE_JSON_FIELDS(ThresholdRate, Comparison)
};
class ConditionDatasetSpecificDeath : public ConditionDataset {
public:
    std::string TargetKey; // the actor-class key of the unit whose death is awaited
    ENGINE_JSON_FIELDS(TargetKey)
};

// --- what the unit answers (its controller implements these) ---
class IConditionExecutiveDelegate {
public:
    virtual ~IConditionExecutiveDelegate() = default;
};
class IConditionActorDeathDelegate : public virtual IConditionExecutiveDelegate {
public:
    virtual bool CheckActorDeath() = 0;
};
class IConditionLifeRateDelegate : public virtual IConditionExecutiveDelegate {
public:
    // Hit points divided by the maximum.
    virtual float LifeRate() = 0;
};

// --- conditions ---
class Condition {
public:
    virtual ~Condition() = default;
    virtual ETypeConditionExecutive ConditionType() const = 0;
    virtual bool Satisfied() = 0;
    // The condition needs a dataset to answer and was made without one (never satisfied then).
    virtual bool MissingDataset() const { return false; }
};

template <class TData> class ConditionExecutive : public Condition {
public:
    explicit ConditionExecutive(const TData* dataset) : Dataset(dataset) {}
    // Borrowed from the skill asset, which outlives the condition; none for a dataset of another class.
    const TData* Dataset;
};

template <class TDel, class TData> class ConditionExecutiveDelegated : public ConditionExecutive<TData> {
public:
    ConditionExecutiveDelegated(TDel* delegate, const TData* dataset) :
          ConditionExecutive<TData>(dataset),
          Delegate(delegate)
    {}
    TDel* Delegate;
};

class ConditionExecutiveCasterDeath final
      : public ConditionExecutiveDelegated<IConditionActorDeathDelegate, ConditionDatasetCasterDeath> {
public:
    using ConditionExecutiveDelegated::ConditionExecutiveDelegated;
    ETypeConditionExecutive ConditionType() const override { return ETypeConditionExecutive::CASTER_DEATH; }
    bool Satisfied() override { return Delegate && Delegate->CheckActorDeath(); }
};

class ConditionExecutiveLifeRate final
      : public ConditionExecutiveDelegated<IConditionLifeRateDelegate, ConditionDatasetLifeRate> {
public:
    using ConditionExecutiveDelegated::ConditionExecutiveDelegated;
    ETypeConditionExecutive ConditionType() const override { return ETypeConditionExecutive::LIFE_RATE; }
    // Without its dataset the condition cannot answer and is never satisfied.
    bool Satisfied() override
    {
        return Delegate && Dataset &&
            CompareUtil::Compare(Dataset->Comparison, Delegate->LifeRate(), Dataset->ThresholdRate);
    }
    bool MissingDataset() const override { return Dataset == nullptr; }
};

// Latches once an ACTOR_DEATH arrives whose key is the dataset's TargetKey. It listens from its
// construction for as long as it exists (a released skill's condition keeps listening) and leaves
// the bus when it goes; without its dataset it is never satisfied.
class ConditionExecutiveSpecificDeath final : public ConditionExecutive<ConditionDatasetSpecificDeath> {
public:
    explicit ConditionExecutiveSpecificDeath(const ConditionDatasetSpecificDeath* dataset);
    ~ConditionExecutiveSpecificDeath() override;
    ConditionExecutiveSpecificDeath(const ConditionExecutiveSpecificDeath&) = delete;
    ConditionExecutiveSpecificDeath& operator=(const ConditionExecutiveSpecificDeath&) = delete;

    ETypeConditionExecutive ConditionType() const override { return ETypeConditionExecutive::SPECIFIC_DEATH; }
    bool Satisfied() override { return m_latched; }
    bool MissingDataset() const override { return Dataset == nullptr; }

private:
    // What the bus calls: it reads empty once the condition is gone, also inside a raise that
    // began before.
    struct Relay {
        ConditionExecutiveSpecificDeath* condition = nullptr;
    };

    void OnActorDeath(GameEventParam& param);
    bool m_latched = false;
    std::shared_ptr<Relay> m_relay;
};

} // namespace korvane
