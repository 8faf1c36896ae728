/*
 * Two flags steer the listener list: m_done decides whether a new listener is stored or called at
 * once, and m_completing whether a removal erases the entry or only records its id for Complete to
 * skip.
 */
#include "engine/routine/async_operation.h"

#include <algorithm>

#include "engine/log/log.h"

namespace engine {

int BasicAsyncOperation::AddCompletedListener(Listener listener)
{
    int id = m_nextId++;
    if (m_done) {
        if (listener)
            listener(*this);
        return id;
    }
    m_listeners.push_back(Entry{id, std::move(listener)});
    return id;
}

void BasicAsyncOperation::RemoveCompletedListener(int id)
{
    if (m_completing) {
        // If listener 1 removes listener 3, the loop finds id 3 here and skips it; erasing now
        // would shift entries under the loop.
        m_removedWhileCompleting.push_back(id); // the listener may be the one running
        return;
    }
    std::erase_if(m_listeners, [id](const Entry& entry) { return entry.id == id; });
}

void BasicAsyncOperation::Complete()
{
    if (m_done)
        return;
    const std::shared_ptr<BasicAsyncOperation> keepAlive = weak_from_this().lock(); // empty unless shared
    // Set before the loop, so a listener calling Complete again returns at once.
    m_done = true;
    m_progress = 1.0f;
    // Listeners added from here on run at once (not appended), so the list stays put.
    m_completing = true;
    for (std::size_t i = 0; i < m_listeners.size(); ++i) {
        const Entry& entry = m_listeners[i];
        if (!entry.listener ||
            std::find(m_removedWhileCompleting.begin(), m_removedWhileCompleting.end(), entry.id) !=
                m_removedWhileCompleting.end())
            continue;
        try {
            entry.listener(*this);
        } catch (...) {
            Log::CurrentException("async operation completion listener");
        }
    }
    m_completing = false;
    m_removedWhileCompleting.clear();
    m_listeners.clear();
}

} // namespace engine
