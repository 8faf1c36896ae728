// Pooled: a base that gives a class, and every class derived from it, its memory from one shared
// pool of per-size blocks instead of the general heap. Game objects, components and the parts a
// unit keeps beside them (its states, mover, skills and records) are made and dropped all through
// a battle; from the pool, parts of one size sit together in chunks taken in creation order, and
// making one once the pool has warmed up reaches the heap only when its size has run dry. Main
// thread only, like the scene. Under AddressSanitizer a released block is poisoned until the pool
// hands it out again, so a use after release is reported as the heap's is.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Pooled {
public:
    static void* operator new(std::size_t size);
    static void* operator new(std::size_t size, std::align_val_t alignment);
    // size is the size of the dynamic type, so a class deleted through its base needs a virtual
    // destructor (as it does anyway).
    static void operator delete(void* block, std::size_t size) noexcept;
    static void operator delete(void* block, std::size_t size, std::align_val_t alignment) noexcept;
};

namespace detail {
void* AllocatePooled(std::size_t size);
void ReleasePooled(void* block, std::size_t size) noexcept;
} // namespace detail

// The same pool for a container's storage (a game object's component list).
template <class T> class PooledAllocator {
public:
    using value_type = T;

    PooledAllocator() = default;
    template <class U> PooledAllocator(const PooledAllocator<U>&) noexcept {} // NOLINT: rebinding

    T* allocate(std::size_t n)
    {
        static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "over-aligned elements are not pooled");
        return static_cast<T*>(detail::AllocatePooled(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { detail::ReleasePooled(p, n * sizeof(T)); }

    template <class U> bool operator==(const PooledAllocator<U>&) const noexcept { return true; }
};

// A vector whose storage comes from the same pool.
template <class T> using PooledVector = std::vector<T, PooledAllocator<T>>;

// std::make_shared from the same pool: the object and its counts in one block. For what a spawn
// or a shot makes afresh each time.
template <class T, class... Args> std::shared_ptr<T> MakePooledShared(Args&&... args)
{
    return std::allocate_shared<T>(PooledAllocator<std::remove_cv_t<T>>(), std::forward<Args>(args)...);
}

// A callable handed to a std::function that keeps its copy in the same pool. A capture that owns
// something (a shared pointer) does not fit a function's own room, and the function then makes its
// copy with a new-expression, which finds this class's allocation functions. Where a library
// makes its copies otherwise, they come from the heap as before; the call is the same.
template <class F> struct PooledCallable : Pooled {
    F call;

    template <class... Args> decltype(auto) operator()(Args&&... args) { return call(std::forward<Args>(args)...); }
};

template <class F> PooledCallable<std::decay_t<F>> InPool(F&& call)
{
    return PooledCallable<std::decay_t<F>>{{}, std::forward<F>(call)};
}

} // namespace engine
