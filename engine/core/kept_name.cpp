#include "engine/core/kept_name.h"

#include <mutex>
#include <set>

namespace engine {

KeptName::KeptName(std::string_view text)
{
    // Never freed: objects may read their name while they are torn down at exit.
    static auto* const kept = new std::set<std::string, std::less<>>();
    static std::mutex lock;
    const std::lock_guard guard(lock);
    auto it = kept->find(text);
    if (it == kept->end())
        it = kept->emplace(text).first;
    m_text = &*it;
}

} // namespace engine
