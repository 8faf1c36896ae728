/*
 * Does the arithmetic of a single bounded stack: each operation changes Amount, raises onUpdated
 * and returns the part it could not apply. The store passes that remainder on to the key's next
 * stack.
 */
#include "game/progression/inventory/item_object.h"

#include <algorithm>
#include <limits>

#include "engine/codec/guid.h"
#include "engine/core/check.h"
#include "game/progression/inventory/item_module.h"

namespace Mirel::Inventory {

namespace {

// Amounts are far from the 64-bit limits in play; a sum that would pass one stops at it.
std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    // Only operands of the same sign can overflow, so the sign of b tells which limit was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
    return sum;
}

} // namespace

std::string NewItemGuid() { return engine::codec::NewGuid(); }

ItemObjectStacked::ItemObjectStacked(std::string guid, std::string key, std::int64_t amount, std::int64_t min,
                                     std::int64_t max) :
      ItemObject(std::move(guid), std::move(key)),
      _amountMin(min),
      _amountMax(std::max(min, max))
{
    // std::clamp needs ordered bounds, which is why _amountMax was raised to at least min.
    Amount = std::clamp(amount, _amountMin, _amountMax);
    ENGINE_CHECK(max >= min);
}

std::int64_t ItemObjectStacked::Increase(std::int64_t amount)
{
    if (Amount == _amountMax)
        return amount;
    const std::int64_t wanted = SaturatingAdd(Amount, amount);
    // A stack loaded above max gives its surplus back: 150 plus 10 with max 100 keeps 100 and
    // returns 60.
    Amount = std::clamp(wanted, _amountMin, _amountMax);
    onUpdated.Emit(*this);
    return wanted - Amount;
}

std::int64_t ItemObjectStacked::Decrease(std::int64_t amount)
{
    const std::int64_t old = Amount;
    // Taking 30 from 20 leaves 0 and returns 10.
    Amount = amount < old ? old - amount : 0;
    onUpdated.Emit(*this);
    return amount >= old ? amount - old : 0;
}

std::int64_t ItemObjectStacked::SetAmount(std::int64_t amount)
{
    Amount = std::min(amount, _amountMax);
    onUpdated.Emit(*this);
    return amount - Amount;
}

} // namespace Mirel::Inventory
