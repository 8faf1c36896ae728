/*
 * Checks which collider pairs the physics step reports, to whom and in what order. A test builds
 * objects, steps a headless runner and compares the lines its Recorder components wrote with the
 * expected ones. As the lines are compared in sequence, the order of callbacks is part of what is
 * checked, not just their presence. Take empties the log, so an expectation covers the steps since
 * the last one. The later tests ask colliders directly for their closest point and bounds. Physics
 * settings are static, so they are reset around the tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/layer_mask.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_receiver2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/physics/shape2d.h"
#include "engine/runtime/headless_runner.h"

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes "<own object> <event> <other object>" for every callback it gets.
class Recorder : public Behaviour, public IContactReceiver2D {
public:
    // The log is not owned and must outlive the steps that report to this component.
    explicit Recorder(Log* log) : m_log(log) {}
    // Runs after the line is written, so a hook that destroys objects or throws still leaves its
    // own callback in the log.
    std::function<void(Collider2D*)> onTriggerEnter;
    // Taken on enter alone; stay and exit leave it as it was.
    Collision2D lastCollision;
    // 0 means no group. A change made after a step is not noticed until
    // Physics2D::ContactGroupsChanged is called.
    std::uint32_t group = 0;

    std::uint32_t ContactGroup() const override { return group; }

    void OnTriggerEnter2D(Collider2D* other) override
    {
        Write("trigger-enter", other);
        if (onTriggerEnter)
            onTriggerEnter(other);
    }
    void OnTriggerStay2D(Collider2D* other) override { Write("trigger-stay", other); }
    void OnTriggerExit2D(Collider2D* other) override { Write("trigger-exit", other); }
    void OnCollisionEnter2D(const Collision2D& c) override
    {
        lastCollision = c;
        Write("collision-enter", c.collider);
    }
    void OnCollisionStay2D(const Collision2D& c) override { Write("collision-stay", c.collider); }
    void OnCollisionExit2D(const Collision2D& c) override { Write("collision-exit", c.collider); }

private:
    void Write(const char* what, Collider2D* other)
    {
        // Both names are read during the callback, so the line stays valid after either object is
        // gone.
        std::string line = Name();
        line.append(" ").append(what).append(" ").append(other->Name());
        m_log->push_back(std::move(line));
    }
    Log* m_log;
};

// Holds one scene and its log. Tests that run a table of cases call TearDown and SetUp themselves
// to begin each case with an empty scene; neither clears the log.
class ContactTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Assigning over a live runner would build the new one before the old one is destroyed, so
        // TearDown has to come first when a scene is restarted.
        runner = std::make_unique<HeadlessRunner>();
        Physics2D::ResetSettings();
    }
    void TearDown() override
    {
        runner.reset();
        // Layer settings outlive the runner, and a test that ignores layers would otherwise change
        // the ones after it.
        Physics2D::ResetSettings();
    }

    // Creates an object with one collider of type C, by default with a Recorder. With body set it
    // gets a kinematic body, which moves by its transform alone; without one it can only meet
    // colliders that have a body.
    template <class C> C* Make(const std::string& name, Vector2 at, bool body, bool trigger, bool record = true)
    {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(at);
        if (body)
            go->AddComponent<Rigidbody2D>()->SetBodyType(ERigidbodyType2D::KINEMATIC);
        C* collider = go->AddComponent<C>();
        collider->SetIsTrigger(trigger);
        // The Recorder comes from the flag, so an object made without it takes part in contacts
        // but writes no lines.
        if (record)
            go->AddComponent<Recorder>(&log);
        return collider;
    }

    Log Take()
    {
        // The swap hands out the lines and leaves the log empty in one go.
        Log out;
        out.swap(log);
        return out;
    }

    // TearDown frees the scene while the log still exists. By member order alone the log would be
    // destroyed first.
    std::unique_ptr<HeadlessRunner> runner;
    Log log;
};

TEST_F(ContactTest, MovingCircleThroughBoxReportsEnterStayExitOnBothSides)
{
    // The box reaches from -0.5 to 0.5. The circle's right edge starts at -1.5 and is at -0.4
    // after the first move, inside the box.
    auto* circle = Make<CircleCollider2D>("circle", {-2.0f, 0.0f}, true, true);
    circle->SetRadius(0.5f);
    Make<BoxCollider2D>("box", {0.0f, 0.0f}, false, false);

    runner->Step();
    EXPECT_TRUE(Take().empty());
    circle->GetTransform()->SetPosition(Vector3(-0.9f, 0.0f, 0.0f));
    runner->Step();
    // The circle was created first, so its side is told first. One trigger in the pair is enough
    // to make these trigger events.
    EXPECT_EQ(Take(), (Log{"circle trigger-enter box", "box trigger-enter circle"}));
    circle->GetTransform()->SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    runner->Step();
    EXPECT_EQ(Take(), (Log{"circle trigger-stay box", "box trigger-stay circle"}));
    // The circle's left edge is now at 0.6, past the box.
    circle->GetTransform()->SetPosition(Vector3(1.1f, 0.0f, 0.0f));
    runner->Step();
    EXPECT_EQ(Take(), (Log{"circle trigger-exit box", "box trigger-exit circle"}));
    // Exit is reported once; a pair that stays apart is silent.
    runner->Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, NonTriggerPairsReportCollisionsWithBothSidesOfTheContact)
{
    auto* a = Make<CircleCollider2D>("a", {0.0f, 0.0f}, true, false);
    auto* b = Make<CapsuleCollider2D>("b", {0.7f, 0.0f}, true, false);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a collision-enter b", "b collision-enter a"}));
    // In a's view collider, rigidbody and gameObject are those of the other side, and
    // otherCollider is a's own.
    const Collision2D& seenByA = a->GetComponent<Recorder>()->lastCollision;
    EXPECT_EQ(seenByA.collider, b);
    EXPECT_EQ(seenByA.otherCollider, a);
    EXPECT_EQ(seenByA.rigidbody, b->AttachedRigidbody());
    EXPECT_EQ(seenByA.gameObject, b->GetGameObject());
    EXPECT_EQ(seenByA.point, Vector2(0.45f, 0.0f)); // b's capsule (radius 0.25) nearest a's centre
    // Changing the flag makes it another kind of contact: the collision ends and the trigger
    // contact begins within one step, exits first.
    b->SetIsTrigger(true);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a collision-exit b", "b collision-exit a", "a trigger-enter b", "b trigger-enter a"}));
}

TEST_F(ContactTest, PairsNeedABodyOnOneSideAndNeverJoinCollidersOfTheSameBody)
{
    // These two overlap, but neither has a body.
    Make<CircleCollider2D>("s1", {0.0f, 0.0f}, false, true);
    Make<CircleCollider2D>("s2", {0.2f, 0.0f}, false, true);
    GameObject* parent = GameObject::Create("parent");
    // One body for both children, which have none of their own and lie on top of each other.
    parent->AddComponent<Rigidbody2D>();
    for (const char* name : {"c1", "c2"}) {
        GameObject* child = GameObject::Create(name, parent->GetTransform());
        child->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
        // Far from s1 and s2, so the body here does not pair with them.
        child->GetTransform()->SetPosition(Vector3(5.0f, 0.0f, 0.0f));
        child->AddComponent<Recorder>(&log);
    }
    runner->Step();
    EXPECT_TRUE(Take().empty());
}

TEST_F(ContactTest, LayerMatrixByNameKeepsIgnoredLayersApart)
{
    auto* dice = Make<CircleCollider2D>("dice", {0.0f, 0.0f}, true, true);
    auto* shot = Make<BoxCollider2D>("shot", {0.1f, 0.0f}, true, true);
    dice->GetGameObject()->SetLayer(LayerMask::NameToLayer("Dice"));
    shot->GetGameObject()->SetLayer(LayerMask::NameToLayer("Projectile"));
    Physics2D::IgnoreLayerCollision("Dice", "Projectile");
    // The two names are layers 1 and 2, and the order of the arguments does not matter.
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(2, 1));
    // The mask of a layer has a bit for each layer it still meets; bit 2 is now cleared for layer
    // 1.
    EXPECT_EQ(Physics2D::GetLayerCollisionMask(1) & (1u << 2), 0u);
    runner->Step();
    EXPECT_TRUE(Take().empty());
    // Passing false lets the layers meet again, so the contact begins at the next step.
    Physics2D::IgnoreLayerCollision("Projectile", "Dice", false);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"dice trigger-enter shot", "shot trigger-enter dice"}));
    // Ignoring the layers during a contact ends it with an exit on both sides.
    Physics2D::IgnoreLayerCollision(1, 2);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"dice trigger-exit shot", "shot trigger-exit dice"}));
}

TEST_F(ContactTest, DisabledReceiversAndTheBodysObjectAreToldToo)
{
    GameObject* unit = GameObject::Create("unit");
    unit->AddComponent<Rigidbody2D>();
    // A disabled receiver is still told.
    unit->AddComponent<Recorder>(&log)->SetEnabled(false);
    // The part has the collider and its parent the body, so receivers on both objects hear of the
    // contact.
    GameObject* part = GameObject::Create("part", unit->GetTransform());
    part->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    part->AddComponent<Recorder>(&log);
    // No Recorder here, so the wall's side writes nothing.
    Make<CircleCollider2D>("wall", {0.5f, 0.0f}, false, false, false);
    runner->Step();
    // The collider's own object is told before the object of its body.
    EXPECT_EQ(Take(), (Log{"part trigger-enter wall", "unit trigger-enter wall"}));
}

// The receivers of an object are kept per collider: one added or destroyed between steps must be
// told, or no longer told, from the next step on, on the collider's object and on its body's.
TEST_F(ContactTest, ReceiversAddedOrDestroyedBetweenStepsAreToldFromTheNextStep)
{
    GameObject* unit = GameObject::Create("unit");
    unit->AddComponent<Rigidbody2D>();
    GameObject* part = GameObject::Create("part", unit->GetTransform());
    part->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    Make<CircleCollider2D>("wall", {0.5f, 0.0f}, false, false, false);
    runner->Step();
    // The contact has begun, with nobody there to be told.
    EXPECT_EQ(Take(), Log{});
    Recorder* own = part->AddComponent<Recorder>(&log);
    runner->Step();
    // The new receiver hears a stay and not an enter, as the contact was already running.
    EXPECT_EQ(Take(), (Log{"part trigger-stay wall"}));
    unit->AddComponent<Recorder>(&log);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"part trigger-stay wall", "unit trigger-stay wall"}));
    Object::Destroy(own);
    runner->Step();
    // The part's receiver is gone; the one on the body's object goes on by itself.
    EXPECT_EQ(Take(), (Log{"unit trigger-stay wall"}));
}

TEST_F(ContactTest, DisablingAColliderOrItsBodyEndsItsContactsWithExit)
{
    auto* a = Make<CircleCollider2D>("a", {0.0f, 0.0f}, true, true);
    Make<CircleCollider2D>("b", {0.5f, 0.0f}, false, false);
    runner->Step();
    // Drops the enter lines, which other tests check.
    Take();
    a->SetEnabled(false);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-exit b", "b trigger-exit a"}));
    // After the exit the contact begins anew with an enter, not a stay.
    a->SetEnabled(true);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-enter b", "b trigger-enter a"}));
    // Taking the body out of the simulation ends the contact although the collider itself stays
    // enabled.
    a->AttachedRigidbody()->SetSimulated(false);
    a->AttachedRigidbody()->Sleep();
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-exit b", "b trigger-exit a"}));
    EXPECT_TRUE(a->AttachedRigidbody()->IsSleeping());
}

// What the step keeps of a collider between steps follows every change made to it, its object,
// its body or its place in the hierarchy: each change ends the contact at the next step and its
// undoing begins it again.
TEST_F(ContactTest, ChangesBetweenStepsReachTheNextStep)
{
    // One way to end the contact of a and b, and the way to restore it. The logs are what the step
    // after each must write; both callbacks get both colliders, whichever they touch.
    struct Case {
        const char* what;
        std::function<void(CircleCollider2D*a, CircleCollider2D*b)> change, undo;
        Log afterChange, afterUndo;
    };
    // a is created first, so its line comes first in both.
    const Log exits{"a trigger-exit b", "b trigger-exit a"}, enters{"a trigger-enter b", "b trigger-enter a"};
    const Case cases[] = {
        {"radius", [](auto* a, auto*) { a->SetRadius(0.3f); }, [](auto* a, auto*) { a->SetRadius(0.5f); }, exits,
         enters},
        {"offset",
         [](auto* a, auto*) {
             // Puts the centres 1.9 apart, well beyond the 1.0 the radii reach together.
             a->SetOffset({-1.0f, 0.0f});
         },
         [](auto* a, auto*) { a->SetOffset({}); }, exits, enters},
        {"trigger flag", [](auto* a, auto*) { a->SetIsTrigger(false); }, [](auto* a, auto*) { a->SetIsTrigger(true); },
         Log{"a trigger-exit b", "b trigger-exit a", "a collision-enter b", "b collision-enter a"},
         Log{"a collision-exit b", "b collision-exit a", "a trigger-enter b", "b trigger-enter a"}},
        {"collider disabled", [](auto* a, auto*) { a->SetEnabled(false); }, [](auto* a, auto*) { a->SetEnabled(true); },
         exits, enters},
        {"object deactivated", [](auto* a, auto*) { a->GetGameObject()->SetActive(false); },
         [](auto* a, auto*) { a->GetGameObject()->SetActive(true); }, exits, enters},
        {"parent deactivated",
         [](auto* a, auto*) {
             // Deactivating the parent must reach a collider further down, whose own object is
             // still active.
             GameObject* parent = GameObject::Create("parent");
             a->GetTransform()->SetParent(parent->GetTransform());
             parent->SetActive(false);
         },
         [](auto* a, auto*) { a->GetTransform()->Parent()->GetGameObject()->SetActive(true); }, exits, enters},
        {"ignored layer",
         [](auto* a, auto*) {
             // The matrix entry stays for the rest of the case; the undo just moves a back to
             // layer 0, which still meets b's layer.
             Physics2D::IgnoreLayerCollision(3, 0);
             a->GetGameObject()->SetLayer(3);
         },
         [](auto* a, auto*) { a->GetGameObject()->SetLayer(0); }, exits, enters},
        {"body not simulated", [](auto* a, auto*) { a->AttachedRigidbody()->SetSimulated(false); },
         [](auto* a, auto*) { a->AttachedRigidbody()->SetSimulated(true); }, exits, enters},
        // b has no body of its own: under a it shares a's, and colliders of one body never pair
        // (a's receiver, on b's body's object now, hears b's side of the exit too).
        {"reparented onto the other body", [](auto* a, auto* b) { b->GetTransform()->SetParent(a->GetTransform()); },
         [](auto*, auto* b) { b->GetTransform()->SetParent(nullptr); },
         Log{"a trigger-exit b", "b trigger-exit a", "a trigger-exit a"}, enters},
        {"body destroyed", [](auto* a, auto*) { Object::Destroy(a->AttachedRigidbody()); },
         [](auto* a, auto*) {
             // Kinematic like the body Make gave it.
             a->GetGameObject()->template AddComponent<Rigidbody2D>()->SetBodyType(ERigidbodyType2D::KINEMATIC);
         },
         exits, enters},
        {"grouped",
         [](auto* a, auto* b) {
             // Both must name the same group, other than 0, for the pair to be left out.
             a->template GetComponent<Recorder>()->group = 5;
             b->template GetComponent<Recorder>()->group = 5;
             // The step keeps what it knows of the groups, so without this call the change would
             // go unnoticed.
             Physics2D::ContactGroupsChanged();
         },
         [](auto* a, auto*) {
             // b keeps group 5; the pair is back as soon as the two differ.
             a->template GetComponent<Recorder>()->group = 0;
             Physics2D::ContactGroupsChanged();
         },
         exits, enters},
        // A destroyed side ends silently; a collider added anew pairs as a later one.
        {"collider destroyed and added anew", [](auto* a, auto*) { Object::Destroy(a); },
         [](auto*, auto* b) {
             // Looked up by name, because the collider pointer passed in was destroyed by the
             // change.
             GameObject* a = GameObject::Find("a");
             // The object and its Recorder survived, so a is told again. Its new collider is
             // younger than b's, which puts b's line first.
             a->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
             (void)b;
         },
         Log{}, Log{"b trigger-enter a", "a trigger-enter b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // TearDown before SetUp frees the old scene and resets the layers the previous case may
        // have changed.
        TearDown();
        SetUp();
        // The centres are 0.9 apart and the radii add up to 1.0, so they just overlap. The radius
        // case shrinks that to 0.8, which no longer reaches.
        auto* a = Make<CircleCollider2D>("a", {0.0f, 0.0f}, true, true);
        auto* b = Make<CircleCollider2D>("b", {0.9f, 0.0f}, false, false);
        runner->Step();
        EXPECT_EQ(Take(), enters);
        c.change(a, b);
        runner->Step();
        EXPECT_EQ(Take(), c.afterChange);
        c.undo(a, b);
        runner->Step();
        runner->Step();
        Log undone = Take();
        // The step after the undo begins the contact; the next one keeps it.
        ASSERT_GE(undone.size(), 2u);
        // Cuts off the two stay lines of the second step. What is left is what the undo itself
        // caused, such as two enters, or two exits and two enters for the trigger flag.
        undone.resize(undone.size() - 2);
        EXPECT_EQ(undone, c.afterUndo);
    }
}

// The attached body is looked up once and kept: whatever is added, destroyed or moved in the
// hierarchy afterwards, it must read as a fresh lookup would, before and after the frees.
TEST_F(ContactTest, AttachedBodyFollowsBodiesAddedDestroyedAndMoved)
{
    // A change to the hierarchy together with the answer it must lead to. The collider sits on the
    // child, and parent and child start with a body each.
    struct Case {
        const char* what;
        // Makes the change; answers the body the collider must report afterwards.
        std::function<Rigidbody2D*(GameObject* parent, GameObject* child, CircleCollider2D* collider)> change;
    };
    const Case cases[] = {
        {"own body destroyed: the parent's",
         [](GameObject* parent, GameObject* child, CircleCollider2D*) {
             // GetComponent finds the body to destroy; afterwards the search goes on up to the
             // parent.
             Object::Destroy(child->GetComponent<Rigidbody2D>());
             return parent->GetComponent<Rigidbody2D>();
         }},
        {"second own body added: still the first",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             // Fetched before the second is added, so the expected answer does not depend on how
             // GetComponent chooses between two.
             Rigidbody2D* first = child->GetComponent<Rigidbody2D>();
             child->AddComponent<Rigidbody2D>();
             return first;
         }},
        {"first of two own bodies destroyed: the second",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             // The second has to exist before the first is destroyed; GetComponent then still
             // gives the first.
             Rigidbody2D* second = child->AddComponent<Rigidbody2D>();
             Object::Destroy(child->GetComponent<Rigidbody2D>());
             return second;
         }},
        {"moved to the root: still its own",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             // Leaving the parent changes nothing, as the child's own body comes before any above
             // it.
             child->GetTransform()->SetParent(nullptr);
             return child->GetComponent<Rigidbody2D>();
         }},
        {"own body destroyed at the root: none",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             // Detached first, so there is no parent body left to fall back on.
             child->GetTransform()->SetParent(nullptr);
             Object::Destroy(child->GetComponent<Rigidbody2D>());
             return static_cast<Rigidbody2D*>(nullptr);
         }},
        {"own body destroyed, then one added again",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             // The destroyed body is not freed until the next step, yet the answer must already be
             // the new one.
             Object::Destroy(child->GetComponent<Rigidbody2D>());
             return child->AddComponent<Rigidbody2D>();
         }},
        {"object destroyed: none",
         [](GameObject*, GameObject* child, CircleCollider2D*) {
             Object::Destroy(child);
             return static_cast<Rigidbody2D*>(nullptr);
         }},
    };
    // Asked at once, or first by the next step (which frees what was destroyed).
    for (const bool askAtOnce : {true, false}) {
        for (const Case& c : cases) {
            // Names the case and the moment of asking in a failure.
            SCOPED_TRACE(std::string(c.what) + (askAtOnce ? ", asked at once" : ", asked after a step"));
            TearDown();
            SetUp();
            GameObject* parent = GameObject::Create("parent");
            parent->AddComponent<Rigidbody2D>();
            GameObject* child = GameObject::Create("child", parent->GetTransform());
            child->AddComponent<Rigidbody2D>();
            auto* collider = child->AddComponent<CircleCollider2D>();
            runner->Step();
            // Makes the collider look up its body now, so that the change below has a kept answer
            // to go stale.
            ASSERT_EQ(collider->AttachedRigidbody(), child->GetComponent<Rigidbody2D>());
            Rigidbody2D* expected = c.change(parent, child, collider);
            // Without this query the first one comes after the step, when the destroyed objects
            // have been freed.
            if (askAtOnce) {
                EXPECT_EQ(collider->AttachedRigidbody(), expected);
            }
            // The next step would free the child with its collider, and neither may be touched
            // after that.
            if (child->IsDestroyed())
                continue;
            runner->Step();
            EXPECT_EQ(collider->AttachedRigidbody(), expected);
        }
    }
}

TEST_F(ContactTest, DestroyInsideACallbackSkipsTheDestroyedSideAndNewObjectsJoinNextStep)
{
    auto* hunter = Make<CircleCollider2D>("hunter", {0.0f, 0.0f}, true, true);
    Make<CircleCollider2D>("prey", {0.5f, 0.0f}, true, false);
    Make<CircleCollider2D>("bystander", {-0.5f, 0.0f}, true, false);
    // The hook runs in the middle of the report, so it changes the scene while pairs are still to
    // be told.
    hunter->GetComponent<Recorder>()->onTriggerEnter = [this](Collider2D* other) {
        if (other->Name() == "prey") {
            Object::Destroy(other->GetGameObject());
            // Placed where it overlaps the hunter and the bystander, so its absence from this
            // step's log is not a matter of distance.
            Make<CircleCollider2D>("spawned", {0.0f, 0.0f}, true, false);
        }
    };
    runner->Step();
    // hunter-prey first (creation order): prey is gone before it is told, and its later pairs
    // are dropped; the spawned object does not take part in this step's report.
    EXPECT_EQ(Take(),
              (Log{"hunter trigger-enter prey", "hunter trigger-enter bystander", "bystander trigger-enter hunter"}));
    // No exit is written for the destroyed prey. The running contact comes first, then the new
    // pairs; the two without a trigger collide.
    runner->Step();
    EXPECT_EQ(Take(),
              (Log{"hunter trigger-stay bystander", "bystander trigger-stay hunter", "hunter trigger-enter spawned",
                   "spawned trigger-enter hunter", "bystander collision-enter spawned",
                   "spawned collision-enter bystander"}));
}

// Pairs whose receivers all name one group are left out; a group 0 collider made after grouped
// ones, a collider with receivers of two groups, and a change announced between steps still pair.
TEST_F(ContactTest, CollidersWhoseReceiversShareAGroupAreNeverPaired)
{
    // Name and group of one collider; the names are single letters because the pair strings below
    // are cut from the log lines.
    struct Member {
        const char* name;
        std::uint32_t group;
    };
    // All lie on the same spot, so nothing but the groups can keep two of them apart.
    const Member members[] = {{"a", 1}, {"b", 0}, {"c", 1}, {"d", 2}, {"e", 1}};
    std::vector<Recorder*> recorders;
    for (const Member& m : members) {
        auto* collider = Make<CircleCollider2D>(m.name, {0.0f, 0.0f}, true, true);
        recorders.push_back(collider->GetComponent<Recorder>());
        // Set before the first step, so no announcement is needed yet.
        recorders.back()->group = m.group;
    }
    // e's object also carries a receiver of another group: e is in none.
    Log spare;
    recorders[4]->GetGameObject()->AddComponent<Recorder>(&spare)->group = 2;
    // f names group 1, but its body's object tells nobody: f is in none either.
    GameObject* holder = GameObject::Create("holder");
    // The holder has the body but no receiver.
    holder->AddComponent<Rigidbody2D>();
    GameObject* f = GameObject::Create("f", holder->GetTransform());
    f->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    f->AddComponent<Recorder>(&log)->group = 1;
    runner->Step();
    // Turns log lines into pairs such as "ab". A line counts if its first letter comes before its
    // last, so "a trigger-enter b" gives ab and b's side is skipped. Enters and stays both count,
    // exits do not.
    auto enters = [](const Log& log) {
        Log pairs;
        for (const std::string& line : log)
            if (line[0] < line.back() && line.find("exit") == std::string::npos) // once per pair
                pairs.push_back(line.substr(0, 1) + line.substr(line.size() - 1));
        return pairs;
    };
    // Six colliders make 15 pairs; just a-c is missing, the two whose receivers all name group 1.
    EXPECT_EQ(enters(Take()),
              (Log{"ab", "ad", "ae", "af", "bc", "bd", "be", "bf", "cd", "ce", "cf", "de", "df", "ef"}));

    // c moves to group 2: a-c begins, c-d ends and is left out from then on.
    recorders[2]->group = 2;
    runner->Step();
    const Log before = Take();
    // The new group is not announced yet, so the step still reports the same 14 pairs.
    EXPECT_EQ(enters(before).size(), 14u);
    Physics2D::ContactGroupsChanged();
    runner->Step();
    const Log after = Take();
    EXPECT_NE(std::find(after.begin(), after.end(), "a trigger-enter c"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "c trigger-exit d"), after.end());
    runner->Step();
    // Again 14 of 15: a-c has come in and c-d has gone. a-c stands in its sorted place although it
    // is the newest contact.
    const Log all{"ab", "ac", "ad", "ae", "af", "bc", "bd", "be", "bf", "ce", "cf", "de", "df", "ef"};
    EXPECT_EQ(enters(Take()), all);
    EXPECT_EQ(enters(after), all);
}

// The pairs of a crowd of several groups, layers and sizes, in the order the report gives them,
// against every pair worked out one by one.
TEST_F(ContactTest, GroupedCrowdGivesEveryOtherPairInKeyOrder)
{
    // A fixed seed gives the same crowd in each run.
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> place(-3.0f, 3.0f), size(0.05f, 0.9f);
    std::vector<Collider2D*> colliders;
    for (int i = 0; i < 150; ++i) {
        // Arguments in braces are evaluated from left to right, so x is drawn before y.
        auto* c = Make<CircleCollider2D>("o" + std::to_string(i), {place(rng), place(rng)}, true, true);
        // Every tenth radius is tripled, up to 2.7, so small circles and ones that span many
        // neighbours are mixed.
        c->SetRadius(size(rng) * (i % 10 == 0 ? 3.0f : 1.0f));
        // Groups 0 to 3, where 0 leaves a collider free to meet the others of group 0.
        c->GetComponent<Recorder>()->group = static_cast<std::uint32_t>(rng() % 4);
        if (i % 7 == 0)
            c->GetGameObject()->SetLayer(LayerMask::NameToLayer("Projectile"));
        colliders.push_back(c);
    }
    // The layer is set to ignore itself; its members still meet those on layer 0.
    Physics2D::IgnoreLayerCollision("Projectile", "Projectile");
    runner->Step();
    // Worked out pair by pair over the colliders in creation order, which is also the order the
    // report must keep.
    Log expected;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        for (std::size_t j = i + 1; j < colliders.size(); ++j) {
            Collider2D* a = colliders[i];
            Collider2D* b = colliders[j];
            const std::uint32_t ga = a->GetComponent<Recorder>()->group, gb = b->GetComponent<Recorder>()->group;
            // Just two layers are in use, so a layer other than 0 means Projectile.
            const bool bothShots = a->GetGameObject()->Layer() != 0 && b->GetGameObject()->Layer() != 0;
            // Left out are pairs of one group other than 0, two colliders of the ignored layer,
            // and shapes that do not overlap.
            if ((ga != 0 && ga == gb) || bothShots || !ShapesOverlap(a->WorldShape(), b->WorldShape()))
                continue;
            expected.push_back(a->Name() + " trigger-enter " + b->Name());
            expected.push_back(b->Name() + " trigger-enter " + a->Name());
        }
    // Guards against a crowd so thin that the comparison would prove little.
    ASSERT_GT(expected.size(), 200u);
    EXPECT_EQ(Take(), expected);
}

TEST_F(ContactTest, AThrowingCallbackIsLoggedAndTheReportGoesOn)
{
    auto* a = Make<CircleCollider2D>("a", {0.0f, 0.0f}, true, true);
    Make<CircleCollider2D>("b", {0.5f, 0.0f}, true, false);
    // The line is written before the hook throws, so a's side is in the log; b must be told all
    // the same.
    a->GetComponent<Recorder>()->onTriggerEnter = [](Collider2D*) { throw std::runtime_error("boom"); };
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-enter b", "b trigger-enter a"}));
}

TEST_F(ContactTest, AColliderAtAnInfiniteOrNaNPlaceDoesNotSpoilTheStep)
{
    Make<CircleCollider2D>("a", {0.0f, 0.0f}, true, true);
    Make<CircleCollider2D>("b", {0.5f, 0.0f}, true, false);
    // Finite but huge, so a calculation that squares it overflows a float.
    Make<CircleCollider2D>("far", {1e30f, -1e30f}, true, false);
    // Neither an infinite nor a NaN position may pair with anything or keep a and b from being
    // found.
    Make<CircleCollider2D>("inf", {std::numeric_limits<float>::infinity(), 0.0f}, true, false);
    Make<CircleCollider2D>("nan", {std::numeric_limits<float>::quiet_NaN(), 0.0f}, true, false);
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-enter b", "b trigger-enter a"}));
}

// One run of a seeded scene of moving shapes; the log of every callback in order.
Log RunSeededScene(unsigned seed)
{
    HeadlessRunner runner;
    // This runs outside the fixture, so it has to reset the settings itself.
    Physics2D::ResetSettings();
    Log log;
    std::mt19937 rng(seed);
    // Steps of at most 0.2 per axis let contacts last over several frames, so stays appear between
    // enters and exits.
    std::uniform_real_distribution<float> place(-4.0f, 4.0f), step(-0.2f, 0.2f);
    std::vector<Transform*> moving;
    for (int i = 0; i < 60; ++i) {
        std::string name = "o";
        name += std::to_string(i);
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetPosition(Vector3(place(rng), place(rng), 0.0f));
        go->AddComponent<Rigidbody2D>();
        // Boxes, circles and capsules in turn. Just the circles are triggers, so the log holds
        // both trigger and collision events.
        if (i % 3 == 0)
            go->AddComponent<BoxCollider2D>()->SetSize({0.6f, 0.4f});
        else if (i % 3 == 1)
            go->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
        else
            go->AddComponent<CapsuleCollider2D>();
        go->AddComponent<Recorder>(&log);
        moving.push_back(go->GetTransform());
    }
    for (int frame = 0; frame < 30; ++frame) {
        for (Transform* t : moving)
            t->SetPosition(t->Position() + Vector3(step(rng), step(rng), 0.0f));
        // One step after all objects have moved, so the order of moving does not split a frame.
        runner.Step();
    }
    return log;
}

TEST(ContactDeterminism, TheSameSceneGivesTheSameCallbacksInTheSameOrder)
{
    const Log first = RunSeededScene(7);
    const Log second = RunSeededScene(7);
    // Two empty logs would be equal too, so the scene must really produce callbacks.
    ASSERT_GT(first.size(), 100u);
    EXPECT_EQ(first, second);
    // No TearDown runs here to do this.
    Physics2D::ResetSettings();
}

// A shape, a point to ask about and the nearest point of the shape, both in world coordinates. The
// test puts the object at (1, 0), so a result in local coordinates would not match.
struct ClosestCase {
    const char* name;
    // Adds the collider and may turn or scale the object first.
    std::function<Collider2D*(GameObject*)> make;
    Vector2 query;
    Vector2 expected;
};

TEST_F(ContactTest, ClosestPointOfEachShape)
{
    const std::vector<ClosestCase> cases = {
        {"circle outside", [](GameObject* g) { return g->AddComponent<CircleCollider2D>(); }, {3, 0}, {1.5f, 0}},
        {"circle inside",
         [](GameObject* g) { return g->AddComponent<CircleCollider2D>(); },
         {1.2f, 0.1f},
         {1.2f, 0.1f}},
        {"circle offset",
         [](GameObject* g) {
             auto* c = g->AddComponent<CircleCollider2D>();
             // The centre is then at (1, 2), and the point above it on the circle is 0.5 higher,
             // at 2.5.
             c->SetOffset({0, 2});
             return c;
         },
         {1, 5},
         {1, 2.5f}},
        {"box corner", [](GameObject* g) { return g->AddComponent<BoxCollider2D>(); }, {3, 3}, {1.5f, 0.5f}},
        {"box edge", [](GameObject* g) { return g->AddComponent<BoxCollider2D>(); }, {1.2f, -4}, {1.2f, -0.5f}},
        {"rotated box",
         [](GameObject* g) {
             // Turned by 45 degrees, the unit box has a corner straight up, half a diagonal from
             // the centre: 0.7071.
             g->GetTransform()->SetEulerAngles({0, 0, 45});
             return g->AddComponent<BoxCollider2D>();
         },
         {1, 2},
         {1, 0.70710678f}},
        {"capsule side",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider2D>();
             // One wide and three high: the straight side is at x = 1 + 0.5.
             c->SetSize({1, 3});
             return c;
         },
         {4, 0.5f},
         {1.5f, 0.5f}},
        {"capsule end",
         [](GameObject* g) {
             auto* c = g->AddComponent<CapsuleCollider2D>();
             // Straight above, the rounded end reaches half the height, 1.5.
             c->SetSize({1, 3});
             return c;
         },
         {1, 5},
         {1, 1.5f}},
        {"scaled circle",
         [](GameObject* g) {
             // The radius takes the scale of 2 although y is scaled by 1: the shape stays a circle
             // and reaches 1 upward, not 0.5.
             g->GetTransform()->SetLocalScale({2, 1, 1});
             return g->AddComponent<CircleCollider2D>();
         },
         {1, 3},
         {1, 1}},
    };
    for (const ClosestCase& c : cases) {
        GameObject* go = GameObject::Create(c.name);
        go->GetTransform()->SetPosition(Vector3(1.0f, 0.0f, 0.0f));
        Collider2D* collider = c.make(go);
        // No step has run; the answer comes from the transform as it stands. A point inside the
        // shape is returned unchanged.
        const Vector2 got = collider->ClosestPoint(c.query);
        EXPECT_NEAR(got.x, c.expected.x, 1e-4f) << c.name;
        EXPECT_NEAR(got.y, c.expected.y, 1e-4f) << c.name;
    }
}

TEST_F(ContactTest, BoundsFollowOffsetScaleAndRotation)
{
    GameObject* go = GameObject::Create("b");
    go->GetTransform()->SetPosition(Vector3(2, 0, 5));
    go->GetTransform()->SetLocalScale({2, 1, 1});
    auto* box = go->AddComponent<BoxCollider2D>();
    // The offset is scaled with the object: (0.5, 1) becomes (1, 1), and with the position (2, 0)
    // the centre is (3, 1).
    box->SetOffset({0.5f, 1});
    const Bounds bounds = box->GetBounds();
    // The bounds are flat at z = 0, although the object lies at z = 5.
    EXPECT_EQ(bounds.Center(), Vector3(3, 1, 0));
    EXPECT_EQ(bounds.Size(), Vector3(2, 1, 0));
    // A quarter turn swaps width and height.
    go->GetTransform()->SetEulerAngles({0, 0, 90});
    EXPECT_EQ(box->GetBounds().Size(), Vector3(1, 2, 0));
}

TEST_F(ContactTest, BoundsAndStepsShareOneShapeThatFollowsEveryChange)
{
    // A bounds query and a step each keep the shape they make for the other: whichever comes
    // first, a move of the object or of its parent, or a change of the shape, is seen by both.
    GameObject* parent = GameObject::Create("parent");
    auto* a = Make<BoxCollider2D>("a", {0, 0}, true, true);
    // Passing false keeps the local position; with the parent at the origin the box stays where it
    // is.
    a->GetTransform()->SetParent(parent->GetTransform(), false);
    auto* b = Make<CircleCollider2D>("b", {2.8f, 0}, false, false);
    runner->Step();
    EXPECT_EQ(a->GetBounds().Center(), Vector3(0, 0, 0));
    // Moves just the parent, so the box has to notice a change that was not made to its own
    // transform.
    parent->GetTransform()->SetPosition(Vector3(1, 0, 0));
    EXPECT_EQ(a->GetBounds().Center(), Vector3(1, 0, 0));
    runner->Step();
    EXPECT_TRUE(Take().empty()); // the box ends at 1.5, the circle starts at 2.3
    // Half the new width is 1.5, counted from the centre at 1.
    a->SetSize({3, 1});
    EXPECT_EQ(a->GetBounds().Size(), Vector3(3, 1, 0));
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-enter b", "b trigger-enter a"})); // the box ends at 2.5
    // b has no body, yet its move has to be seen as well.
    b->GetTransform()->SetPosition(Vector3(5, 0, 0));
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-exit b", "b trigger-exit a"}));
    EXPECT_EQ(b->GetBounds().Center(), Vector3(5, 0, 0));
}

TEST_F(ContactTest, RotatedBoxesAndCapsulesOverlapByTheirTrueShape)
{
    auto* a = Make<BoxCollider2D>("a", {0, 0}, true, true);
    // Unit boxes 1.2 apart on both axes leave a gap of 0.2.
    auto* b = Make<BoxCollider2D>("b", {1.2f, 1.2f}, false, false);
    runner->Step();
    EXPECT_TRUE(Take().empty()); // apart
    // A turned box reaches 0.707 along each axis, so the bounds overlap, 1.41 against 1.2. Their
    // facing sides are still apart: the centres are 1.70 from each other and the half widths add
    // up to 1.
    a->GetTransform()->SetEulerAngles({0, 0, 45});
    b->GetTransform()->SetEulerAngles({0, 0, 45});
    runner->Step();
    EXPECT_TRUE(Take().empty()); // turned, their bounds overlap but the shapes do not
    // The centres are now 0.85 apart, less than 1, so the shapes themselves overlap.
    b->GetTransform()->SetPosition(Vector3(0.6f, 0.6f, 0));
    runner->Step();
    EXPECT_EQ(Take(), (Log{"a trigger-enter b", "b trigger-enter a"}));
}

} // namespace
} // namespace engine
