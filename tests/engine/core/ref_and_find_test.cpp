/*
 * Checks that handles to objects and components read empty after a destroy, and that look-ups by
 * type, interface, name, path and tag return the right objects in the right order. Most tests
 * build a small tree of objects under a headless runner, look things up, then change one thing
 * (destroy, deactivate, rename) and look again. They mostly compare pointers or small codes, so a
 * wrong match shows up as well as a missing one. A frame is stepped only where a test needs
 * destroyed objects to be gone before it makes new ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/layer_mask.h"
#include "engine/core/lifecycle.h"
#include "engine/core/ref.h"
#include "engine/log/log.h"
#include "engine/runtime/headless_runner.h"
#include "recorder.h"

using korvane::test::Recorder;
using ::testing::ElementsAre;

namespace {

struct IReceiver {
    virtual ~IReceiver() = default;
    virtual int Code() const = 0;
};

// The interface is the second base, so an IReceiver pointer to this object differs from its
// Behaviour pointer. Handles and look-ups by IReceiver must therefore adjust the address, and a
// call to Code() through the result shows whether they did.
class Receiver : public engine::Behaviour, public IReceiver {
public:
    explicit Receiver(int code = 0) : m_code(code) {}
    int Code() const override { return m_code; }

private:
    int m_code;
};

class Plain : public engine::Behaviour {};

// GoogleTest builds a new instance for each test, so every test gets its own runner, which
// outlives the test body.
class HandlesAndFinds : public ::testing::Test {
protected:
    engine::HeadlessRunner runner;
};

TEST_F(HandlesAndFinds, HandlesReadEmptyOnceDestroyedAndStayEmptyWhenTheSlotIsReused)
{
    engine::GameObject* object = engine::GameObject::Create("Unit");
    Receiver* receiver = object->AddComponent<Receiver>(7);
    engine::Ref<engine::GameObject> objectRef(object);
    engine::Ref<Receiver> receiverRef(receiver);
    engine::Ref<IReceiver> interfaceRef(receiver);
    // A handle to a derived class converts to one of its base without going through a raw pointer.
    // It must still follow the same object, which the equality check further down confirms.
    engine::Ref<engine::Behaviour> baseRef = receiverRef;
    engine::Ref<engine::Transform> transformRef(object->GetTransform());
    ASSERT_TRUE(objectRef && receiverRef && interfaceRef && baseRef && transformRef);
    EXPECT_EQ(interfaceRef->Code(), 7);
    EXPECT_EQ(baseRef, engine::Ref<engine::Behaviour>(receiver));
    EXPECT_TRUE(receiverRef == receiver);

    // The handles are checked before any frame is stepped: they must read empty as soon as Destroy
    // returns, not when the memory is released.
    engine::Object::Destroy(object);
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(receiverRef);
    EXPECT_FALSE(interfaceRef);
    EXPECT_FALSE(baseRef);
    EXPECT_FALSE(transformRef);
    EXPECT_EQ(receiverRef.Get(), nullptr);
    EXPECT_TRUE(receiverRef == nullptr);
    // Stepping lets the destroyed object go before the loop makes new ones. Without it the old
    // slots might still be taken, and the reuse checks would prove nothing.
    runner.Step(1);

    // New objects take the freed handle slots (and, from the pool, the freed memory); the old
    // handles must not see them, nor compare equal to them.
    for (int i = 0; i < 4; ++i) {
        Receiver* made = engine::GameObject::Create("New")->AddComponent<Receiver>();
        EXPECT_FALSE(receiverRef == made);
    }
    EXPECT_FALSE(objectRef);
    EXPECT_FALSE(receiverRef);
    EXPECT_FALSE(engine::Ref<Receiver>(nullptr));
}

TEST_F(HandlesAndFinds, DestroyingAComponentEmptiesOnlyItsHandles)
{
    engine::GameObject* object = engine::GameObject::Create("Unit");
    engine::Ref<Receiver> receiver(object->AddComponent<Receiver>());
    engine::Ref<Plain> plain(object->AddComponent<Plain>());
    // Only the component is destroyed here, so its object and the sibling Plain must stay
    // reachable. GetComponent must skip the destroyed one at once, with no frame in between.
    engine::Object::Destroy(receiver.Get());
    EXPECT_FALSE(receiver);
    EXPECT_TRUE(plain);
    EXPECT_EQ(object->GetComponent<Receiver>(), nullptr);
    EXPECT_EQ(object->GetComponent<Plain>(), plain.Get());
}

TEST_F(HandlesAndFinds, FindOfTypeCountsActiveMatchesAndCanIncludeInactive)
{
    engine::GameObject::Create("A")->AddComponent<Receiver>(1);
    engine::GameObject* hidden = engine::GameObject::Create("Hidden");
    // Hidden is inactive as an object, while Off below is an active object whose component is
    // disabled. The default search has to leave out both kinds.
    hidden->SetActive(false);
    hidden->AddComponent<Receiver>(2);
    engine::GameObject::Create("Off")->AddComponent<Receiver>(3)->SetEnabled(false);
    engine::GameObject::Create("B")->AddComponent<Receiver>(4);

    int count = 0;
    // This overload returns the first match and writes the number of matches to count. Codes 1 and
    // 4 qualify while 2 and 3 are skipped, so the count is 2 and the first is 1.
    Receiver* first = engine::Object::FindObjectOfType<Receiver>(count);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Code(), 1);
    EXPECT_EQ(count, 2);

    std::vector<int> all;
    // Passing true brings back the inactive object and the disabled component alike, with the
    // results in the order the components were made.
    for (Receiver* r : engine::Object::FindObjectsOfType<Receiver>(true))
        all.push_back(r->Code());
    EXPECT_THAT(all, ElementsAre(1, 2, 3, 4));
    std::vector<int> active;
    for (IReceiver* r : engine::Object::FindObjectsOfType<IReceiver>())
        active.push_back(r->Code());
    EXPECT_THAT(active, ElementsAre(1, 4));
    EXPECT_EQ(engine::Object::FindObjectOfType<Plain>(), nullptr);
    EXPECT_EQ(engine::Object::FindObjectOfType<Receiver>(true)->Code(), 1);
}

TEST_F(HandlesAndFinds, FindByNamePathAndTagSeesOnlyActiveObjects)
{
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    engine::GameObject* popup = engine::GameObject::Create("Popup", canvas->GetTransform());
    engine::GameObject* title = engine::GameObject::Create("Title", popup->GetTransform());
    engine::GameObject* other = engine::GameObject::Create("Other");
    // This second Popup has no Title below it, so a path search must test the parent chain and not
    // stop at the first object with a matching name.
    engine::GameObject::Create("Popup", other->GetTransform()); // same name elsewhere
    title->SetTag("Header");

    EXPECT_EQ(engine::GameObject::Find("Title"), title);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Popup/Title"), title);
    EXPECT_EQ(engine::GameObject::Find("/Canvas/Popup"), popup);
    // A path without a leading slash may start at any depth; a leading slash ties its first name
    // to a root object.
    EXPECT_EQ(engine::GameObject::Find("Popup/Title"), title);
    EXPECT_EQ(engine::GameObject::Find("/Popup"), nullptr); // not a root
    EXPECT_EQ(engine::GameObject::Find("Canvas/Missing"), nullptr);
    EXPECT_EQ(engine::GameObject::Find(""), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Header"), title);
    EXPECT_EQ(canvas->GetTransform()->Find("Popup/Title"), title->GetTransform());

    // Only the parent is switched off. Title's own flag is untouched, yet the global searches must
    // lose it because they go by the state of the whole chain.
    popup->SetActive(false);
    EXPECT_EQ(engine::GameObject::Find("Title"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("Canvas/Popup/Title"), nullptr);
    EXPECT_EQ(engine::GameObject::FindWithTag("Header"), nullptr);
    EXPECT_EQ(canvas->GetTransform()->Find("Popup/Title"), title->GetTransform()); // includes inactive
}

TEST_F(HandlesAndFinds, ObjectsMadeWithAKeptNameShareItsTextAndAreFoundByIt)
{
    const std::string text = "a name longer than the inline room";
    const engine::KeptName name{text};
    // The name is built from a separate copy of the string, so equal addresses can only come from
    // the texts being shared by content.
    EXPECT_EQ(&engine::KeptName(std::string(text)).Text(), &name.Text()); // one text per spelling

    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject* child = engine::GameObject::Create(name, root->GetTransform());
    EXPECT_EQ(&root->Name(), &name.Text());
    EXPECT_EQ(child->GetTransform()->Parent(), root->GetTransform());
    EXPECT_EQ(engine::GameObject::Find(text), root);
    EXPECT_EQ(engine::GameObject::Find(text + "/" + text), child);

    // Root and child share one text, so renaming must point the child at another text. Writing
    // into the shared one would rename the root too.
    child->SetName("renamed");
    EXPECT_EQ(child->Name(), "renamed");
    EXPECT_EQ(root->Name(), text);
}

TEST_F(HandlesAndFinds, ComponentLookupsInChildrenAndParents)
{
    engine::GameObject* root = engine::GameObject::Create("Root");
    engine::GameObject* a = engine::GameObject::Create("A", root->GetTransform());
    engine::GameObject* b = engine::GameObject::Create("B", root->GetTransform());
    engine::GameObject* a1 = engine::GameObject::Create("A1", a->GetTransform());
    Receiver* ra1 = a1->AddComponent<Receiver>(11);
    Receiver* rb = b->AddComponent<Receiver>(20);
    Receiver* rb2 = b->AddComponent<Receiver>(21);

    EXPECT_EQ(root->GetComponentInChildren<Receiver>(), ra1); // depth first in sibling order
    EXPECT_EQ(root->GetComponentInChildren<IReceiver>(), ra1);
    // The search upwards begins at the object itself, so a1 gets its own transform and not that of
    // A.
    EXPECT_EQ(a1->GetComponentInParent<engine::Transform>(), a1->GetTransform());
    EXPECT_EQ(ra1->GetComponentInParent<Receiver>(), ra1);
    EXPECT_EQ(b->GetComponents<IReceiver>().size(), 2u);
    EXPECT_THAT(root->GetComponentsInChildren<Receiver>(), ElementsAre(ra1, rb, rb2));

    // A1 becomes inactive through its parent A. Searches from the root then move on to B, and even
    // a search starting at A1 itself finds nothing unless inactive objects are included.
    a->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<Receiver>(), rb);
    EXPECT_EQ(root->GetComponentInChildren<Receiver>(true), ra1);
    EXPECT_THAT(root->GetComponentsInChildren<Receiver>(), ElementsAre(rb, rb2));
    EXPECT_THAT(root->GetComponentsInChildren<Receiver>(true), ElementsAre(ra1, rb, rb2));
    EXPECT_EQ(a1->GetComponentInParent<Receiver>(), nullptr);
    EXPECT_EQ(a1->GetComponentInParent<Receiver>(true), ra1);
}

// Many classes, so that the look-ups' memory of recent classes keeps replacing its entries; the
// odd ones carry the interface second, at an offset inside the object.
template <int N> class Numbered : public engine::Behaviour {};
template <int N> class NumberedReceiver : public Numbered<N>, public IReceiver {
public:
    int Code() const override { return N; }
};
// Odd numbers get the class with the interface and even ones the plain class: Kind<7> is
// NumberedReceiver<7>, Kind<8> is Numbered<8>.
template <int N> using Kind = std::conditional_t<N % 2 == 1, NumberedReceiver<N>, Numbered<N>>;

TEST_F(HandlesAndFinds, LookupsByInterfaceStayRightAcrossManyClasses)
{
    engine::GameObject* object = engine::GameObject::Create("Many");
    // The comma fold runs left to right, so the components are added in the order 0 to 39. The
    // checks on order and index below depend on that.
    [&]<int... N>(std::integer_sequence<int, N...>) { (object->AddComponent<Kind<N>>(), ...); }
    (std::make_integer_sequence<int, 40>{});
    // Later rounds repeat the same look-ups after the earlier ones have filled and replaced
    // remembered entries, so a stale answer would show up here.
    for (int round = 0; round < 3; ++round) {
        std::vector<int> codes;
        for (IReceiver* receiver : object->GetComponents<IReceiver>())
            codes.push_back(receiver->Code());
        // Half of the 40 classes are odd, which gives 20 receivers. Entry i must carry 2 * i + 1:
        // entry 0 gives 1, entry 3 gives 7 and entry 19 gives 39.
        ASSERT_EQ(codes.size(), 20u);
        for (std::size_t i = 0; i < codes.size(); ++i)
            EXPECT_EQ(codes[i], static_cast<int>(2 * i + 1));
        // The index is one above the class number because the object already has a component ahead
        // of the added ones. Class 7 is found through its base Numbered<7>, class 8 as its exact
        // type.
        EXPECT_EQ(object->GetComponent<Numbered<7>>(), object->ComponentAt(8));
        EXPECT_EQ(object->GetComponent<Numbered<8>>(), object->ComponentAt(9));
        EXPECT_EQ(object->GetComponent<IReceiver>()->Code(), 1);
    }
}

TEST(LayerMask, NamedLayersAndMasks)
{
    EXPECT_EQ(engine::LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Dice"), 1);
    EXPECT_EQ(engine::LayerMask::NameToLayer("Projectile"), 2);
    EXPECT_EQ(engine::LayerMask::NameToLayer("UiActor"), 3);
    // An unknown name gives -1, since 0 is a real layer and could not signal a miss.
    EXPECT_EQ(engine::LayerMask::NameToLayer("Water"), -1);
    EXPECT_EQ(engine::LayerMask::NameToLayer(""), -1);
    EXPECT_EQ(engine::LayerMask::LayerToName(2), "Projectile");
    EXPECT_EQ(engine::LayerMask::LayerToName(31), "");
    EXPECT_EQ(engine::LayerMask::LayerToName(40), "");
    // Each known name sets the bit of its layer: Dice is 1 and UiActor is 3, so the mask is 2 + 8
    // = 10, or 0b1010. The unknown name adds no bit.
    engine::LayerMask mask = engine::LayerMask::GetMask({"Dice", "UiActor", "Unknown"});
    EXPECT_EQ(mask.value, 0b1010u);
    EXPECT_TRUE(mask.Contains(3));
    EXPECT_FALSE(mask.Contains(0));
}

TEST_F(HandlesAndFinds, ObjectPropertiesAndKeepAcrossLoads)
{
    engine::GameObject* object = engine::GameObject::Create("Player");
    EXPECT_EQ(object->Tag(), "Untagged");
    EXPECT_EQ(object->Layer(), 0);
    object->SetLayer(engine::LayerMask::NameToLayer("Dice"));
    {
        // The capture lives only in this block, so it counts just the error from the refused call.
        // The layer set before must survive, which is checked after the block.
        engine::ScopedLogCapture log;
        object->SetLayer(32); // refused
        EXPECT_EQ(log.Count(engine::ELogLevel::ERROR), 1);
    }
    EXPECT_EQ(object->Layer(), 1);
    object->SetStatic(true);
    EXPECT_TRUE(object->IsStatic());

    engine::GameObject* child = engine::GameObject::Create("Child", object->GetTransform());
    EXPECT_FALSE(child->IsKeptAcrossLoads());
    // The call is given a component on the child, yet the whole tree is kept: the root is marked
    // and the child reads as kept as well.
    engine::Object::DontDestroyOnLoad(child->AddComponent<Plain>()); // marks the root
    EXPECT_TRUE(object->IsKeptAcrossLoads());
    EXPECT_TRUE(child->IsKeptAcrossLoads());
    EXPECT_NE(object->GetInstanceID(), child->GetInstanceID());
}

} // namespace

namespace {

// The stamp is what caches of component answers trust: any add or removal must change it, and an
// object made where a freed one lay must not inherit it.
TEST_F(HandlesAndFinds, TheComponentStampChangesWithTheComponentListAndIsNeverShared)
{
    engine::GameObject* object = engine::GameObject::Create("Unit");
    const std::uint64_t made = object->ComponentStamp();
    Receiver* receiver = object->AddComponent<Receiver>(1);
    const std::uint64_t added = object->ComponentStamp();
    EXPECT_NE(added, made);
    engine::Object::Destroy(receiver);
    EXPECT_NE(object->ComponentStamp(), added);
    // The component list is back to what it was at the start, but the stamp must not return to its
    // first value. Otherwise a cache filled at that time would look current again.
    EXPECT_NE(object->ComponentStamp(), made);

    // The old object's last stamp is saved before the destroy, so it can be compared with those of
    // the eight objects made afterwards.
    std::vector<std::uint64_t> stamps{object->ComponentStamp()};
    engine::Object::Destroy(object);
    runner.Step(1);
    for (int i = 0; i < 8; ++i)
        stamps.push_back(engine::GameObject::Create("Next")->ComponentStamp());
    // Sorting puts equal stamps side by side, so finding no adjacent pair proves that all nine
    // differ.
    std::sort(stamps.begin(), stamps.end());
    EXPECT_EQ(std::adjacent_find(stamps.begin(), stamps.end()), stamps.end());
}

} // namespace
