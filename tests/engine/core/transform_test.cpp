#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"

using engine::ESpace;
using engine::GameObject;
using engine::Quaternion;
using engine::Transform;
using engine::Vector3;
using ::testing::ElementsAre;

namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class TransformTest : public ::testing::Test {
protected:
    Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }
    engine::HeadlessRunner runner;
};

struct EulerCase {
    Vector3 euler;    // set as local Euler angles
    Vector3 readBack; // angles read back, each in 0..360
    Vector3 forward;  // where the forward axis points
};

class TransformEuler : public TransformTest, public ::testing::WithParamInterface<EulerCase> {};

TEST_P(TransformEuler, AnglesReadBackInRangeAndAxesPointAsExpected)
{
    const EulerCase& c = GetParam();
    Transform* t = Make("T");
    t->SetEulerAngles(c.euler);
    ExpectNear(t->EulerAngles(), c.readBack, 1e-3f);
    ExpectNear(t->LocalEulerAngles(), c.readBack, 1e-3f);
    ExpectNear(t->Forward(), c.forward);
}

INSTANTIATE_TEST_SUITE_P(Table, TransformEuler,
                         ::testing::Values(EulerCase{{0, 0, 0}, {0, 0, 0}, {0, 0, 1}},
                                           EulerCase{{0, 90, 0}, {0, 90, 0}, {1, 0, 0}},
                                           EulerCase{{0, -90, 0}, {0, 270, 0}, {-1, 0, 0}},
                                           EulerCase{{90, 0, 0}, {90, 0, 0}, {0, -1, 0}},
                                           EulerCase{{0, 0, 90}, {0, 0, 90}, {0, 0, 1}},
                                           EulerCase{{30, -45, 10}, {30, 315, 10}, {-0.6123724f, -0.5f, 0.6123724f}},
                                           EulerCase{{0, 450, 0}, {0, 90, 0}, {1, 0, 0}}));

struct LookCase {
    Vector3 target; // looked at from the origin
    Vector3 worldUp;
    Vector3 euler; // resulting angles, each in 0..360
};

class TransformLookAt : public TransformTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(TransformLookAt, TurnsTheForwardAxisOntoTheTarget)
{
    const LookCase& c = GetParam();
    Transform* t = Make("T");
    t->LookAt(c.target, c.worldUp);
    ExpectNear(t->EulerAngles(), c.euler, 1e-2f);
    ExpectNear(t->Forward(), c.target.Normalized());
}

INSTANTIATE_TEST_SUITE_P(
    Table, TransformLookAt,
    ::testing::Values(LookCase{{0, 0, 5}, {0, 1, 0}, {0, 0, 0}}, LookCase{{2, 0, 0}, {0, 1, 0}, {0, 90, 0}},
                      LookCase{{0, 0, -1}, {0, 1, 0}, {0, 180, 0}}, LookCase{{0, -1, 1}, {0, 1, 0}, {45, 0, 0}},
                      LookCase{{1, 1, 0}, {0, 1, 0}, {315, 90, 0}}, LookCase{{0, 0, 1}, {1, 0, 0}, {0, 0, 270}}));

TEST_F(TransformTest, ChildPointsFollowTheParentsScaleRotationAndPosition)
{
    Transform* parent = Make("Parent");
    parent->SetPosition({1, 2, 3});
    parent->SetEulerAngles({0, 90, 0});
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("Child", parent);
    child->SetLocalPosition({1, 0, 0});
    ExpectNear(child->Position(), {1, 2, 1});
    ExpectNear(parent->TransformPoint({1, 0, 0}), {1, 2, 1});
    ExpectNear(parent->InverseTransformPoint({1, 2, 1}), {1, 0, 0});
    ExpectNear(parent->TransformDirection({1, 0, 0}), {0, 0, -1});
    ExpectNear(parent->TransformVector({1, 0, 0}), {0, 0, -2});
    ExpectNear(parent->InverseTransformVector({0, 0, -2}), {1, 0, 0});
    ExpectNear(child->LossyScale(), {2, 2, 2});
    ExpectNear(child->EulerAngles(), {0, 90, 0}, 1e-3f);

    child->SetPosition({5, 5, 5});
    ExpectNear(child->Position(), {5, 5, 5});
    child->SetRotation(Quaternion::Identity());
    ExpectNear(child->LocalEulerAngles(), {0, 270, 0}, 1e-3f);
}

// The world values composed afresh from the local ones, in the order the engine composes them.
Vector3 ComposedPoint(const Transform* t, Vector3 point)
{
    const Vector3 inParent = t->LocalRotation() * Vector3::Scale(t->LocalScale(), point) + t->LocalPosition();
    return t->Parent() ? ComposedPoint(t->Parent(), inParent) : inParent;
}
Vector3 ComposedPosition(const Transform* t)
{
    return t->Parent() ? ComposedPoint(t->Parent(), t->LocalPosition()) : t->LocalPosition();
}
Quaternion ComposedRotation(const Transform* t)
{
    return t->Parent() ? ComposedRotation(t->Parent()) * t->LocalRotation() : t->LocalRotation();
}
Vector3 ComposedScale(const Transform* t)
{
    return Vector3::Scale(t->Parent() ? ComposedScale(t->Parent()) : Vector3::One(), t->LocalScale());
}

void ExpectComposed(const Transform* t)
{
    const Vector3 position = t->Position();
    const Vector3 expected = ComposedPosition(t);
    EXPECT_EQ(position.x, expected.x);
    EXPECT_EQ(position.y, expected.y);
    EXPECT_EQ(position.z, expected.z);
    const Quaternion rotation = t->Rotation();
    const Quaternion expectedRotation = ComposedRotation(t);
    EXPECT_EQ(rotation.x, expectedRotation.x);
    EXPECT_EQ(rotation.y, expectedRotation.y);
    EXPECT_EQ(rotation.z, expectedRotation.z);
    EXPECT_EQ(rotation.w, expectedRotation.w);
    const Vector3 scale = t->LossyScale();
    const Vector3 expectedScale = ComposedScale(t);
    EXPECT_EQ(scale.x, expectedScale.x);
    EXPECT_EQ(scale.y, expectedScale.y);
    EXPECT_EQ(scale.z, expectedScale.z);
}

// World values of children are kept between reads: every change above them must reach them, and
// what they read must be exactly what composing through the parents gives.
TEST_F(TransformTest, ChildWorldValuesFollowEveryChangeAboveThemExactly)
{
    Transform* root = Make("Root");
    Transform* other = Make("Other");
    Transform* mid = Make("Mid", root);
    Transform* leaf = Make("Leaf", mid);
    Transform* sibling = Make("Sibling", mid);
    root->SetLocalPosition({1.5f, -2, 0.25f});
    root->SetLocalEulerAngles({10, 20, 30});
    root->SetLocalScale({2, 0.5f, 3});
    mid->SetLocalPosition({0.3f, 0.7f, -1.1f});
    mid->SetLocalEulerAngles({0, 0, 33});
    leaf->SetLocalPosition({-0.9f, 0.1f, 2});
    other->SetLocalPosition({7, 8, 9});
    other->SetLocalEulerAngles({45, 0, 0});

    const std::vector<std::pair<const char*, std::function<void()>>> changes = {
        {"root position",
         [&] {
             root->SetLocalPosition({3, 1, -4});
         }},
        {"root rotation",
         [&] {
             root->SetLocalRotation(Quaternion::Euler({5, 80, -15}));
         }},
        {"root scale",
         [&] {
             root->SetLocalScale({1.25f, 4, 0.75f});
         }},
        {"root world position",
         [&] {
             root->SetPosition({-6, 2, 1});
         }},
        {"mid translate",
         [&] {
             mid->Translate({0.5f, 0.25f, -2});
         }},
        {"mid rotate self",
         [&] {
             mid->Rotate({0, 15, 5});
         }},
        {"mid rotate world",
         [&] {
             mid->Rotate({12, 0, 0}, ESpace::WORLD);
         }},
        {"mid rotate around",
         [&] {
             mid->RotateAround({1, 1, 1}, {0, 0, 1}, 40);
         }},
        {"mid look at",
         [&] {
             mid->LookAt(Vector3{4, -3, 10});
         }},
        {"mid world rotation",
         [&] {
             mid->SetRotation(Quaternion::Euler({0, 200, 0}));
         }},
        {"mid under other, world kept", [&] { mid->SetParent(other); }},
        {"other moves",
         [&] {
             other->SetLocalPosition({-1, -2, -3});
         }},
        {"mid to the root, local kept", [&] { mid->SetParent(nullptr, false); }},
        {"leaf under sibling", [&] { leaf->SetParent(sibling); }},
        {"sibling scale",
         [&] {
             sibling->SetLocalScale({2, 2, 2});
         }},
        {"mid under root again", [&] { mid->SetParent(root, false); }},
        {"root euler",
         [&] {
             root->SetEulerAngles({0, 0, 270});
         }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ExpectComposed(leaf); // fills the kept values before the change
        ExpectComposed(mid);
        change();
        ExpectComposed(leaf);
        ExpectComposed(mid);
        ExpectComposed(sibling);
    }

    // A destroyed object has left its parent's children until it is freed; its reads still follow.
    engine::Object::Destroy(mid->GetGameObject());
    root->SetLocalPosition({9, 9, 9});
    ExpectComposed(leaf);
    ExpectComposed(mid);
}

TEST_F(TransformTest, SetParentKeepsWorldValuesOrLocalValues)
{
    Transform* parent = Make("Parent");
    parent->SetPosition({10, 0, 0});
    parent->SetEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 2});
    Transform* a = Make("A");
    a->SetPosition({10, 4, 0});
    a->SetParent(parent);
    ExpectNear(a->Position(), {10, 4, 0});
    ExpectNear(a->LocalPosition(), {2, 0, 0});
    ExpectNear(a->EulerAngles(), {0, 0, 0}, 1e-3f);
    ExpectNear(a->LossyScale(), {1, 1, 1});

    Transform* b = Make("B");
    b->SetLocalPosition({1, 0, 0});
    b->SetParent(parent, false);
    ExpectNear(b->LocalPosition(), {1, 0, 0});
    ExpectNear(b->Position(), {10, 2, 0});

    a->SetParent(nullptr);
    ExpectNear(a->Position(), {10, 4, 0});
    EXPECT_EQ(a->Parent(), nullptr);
}

TEST_F(TransformTest, TranslateRotateAndLookAt)
{
    Transform* t = Make("T");
    t->SetEulerAngles({0, 90, 0});
    t->Translate({0, 0, 1}); // along its own forward: world +x
    ExpectNear(t->Position(), {1, 0, 0});
    t->Translate({0, 0, 1}, ESpace::WORLD);
    ExpectNear(t->Position(), {1, 0, 1});

    t->Rotate({0, 90, 0});
    ExpectNear(t->EulerAngles(), {0, 180, 0}, 1e-3f);
    t->Rotate({1, 0, 0}, 90.0f, ESpace::WORLD); // the world x axis
    ExpectNear(t->Forward(), {0, 1, 0});

    Transform* orbit = Make("Orbit");
    orbit->SetPosition({1, 0, 0});
    orbit->RotateAround({0, 0, 0}, {0, 1, 0}, 90.0f);
    ExpectNear(orbit->Position(), {0, 0, -1});
    ExpectNear(orbit->EulerAngles(), {0, 90, 0}, 1e-3f);

    Transform* eye = Make("Eye");
    eye->SetPosition({0, 0, 0});
    eye->LookAt(Vector3{-3, 0, 0});
    ExpectNear(eye->EulerAngles(), {0, 270, 0}, 1e-3f);
    ExpectNear(eye->Right(), {0, 0, 1});
    ExpectNear(eye->Up(), {0, 1, 0});
    eye->LookAt(eye->Position()); // no direction: unchanged
    ExpectNear(eye->Forward(), {-1, 0, 0});
    eye->SetForward({0, 0, -1});
    ExpectNear(eye->EulerAngles(), {0, 180, 0}, 1e-3f);
}

class SizedTransform : public Transform {
public:
    float width = 0.0f;
};

TEST_F(TransformTest, ModulesCanCreateObjectsWithADerivedTransform)
{
    Transform* parent = Make("Canvas");
    GameObject* object = GameObject::CreateWithTransform<SizedTransform>("Panel", parent);
    auto* sized = dynamic_cast<SizedTransform*>(object->GetTransform());
    ASSERT_NE(sized, nullptr);
    EXPECT_EQ(object->GetComponent<SizedTransform>(), sized);
    EXPECT_EQ(sized->Parent(), parent);
    sized->SetLocalPosition({1, 2, 0});
    ExpectNear(sized->Position(), {1, 2, 0});
}

TEST_F(TransformTest, SiblingOrderAndDetaching)
{
    Transform* root = Make("Root");
    Transform* a = Make("A", root);
    Transform* b = Make("B", root);
    Transform* c = Make("C", root);
    EXPECT_THAT(root->Children(), ElementsAre(a, b, c));
    c->SetAsFirstSibling();
    a->SetAsLastSibling();
    EXPECT_THAT(root->Children(), ElementsAre(c, b, a));
    b->SetSiblingIndex(99);
    EXPECT_THAT(root->Children(), ElementsAre(c, a, b));
    EXPECT_EQ(a->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(2), b);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_TRUE(b->IsChildOf(root));

    {
        engine::ScopedLogCapture log;
        root->SetParent(a); // a cycle
        EXPECT_EQ(root->Parent(), nullptr);
        EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    }
    root->DetachChildren();
    EXPECT_EQ(root->ChildCount(), 0u);
    EXPECT_EQ(a->Parent(), nullptr);
    EXPECT_EQ(a->Root(), a);
}

// A leaf two levels under a root, with a sibling, a child of its own and an unrelated transform,
// and the changes around it in order, each marked with whether it can move the leaf.
struct LeafChain {
    struct Change {
        const char* name;
        std::function<void()> change;
        bool reaches; // can move the leaf
    };
    Transform* root = Make("Root");
    Transform* other = Make("Other");
    Transform* mid = Make("Mid", root);
    Transform* leaf = Make("Leaf", mid);
    Transform* sibling = Make("Sibling", mid);
    Transform* below = Make("Below", leaf);

    static Transform* Make(const char* name, Transform* parent = nullptr)
    {
        return GameObject::Create(name, parent)->GetTransform();
    }
    // The lambdas name this chain's transforms: the chain outlives them.
    std::vector<Change> Changes()
    {
        return {
            {"leaf position",
             [&] {
                 leaf->SetLocalPosition({1, 2, 3});
             },
             true},
            {"leaf position set again", [&] { leaf->SetLocalPosition(leaf->LocalPosition()); }, true},
            {"leaf world position",
             [&] {
                 leaf->SetPosition({-1, 0, 2});
             },
             true},
            {"leaf rotation",
             [&] {
                 leaf->SetLocalEulerAngles({0, 0, 10});
             },
             true},
            {"leaf scale",
             [&] {
                 leaf->SetLocalScale({1, 3, 1});
             },
             true},
            {"leaf translate",
             [&] {
                 leaf->Translate({0.5f, 0, 0});
             },
             true},
            {"mid rotation",
             [&] {
                 mid->SetLocalEulerAngles({0, 0, 40});
             },
             true},
            {"root scale",
             [&] {
                 root->SetLocalScale({2, 2, 2});
             },
             true},
            {"root scale set again", [&] { root->SetLocalScale(root->LocalScale()); }, true},
            {"root world position",
             [&] {
                 root->SetPosition({-4, 0, 1});
             },
             true},
            {"sibling moves",
             [&] {
                 sibling->SetLocalPosition({5, 5, 5});
             },
             false},
            {"a child of the leaf moves",
             [&] {
                 below->SetLocalPosition({1, 1, 1});
             },
             false},
            {"an unrelated object moves",
             [&] {
                 other->SetLocalPosition({7, 7, 7});
             },
             false},
            {"leaf sibling order", [&] { leaf->SetAsFirstSibling(); }, false},
            {"mid under other", [&] { mid->SetParent(other); }, true},
            {"other turns",
             [&] {
                 other->SetLocalEulerAngles({0, 90, 0});
             },
             true},
            {"leaf under sibling, local kept", [&] { leaf->SetParent(sibling, false); }, true},
            {"mid to the root", [&] { mid->SetParent(nullptr); }, true},
            {"root moves, no longer above",
             [&] {
                 root->SetLocalPosition({9, 9, 9});
             },
             false},
        };
    }
};

// A watch must hear every change that can move its transform in the world (its own, any
// ancestor's, a new parent) whatever the kept values above it hold, once, and nothing else.
TEST_F(TransformTest, AWatchHearsTheFirstChangeThatCanMoveItOnce)
{
    struct Recorder : engine::TransformWatcher {
        std::vector<std::uint32_t> heard;
        void OnWatchedTransformChanged(std::uint32_t token) override { heard.push_back(token); }
    } watcher;
    LeafChain chain;
    Transform *root = chain.root, *mid = chain.mid, *leaf = chain.leaf, *sibling = chain.sibling, *below = chain.below;
    const std::vector<LeafChain::Change> changes = chain.Changes();
    // The kept values around the leaf in each state a frame may leave them in once it is
    // watched: untouched, filled by reads, or forgotten by a change below it.
    const std::vector<std::pair<const char*, std::function<void()>>> after = {
        {"nothing read", [] {}},
        {"all read", [&] { (void)below->Position(), (void)sibling->Rotation(), (void)leaf->LossyScale(); }},
        {"below forgotten", [&] { below->SetLocalPosition(below->LocalPosition()); }},
    };
    std::uint32_t token = 0;
    for (const auto& [state, prepare] : after) {
        mid->SetParent(root);
        leaf->SetParent(mid);
        for (const LeafChain::Change& change : changes) {
            SCOPED_TRACE(std::string(state) + ": " + change.name);
            leaf->Watch(&watcher, ++token);
            prepare();
            watcher.heard.clear();
            change.change();
            EXPECT_EQ(watcher.heard, change.reaches ? std::vector<std::uint32_t>{token} : std::vector<std::uint32_t>{});
            // Ended once heard: a second change goes unheard until the watch is armed again.
            change.change();
            leaf->SetLocalPosition(leaf->LocalPosition() + Vector3(0.5f, 0, 0));
            EXPECT_EQ(watcher.heard.size(), 1u);
            leaf->Unwatch();
        }
    }
    // An ended watch hears nothing; arming another replaces the first and says so.
    leaf->Watch(&watcher, 1);
    leaf->Unwatch();
    watcher.heard.clear();
    leaf->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(watcher.heard.empty());
    EXPECT_TRUE(leaf->Watch(&watcher, 2));
    EXPECT_TRUE(leaf->Watch(&watcher, 2));
    EXPECT_FALSE(leaf->Watch(&watcher, 3));
    leaf->SetLocalPosition({1, 0, 0});
    EXPECT_EQ(watcher.heard, std::vector<std::uint32_t>{3});

    // A watcher that reads the leaf and arms again each time it hears: it sees the values after
    // every change, a new parent included, and its last read is the leaf's place.
    struct Follower : engine::TransformWatcher {
        const Transform* leaf = nullptr;
        Vector3 seen;
        void OnWatchedTransformChanged(std::uint32_t) override
        {
            seen = leaf->Position();
            leaf->Watch(this, 0);
        }
    } follower;
    follower.leaf = leaf;
    leaf->Watch(&follower, 0);
    for (const LeafChain::Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.change();
        mid->SetParent(root, true);
        leaf->SetParent(mid, false);
        const Vector3 position = leaf->Position();
        EXPECT_EQ(follower.seen.x, position.x);
        EXPECT_EQ(follower.seen.y, position.y);
        EXPECT_EQ(follower.seen.z, position.z);
    }
}

} // namespace

namespace {

// A world stamp is what caches of world-derived values trust: it must change with every change
// that can move the transform, whatever was read around it since and however many changes came
// before the next read, and stay put while nothing above it moved.
TEST_F(TransformTest, AWorldStampChangesWithEveryChangeThatCanMoveIt)
{
    LeafChain chain;
    Transform *root = chain.root, *mid = chain.mid, *leaf = chain.leaf, *sibling = chain.sibling, *below = chain.below;
    const std::vector<LeafChain::Change> changes = chain.Changes();
    const std::vector<std::pair<const char*, std::function<void()>>> after = {
        {"nothing read", [] {}},
        {"all read", [&] { (void)below->Position(), (void)sibling->Rotation(), (void)leaf->LossyScale(); }},
        {"below forgotten", [&] { below->SetLocalPosition(below->LocalPosition()); }},
        {"leaf watched", [&] { leaf->Watch(nullptr, 0), leaf->Unwatch(); }},
    };
    for (const auto& [state, prepare] : after) {
        mid->SetParent(root);
        leaf->SetParent(mid);
        for (const LeafChain::Change& change : changes) {
            SCOPED_TRACE(std::string(state) + ": " + change.name);
            const std::uint64_t before = leaf->WorldStamp();
            prepare();
            EXPECT_EQ(leaf->WorldStamp(), before) << "unmoved";
            change.change();
            // A second change before the next read must not bring the old stamp back.
            change.change();
            const std::uint64_t now = leaf->WorldStamp();
            if (change.reaches)
                EXPECT_NE(now, before);
            else
                EXPECT_EQ(now, before);
            EXPECT_EQ(leaf->WorldStamp(), now) << "read again";
        }
    }

    // No two transforms share a stamp, so a stamp kept for one never matches another.
    EXPECT_NE(leaf->WorldStamp(), sibling->WorldStamp());
    EXPECT_NE(Make("Fresh")->WorldStamp(), Make("Fresh")->WorldStamp());

    // Destroyed with its parent, the leaf is reached by no change from its former ancestors while
    // its reads still follow them: its stamp then never stays the same.
    leaf->SetParent(mid);
    mid->SetParent(root);
    const std::uint64_t kept = leaf->WorldStamp();
    engine::Object::Destroy(mid->GetGameObject());
    EXPECT_NE(leaf->WorldStamp(), kept);
    const std::uint64_t destroyed = leaf->WorldStamp();
    root->SetLocalPosition({1, 1, 1});
    EXPECT_NE(leaf->WorldStamp(), destroyed);
}

} // namespace

namespace {

float DivideOrZero(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

Vector3 ComposedInversePoint(const Transform* t, Vector3 point)
{
    if (!t)
        return point;
    const Vector3 inParent = ComposedInversePoint(t->Parent(), point);
    const Vector3 unrotated = Quaternion::Inverse(t->LocalRotation()) * (inParent - t->LocalPosition());
    const Vector3 scale = t->LocalScale();
    return {DivideOrZero(unrotated.x, scale.x), DivideOrZero(unrotated.y, scale.y), DivideOrZero(unrotated.z, scale.z)};
}

// Bit for bit, except that any NaN stands for any other: which NaN an operation passes on
// depends on the order the compiler picks for its operands.
bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b)); }
bool SameBits(Vector3 a, Vector3 b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }

// A change walks down only through children that keep something; a parent whose children never
// read their world values passes them over. Whichever read made a child keep a value, the parent's
// next change must still reach it, past siblings that kept nothing, and so must a change of what
// it knows of its parents (that they sit at identity) once it has moved on its own.
TEST_F(TransformTest, AChangeReachesEveryChildThatKeptAValuePastChildrenThatKeptNone)
{
    struct Recorder : engine::TransformWatcher {
        int heard = 0;
        void OnWatchedTransformChanged(std::uint32_t) override { ++heard; }
    } watcher;
    const std::vector<std::pair<const char*, std::function<void(const Transform*)>>> reads = {
        {"position", [](const Transform* t) { (void)t->Position(); }},
        {"rotation", [](const Transform* t) { (void)t->Rotation(); }},
        {"scale", [](const Transform* t) { (void)t->LossyScale(); }},
        {"stamp", [](const Transform* t) { (void)t->WorldStamp(); }},
        {"point map",
         [](const Transform* t) {
             (void)t->TransformPoint({1, 2, 3});
         }},
        {"watch", [&](const Transform* t) { t->Watch(&watcher, 1); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        Transform* root = Make("Root");
        Transform* parent = Make("Parent", root);
        Make("Quiet", parent);
        Transform* reader = Make("Reader", parent);
        Make("QuietToo", parent);
        Transform* elsewhere = Make("Elsewhere");
        elsewhere->SetLocalPosition({0, 5, 0});
        (void)parent->Position(); // the parent keeps values of its own either way
        read(reader);
        const std::uint64_t stamp = reader->WorldStamp();
        watcher.heard = 0;
        root->Translate({1, 0, 0});
        parent->Rotate({0, 0, 90});
        EXPECT_NE(reader->WorldStamp(), stamp);
        ExpectComposed(reader);
        const Vector3 mapped = reader->TransformPoint({1, 2, 3});
        const Vector3 expected = ComposedPosition(parent) + ComposedRotation(parent) * Vector3(1, 2, 3);
        ExpectNear(mapped, expected);
        EXPECT_EQ(watcher.heard, std::string(name) == "watch" ? 1 : 0);
        reader->Unwatch();

        // What the reader knew of its parents at identity, its own moves keep and theirs end.
        for (Transform* above : {root, parent}) {
            above->SetLocalPosition({});
            above->SetLocalRotation(Quaternion::Identity());
        }
        read(reader);
        reader->SetPosition({2, 3, 4});
        ExpectComposed(reader);
        root->SetLocalPosition({0, 0, 1});
        reader->SetPosition({5, 6, 7});
        ExpectComposed(reader);
        ExpectNear(reader->LocalPosition(), {5, 6, 6});
        reader->SetParent(elsewhere, false);
        ExpectComposed(reader);
        ExpectNear(reader->Position(), {5, 11, 6});
        engine::Object::Destroy(root->GetGameObject());
        engine::Object::Destroy(elsewhere->GetGameObject());
    }
}

// Parents placed at the identity or only moved take shortcuts through the point maps: whatever
// the point (signed zeros, tiny, huge, infinite, NaN) and whatever changed above, every map must
// give the very bits the full composition gives.
TEST_F(TransformTest, PointMapsThroughPlainParentsGiveTheFullCompositionsBits)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<float> values = {0.0f, -0.0f, 1.5f, -2.25f, 1e-45f, -3e38f, 3e38f, inf, -inf, nan};
    std::vector<Vector3> points;
    for (float x : values)
        for (float y : values)
            for (float z : {0.0f, -0.0f, 0.75f, inf, nan})
                points.push_back({x, y, z});

    Transform* top = Make("Top");
    Transform* mid = Make("Mid", top);
    Transform* leaf = Make("Leaf", mid);
    const auto expectExact = [&] {
        for (const Transform* t : {top, mid, leaf})
            for (Vector3 p : points) {
                ASSERT_TRUE(SameBits(t->TransformPoint(p), ComposedPoint(t, p)))
                    << t->Name() << " of " << p.x << ", " << p.y << ", " << p.z;
                ASSERT_TRUE(SameBits(t->InverseTransformPoint(p), ComposedInversePoint(t, p)))
                    << t->Name() << " inverse of " << p.x << ", " << p.y << ", " << p.z;
            }
    };

    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"all at the identity", [] {}},
        {"top moved",
         [&] {
             top->SetLocalPosition({3, -0.0f, 1e30f});
         }},
        {"mid at -0",
         [&] {
             mid->SetLocalPosition({-0.0f, -0.0f, -0.0f});
         }},
        {"top back at the identity", [&] { top->SetLocalPosition({}); }},
        {"mid turned",
         [&] {
             mid->SetLocalEulerAngles({0, 0, 90});
         }},
        {"mid turned back to the identity", [&] { mid->SetLocalRotation(Quaternion::Identity()); }},
        {"leaf scaled",
         [&] {
             leaf->SetLocalScale({2, 0, -1});
         }},
        {"top scaled",
         [&] {
             top->SetLocalScale({1, 1, 0.5f});
         }},
        {"top unscaled", [&] { top->SetLocalScale(Vector3::One()); }},
        {"mid moved",
         [&] {
             mid->SetLocalPosition({-1, 2, -0.0f});
         }},
        {"mid at the identity", [&] { mid->SetLocalPosition({}); }},
        {"leaf to the root", [&] { leaf->SetParent(nullptr, false); }},
        {"leaf under mid again", [&] { leaf->SetParent(mid, false); }},
        {"a rotation with a -0",
         [&] {
             top->SetLocalRotation({-0.0f, 0, 0, 1});
         }},
    };
    for (const auto& [name, step] : steps) {
        SCOPED_TRACE(name);
        step();
        expectExact();
    }

    // Destroyed, mid keeps following the top it has left.
    top->SetLocalRotation(Quaternion::Identity());
    expectExact();
    engine::Object::Destroy(mid->GetGameObject());
    top->SetLocalPosition({5, 5, 5});
    expectExact();
}

} // namespace
