// Cache hints for the frame loop: the lines of an object that a later step will read are fetched
// while other work runs. A hint never faults and reads nothing, so a stale or null address is
// harmless; the address itself must come from a live object.
#pragma once

#include <cstddef>
#include <cstdint>

namespace korvane {

constexpr std::size_t kCacheLine = 64;

// Every line that holds a byte of [at, at + bytes).
inline void FetchSpan(const void* at, std::size_t bytes)
{
    if (!at || bytes == 0)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(at) & ~std::uintptr_t{kCacheLine - 1};
    const auto last = (reinterpret_cast<std::uintptr_t>(at) + bytes - 1) & ~std::uintptr_t{kCacheLine - 1};
    for (std::uintptr_t line = first; line <= last; line += kCacheLine)
        __builtin_prefetch(reinterpret_cast<const void*>(line));
}

// The lines of one object.
template <class T> void FetchObject(const T* object) { FetchSpan(object, sizeof(T)); }

} // namespace korvane
