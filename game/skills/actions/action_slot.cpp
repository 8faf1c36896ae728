/*
 * Hands out reusable table slots for actions and tells stale keys from current ones by generation.
 */
#include "game/skills/actions/action_slot.h"

#include <utility>
#include <vector>

#include "game/skills/skill_action_types.h"

namespace korvane {

namespace {

struct ActionSlotTable {
    struct Entry {
        std::weak_ptr<ISkillActionable> action;
        std::uint32_t generation = 1;
    };
    // Keys hold an index, not a pointer, because growing this vector moves its entries.
    std::vector<Entry> entries;
    std::vector<std::uint32_t> free;
};

// Never destroyed: an action outliving the statics still gives its slot back.
ActionSlotTable& ActionSlots()
{
    static ActionSlotTable* table = new ActionSlotTable();
    return *table;
}

} // namespace

// Raising the generation outdates keys still held: after slot 0 is given back at generation 1, key
// {0, 1} no longer matches its 2, even once another action has the slot.
ActionSlot::~ActionSlot()
{
    if (m_key.generation == 0)
        return;
    ActionSlotTable& table = ActionSlots();
    ActionSlotTable::Entry& entry = table.entries[m_key.index];
    entry.action.reset();
    ++entry.generation;
    table.free.push_back(m_key.index);
}

// Later calls return the first key and ignore their argument.
ActionSlot::Key ActionSlot::KeyOf(std::weak_ptr<ISkillActionable> action)
{
    if (m_key.generation != 0)
        return m_key;
    ActionSlotTable& table = ActionSlots();
    if (table.free.empty()) {
        table.entries.emplace_back();
        table.free.push_back(static_cast<std::uint32_t>(table.entries.size() - 1));
    }
    m_key.index = table.free.back();
    table.free.pop_back();
    ActionSlotTable::Entry& entry = table.entries[m_key.index];
    entry.action = std::move(action);
    m_key.generation = entry.generation;
    return m_key;
}

// The weak reference is locked as well, since an action can expire before its slot is given back.
std::shared_ptr<ISkillActionable> ActionSlot::Lock(Key key)
{
    const ActionSlotTable& table = ActionSlots();
    if (key.generation == 0 || key.index >= table.entries.size())
        return nullptr;
    const ActionSlotTable::Entry& entry = table.entries[key.index];
    return entry.generation == key.generation ? entry.action.lock() : nullptr;
}

} // namespace korvane
