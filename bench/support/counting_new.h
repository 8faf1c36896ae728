#pragma once
// A counting global operator new for the benchmarks that check a frame allocates nothing. The
// operators it defines replace the global ones, so a benchmark program includes it from exactly one
// of its sources. Every allocation made while g_counting is set adds one to g_allocations.

#include <cstdlib>
#include <new>

namespace {

long long g_allocations = 0;
bool g_counting = false;

} // namespace

void* operator new(std::size_t size)
{
    if (g_counting)
        ++g_allocations;
    if (void* block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}
// The replaced operator new takes its memory from malloc, so free is the matching release.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new[](std::size_t size) { return ::operator new(size); }
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
