#include "engine/routine/frame_pool.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define KORVANE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KORVANE_ASAN 1
#endif
#endif
#if defined(KORVANE_ASAN)
#include <sanitizer/asan_interface.h>
#endif

namespace engine {
namespace {

// Under AddressSanitizer the pool's own blocks are poisoned while they are free (the link to the
// next free block included), so a use after release is reported as the heap's would be; and its
// free lists are first in, first out, so a released block waits behind every other free block of
// its size before it is handed out again, as the heap's quarantine does.
#if defined(KORVANE_ASAN)
constexpr bool kChecked = true;
void Poison(void* block, std::size_t bytes) { ASAN_POISON_MEMORY_REGION(block, bytes); }
void Unpoison(void* block, std::size_t bytes) { ASAN_UNPOISON_MEMORY_REGION(block, bytes); }
#else
constexpr bool kChecked = false;
void Poison(void*, std::size_t) {}
void Unpoison(void*, std::size_t) {}
#endif

BlockPool& Frames()
{
    static BlockPool pool(BlockPool::EChunks::SLABS);
    return pool;
}

constexpr std::size_t kSlabBytes = std::size_t{2} << 20; // one huge page
constexpr std::size_t kSlabAlign = 64;                   // chunks start on a cache line

// Carves a chunk from the current slab, taking a new slab when it runs short (the rest of the old
// one stays unused). A chunk too large to share a slab comes from the heap on its own. Main
// thread only, like the pools.
void* SlabChunk(std::size_t bytes)
{
    bytes = (bytes + kSlabAlign - 1) / kSlabAlign * kSlabAlign;
    if (bytes > kSlabBytes / 4)
        return ::operator new (bytes, std::align_val_t{kSlabAlign});
    static std::byte* next = nullptr;
    static std::size_t left = 0;
    if (left < bytes) {
        next = static_cast<std::byte*>(::operator new (kSlabBytes, std::align_val_t{kSlabBytes}));
        left = kSlabBytes;
        // Every slab stays listed, so that a leak check sees the ones a pool gone meanwhile (a
        // test's own) carved chunks from as held, as they are for the run.
        static auto* slabs = new std::vector<void*>();
        slabs->push_back(next);
#if defined(MADV_HUGEPAGE)
        // A hint: without huge pages the slab works the same on ordinary ones.
        (void)madvise(next, kSlabBytes, MADV_HUGEPAGE);
#endif
    }
    void* chunk = next;
    next += bytes;
    left -= bytes;
    return chunk;
}

} // namespace

void* BlockPool::Allocate(std::size_t size)
{
    ++m_liveBlocks;
    const std::size_t cls = (size == 0 ? 0 : (size - 1) / kClassBytes);
    if (cls >= kClassCount)
        return ::operator new(size);
    if (!m_freeLists[cls])
        Refill(cls);
    FreeBlock* block = m_freeLists[cls];
    Unpoison(block, sizeof(FreeBlock));
    m_freeLists[cls] = block->next;
    if (!m_freeLists[cls])
        m_freeTails[cls] = nullptr;
    --m_freeBlocks;
    // The rest of the block past the size asked for stays poisoned.
    Poison(block, (cls + 1) * kClassBytes);
    Unpoison(block, size == 0 ? 1 : size);
    return block;
}

void BlockPool::Refill(std::size_t cls)
{
    const std::size_t bytes = (cls + 1) * kClassBytes;
    const std::size_t count = std::max<std::size_t>(1, kChunkBytes / bytes) << m_refills[cls];
    if (m_refills[cls] < kMaxDoublings)
        ++m_refills[cls];
    std::byte* first = nullptr;
    if (m_slabs) {
        first = static_cast<std::byte*>(SlabChunk(count * bytes));
    } else {
        auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + count * bytes));
        chunk->next = m_chunks;
        m_chunks = chunk;
        first = reinterpret_cast<std::byte*>(chunk + 1);
    }
    // Refilled only when empty: the chunk's blocks are the whole list, in address order.
    m_freeTails[cls] = reinterpret_cast<FreeBlock*>(first + (count - 1) * bytes);
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(first + i * bytes);
        block->next = m_freeLists[cls];
        m_freeLists[cls] = block;
        Poison(block, bytes);
    }
    m_freeBlocks += count;
}

void BlockPool::Release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    --m_liveBlocks;
    const std::size_t cls = (size == 0 ? 0 : (size - 1) / kClassBytes);
    if (cls >= kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freeBlock = static_cast<FreeBlock*>(block);
    Unpoison(freeBlock, sizeof(FreeBlock));
    if (kChecked) {
        freeBlock->next = nullptr;
        if (FreeBlock* tail = m_freeTails[cls]) {
            Unpoison(tail, sizeof(FreeBlock));
            tail->next = freeBlock;
            Poison(tail, sizeof(FreeBlock));
        } else {
            m_freeLists[cls] = freeBlock;
        }
        m_freeTails[cls] = freeBlock;
    } else {
        freeBlock->next = m_freeLists[cls];
        m_freeLists[cls] = freeBlock;
    }
    Poison(freeBlock, (cls + 1) * kClassBytes);
    ++m_freeBlocks;
}

void BlockPool::Trim() noexcept
{
    if (m_liveBlocks != 0 || m_slabs)
        return;
    while (m_chunks) {
        Chunk* next = m_chunks->next;
        ::operator delete(m_chunks);
        m_chunks = next;
    }
    m_freeLists.fill(nullptr);
    m_freeTails.fill(nullptr);
    m_refills.fill(0);
    m_freeBlocks = 0;
}

void* FramePool::Allocate(std::size_t size) { return Frames().Allocate(size); }
void FramePool::Release(void* block, std::size_t size) noexcept { Frames().Release(block, size); }
std::size_t FramePool::LiveBlocks() { return Frames().LiveBlocks(); }
std::size_t FramePool::FreeBlocks() { return Frames().FreeBlocks(); }
void FramePool::Trim() { Frames().Trim(); }

} // namespace engine
