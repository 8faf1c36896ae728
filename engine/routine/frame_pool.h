// Pools for small, short-lived blocks of a few sizes: coroutine frames (FramePool) and other
// records made and dropped every frame (tween records). Blocks come from per-size free lists, so
// making and dropping them in a steady game allocates nothing once the pool has warmed up.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// Per-size free lists of blocks up to 4 KiB, in 64-byte classes; larger blocks go straight to the
// heap. A class that runs dry takes a chunk of blocks at once, about 4 KiB the first time (so that
// a size seldom used has room for a burst) and twice as many blocks each time after (up to 16
// times as many), so a pool still growing toward its high-water mark reaches the heap a few times
// in all rather than once per kilobyte, while what it keeps beyond its peak stays within about as
// much again. Main thread only. Under AddressSanitizer the free blocks are poisoned and wait their
// turn first in, first out, so a use after the release is still caught. Kept blocks are freed on
// destruction only when no block is out: a pool is meant to be a static that records held by
// other statics may still be released into at exit.
class BlockPool {
public:
    // Where a pool's chunks come from. SLABS carves them out of 2 MiB slabs shared by every such
    // pool, which the system is asked to back with huge pages: the scattered records a frame
    // visits then lie on a few pages rather than on thousands, and each block starts on a cache
    // line. Slab memory is never given back (Trim keeps it), which suits the pools that live for
    // the run.
    enum class EChunks { HEAP, SLABS };

    BlockPool() = default;
    explicit BlockPool(EChunks chunks) : m_slabs(chunks == EChunks::SLABS) {}
    // A pool with no block out gives its heap chunks back (a test's or a tool's own pool); one
    // with blocks still out, or of slabs, keeps them.
    ~BlockPool() { Trim(); }
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    void* Allocate(std::size_t size);
    // size is the size the block was allocated with.
    void Release(void* block, std::size_t size) noexcept;

    // Blocks handed out and not yet released.
    std::size_t LiveBlocks() const { return m_liveBlocks; }
    // Blocks kept for reuse.
    std::size_t FreeBlocks() const { return m_freeBlocks; }
    // Returns the kept memory to the heap; does nothing while a block is handed out (blocks share
    // their chunks), nor for a pool of slabs.
    void Trim() noexcept;

private:
    static constexpr std::size_t kClassBytes = 64;
    static constexpr std::size_t kClassCount = 64; // up to 4 KiB
    static constexpr std::size_t kChunkBytes = 4096;
    static constexpr std::uint8_t kMaxDoublings = 4;

    struct FreeBlock {
        FreeBlock* next;
    };
    // Heads each chunk; its size keeps the blocks after it aligned for any type.
    struct alignas(alignof(std::max_align_t)) Chunk {
        Chunk* next;
    };

    void Refill(std::size_t cls);

    std::array<FreeBlock*, kClassCount> m_freeLists{};
    std::array<FreeBlock*, kClassCount> m_freeTails{}; // the last of each list, under AddressSanitizer
    std::array<std::uint8_t, kClassCount> m_refills{}; // per class: chunks taken so far, up to kMaxDoublings
    Chunk* m_chunks = nullptr;
    bool m_slabs = false;
    std::size_t m_liveBlocks = 0;
    std::size_t m_freeBlocks = 0;
};

// The pool of routine frames.
class FramePool {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size) noexcept;

    static std::size_t LiveBlocks();
    static std::size_t FreeBlocks();
    static void Trim();
};

} // namespace engine
