/*
 * Tests how a controller takes over a body and what then flows between them. Possession binds the
 * controller to the body's slots, so damage and heals given to the body reach the controller's
 * hooks and change the hit points in its class record. Deaths leave through the global event
 * handler, where the fixture collects them. The fixture initializes the controller but does not
 * possess the body; a test that needs the binding calls Possess itself.
 */
#include "game/battle/actors/control/actor_controller.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/battle/actors/actor_collection.h"
#include "game/core/events/game_event_handler.h"
#include "tests/game/battle/actors/control/test_controller.h"
#include "tests/support/battle/battle_fixture.h"

namespace korvane {
namespace {

using testing::MakeActor;
using testing::TestActor;
using testing::TestClass;
using testing::TestController;

class ActorControllerTest : public testing::BattleFixture {
protected:
    void SetUp() override
    {
        BattleFixture::SetUp();
        // The controller receives a plain pointer to this record, so the fixture owns the record
        // and keeps it for the whole test.
        record = std::make_unique<TestClass>("unit_key", 100.0);
        controller = engine::GameObject::Create("Controller")->AddComponent<TestController>();
        controller->Initialize(record.get());
        body = MakeActor("Body", {});
        GameEventHandler::RegisterListener(EGameEvent::ACTOR_DEATH,
                                           GameEventCallback(GameEventCallback::Function([this](GameEventParam& param) {
                                               // The event is copied, so the entry can still be
                                               // read after the raising call has returned. The
                                               // reference cast throws if another event type
                                               // arrives.
                                               deaths.push_back(dynamic_cast<EventActorDeath&>(param));
                                           })));
    }
    // Builds a hit that is not critical; without a second argument it has no instigator.
    static SDamageInfo Hit(std::int64_t dam, IDamageInstigator* by = nullptr)
    {
        SDamageInfo info;
        info.Initialize(by, {}, {});
        info.SetDamage(dam, false);
        return info;
    }

    std::unique_ptr<TestClass> record;
    TestController* controller = nullptr;
    TestActor* body = nullptr;
    std::vector<EventActorDeath> deaths;
};

TEST_F(ActorControllerTest, PossessionBindsTheBodyAndRaisesThePossessedEvent)
{
    controller->SetTeam(ETeam::TEAM_PLAYER);
    body->SetTeam(ETeam::TEAM_ALIEN);
    controller->Possess(body);
    // The whole chain runs inside Possess, with no frame stepped: the hook comes first, then the
    // first state is entered, still at frame 0.
    EXPECT_EQ(controller->log, (std::vector<std::string>{"initialize", "possess Body", "enter first@0"}));
    EXPECT_EQ(body->ActionPerformer(), controller);
    EXPECT_EQ(body->Team(), ETeam::TEAM_PLAYER);
    EXPECT_TRUE(ActorCollection::instance()->GetActors(EActorTag::AT_CHARACTER).has_value());
    EXPECT_EQ(controller->Behaviour(), body);

    body->TakeDamage(Hit(30));
    body->TakeHeal({10, nullptr, nullptr, false});
    // 100 - 30 + 10 = 80, which is also the life rate of 0.8 below.
    EXPECT_EQ(controller->RuntimeData()->Hp, 80.0);
    // The 5 is the controller's bump value, so the body's bump slot is bound to the controller
    // too.
    EXPECT_EQ(body->GetBumpDamage(body, {}), 5);
    EXPECT_FLOAT_EQ(controller->LifeRate(), 0.8f);
}

TEST_F(ActorControllerTest, OnUpdateRunsBeforeTheMachineStepOfTheSameFrame)
{
    controller->Possess(body);
    // Leaving and entering fall in different frames: the first state exits in frame 2 and the
    // second is entered in frame 3, so fewer than three steps would not show the whole change.
    runner->Step(3);
    // OnUpdate of frame 2 set the flag; the machine left the first state in that same frame.
    EXPECT_EQ(
        controller->log,
        (std::vector<std::string>{"initialize", "possess Body", "enter first@0", "exit first@2", "enter second@3"}));
}

TEST_F(ActorControllerTest, EveryHitThatFindsTheUnitDeadRaisesTheDeathEventButContactDoesNot)
{
    controller->Possess(body);
    TestActor* instigator = MakeActor("Shooter", {}, ETeam::TEAM_PLAYER);
    // Leaves 60 of 100 hit points, so the unit is alive and no event is due.
    body->TakeDamage(Hit(40, instigator));
    EXPECT_TRUE(deaths.empty());
    // Contact damage takes the remaining 60, so the unit is dead, yet this path raises no event.
    body->TakeBumpDamage(Hit(60));
    EXPECT_TRUE(controller->IsDeath());
    EXPECT_TRUE(deaths.empty());
    // The event is raised per hit and not once per death: two hits on the dead unit give two
    // events, so a listener must cope with repeats.
    body->TakeDamage(Hit(1, instigator));
    body->TakeDamage(Hit(1, instigator));
    ASSERT_EQ(deaths.size(), 2u);
    EXPECT_EQ(deaths[0].Key, "unit_key");
    EXPECT_EQ(deaths[0].instigator, static_cast<IDamageInstigator*>(instigator));
    EXPECT_EQ(deaths[0].victim, static_cast<IDamageTakable*>(body));
    EXPECT_TRUE(controller->CheckActorDeath());
}

TEST_F(ActorControllerTest, ASecondBodyRebindsTheStatesAndKeepsTheCurrentState)
{
    controller->Possess(body);
    runner->Step(3);
    ASSERT_TRUE(controller->FsmModule()->IsCurrentState<testing::SecondState>());
    TestActor* next = MakeActor("Next", {});
    controller->UnPossess(body);
    controller->Possess(next);
    EXPECT_TRUE(controller->FsmModule()->IsCurrentState<testing::SecondState>());
    // The first state is not the current one, so this shows that rebinding also reaches states the
    // machine has left.
    EXPECT_EQ(controller->FsmModule()->GetState<testing::FirstState>()->Body(), next);
    EXPECT_EQ(controller->FsmModule()->CurState()->Body(), next);
    EXPECT_EQ(controller->OwnActor(), next);

    // The released body drops its records.
    body->TakeDamage(Hit(30));
    EXPECT_EQ(controller->RuntimeData()->Hp, 100.0);
    EXPECT_EQ(body->ActionPerformer(), nullptr);
    // With the controller's handler gone the body falls back to its default of 0 instead of 5.
    EXPECT_EQ(body->GetBumpDamage(body, {}), 0);
}

TEST_F(ActorControllerTest, ASecondStateOfOneTypeIsRefused)
{
    controller->Possess(body);
    engine::ScopedLogCapture logs;
    // States are told apart by their type and not by name: possession already added a FirstState,
    // so this one is refused with null and a log message.
    EXPECT_EQ(controller->FsmModule()->AddState(std::make_unique<testing::FirstState>(body, "again", controller->log)),
              nullptr);
    EXPECT_TRUE(logs.Contains("second state"));
}

TEST_F(ActorControllerTest, ADestroyedControllerLeavesItsBody)
{
    controller->Possess(body);
    // The body outlives its controller, so the binding must be gone before the next hit; otherwise
    // that hit would call into a destroyed controller.
    engine::Object::Destroy(controller->GetGameObject());
    body->TakeDamage(Hit(30));
    EXPECT_EQ(body->ActionPerformer(), nullptr);
    EXPECT_TRUE(body->IsValidTarget());
}

// Each update fetches ahead along the order the units were updated in the frame before; units
// that go in between (controller or body, before or after their turn) are passed over, and every
// unit left keeps being updated once a frame.
TEST_F(ActorControllerTest, UnitsThatGoBetweenFramesLeaveTheOthersUpdatingOncePerFrame)
{
    std::vector<std::unique_ptr<TestClass>> records;
    std::vector<TestController*> crowd;
    std::vector<TestActor*> bodies;
    for (int i = 0; i < 8; ++i) {
        // Each record is allocated on its own, so the pointers held by the controllers stay valid
        // when the vector grows.
        records.push_back(std::make_unique<TestClass>("unit_" + std::to_string(i), 10.0));
        auto* unit = engine::GameObject::Create("Unit")->AddComponent<TestController>();
        unit->Initialize(records.back().get());
        bodies.push_back(MakeActor("Crowd", {static_cast<float>(i), 0.0f, 0.0f}));
        unit->Possess(bodies.back());
        crowd.push_back(unit);
    }
    runner->Step(2);
    // Units 2 and 3 are neighbours, so an update that looks ahead has to pass over two gaps in a
    // row. Later the last unit loses its controller and the first one its body.
    engine::Object::Destroy(crowd[2]->GetGameObject());
    engine::Object::Destroy(crowd[3]->GetGameObject());
    engine::Object::Destroy(bodies[5]->GetGameObject());
    runner->Step(1);
    engine::Object::Destroy(crowd[7]->GetGameObject());
    engine::Object::Destroy(bodies[0]->GetGameObject());
    runner->Step(2);
    // 2 + 1 + 2 steps make 5 updates. Units 0 and 5 lost only their bodies, so their controllers
    // still count; 2, 3 and 7 are left out because their controllers were destroyed.
    for (int i : {0, 1, 4, 5, 6})
        EXPECT_EQ(crowd[static_cast<std::size_t>(i)]->updates, 5) << "unit " << i;
}

TEST_F(ActorControllerTest, ConditionsAreBuiltForTheKindWithTheirDatasetWhenItMatches)
{
    ConditionDatasetLifeRate lifeRate;
    ConditionDatasetCasterDeath casterDeath;
    ConditionDatasetSpecificDeath awaitedDeath;
    struct Case {
        ETypeConditionExecutive type;
        const ConditionDataset* dataset;
        bool built;
    };
    // The kind alone decides whether a condition is built. In the third case the dataset belongs
    // to another kind and the condition is built all the same; NONE and the value 9 give null.
    const Case cases[] = {
        {ETypeConditionExecutive::CASTER_DEATH, &casterDeath, true},
        {ETypeConditionExecutive::LIFE_RATE, &lifeRate, true},
        {ETypeConditionExecutive::LIFE_RATE, &casterDeath, true},
        {ETypeConditionExecutive::SPECIFIC_DEATH, &awaitedDeath, true},
        {ETypeConditionExecutive::NONE, &casterDeath, false},
        {static_cast<ETypeConditionExecutive>(9), nullptr, false},
    };
    for (const Case& c : cases) {
        auto condition = controller->ConstructSkillCondition(c.type, c.dataset);
        ASSERT_EQ(condition != nullptr, c.built);
        if (condition) {
            EXPECT_EQ(condition->ConditionType(), c.type);
        }
    }
    auto wrong = controller->ConstructSkillCondition(ETypeConditionExecutive::LIFE_RATE, &casterDeath);
    // A dataset of the wrong kind is dropped rather than reinterpreted, so code that reads Dataset
    // must expect null.
    EXPECT_EQ(static_cast<ConditionExecutiveLifeRate*>(wrong.get())->Dataset, nullptr);
    auto caster = controller->ConstructSkillCondition(ETypeConditionExecutive::CASTER_DEATH, &casterDeath);
    // The condition was built before the controller had a body; its answer follows what happens
    // afterwards and turns true once the hit of 100 uses up all hit points.
    controller->Possess(body);
    EXPECT_FALSE(caster->Satisfied());
    body->TakeDamage(Hit(100));
    EXPECT_TRUE(caster->Satisfied());
}

} // namespace
} // namespace korvane
