// A small controller over the test actor: two states, a transition that reads what OnUpdate did,
// hit points from its class record, and a log of its hooks as "hook@frame".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/time.h"
#include "game/battle/actors/control/actor_controller.h"
#include "tests/support/battle/test_actors.h"

namespace korvane::testing {

class TestClass : public ActorClass {
public:
    TestClass(std::string key, double hp)
    {
        SetKey(std::move(key));
        auto data = std::make_unique<ActorRunTimeData>();
        // Both values are set, so a new unit starts at full life; a rate of hit points to maximum
        // begins at 1.
        data->Hp = data->MaxHp = hp;
        SetRunTimeData(std::move(data));
    }
};

class LoggingState : public ActorState<TestActor> {
public:
    LoggingState(TestActor* body, std::string name, std::vector<std::string>& log) :
          ActorState(body),
          m_name(std::move(name)),
          m_log(log)
    {}
    void OnStateEnter(State*, ITransition*) override { Log("enter"); }
    void OnStateExit(State*, ITransition*) override { Log("exit"); }

private:
    void Log(const char* what)
    {
        // Gives entries such as "enter first@0"; tests compare these strings exactly, so a change
        // of format breaks them.
        m_log.push_back(std::string(what) + " " + m_name + "@" + std::to_string(engine::Time::FrameCount()));
    }
    std::string m_name;
    // A reference to the caller's vector, which must exist for as long as the state may log.
    std::vector<std::string>& m_log;
};
// Two empty types rather than one type with two names, because the machine finds states by type
// and refuses a second one of the same type.
class FirstState : public LoggingState {
public:
    using LoggingState::LoggingState;
};
class SecondState : public LoggingState {
public:
    using LoggingState::LoggingState;
};

class TestController : public ActorController<TestActor, TestClass> {
public:
    std::vector<std::string> log;
    bool leaveFirst = false; // set by OnUpdate on its frame
    int leaveOnFrame = 2;
    std::int64_t bump = 5;
    int updates = 0;

protected:
    // The first state is the one entered on possession. The transition captures this and reads
    // leaveFirst whenever it is checked, so a flag set later in OnUpdate takes effect.
    void InitializeActorState(TestActor* body, ActorFsmModule<TestActor>& module) override
    {
        auto* first = module.AddState(std::make_unique<FirstState>(body, "first", log));
        auto* second = module.AddState(std::make_unique<SecondState>(body, "second", log));
        SetTransition(first, second, [this] { return leaveFirst; });
    }
    void OnInitialize(TestClass&) override { log.push_back("initialize"); }
    void OnPossess(TestActor* body) override { log.push_back("possess " + body->Name()); }
    void OnUpdate(float) override
    {
        ++updates;
        // The flag is set on one exact frame and never reset here, so the transition stays open
        // afterwards. A controller that is not updated on that frame keeps its first state.
        if (engine::Time::FrameCount() == leaveOnFrame)
            leaveFirst = true;
    }
    // Nothing is clamped here: another hit of 1 at 0 hit points leaves -1, and a heal below can
    // likewise go past the maximum.
    void OnTakeDamage(SDamageInfo info) override { RuntimeData()->Hp -= static_cast<double>(info.Dam); }
    void OnTakeControlCoolTime(SControlCoolTimeInfo) override { log.push_back("cool time"); }
    void OnTakeHeal(SHealInfo info) override { RuntimeData()->Hp += static_cast<double>(info.Amount); }
    std::int64_t OnGetBumpDamage(Actor*, engine::Vector3) override { return bump; }
};

} // namespace korvane::testing
