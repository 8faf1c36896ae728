#include "engine/core/pooled.h"

#include "engine/routine/frame_pool.h"

namespace engine {
namespace {

// Never freed: parts held by statics may still be dropped into it at exit.
BlockPool& Parts()
{
    static auto* pool = new BlockPool(BlockPool::EChunks::SLABS);
    return *pool;
}

} // namespace

void* detail::AllocatePooled(std::size_t size) { return Parts().Allocate(size); }
void detail::ReleasePooled(void* block, std::size_t size) noexcept { Parts().Release(block, size); }

void* Pooled::operator new(std::size_t size) { return detail::AllocatePooled(size); }

// Over-aligned parts are rare and go to the heap, which honours the alignment.
void* Pooled::operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }

void Pooled::operator delete(void* block, std::size_t size) noexcept { detail::ReleasePooled(block, size); }

void Pooled::operator delete(void* block, std::size_t, std::align_val_t alignment) noexcept
{
    ::operator delete(block, alignment);
}

} // namespace engine
