#pragma once
// One stack of an item store: an amount of one key under an identity of its own (its guid), and
// the bounded stack every store of the game uses. The stack raises onUpdated for its own changes;
// the store that holds it announces the stack through its own events.

#include <cstdint>
#include <string>

#include "engine/reactive/signal.h"

namespace Mirel::Inventory {

class ItemObject {
public:
    ItemObject(std::string guid, std::string key) : Guid(std::move(guid)), Key(std::move(key)) {}
    virtual ~ItemObject() = default;

    // Each takes an amount and answers what it could not apply: what did not fit, what was
    // missing, what was cut off.
    virtual std::int64_t Increase(std::int64_t amount) = 0;
    virtual std::int64_t Decrease(std::int64_t amount) = 0;
    virtual std::int64_t SetAmount(std::int64_t amount) = 0;

    engine::Signal<ItemObject&> onUpdated;
    std::string Guid;
    std::string Key;
    std::int64_t Amount = 0;
};

// A stack held within [min, max] by increases. A take-out floors at 0, not at min, and a set
// amount is only capped at max, so a stack can hold less than min.
class ItemObjectStacked : public ItemObject {
public:
    // The amount is clamped. max below min is a programming error (a failed ENGINE_CHECK; the
    // amount is then min).
    ItemObjectStacked(std::string guid, std::string key, std::int64_t amount, std::int64_t min, std::int64_t max);

    // At max nothing changes and nothing is raised.
    std::int64_t Increase(std::int64_t amount) override;
    std::int64_t Decrease(std::int64_t amount) override;
    std::int64_t SetAmount(std::int64_t amount) override;

    std::int64_t AmountMin() const { return _amountMin; }
    std::int64_t AmountMax() const { return _amountMax; }

protected:
    std::int64_t _amountMin = 0;
    std::int64_t _amountMax = 0;
};

} // namespace Mirel::Inventory
