#include "engine/reactive/disposable.h"

namespace engine {

namespace {

class ActionLink final : public detail::Link {
public:
    explicit ActionLink(std::function<void()> action) : m_action(std::move(action)) {}

private:
    void OnDispose() override
    {
        // Moved out first: the action may drop the last handle to this link.
        auto action = std::move(m_action);
        m_action = nullptr;
        if (action)
            action();
    }

    std::function<void()> m_action;
};

} // namespace

Disposable Disposable::Create(std::function<void()> action)
{
    return Disposable(std::make_shared<ActionLink>(std::move(action)));
}

CompositeDisposable::CompositeDisposable(CompositeDisposable&& other) noexcept :
      m_items(std::move(other.m_items)),
      m_disposed(other.m_disposed)
{
    other.m_items.clear();
}

CompositeDisposable& CompositeDisposable::operator=(CompositeDisposable&& other) noexcept
{
    if (this != &other) {
        DisposeHeld();
        m_items = std::move(other.m_items);
        m_disposed = other.m_disposed;
        other.m_items.clear();
    }
    return *this;
}

CompositeDisposable::~CompositeDisposable() { DisposeHeld(); }

void CompositeDisposable::Add(Disposable item)
{
    if (m_disposed) {
        item.Dispose();
        return;
    }
    m_items.push_back(std::move(item));
}

void CompositeDisposable::Clear() { DisposeHeld(); }

void CompositeDisposable::Dispose()
{
    m_disposed = true;
    DisposeHeld();
}

void CompositeDisposable::DisposeHeld()
{
    // Taken out first: a disposal may add to (or clear) this bag while we walk the list.
    std::vector<Disposable> items;
    items.swap(m_items);
    for (auto& item : items)
        item.Dispose();
    items.clear();
    if (m_items.empty())
        m_items.swap(items); // keep the storage for the next fill
}

} // namespace engine
