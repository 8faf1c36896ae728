/*
 * Checks that Ref and LifeRef to an object derived from engine::Handled follow that one object's
 * lifetime, not its address or its contents. Destroying the object empties them, and neither a new
 * object at the same address nor a copy takes them over.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/core/handled.h"
#include "engine/core/ref.h"

namespace {

struct Thing : engine::Handled {
    int value = 0;
};

TEST(HandledTest, HandlesReadTheObjectWhileItLivesAndEmptyOnceItIsDestroyed)
{
    std::optional<Thing> thing(std::in_place);
    const engine::Ref<Thing> ref(&*thing);
    const engine::LifeRef<Thing> life(&*thing);
    EXPECT_EQ(ref.Get(), &*thing);
    EXPECT_EQ(life.Get(), &*thing);
    thing.reset();
    EXPECT_TRUE(ref.IsEmpty());
    EXPECT_TRUE(life.IsEmpty());
}

TEST(HandledTest, AnObjectMadeInAFreedSlotIsNotReadByTheHandlesOfTheOneBefore)
{
    // An optional keeps its storage in place, so reset and emplace build two different objects at
    // one address.
    std::optional<Thing> first(std::in_place);
    const engine::Ref<Thing> old(&*first);
    const engine::LifeRef<Thing> oldLife(&*first);
    first.reset();
    first.emplace(); // same address, and the slot freed last
    EXPECT_EQ(old.Get(), nullptr);
    EXPECT_EQ(oldLife.Get(), nullptr);
    EXPECT_EQ(engine::Ref<Thing>(&*first).Get(), &*first);
}

TEST(HandledTest, ACopyHasHandlesOfItsOwn)
{
    auto original = std::make_unique<Thing>();
    original->value = 7;
    auto copy = std::make_unique<Thing>(*original);
    EXPECT_EQ(copy->value, 7);
    const engine::Ref<Thing> toCopy(copy.get());
    original.reset();
    // The copy's handle does not depend on the object it was copied from.
    EXPECT_EQ(toCopy.Get(), copy.get());
    *copy = Thing();
    EXPECT_EQ(toCopy.Get(), copy.get()); // an assignment keeps the object's own handles
}

} // namespace
