#include "engine/routine/frame_pool.h"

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
    if (FreeBlock* block = m_freeLists[cls]) {
        m_freeLists[cls] = block->next;
        --m_freeBlocks;
        return block;
    }
    return ::operator new((cls + 1) * kClassBytes);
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
    for (FreeBlock*& head : m_freeLists) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
    m_freeBlocks = 0;
}

void* FramePool::Allocate(std::size_t size) { return Frames().Allocate(size); }
void FramePool::Release(void* block, std::size_t size) noexcept { Frames().Release(block, size); }
std::size_t FramePool::LiveBlocks() { return Frames().LiveBlocks(); }
std::size_t FramePool::FreeBlocks() { return Frames().FreeBlocks(); }
void FramePool::Trim() { Frames().Trim(); }

} // namespace engine
