// The shared core of signals, subjects and reactive properties: an ordered list of receivers
// with the fixed emit rules (connection order; receivers added during an emit wait for the next
// one; disposal during an emit is safe; recursive emits are safe; the list may be killed while an
// emit runs). Owners keep the list in a shared_ptr and emit through a local copy of it, so the
// list outlives an emit even when a receiver destroys the owner.
#pragma once

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/disposable.h"

namespace engine::detail {

template <class Payload> class LinkList {
public:
    class Node final : public Link {
    public:
        explicit Node(Payload p, LinkList* owner) : payload(std::move(p)), m_owner(owner) {}
        Payload payload;

    private:
        friend class LinkList;
        void OnDispose() override
        {
            if (m_owner)
                m_owner->OnNodeDisposed();
        }
        void Detach()
        {
            m_owner = nullptr;
            MarkDisposedSilently();
        }
        LinkList* m_owner;
    };

    LinkList() = default;
    LinkList(const LinkList&) = delete;
    LinkList& operator=(const LinkList&) = delete;
    ~LinkList() { Kill(); }

    std::shared_ptr<Node> Add(Payload payload)
    {
        auto node = std::make_shared<Node>(std::move(payload), this);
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

    void OnNodeDisposed()
    {
        m_needsSweep = true;
        if (m_depth == 0)
            Sweep();
    }

    void AfterEmit()
    {
        if (m_killed) {
            ReleaseAll();
        } else if (m_needsSweep) {
            Sweep();
        }
    }

    // Drops disposed nodes, keeping the order of the rest. Each payload is released only after
    // the list is consistent again, since releasing it may dispose further nodes (re-entering).
    void Sweep()
    {
        m_needsSweep = false;
        for (std::size_t i = 0; i < m_nodes.size();) {
            if (!m_nodes[i]->IsDisposed()) {
                ++i;
                continue;
            }
            std::shared_ptr<Node> dead = std::move(m_nodes[i]);
            m_nodes.erase(m_nodes.begin() + static_cast<std::ptrdiff_t>(i));
            ReleasePayload(*dead);
            if (m_killed)
                return; // a payload's release killed the list; Kill released the rest
        }
    }

    void ReleaseAll()
    {
        std::vector<std::shared_ptr<Node>> nodes;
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

    std::vector<std::shared_ptr<Node>> m_nodes;
    int m_depth = 0;
    bool m_needsSweep = false;
    bool m_killed = false;
};

} // namespace engine::detail
