#include "engine/routine/frame_pool.h"

#include <array>
#include <new>

namespace engine {
namespace {

constexpr std::size_t kClassBytes = 64;
constexpr std::size_t kClassCount = 64; // up to 4 KiB

struct FreeBlock {
    FreeBlock* next;
};

struct PoolState {
    std::array<FreeBlock*, kClassCount> freeLists{};
    std::size_t liveBlocks = 0;
    std::size_t freeBlocks = 0;
};

PoolState& State()
{
    static PoolState state;
    return state;
}

std::size_t ClassOf(std::size_t size) { return (size + kClassBytes - 1) / kClassBytes - 1; }

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Under AddressSanitizer every frame goes to the heap, so a use after the end is still caught.
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

void* FramePool::Allocate(std::size_t size)
{
    PoolState& state = State();
    ++state.liveBlocks;
    if (!kPooling)
        return ::operator new(size);
    const std::size_t cls = ClassOf(size == 0 ? 1 : size);
    if (cls >= kClassCount)
        return ::operator new(size);
    if (FreeBlock* block = state.freeLists[cls]) {
        state.freeLists[cls] = block->next;
        --state.freeBlocks;
        return block;
    }
    return ::operator new((cls + 1) * kClassBytes);
}

void FramePool::Release(void* block, std::size_t size) noexcept
{
    if (!block)
        return;
    PoolState& state = State();
    --state.liveBlocks;
    if (!kPooling) {
        ::operator delete(block);
        return;
    }
    const std::size_t cls = ClassOf(size == 0 ? 1 : size);
    if (cls >= kClassCount) {
        ::operator delete(block);
        return;
    }
    auto* freeBlock = static_cast<FreeBlock*>(block);
    freeBlock->next = state.freeLists[cls];
    state.freeLists[cls] = freeBlock;
    ++state.freeBlocks;
}

std::size_t FramePool::LiveBlocks() { return State().liveBlocks; }
std::size_t FramePool::FreeBlocks() { return State().freeBlocks; }

void FramePool::Trim()
{
    PoolState& state = State();
    for (FreeBlock*& head : state.freeLists) {
        while (head) {
            FreeBlock* next = head->next;
            ::operator delete(head);
            head = next;
        }
    }
    state.freeBlocks = 0;
}

} // namespace engine
