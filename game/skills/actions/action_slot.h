// Names one action to handlers that outlive it (the destruction handlers of its projectiles, the
// end handlers of its effects): a slot in a table of the actions' weak references (main thread
// only), taken at the first call and given back when the action goes. A handler holding the slot's
// index and generation fits in the handler's own storage, where one holding the weak reference
// took a heap block every time; a slot given back reads as gone, as the weak reference would.
#pragma once

#include <cstdint>
#include <memory>

namespace korvane {

class ISkillActionable;

class ActionSlot {
public:
    struct Key {
        std::uint32_t index = 0;
        std::uint32_t generation = 0; // 0 never names a slot
    };

    ActionSlot() = default;
    // A copy belongs to another action, which takes a slot of its own.
    ActionSlot(const ActionSlot&) {}
    ActionSlot& operator=(const ActionSlot&) { return *this; }
    ~ActionSlot();

    // The slot naming action, taken at the first call.
    Key KeyOf(std::weak_ptr<ISkillActionable> action);
    // The action the key names while it lives; empty once it is gone.
    static std::shared_ptr<ISkillActionable> Lock(Key key);

private:
    Key m_key;
};

} // namespace korvane
