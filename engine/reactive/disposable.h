// Subscriptions that end on request: the handle every reactive source hands out, and a bag that
// ends many of them together. Everything here runs on the main thread; no locking.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// The role "can be ended": subscriptions, bags, and owner objects that hold resources.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

namespace detail {

// One live link between a source and a receiver (a signal connection or a subscription).
// Disposing is idempotent; the source learns of it through OnDispose.
class Link : public std::enable_shared_from_this<Link> {
public:
    Link() = default;
    Link(const Link&) = delete;
    Link& operator=(const Link&) = delete;
    virtual ~Link() = default;

    bool IsDisposed() const { return m_disposed; }
    void Dispose()
    {
        if (m_disposed)
            return;
        m_disposed = true;
        OnDispose();
    }

protected:
    // Marks the link ended without telling anyone (the source is ending it itself).
    void MarkDisposedSilently() { m_disposed = true; }
    virtual void OnDispose() {}

private:
    bool m_disposed = false;
};

} // namespace detail

// A handle to one subscription. Copies refer to the same subscription (disposing one disposes it
// for all). Dropping the handle does NOT end the subscription: a subscription lives until it is
// disposed or its source goes away. An empty handle reads as disposed.
class Disposable {
public:
    Disposable() = default;
    explicit Disposable(std::shared_ptr<detail::Link> link) : m_link(std::move(link)) {}

    // A handle whose disposal runs `action` once.
    static Disposable Create(std::function<void()> action);

    void Dispose()
    {
        if (m_link)
            m_link->Dispose();
    }
    bool IsDisposed() const { return !m_link || m_link->IsDisposed(); }
    bool IsEmpty() const { return !m_link; }

    friend bool operator==(const Disposable& a, const Disposable& b) { return a.m_link == b.m_link; }

private:
    std::shared_ptr<detail::Link> m_link;
};

// A bag of subscriptions that end together, in the order they were added. Clear() ends them and
// leaves the bag usable; Dispose() ends them and ends every later addition at once. The bag ends
// what it holds when it is destroyed, so callbacks that capture its owner cannot outlive it.
class CompositeDisposable final : public IDisposable {
public:
    CompositeDisposable() = default;
    CompositeDisposable(const CompositeDisposable&) = delete;
    CompositeDisposable& operator=(const CompositeDisposable&) = delete;
    CompositeDisposable(CompositeDisposable&& other) noexcept;
    CompositeDisposable& operator=(CompositeDisposable&& other) noexcept;
    ~CompositeDisposable() override;

    void Add(Disposable item);
    void Clear();
    void Dispose() override;

    std::size_t Count() const { return m_items.size(); }
    bool IsDisposed() const { return m_disposed; }

private:
    void DisposeHeld();

    std::vector<Disposable> m_items;
    bool m_disposed = false;
};

} // namespace engine
