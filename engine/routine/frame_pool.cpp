#include "engine/routine/frame_pool.h"

#include <algorithm>
#include <cstddef>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

BlockPool& Frames()
{
    static BlockPool pool;
    return pool;
}

} // namespace

void* BlockPool::Allocate(std::size_t size)
{
    ++m_liveBlocks;
    if (!kPooling)
        return ::operator new(size);
    const std::size_t cls = (size == 0 ? 0 : (size - 1) / kClassBytes);
    if (cls >= kClassCount)
        return ::operator new(size);
    if (!m_freeLists[cls])
        Refill(cls);
    FreeBlock* block = m_freeLists[cls];
    m_freeLists[cls] = block->next;
    --m_freeBlocks;
    return block;
}

void BlockPool::Refill(std::size_t cls)
{
    const std::size_t bytes = (cls + 1) * kClassBytes;
    const std::size_t count = std::max<std::size_t>(1, kChunkBytes / bytes) << m_refills[cls];
    if (m_refills[cls] < kMaxDoublings)
        ++m_refills[cls];
    auto* chunk = static_cast<Chunk*>(::operator new(sizeof(Chunk) + count * bytes));
    chunk->next = m_chunks;
    m_chunks = chunk;
    auto* first = reinterpret_cast<std::byte*>(chunk + 1);
    for (std::size_t i = count; i-- > 0;) {
        auto* block = reinterpret_cast<FreeBlock*>(first + i * bytes);
        block->next = m_freeLists[cls];
        m_freeLists[cls] = block;
    }
    m_freeBlocks += count;
}

void BlockPool::Release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    --m_liveBlocks;
    const std::size_t cls = (size == 0 ? 0 : (size - 1) / kClassBytes);
    if (!kPooling || cls >= kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freeBlock = static_cast<FreeBlock*>(block);
    freeBlock->next = m_freeLists[cls];
    m_freeLists[cls] = freeBlock;
    ++m_freeBlocks;
}

void BlockPool::Trim() noexcept
{
    if (m_liveBlocks != 0)
        return;
    while (m_chunks) {
        Chunk* next = m_chunks->next;
        ::operator delete(m_chunks);
        m_chunks = next;
    }
    m_freeLists.fill(nullptr);
    m_refills.fill(0);
    m_freeBlocks = 0;
}

void* FramePool::Allocate(std::size_t size) { return Frames().Allocate(size); }
void FramePool::Release(void* block, std::size_t size) noexcept { Frames().Release(block, size); }
std::size_t FramePool::LiveBlocks() { return Frames().LiveBlocks(); }
std::size_t FramePool::FreeBlocks() { return Frames().FreeBlocks(); }
void FramePool::Trim() { Frames().Trim(); }

} // namespace engine
