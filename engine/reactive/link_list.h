// The shared core of signals, subjects and reactive properties: an ordered list of receivers
// with the fixed emit rules (connection order; receivers added during an emit wait for the next
// one; disposal during an emit is safe; recursive emits are safe; the list may be killed while an
// emit runs). Owners keep the list in a shared_ptr and emit through a local copy of it, so the
// list outlives an emit even when a receiver destroys the owner.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "engine/reactive/disposable.h"

namespace engine::detail {

// Hands out the blocks of one size (a node with its shared count) from a free list of the
// thread's own. Connections and subscriptions are made and ended all the time (every launch,
// every spawn), and once warm this keeps them off the heap. A list that runs dry takes a chunk of
// blocks at once, 16 the first time and twice as many each time after (up to 1,024), so a list
// growing toward its high-water mark reaches the heap a few times in all, and what it keeps
// beyond its peak stays within about as much again. A block freed on another thread than the one
// that made it just joins that thread's list. Chunks are never given back: blocks may be on any
// thread's list, and a thread's list is simply left behind when the thread ends. Under
// AddressSanitizer every block goes to the heap, so a use after the free is still caught.
template <class T> class NodeAllocator {
public:
    using value_type = T;

    NodeAllocator() = default;
    template <class U> NodeAllocator(const NodeAllocator<U>&) noexcept {} // NOLINT: rebinding

    T* allocate(std::size_t n)
    {
        if (n != 1 || !kPooling)
            return static_cast<T*>(New(n * sizeof(T)));
        Block*& head = Head();
        if (!head)
            Refill();
        Block* block = head;
        head = block->next;
        return reinterpret_cast<T*>(block);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n != 1 || !kPooling) {
            Delete(p);
            return;
        }
        Block* block = reinterpret_cast<Block*>(p);
        block->next = Head();
        Head() = block;
    }

    template <class U> bool operator==(const NodeAllocator<U>&) const noexcept { return true; }

private:
    union Block {
        Block* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    // Heads each chunk and links it into the list of every chunk taken, which keeps them
    // reachable to leak checkers.
    struct Chunk {
        Chunk* next;
    };
    static constexpr bool kOverAligned = alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__;
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kPooling = false;
#else
    static constexpr bool kPooling = true;
#endif
    static constexpr std::size_t kFirstChunk = 16;
    static constexpr std::uint8_t kMaxDoublings = 6;
    static constexpr std::size_t kHeader = (sizeof(Chunk) + alignof(Block) - 1) / alignof(Block) * alignof(Block);

    static void* New(std::size_t size)
    {
        if constexpr (kOverAligned)
            return ::operator new (size, std::align_val_t{alignof(T)});
        else
            return ::operator new(size);
    }
    static void Delete(void* p) noexcept
    {
        if constexpr (kOverAligned)
            ::operator delete (p, std::align_val_t{alignof(T)});
        else
            ::operator delete(p);
    }

    static void Refill()
    {
        std::uint8_t& doublings = Doublings();
        const std::size_t count = kFirstChunk << doublings;
        if (doublings < kMaxDoublings)
            ++doublings;
        auto* memory = static_cast<unsigned char*>(New(kHeader + count * sizeof(Block)));
        auto* chunk = reinterpret_cast<Chunk*>(memory);
        chunk->next = Chunks().load(std::memory_order_relaxed);
        while (!Chunks().compare_exchange_weak(chunk->next, chunk, std::memory_order_release,
                                               std::memory_order_relaxed)) {}
        auto* blocks = reinterpret_cast<Block*>(memory + kHeader);
        Block*& head = Head();
        for (std::size_t i = count; i-- > 0;) {
            blocks[i].next = head;
            head = &blocks[i];
        }
    }

    // Plain thread-locals, valid for the whole life of the thread.
    static Block*& Head()
    {
        thread_local Block* head = nullptr;
        return head;
    }
    static std::uint8_t& Doublings()
    {
        thread_local std::uint8_t doublings = 0;
        return doublings;
    }
    static std::atomic<Chunk*>& Chunks()
    {
        static constinit std::atomic<Chunk*> chunks{nullptr};
        return chunks;
    }
};

// The storage of a short array (a list's receivers: most lists have one to four) from the same
// kind of per-thread free list, in blocks of four elements; longer arrays go to the heap. A list
// made or regrown mid-battle then needs no heap either.
template <class T> class ShortArrayAllocator {
public:
    using value_type = T;

    ShortArrayAllocator() = default;
    template <class U> ShortArrayAllocator(const ShortArrayAllocator<U>&) noexcept {} // NOLINT: rebinding

    T* allocate(std::size_t n)
    {
        if (n <= kShort)
            return reinterpret_cast<T*>(Blocks().allocate(1));
        return std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, std::size_t n) noexcept
    {
        if (n <= kShort)
            Blocks().deallocate(reinterpret_cast<Block*>(p), 1);
        else
            std::allocator<T>().deallocate(p, n);
    }

    template <class U> bool operator==(const ShortArrayAllocator<U>&) const noexcept { return true; }

private:
    static constexpr std::size_t kShort = 4;
    struct Block {
        alignas(T) unsigned char bytes[kShort * sizeof(T)];
    };
    static NodeAllocator<Block> Blocks() { return {}; }
};

template <class Payload> class LinkList {
public:
    class Node final : public Link {
    public:
        explicit Node(Payload p, LinkList* owner, std::uint64_t order) :
              payload(std::move(p)),
              m_owner(owner),
              m_order(order)
        {}
        Payload payload;

    private:
        friend class LinkList;
        void OnDispose() override
        {
            if (m_owner)
                m_owner->OnNodeDisposed(*this);
        }
        void Detach()
        {
            m_owner = nullptr;
            MarkDisposedSilently();
        }
        LinkList* m_owner;
        std::uint64_t m_order; // rank in the list: nodes are only appended, so this is list order
        Node* m_nextPending = nullptr;
    };

    LinkList() = default;
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;
    ~LinkList() { Kill(); }

    std::shared_ptr<Node> Add(Payload payload)
    {
        auto node = std::allocate_shared<Node>(NodeAllocator<Node>(), std::move(payload), this, m_nextOrder++);
        if (m_killed) {
            node->Detach();
        } else {
            m_nodes.push_back(node);
        }
        return node;
    }

    // Calls call(payload, node) for every live node that was present when the emit began.
    template <class F> void Emit(F&& call)
    {
        EmitScope scope(*this);
        const std::size_t count = m_nodes.size();
        for (std::size_t i = 0; i < count && !m_killed; ++i) {
            Node* node = m_nodes[i].get();
            if (!node->IsDisposed())
                call(node->payload, static_cast<Link&>(*node));
        }
    }

    // Calls call(payload, node) for one node, under the same rules as Emit.
    template <class F> void EmitOne(Node& node, F&& call)
    {
        EmitScope scope(*this);
        if (!m_killed && !node.IsDisposed())
            call(node.payload, static_cast<Link&>(node));
    }

    // Ends every live node (each reads disposed before its call(payload) runs), then kills the list.
    template <class F> void Complete(F&& call)
    {
        EmitScope scope(*this);
        const std::size_t count = m_nodes.size();
        for (std::size_t i = 0; i < count && !m_killed; ++i) {
            Node* node = m_nodes[i].get();
            if (node->IsDisposed())
                continue;
            node->Detach();
            call(node->payload);
        }
        Kill();
    }

    // Disposes every live node; the list stays usable.
    void DisposeAll()
    {
        EmitScope scope(*this);
        const std::size_t count = m_nodes.size();
        for (std::size_t i = 0; i < count; ++i)
            m_nodes[i]->Dispose();
    }

    // Disposes the last live node whose payload matches; false when none does.
    template <class P> bool DisposeLast(P&& matches)
    {
        for (std::size_t i = m_nodes.size(); i-- > 0;) {
            Node& node = *m_nodes[i];
            if (!node.IsDisposed() && matches(node.payload)) {
                node.Dispose();
                return true;
            }
        }
        return false;
    }

    // Ends every node silently: handles read disposed, no receiver is called again.
    void Kill()
    {
        if (!m_killed) {
            m_killed = true;
            for (auto& node : m_nodes)
                node->Detach();
        }
        if (m_depth == 0)
            ReleaseAll();
    }

    bool IsKilled() const { return m_killed; }

    std::size_t LiveCount() const
    {
        std::size_t live = 0;
        for (const auto& node : m_nodes)
            live += node->IsDisposed() ? 0 : 1;
        return live;
    }

private:
    struct EmitScope {
        explicit EmitScope(LinkList& l) : list(l) { ++list.m_depth; }
        ~EmitScope()
        {
            if (--list.m_depth == 0)
                list.AfterEmit();
        }
        LinkList& list;
    };

    void OnNodeDisposed(Node& node)
    {
        if (m_depth == 0 && !m_pendingHead) {
            // The usual case, a lone disposal between emits: what Sweep would do for it alone.
            Release(node);
            if (!m_killed)
                CompactIfWorth();
            return;
        }
        AddPending(node);
        if (m_depth == 0)
            Sweep();
    }

    void AfterEmit()
    {
        if (m_killed) {
            ReleaseAll();
        } else if (m_pendingHead) {
            Sweep();
        }
    }

    // Releases the payloads of the nodes disposed since the last sweep, in list order. A release
    // may dispose further nodes (re-entering, which releases every pending one at once), so the
    // earliest pending node is taken afresh each time (the pending chain is kept in list order).
    // The cost follows the disposals, not the list's length: the disposed nodes stay in place,
    // read as disposed, until enough of them piled up to make one compaction pass worth it.
    void Sweep()
    {
        while (m_pendingHead) {
            Node* dead = m_pendingHead;
            m_pendingHead = dead->m_nextPending;
            if (!m_pendingHead)
                m_pendingTail = nullptr;
            dead->m_nextPending = nullptr;
            Release(*dead);
            if (m_killed)
                return; // a payload's release killed the list; Kill released the rest
        }
        CompactIfWorth();
    }

    // Disposals mostly come in list order (a pass over the list), so appending is the usual case.
    void AddPending(Node& node)
    {
        node.m_nextPending = nullptr;
        if (!m_pendingHead) {
            m_pendingHead = m_pendingTail = &node;
        } else if (m_pendingTail->m_order < node.m_order) {
            m_pendingTail->m_nextPending = &node;
            m_pendingTail = &node;
        } else {
            Node** at = &m_pendingHead;
            while ((*at)->m_order < node.m_order)
                at = &(*at)->m_nextPending;
            node.m_nextPending = *at;
            *at = &node;
        }
    }

    void Release(Node& node)
    {
        ++m_released;
        ++m_releasing;
        ReleasePayload(node);
        --m_releasing;
    }

    void CompactIfWorth()
    {
        if (m_releasing == 0 && m_released * 2 >= m_nodes.size())
            Compact();
    }

    // Drops the released nodes, keeping the order of the rest. Only between emits and releases,
    // when every disposed node in the list has been released.
    void Compact()
    {
        std::erase_if(m_nodes, [](const std::shared_ptr<Node>& node) { return node->IsDisposed(); });
        m_released = 0;
    }

    void ReleaseAll()
    {
        m_pendingHead = m_pendingTail = nullptr;
        m_released = 0;
        NodeList nodes;
        nodes.swap(m_nodes);
        for (auto& node : nodes)
            ReleasePayload(*node);
    }

    static void ReleasePayload(Node& node)
    {
        Payload released = std::move(node.payload);
        node.payload = Payload{};
        (void)released; // destroyed here, after the list is consistent
    }

    using NodeList = std::vector<std::shared_ptr<Node>, ShortArrayAllocator<std::shared_ptr<Node>>>;
    NodeList m_nodes;
    // Disposed, payload not yet released, in list order; all still in m_nodes.
    Node* m_pendingHead = nullptr;
    Node* m_pendingTail = nullptr;
    std::size_t m_released = 0; // disposed nodes in m_nodes whose payload is released
    std::uint64_t m_nextOrder = 0;
    int m_depth = 0;
    int m_releasing = 0;
    bool m_killed = false;
};

} // namespace engine::detail
