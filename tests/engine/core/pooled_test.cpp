#include "engine/core/pooled.h"

#include <cstdint>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

namespace {

struct Part : engine::Pooled {
    virtual ~Part() = default;
    int value = 0;
};

struct LargePart : Part {
    char payload[200] = {};
};

struct alignas(128) WidePart : Part {
    char payload[8] = {};
};

// A part dropped through its base gives back a block of its own size: the next part of that size
// takes it, and a smaller one does not.
TEST(PooledTest, APartDroppedThroughItsBaseReturnsABlockOfItsOwnSize)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "a released block waits behind the other free blocks in this build";
#endif
    Part* large = new LargePart();
    void* block = large;
    delete large;
    Part* small = new Part();
    EXPECT_NE(static_cast<void*>(small), block);
    Part* again = new LargePart();
    EXPECT_EQ(static_cast<void*>(again), block);
    delete again;
    delete small;
}

#if defined(__SANITIZE_ADDRESS__)
// The shared pool's free blocks are poisoned: a part used after its delete is reported as a heap
// object would be.
TEST(PooledDeathTest, APartUsedAfterItsDeleteIsReported)
{
    Part* part = new Part();
    part->value = 3;
    volatile int* value = &part->value;
    delete part;
    EXPECT_DEATH((void)*value, "use-after-poison");
}
#endif

TEST(PooledTest, OverAlignedPartsKeepTheirAlignment)
{
    Part* parts[4];
    for (Part*& part : parts) {
        part = new WidePart();
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(part) % alignof(WidePart), 0u);
    }
    for (Part* part : parts)
        delete part;
}

// A function keeps a callable that owns a capture in the pool: the block it took is the next one
// of that size, and the capture goes with the function.
TEST(PooledTest, AFunctionKeepsAnOwningCallableInThePool)
{
    auto kept = std::make_shared<int>(41);
    auto call = engine::InPool([kept](int add) { return *kept + add; });
    using Callable = decltype(call);
    std::function<int(int)> function(std::move(call));
    ASSERT_NE(function.target<Callable>(), nullptr);
    EXPECT_EQ(function(1), 42);
    EXPECT_EQ(kept.use_count(), 2);
    void* block = function.target<Callable>();
    function = nullptr;
    EXPECT_EQ(kept.use_count(), 1);
#if !defined(__SANITIZE_ADDRESS__) && defined(__GLIBCXX__)
    void* next = engine::detail::AllocatePooled(sizeof(Callable));
    EXPECT_EQ(next, block);
    engine::detail::ReleasePooled(next, sizeof(Callable));
#else
    (void)block;
#endif
}

} // namespace
