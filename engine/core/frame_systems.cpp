/*
 * Keeps one sorted callback list per frame phase and runs it on request. Callbacks may register,
 * unregister or clear while their phase runs, so during a run the entries vector keeps its layout:
 * new entries wait in added and removed ones are only flagged. Settle applies both once the
 * phase's outermost Run has ended, or at once when the phase is idle.
 */
#include "engine/core/frame_systems.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/log/log.h"

namespace engine {
namespace {

struct Entry {
    int id;
    int order;
    std::string name;
    FrameSystems::Callback callback;
    bool removed = false;
};

struct PhaseList {
    std::vector<Entry> entries; // sorted by (order, id)
    std::vector<Entry> added;   // registered while the phase ran
    // A count, not a flag: a callback may run its own phase again, and only the outermost run may
    // settle the list.
    int running = 0;
    bool dirty = false;
};

struct State {
    std::array<PhaseList, static_cast<std::size_t>(EFramePhase::COUNT)> phases;
    int nextId = 1;
};

State& S()
{
    // Never freed, so a ScopedFrameSystem destroyed during static teardown can still unregister.
    static State* state = new State();
    return *state;
}

void Settle(PhaseList& list)
{
    if (list.running)
        return;
    const bool added = !list.added.empty();
    for (Entry& entry : list.added)
        if (!entry.removed)
            list.entries.push_back(std::move(entry));
    list.added.clear();
    if (list.dirty) {
        std::erase_if(list.entries, [](const Entry& e) { return e.removed; });
        list.dirty = false;
    }
    // Keys are unique, so the plain sort is deterministic (and allocates nothing).
    if (added)
        std::sort(list.entries.begin(), list.entries.end(),
                  [](const Entry& a, const Entry& b) { return a.order != b.order ? a.order < b.order : a.id < b.id; });
}

} // namespace

int FrameSystems::Register(EFramePhase phase, int order, std::string name, Callback callback)
{
    State& s = S();
    PhaseList& list = s.phases[static_cast<std::size_t>(phase)];
    int id = s.nextId++;
    list.added.push_back(Entry{id, order, std::move(name), std::move(callback)});
    Settle(list);
    return id;
}

void FrameSystems::Unregister(int id)
{
    for (PhaseList& list : S().phases) {
        for (std::vector<Entry>* entries : {&list.entries, &list.added}) {
            for (Entry& entry : *entries) {
                if (entry.id == id && !entry.removed) {
                    entry.removed = true;
                    list.dirty = true;
                    Settle(list);
                    return;
                }
            }
        }
    }
}

void FrameSystems::Run(EFramePhase phase)
{
    PhaseList& list = S().phases[static_cast<std::size_t>(phase)];
    ++list.running;
    for (std::size_t i = 0; i < list.entries.size(); ++i) {
        Entry& entry = list.entries[i];
        // The flag is read at each step, so an entry unregistered by an earlier callback is
        // skipped in this same run. An empty function is skipped too, since calling it would
        // throw.
        if (entry.removed || !entry.callback)
            continue;
        try {
            entry.callback();
        } catch (...) {
            Log::CurrentException("frame system " + list.entries[i].name);
        }
    }
    --list.running;
    Settle(list);
}

void FrameSystems::Clear()
{
    for (PhaseList& list : S().phases) {
        for (Entry& entry : list.entries)
            entry.removed = true;
        list.added.clear();
        list.dirty = true;
        Settle(list);
    }
}

} // namespace engine
