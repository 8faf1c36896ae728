// Signals: typed multicast callbacks with connection handles. Rules (tested): handlers run in
// connection order; a handler connected during an emit runs from the next emit; disconnecting
// any handler during an emit is safe (it is not called afterwards); emits may nest; a signal may
// be destroyed while connections to it live (they read disconnected), even from its own handler.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/reactive/disposable.h"
#include "engine/reactive/link_list.h"

namespace engine {

// A handle to one connected handler. Dropping it leaves the handler connected.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::Link> link) : m_link(std::move(link)) {}

    void Disconnect()
    {
        if (m_link)
            m_link->Dispose();
    }
    bool Connected() const { return m_link && !m_link->IsDisposed(); }

    // The same link as a subscription handle, for subscription bags.
    operator Disposable() const { return Disposable(m_link); } // NOLINT: implicit by design

private:
    std::shared_ptr<detail::Link> m_link;
};

// Disconnects its handler when it goes away. Movable, not copyable.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : m_connection(std::move(connection)) {} // NOLINT
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ScopedConnection(ScopedConnection&& other) noexcept : m_connection(std::exchange(other.m_connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept
    {
        if (this != &other) {
            m_connection.Disconnect();
            m_connection = std::exchange(other.m_connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { m_connection.Disconnect(); }

    void Disconnect() { m_connection.Disconnect(); }
    bool Connected() const { return m_connection.Connected(); }
    // Gives up ownership: the handler stays connected.
    Connection Release() { return std::exchange(m_connection, {}); }

private:
    Connection m_connection;
};

template <class... Args> class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&& other) noexcept
    {
        if (this != &other) {
            if (m_list)
                m_list->Kill();
            m_list = std::move(other.m_list);
        }
        return *this;
    }
    ~Signal()
    {
        if (m_list)
            m_list->Kill();
    }

    Connection Connect(Handler handler)
    {
        if (!m_list)
            m_list = std::allocate_shared<List>(detail::NodeAllocator<List>());
        return Connection(m_list->Add(std::move(handler)));
    }

    void Emit(Args... args)
    {
        if (!m_list)
            return;
        auto keep = m_list; // a handler may destroy this signal
        keep->Emit([&](Handler& handler, detail::Link&) {
            if (handler)
                handler(args...);
        });
    }

    void DisconnectAll()
    {
        if (m_list)
            m_list->DisposeAll();
    }
    std::size_t HandlerCount() const { return m_list ? m_list->LiveCount() : 0; }
    bool Empty() const { return HandlerCount() == 0; }

private:
    using List = detail::LinkList<Handler>;
    std::shared_ptr<List> m_list;
};

namespace detail {

// Identifies a handler added as (object, member function) or as a free function, so that it can
// be removed the way it was added.
struct DelegateKey {
    const void* object = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> function{};
    bool keyed = false;

    bool operator==(const DelegateKey&) const = default;

    template <class Fn> static DelegateKey Of(const void* object, Fn fn)
    {
        static_assert(sizeof(Fn) <= sizeof(function), "unsupported member function pointer size");
        DelegateKey key;
        key.object = object;
        std::memcpy(key.function.data(), &fn, sizeof(Fn));
        key.keyed = true;
        return key;
    }
};

} // namespace detail

template <class Signature> class Delegate;

// A multicast delegate: handlers added and removed by identity (object + member function, or a
// free function) or through the returned connection. Invoke runs them in order under the signal
// rules; a value-returning delegate answers the last handler's result, or R{} when it has none.
template <class R, class... Args> class Delegate<R(Args...)> {
public:
    using Handler = std::function<R(Args...)>;

    Delegate() = default;
    Delegate(const Delegate&) = delete;
    Delegate& operator=(const Delegate&) = delete;
    Delegate(Delegate&&) noexcept = default;
    Delegate& operator=(Delegate&& other) noexcept
    {
        if (this != &other) {
            if (m_list)
                m_list->Kill();
            m_list = std::move(other.m_list);
        }
        return *this;
    }
    ~Delegate()
    {
        if (m_list)
            m_list->Kill();
    }

    // Any callable; a plain function pointer is keyed so that Remove(function) finds it.
    template <class F> Connection Add(F&& handler)
    {
        if constexpr (std::is_same_v<std::decay_t<F>, R (*)(Args...)>) {
            return AddEntry(Entry{handler, detail::DelegateKey::Of(nullptr, handler)});
        } else {
            return AddEntry(Entry{Handler(std::forward<F>(handler)), {}});
        }
    }

    // Called through the key, which holds the object and the member function already: a unit's
    // body takes several such handlers at every spawn, and a bound member in a Handler would not
    // fit its inline room.
    template <class C> Connection Add(C* object, R (C::*method)(Args...))
    {
        return AddEntry(Entry{{}, detail::DelegateKey::Of(object, method), &CallMember<C>});
    }

    // Removes the last-added matching handler; false when none matches.
    template <class C> bool Remove(C* object, R (C::*method)(Args...))
    {
        return RemoveKey(detail::DelegateKey::Of(object, method));
    }
    bool Remove(R (*function)(Args...)) { return RemoveKey(detail::DelegateKey::Of(nullptr, function)); }

    // Replaces every handler with this one (the delegate's "assign").
    Connection Set(Handler handler)
    {
        Clear();
        return Add(std::move(handler));
    }

    void Clear()
    {
        if (m_list)
            m_list->DisposeAll();
    }

    R Invoke(Args... args)
    {
        if constexpr (std::is_void_v<R>) {
            if (!m_list)
                return;
            auto keep = m_list;
            keep->Emit([&](Entry& entry, detail::Link&) {
                if (entry.member)
                    entry.member(entry.key, args...);
                else if (entry.handler)
                    entry.handler(args...);
            });
        } else {
            R result{};
            if (!m_list)
                return result;
            auto keep = m_list;
            keep->Emit([&](Entry& entry, detail::Link&) {
                if (entry.member)
                    result = entry.member(entry.key, args...);
                else if (entry.handler)
                    result = entry.handler(args...);
            });
            return result;
        }
    }

    std::size_t HandlerCount() const { return m_list ? m_list->LiveCount() : 0; }
    bool Empty() const { return HandlerCount() == 0; }

private:
    struct Entry {
        Handler handler;
        detail::DelegateKey key;
        // Set for a member function added with its object (key names both); handler is empty then.
        R (*member)(const detail::DelegateKey& key, Args... args) = nullptr;
    };
    template <class C> static R CallMember(const detail::DelegateKey& key, Args... args)
    {
        R (C::*method)(Args...) = nullptr;
        std::memcpy(&method, key.function.data(), sizeof method);
        return (static_cast<C*>(const_cast<void*>(key.object))->*method)(args...);
    }
    using List = detail::LinkList<Entry>;

    Connection AddEntry(Entry entry)
    {
        if (!m_list)
            m_list = std::allocate_shared<List>(detail::NodeAllocator<List>());
        return Connection(m_list->Add(std::move(entry)));
    }

    bool RemoveKey(const detail::DelegateKey& key)
    {
        if (!m_list)
            return false;
        return m_list->DisposeLast([&](const Entry& entry) { return entry.key.keyed && entry.key == key; });
    }

    std::shared_ptr<List> m_list;
};

} // namespace engine
