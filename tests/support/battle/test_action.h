// A test-only action kind and helpers that build modifiers from it. The kind records each time it
// acts and each time its own routine ends (with the game time and the acting unit), waits the
// dataset's Seconds before its routine ends, and reports completion by the base's rule
// (PERFORM_FINISH) or when a test calls Report().
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/routine/waits.h"
#include "engine/runtime/time.h"
#include "game/battle/actors/actor.h"
#include "game/skills/skill_action.h"
#include "game/skills/skill_modifier.h"

namespace korvane::testing {

struct TestActionLog {
    struct Entry {
        std::string what; // "act" or "end"
        double time = 0.0;
        std::string unit; // the acting owner's object name
        bool hadTarget = false;
    };
    std::vector<Entry> entries;

    int Count(const std::string& what) const
    {
        int n = 0;
        for (const Entry& e : entries)
            n += e.what == what ? 1 : 0;
        return n;
    }
    std::vector<double> Times(const std::string& what) const
    {
        std::vector<double> times;
        for (const Entry& e : entries)
            if (e.what == what)
                times.push_back(e.time);
        return times;
    }
};

class TestActionDataset : public SkillActionDataset {
public:
    float Seconds = 0.0f; // the kind's routine waits this long before it ends
    std::shared_ptr<TestActionLog> Log = std::make_shared<TestActionLog>();
    bool WithIndicator = false; // the casting shows a LINE indicator parameter
};

class TestAction final : public SkillActionOf<TestAction, TestActionDataset, ESkillActionType::NONE> {
public:
    float CastingDur() const override { return Data().CastingDuration; }
    std::optional<CastingIndicatorParam> GetIndicatorParam() const override
    {
        if (!Data().WithIndicator)
            return std::nullopt;
        return CastingIndicatorParam(ERegionType::LINE, &Data());
    }
    void Report() { ReportComplete(); }

protected:
    bool IsCoolTimeTrigger() const override { return Data().MasterAction; }
    engine::Routine OnPerformAction(SkillActionEvent event, engine::Behaviour*) override
    {
        return Run(SelfAs(), std::move(event));
    }

private:
    static engine::Routine Run(std::shared_ptr<TestAction> self, SkillActionEvent event)
    {
        const std::shared_ptr<TestActionLog> log = self->Data().Log;
        Actor* owner = self->OwnActor();
        log->entries.push_back(
            {"act", engine::Time::GetTime(), owner ? owner->Name() : std::string(), event.HasTarget});
        if (self->Data().Seconds > 0.0f)
            co_await engine::WaitForSeconds(self->Data().Seconds);
        log->entries.push_back({"end", engine::Time::GetTime(), {}, false});
    }
};

// A test action whose dataset is set by `configure`; its log is dataset.Log.
template <class F> std::shared_ptr<TestAction> MakeTestAction(F&& configure)
{
    auto dataset = std::make_shared<TestActionDataset>();
    configure(*dataset);
    auto action = std::make_shared<TestAction>();
    action->Dataset = DatasetPtr<TestActionDataset>(std::move(dataset));
    return action;
}

inline std::shared_ptr<TestAction> MakeTestAction(bool master = true, float seconds = 0.0f,
                                                  EActionFinishType complete = EActionFinishType::PERFORM_FINISH)
{
    auto action = MakeTestAction([&](TestActionDataset& d) {
        d.MasterAction = master;
        d.Seconds = seconds;
    });
    action->CompleteType = complete;
    return action;
}

inline SkillActionEventHandler MakeHandler(EGameEvent event, SkillActionList actions)
{
    SkillActionEventHandler handler;
    handler.TargetEvent = event;
    handler.Actions = std::move(actions);
    return handler;
}

inline std::shared_ptr<SkillModifierAsset> MakeModifierAsset(engine::PooledVector<SkillActionEventHandler> handlers)
{
    auto asset = std::make_shared<SkillModifierAsset>();
    asset->Key = "test_modifier";
    asset->Context.EventHandledAction = std::move(handlers);
    return asset;
}

} // namespace korvane::testing
