// Pool for coroutine frames: routine frames come from per-size free lists, so starting and ending
// routines in a steady game allocates nothing once the pool has warmed up.
#pragma once

#include <cstddef>

namespace engine {

class FramePool {
public:
    // Sizes are rounded up to 64-byte classes; frames above 4 KiB go straight to the heap.
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    // Blocks handed out and not yet released.
    static std::size_t LiveBlocks();
    // Released blocks kept for reuse.
    static std::size_t FreeBlocks();
    // Returns every kept block to the heap.
    static void Trim();
};

} // namespace engine
